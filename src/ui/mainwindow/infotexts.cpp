#include "ui/mainwindow/infotexts.h"

#include "ui/mainwindow/maker.h"

#include "calc/tables.h"

#include <QCoreApplication>
#include <QStringList>

namespace trevalo {

namespace {

// The state of the law that the program holds: the source of its newest table period's amounts
// and that table's last day.
QStringList lawStateLines()
{
    const TablePeriodDates &newest = newestTablePeriod().days;
    return {QStringLiteral("Stand: %1,").arg(QString::fromStdString(newestTablePeriod().name)),
            QStringLiteral("Tabellen bis %1.%2.%3")
                .arg(newest.last.day)
                .arg(newest.last.month)
                .arg(newest.last.year)};
}

} // namespace

QString helpText()
{
    return (QStringList{
                QStringLiteral("Bedienung:"),
                QStringLiteral("Menüs mit F5 oder rechter Maus"),
                QStringLiteral("oder Doppelklick aufs Formular,"),
                QStringLiteral("Auswahl über markierte Tasten,"),
                QStringLiteral("ShortCuts, Tabulator."),
                QString(),
                QStringLiteral("Angaben ohne Gewähr und unter"),
                QStringLiteral("Ausschluss jeglicher Haftung!"),
                QString(),
                QStringLiteral("Jeden 1. Juli gilt eine neue Tabelle:"),
                QStringLiteral("mit einer neuen Programmversion"),
                QStringLiteral("oder über „Neue Tabelle eintragen …“."),
                QString(),
            } +
            lawStateLines())
        .join(QLatin1Char('\n'));
}

QString aboutText()
{
    return (QStringList{QStringLiteral("Trevalo - Pfändungstabellen"),
                        QStringLiteral("Version %1").arg(QCoreApplication::applicationVersion())} +
            lawStateLines() +
            QStringList{
                QString(),
                QStringLiteral("Valdorin-Software"),
                QStringLiteral("Am Lindenhof 7"),
                QStringLiteral("12345 Beispielstadt"),
                QStringLiteral("Telefon:\t0123 456789"),
                QStringLiteral("E-Mail:\tinfo@valdorin-software.example"),
                QStringLiteral("Im Internet:"),
                QString::fromUtf8(MakerWebAddressShown),
            })
        .join(QLatin1Char('\n'));
}

} // namespace trevalo
