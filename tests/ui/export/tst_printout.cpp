// Printing: the pages chosen in the print dialog, a document name the dialog proposes whole, and
// a print into a PDF file written all or nothing, like a saved file.
#include "filebytes.h"
#include "pdfreader.h"
#include "report/reports.h"
#include "ui/export/annexprint.h"
#include "ui/export/printout.h"

#include <QApplication>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Table2026 = 12;

const AnnexTable &monthly2026()
{
    static const AnnexTable annex(Table2026, Month, Separators{u',', u'.'});
    return annex;
}

void paintAnnex(QPagedPaintDevice &device)
{
    printAnnex(device, monthly2026());
}

// The printer as the print dialog leaves it when the user chose "print to a PDF file".
std::unique_ptr<QPrinter> printerToFile(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setPrintPageLayout(*printer);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

} // namespace

class TestPrintout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void documentNames_data();
    void documentNames();
#ifndef _WIN32
    void onlyTheChosenPages_data();
    void onlyTheChosenPages();
    void aFailedFileLeavesTheOldOne_data();
    void aFailedFileLeavesTheOldOne();
#endif

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintout::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPrintout::documentNames_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("name");
    QTest::newRow("2026, month") << Table2026 << int(Month) << u"Pfaendungstabelle 2026-27 Monat"_s;
    QTest::newRow("2025, month") << 11 << int(Month) << u"Pfaendungstabelle 2025-26 Monat"_s;
    QTest::newRow("2026, week") << Table2026 << int(Week) << u"Pfaendungstabelle 2026-27 Woche"_s;
    QTest::newRow("2002, day") << 0 << int(Day) << u"Pfaendungstabelle 2002-05 Tag"_s;
    QTest::newRow("2005, six years") << 1 << int(Month) << u"Pfaendungstabelle 2005-11 Monat"_s;
}

// The dialog proposes the name with ".pdf" and takes what follows a last dot for a suffix: a name
// with the table period's dates in it lost its year and pay period, and every period got one
// name.
void TestPrintout::documentNames()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(QString, name);
    const QString shown =
        documentName(u"Pfaendungstabelle"_s, std::int16_t(table), std::int16_t(period));
    QCOMPARE(shown, name);
    QVERIFY(!shown.contains(u'.'));
}

#ifndef _WIN32
void TestPrintout::onlyTheChosenPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    QTest::newRow("all") << 0 << 0 << 0; // 0 pages: as many as the table has
    QTest::newRow("page 2 only") << 2 << 2 << 1;
    QTest::newRow("pages 2 to 3") << 2 << 3 << 2;
}

// "Seiten von 2 bis 2" printed every page of the table.
void TestPrintout::onlyTheChosenPages()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    const QString path = m_dir->filePath(u"Tabelle.pdf"_s);
    const auto printer = printerToFile(path);
    if (from > 0) {
        QPageRanges ranges;
        ranges.addRange(from, to);
        printer->setPageRanges(ranges);
    }
    QString error;
    QVERIFY2(printDocument(*printer, paintAnnex, error), qPrintable(error));
    const int all = pdfPageCount(path);
    if (pages == 0) {
        QVERIFY2(all > 3, qPrintable(QString::number(all)));
        return;
    }
    QCOMPARE(all, pages);
    QVERIFY2(pdfText(path, 1).contains(u"Seite %1 von"_s.arg(from)), qPrintable(pdfText(path, 1)));
}

void TestPrintout::aFailedFileLeavesTheOldOne_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("full disk") << u"full"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
}

// Qt's printer writes its file as it paints: on a full disk it replaced the old file with a cut,
// unreadable one, and it replaced a FIFO with a file, and said nothing.
void TestPrintout::aFailedFileLeavesTheOldOne()
{
    QFETCH(QString, target);
    const QString folder = m_dir->path();
    const QString path = folder + u"/Tabelle.pdf"_s;
    if (target == u"fifo"_s) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QString error;
        QVERIFY(!printDocument(*printerToFile(path), paintAnnex, error));
        QVERIFY2(error.contains(u"keine gewöhnliche Datei"_s), qPrintable(error));
        struct stat after {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0 &&
                S_ISFIFO(after.st_mode));
        return;
    }
    constexpr int CannotSetUp = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        // A file system of its own, too small for the table, in a mount namespace of the
        // child's own.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8k") != 0)
            ::_exit(CannotSetUp);
        writeBytes(path, "alt\n");
        QString error;
        if (printDocument(*printerToFile(path), paintAnnex, error))
            ::_exit(1);
        if (!error.endsWith(u"Der Datenträger ist voll"_s))
            ::_exit(2);
        ::_exit(readBytes(path) == "alt\n" && folderEntries(folder) == QStringList(u"Tabelle.pdf"_s)
                    ? 0
                    : 3);
    }
    int status = 0;
    QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotSetUp)
        QSKIP("This system does not let the test mount a small file system.");
    QCOMPARE(WEXITSTATUS(status), 0);
}
#endif

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
