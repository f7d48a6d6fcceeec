// The papers of a case on pages: page numbers "Seite n von m" on every page of the PDF, the
// draft's mark on every page, the pages chosen in the print dialog, and the file written whole.
#include "../../report/paperfixture.h"
#include "pdfreader.h"

#include "case/casesplit.h"
#include "report/declarationdraft.h"
#include "report/monthrecord.h"
#include "report/transferlist.h"
#include "ui/export/annexprint.h"
#include "ui/export/paperprint.h"

#include <QApplication>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace trevalo;
using namespace trevalo::test;

namespace {

// Set here and not taken from the system, so expected texts such as "4.742,36 €" hold on a machine
// with any locale.
const Separators German{QLatin1Char(','), QLatin1Char('.')};

// A large employer's month: rows enough for several pages.
std::vector<TransferRow> manyTransfers(int count)
{
    // The number of a row is repeated in its name, its reference and its amount, so a row can be
    // recognised in the PDF's text. Row n is n euros: 90 rows add up to 4.095,00.
    std::vector<TransferRow> rows;
    for (int row = 1; row <= count; ++row)
        rows.push_back({std::to_string(1000 + row), "Gläubiger " + std::to_string(row),
                        std::to_string(row) + " M 1/26", Money::fromCents(100 * row),
                        "Az. " + std::to_string(row) + " M 1/26, Monat 2026-12"});
    return rows;
}

} // namespace

// Each test builds a paper, has it written as a PDF into a fresh folder and judges the result by
// what pdfPageCount and pdfText find in that file, so layout and saving are tested together.
class TestPaperPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyPageIsNumbered_data();
    void everyPageIsNumbered();
    void theDraftIsMarkedOnEveryPage();
    void aHeadingGoesOverWithItsLine();
    void onlyTheChosenPages();
    void aFolderThatCannotBeWritten();

private:
    QString write(const Paper &paper, const QString &name);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPaperPrint::init()
{
    // Qt Test calls init before each test function and data row. Assigning the new folder destroys
    // the previous one and its files, so no test can read a PDF left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestPaperPrint::write(const Paper &paper, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QString error;
    // A failure is just logged and the path returned all the same, as QVERIFY cannot be used in a
    // function with a result. The caller notices it when it reads the file.
    if (!writePaperPdf(path, paper, error))
        qWarning("%s", qPrintable(error));
    return path;
}

void TestPaperPrint::everyPageIsNumbered_data()
{
    QTest::addColumn<int>("transfers");
    // A minimum and not an exact number, since how many rows fit on a page depends on the fonts of
    // the machine.
    QTest::addColumn<int>("minimumPages");
    QTest::newRow("one page") << 3 << 1;
    QTest::newRow("several pages") << 90 << 3;
}

void TestPaperPrint::everyPageIsNumbered()
{
    QFETCH(int, transfers);
    QFETCH(int, minimumPages);
    const std::vector<TransferRow> rows = manyTransfers(transfers);
    const QString path =
        write(transferListPaper(monthPeriod(2026, 12), rows, German), QStringLiteral("list.pdf"));
    // The total is taken from the file itself and then looked for in the text of each page, so
    // "von m" has to agree with the real number of pages.
    const int pages = pdfPageCount(path);
    QVERIFY2(pages >= minimumPages, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(path, page);
        QVERIFY2(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)),
                 qPrintable(text));
        // Compares two truths: the title has to be on page 1 and must be absent from the others.
        QCOMPARE(text.contains(QStringLiteral("Überweisungen aus Lohnpfändungen")), page == 1);
    }
    // Every row is on some page, in order, and the total on the last.
    const QString all = pdfText(path);
    // Each search starts at the row found before, so a row printed out of order is not found.
    qsizetype from = 0;
    for (int row = 1; row <= transfers; ++row) {
        // One arg() fills in all three places. The "(" after the name keeps row 1 from matching
        // "Gläubiger 11".
        const qsizetype at =
            all.indexOf(QStringLiteral("%1. Gläubiger %1 (Az. %1 M 1/26)").arg(row), from);
        QVERIFY2(at >= 0, qPrintable(QString::number(row)));
        from = at;
    }
    Money total;
    for (const TransferRow &row : rows)
        total += row.amount;
    QVERIFY(pdfText(path, pages)
                .contains(QStringLiteral("Summe: %1").arg(displayAmountText(total, German))));
}

void TestPaperPrint::theDraftIsMarkedOnEveryPage()
{
    const Case theCase = twoClaims();
    // The draft alone may fit on one page; the lines added below make sure that there is a second
    // one to look at.
    Paper draft = declarationDraft(TheEmployer, theCase, 1, {2026, 11, 6}, German);
    // Long enough for a second page.
    for (int line = 0; line < 40; ++line)
        draft.line(QStringLiteral("Anlage %1").arg(line));
    const QString path = write(draft, QStringLiteral("draft.pdf"));
    const int pages = pdfPageCount(path);
    // With a single page the loop would pass without showing that the mark is repeated.
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page)
        QVERIFY(pdfText(path, page).contains(QStringLiteral("ENTWURF")));
    QVERIFY(pdfText(path, 1).contains(QStringLiteral("bis 19.11.2026")));

    // The counterpart: a record of the same case has its content on one page and must not bear the
    // draft's mark.
    const QString record =
        write(monthRecord(TheEmployer, theCase, splitMonthOf(theCase, 1), German),
              QStringLiteral("record.pdf"));
    const QString text = pdfText(record);
    for (const char *shown : {"Anna Müller, Personalnummer 4711", "Muster GmbH", "2026-12",
                              "Seite 1 von 1", "Rest: 4.742,36 €"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(!text.contains(QStringLiteral("ENTWURF")));
}

void TestPaperPrint::aHeadingGoesOverWithItsLine()
{
    // Short lines that do not wrap, so the number of lines in the text is the number of lines on
    // the page.
    auto filled = [](int lines) {
        Paper paper;
        paper.title = QStringLiteral("Titel");
        for (int line = 1; line <= lines; ++line)
            paper.line(QStringLiteral("Füllzeile %1").arg(line));
        return paper;
    };
    // How many lines the first page takes.
    const QString probe = write(filled(200), QStringLiteral("probe.pdf"));
    const int onFirstPage = int(pdfText(probe, 1).count(QStringLiteral("Füllzeile")));
    // Fewer than 200 shows that the probe ran over to a second page, so the count is that of a
    // full page; more than 10, that its text could be read at all.
    QVERIFY(onFirstPage > 10 && onFirstPage < 200);
    // A heading in the first page's last line would stand alone there.
    Paper paper = filled(onFirstPage - 1);
    paper.heading(QStringLiteral("Überschrift"));
    paper.line(QStringLiteral("Zeile darunter"));
    const QString path = write(paper, QStringLiteral("heading.pdf"));
    QCOMPARE(pdfPageCount(path), 2);
    QVERIFY(!pdfText(path, 1).contains(QStringLiteral("Überschrift")));
    QVERIFY(pdfText(path, 2).contains(QStringLiteral("Überschrift")));
    QVERIFY(pdfText(path, 2).contains(QStringLiteral("Zeile darunter")));
}

// Printed through the print dialog's printer into a file, with one page chosen.
void TestPaperPrint::onlyTheChosenPages()
{
    const QString path = m_dir->filePath(QStringLiteral("page2.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    setPrintPageLayout(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Page 2 is chosen from a list that takes at least three pages, as everyPageIsNumbered shows
    // for the same 90 rows.
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
    QString error;
    QVERIFY(printDocument(
        printer, paperPainter(transferListPaper(monthPeriod(2026, 12), manyTransfers(90), German)),
        error));
    QCOMPARE(pdfPageCount(path), 1);
    // The page keeps its number within the whole paper, although it is the first and only one in
    // the file.
    QVERIFY(pdfText(path).contains(QStringLiteral("Seite 2 von")));
}

void TestPaperPrint::aFolderThatCannotBeWritten()
{
    QString error;
    // The folder "missing" is never created. Writing has to fail with a message that says so, and
    // not create it.
    const QString path = m_dir->filePath(QStringLiteral("missing/record.pdf"));
    QVERIFY(!writePaperPdf(path, transferListPaper(monthPeriod(2026, 12), {}, German), error));
    QVERIFY2(error.contains(QStringLiteral("gibt es nicht")), qPrintable(error));
}

// Needs the full application, unlike a test without a GUI: laying out pages uses fonts.
QTEST_MAIN(TestPaperPrint)
#include "tst_paperprint.moc"
