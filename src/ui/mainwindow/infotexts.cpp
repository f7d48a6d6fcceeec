#include "ui/mainwindow/infotexts.h"

#include "ui/mainwindow/maker.h"

#include <QStringList>

namespace trevalo {

QString helpText()
{
    return QStringList{
        QStringLiteral("Bedienung:"),
        QStringLiteral("Menüs mit F5 oder rechter Maus"),
        QStringLiteral("oder Doppelklick aufs Formular,"),
        QStringLiteral("Auswahl über markierte Tasten,"),
        QStringLiteral("ShortCuts, Tabulator."),
        QString(),
        QStringLiteral("Angaben ohne Gewähr und unter"),
        QStringLiteral("Ausschluß jeglicher Haftung!"),
        QString(),
        QStringLiteral("Jeden 1. Juli gilt eine neue Tabelle,"),
        QStringLiteral("die eine neue Programmversion bringt."),
        QString(),
        QStringLiteral("Stand 1.11.2022!"),
    }
        .join(QLatin1Char('\n'));
}

QString aboutText()
{
    return QStringList{
        QStringLiteral("Trevalo - Pfändungstabellen"),
        QStringLiteral("Version 5.00 - 1.11.2022"),
        QString(),
        QStringLiteral("Valdorin-Software"),
        QStringLiteral("Am Lindenhof 7"),
        QStringLiteral("12345 Beispielstadt"),
        QStringLiteral("Telefon:\t0123 456789"),
        QStringLiteral("E-Mail:\tinfo@valdorin-software.example"),
        QStringLiteral("Im Internet:"),
        QString::fromUtf8(MakerWebAddressShown),
    }
        .join(QLatin1Char('\n'));
}

} // namespace trevalo
