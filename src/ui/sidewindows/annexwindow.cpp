#include "ui/sidewindows/annexwindow.h"

#include "ui/sidewindows/annexmodel.h"
#include "ui/export/annexprint.h"
#include "ui/export/wholefile.h"
#include "ui/widgets/errorbox.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace trevalo {

TPfaendungstabelle::TPfaendungstabelle(QWidget *mainWindow)
    : CalculationView(mainWindow), m_model(new AnnexModel(this))
{
    setObjectName(QStringLiteral("Pfaendungstabelle"));
    setWindowTitle(QStringLiteral("Pfändungstabelle"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    titleFont.setBold(true);
    Label1->setFont(titleFont);

    // Above the persons' columns, as the gazette has it.
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight);

    Tabelle = new QTableView(this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setModel(m_model);
    Tabelle->setAccessibleName(QStringLiteral("Pfändungstabelle"));
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setAlternatingRowColors(true);
    Tabelle->verticalHeader()->hide();
    // Some 330 rows of one line each: a fixed height spares measuring every row.
    Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tabelle->verticalHeader()->setDefaultSectionSize(Tabelle->fontMetrics().height() + 6);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The incomes "von – bis" in full; the amounts share the rest.
    Tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Tabelle->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    DruckenBtn = makeButton(
        QStringLiteral("&Drucken…"), QStringLiteral("DruckenBtn"), QStringLiteral("Drucken"),
        QStringLiteral("Druckt die Pfändungstabelle (Strg+P)"), [this] { DruckenBtnClick(); });
    PdfBtn = makeButton(
        QStringLiteral("Als &PDF speichern…"), QStringLiteral("PdfBtn"),
        QStringLiteral("Als PDF speichern"),
        QStringLiteral("Speichert die Pfändungstabelle als PDF-Datei, wie sie gedruckt wird"),
        [this] { PdfBtnClick(); });
    CsvBtn = makeButton(
        QStringLiteral("Als &CSV speichern…"), QStringLiteral("CsvBtn"),
        QStringLiteral("Als CSV speichern"),
        QStringLiteral("Speichert die Pfändungstabelle als CSV-Datei für Tabellenkalkulationen"),
        [this] { CsvBtnClick(); });

    // Ctrl+P prints wherever the focus is in this window.
    m_print = new QAction(this);
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &TPfaendungstabelle::DruckenBtnClick);
    addAction(m_print);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DruckenBtn);
    buttons->addWidget(PdfBtn);
    buttons->addWidget(CsvBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(Tabelle);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    resize(720, 560);
}

void TPfaendungstabelle::showSelection()
{
    const Selection &shown = selection();
    m_model->showAnnex(shown.table, shown.period, Separators::regional());
    const AnnexTable &annex = *m_model->annex();
    const QString source = annex.source();
    Label1->setText(source.isEmpty() ? annex.title() : annex.title() + QLatin1Char('\n') + source);
    Label3->setText(annex.personsHeader());
    Label2->setText(annex.capSentence());
    // A selection outside the tables (from an edited settings file) has no annex to print.
    for (QPushButton *button : {DruckenBtn, PdfBtn, CsvBtn})
        button->setEnabled(!annex.isEmpty());
    m_print->setEnabled(!annex.isEmpty());
    const int row = markedRow();
    if (row < 0) {
        // Below the first row: the table starts where something becomes attachable.
        Tabelle->clearSelection();
        Tabelle->scrollToTop();
        return;
    }
    const QModelIndex cell = m_model->index(row, 1 + std::clamp<int>(shown.persons, 0, 5));
    Tabelle->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    Tabelle->scrollTo(cell, QAbstractItemView::PositionAtCenter);
}

int TPfaendungstabelle::markedRow() const
{
    return m_model->annex() ? m_model->annex()->rowOf(selection().income) : -1;
}

QString TPfaendungstabelle::suggestedFileName(const QString &extension) const
{
    // The title without its comma: "Pfändungstabelle gültig 1.7.2026-30.6.2027 Nettolohn
    // monatlich.pdf".
    return m_model->annex()->title().remove(QLatin1Char(',')) + extension;
}

QByteArray TPfaendungstabelle::pdfBytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(m_model->annex()->title());
        writer.setCreator(QStringLiteral("Trevalo"));
        setPrintPageLayout(writer);
        printAnnex(writer, *m_model->annex());
    }
    return buffer.data();
}

bool TPfaendungstabelle::savePdf(const QString &path)
{
    QString error;
    if (writeWholeFile(path, pdfBytes(), error))
        return true;
    showErrorBox(error);
    return false;
}

bool TPfaendungstabelle::saveCsv(const QString &path)
{
    QString error;
    if (writeWholeFile(path, m_model->annex()->csv(), error))
        return true;
    showErrorBox(error);
    return false;
}

void TPfaendungstabelle::DruckenBtnClick()
{
    QPrinter printer(QPrinter::HighResolution);
    setPrintPageLayout(printer);
    printer.setDocName(m_model->annex()->title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printAnnex(printer, *m_model->annex());
}

void TPfaendungstabelle::PdfBtnClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                      suggestedFileName(QStringLiteral(".pdf")),
                                                      QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

void TPfaendungstabelle::CsvBtnClick()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als CSV speichern"),
                                                      suggestedFileName(QStringLiteral(".csv")),
                                                      QStringLiteral("CSV-Dateien (*.csv)"));
    if (!path.isEmpty())
        saveCsv(path);
}

} // namespace trevalo
