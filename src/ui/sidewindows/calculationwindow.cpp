#include "ui/sidewindows/calculationwindow.h"

#include "ui/export/annexprint.h"
#include "report/reports.h"
#include "report/amountformat.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace trevalo {

TRechenweg::TRechenweg(QWidget *mainWindow) : CalculationView(mainWindow)
{
    setObjectName(QStringLiteral("Rechenweg"));
    setWindowTitle(QStringLiteral("Rechenweg"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setAccessibleName(QStringLiteral("Rechenweg"));

    KopierenBtn = makeButton(QStringLiteral("&Kopieren"), QStringLiteral("KopierenBtn"),
                             QStringLiteral("Kopieren"),
                             QStringLiteral("Kopiert den Rechenweg als Text in die Zwischenablage"),
                             [this] { KopierenBtnClick(); });
    DruckenBtn = makeButton(QStringLiteral("&Drucken…"), QStringLiteral("DruckenBtn"),
                            QStringLiteral("Drucken"), QStringLiteral("Druckt den Rechenweg"),
                            [this] { DruckenBtnClick(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(KopierenBtn);
    buttons->addWidget(DruckenBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    resize(600, 340);
}

void TRechenweg::showSelection()
{
    const Selection &shown = selection();
    Memo1->setPlainText(calculationLines(shown.table, shown.persons, shown.period, shown.income,
                                         Separators::regional())
                            .join(QLatin1Char('\n')));
}

void TRechenweg::KopierenBtnClick()
{
    QApplication::clipboard()->setText(Memo1->toPlainText());
}

void TRechenweg::DruckenBtnClick()
{
    QPrinter printer(QPrinter::HighResolution);
    setPrintPageLayout(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        Memo1->print(&printer);
}

} // namespace trevalo
