// --tabelle-ausgeben and --tabelle-hinzufuegen: a known period written as its file, a colleague's
// file checked and stored so that the next start computes with it, a refusal that stores nothing;
// and a table folder that holds a bad file does not stop the program.
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/localization.h"

#include "calc/tables.h"
#include "report/reports.h"
#include "tablefiles/tablefiletext.h"
#include "tablefiles/tablefolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace trevalo;

namespace {

const Separators German{QLatin1Char(','), QLatin1Char('.')};
// The first day of the period in the example file, so that this period becomes the default once it
// is loaded.
constexpr CalendarDate SomeDay{2027, 7, 1};

// Reads the file anew on each call, from a folder fixed at build time, so a test may alter its
// copy. A missing file ends the test program.
QByteArray exampleFile()
{
    QFile file(QStringLiteral(TREVALO_TABLEFILE_CORPUS "/pfaendungstabelle-2027.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the example table file is missing");
    return file.readAll();
}

// Runs the command line in this process. If the window would open, the status is -1, which no test
// expects, so the comparison in the calling test fails.
CommandLineAnswer answer(const QStringList &arguments)
{
    const std::optional<CommandLineAnswer> given =
        readCommandLine(QStringList{QStringLiteral("trevalo")} + arguments, SomeDay, German);
    return given.value_or(CommandLineAnswer{-1, {}, {}});
}

} // namespace

// Two kinds of state outlast a command here: the table periods added in this process and the files
// in the user's table folder. init() clears the folder and cleanup() the periods, so each test
// function and each data row starts with the built-in tables. Most tests call answer(); the last
// starts the built program, whose start reads the folder.
class TestTableCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Without this a period loaded by one test would stay known in the process, and a later check
    // against TableCount would fail.
    void cleanup() { removeAddedTablePeriods(); }
    void aKnownPeriodIsWrittenAsItsFile();
    void refusals_data();
    void refusals();
    void aFifoIsRefusedUnread();
    void aFileIsAddedAndChosenByItsDay();
    void theProgramNamesABadFileAndGoesOn();

private:
    // One folder for the whole run, deleted with the test object. Files written directly into it
    // remain between tests; init() empties only the table folder.
    QTemporaryDir m_config;
};

void TestTableCommands::initTestCase()
{
    nameApplication();
    // The expected messages are compared word for word in German. A failure here keeps all tests
    // from running.
    QVERIFY(localize());
}

void TestTableCommands::init()
{
    QVERIFY(m_config.isValid());
    // Has to be set before userTableFolder() is asked below, or on Linux the removal would hit the
    // tables of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The program's own folder: below XDG_CONFIG_HOME, under Wine in the prefix's application data.
    QDir(userTableFolder()).removeRecursively();
}

void TestTableCommands::aKnownPeriodIsWrittenAsItsFile()
{
    const CommandLineAnswer printed = answer({"--tabelle-ausgeben", "7.26-6.27"});
    QCOMPARE(printed.exitStatus, 0);
    QCOMPARE(printed.errors, QString());
    // 12 is the index of the period named in the command, so both sides are written from the same
    // table.
    QCOMPARE(printed.output, tableFileText(draftOf(12)));
    // The output has to be readable as a table file again. Being known already counts as a problem
    // but leaves the reading complete.
    const TableFileReading reading = readTableFileText(printed.output);
    QVERIFY(reading.complete);
    QCOMPARE(reading.problems.size(), std::size_t(1)); // known already, nothing else
}

void TestTableCommands::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // The allowed periods are listed in the message, so a further one that can be written as a
    // file changes this text.
    QTest::newRow("a printed period")
        << QStringList{"--tabelle-ausgeben", "7.22-6.23"}
        << "trevalo: Als Tabellendatei gibt es die Pfändungstabelle '7.22-6.23' nicht: erlaubt "
           "sind 7.23-6.24, 7.24-6.25, 7.25-6.26, 7.26-6.27.\n";
    // Paths appear in messages with the separators of the platform, so the expected text is
    // converted too.
    QTest::newRow("no such file") << QStringList{"--tabelle-hinzufuegen", "/nonexistent/2027.ini"}
                                  << "trevalo: " +
                                         QDir::toNativeSeparators("/nonexistent/2027.ini") +
                                         ": Die Datei ist keine lesbare Datei von höchstens 64 "
                                         "KiB.\n";
    // Only the beginning of the message; refusals() ignores whatever follows it.
    QTest::newRow("with persons")
        << QStringList{"--tabelle-ausgeben", "7.26-6.27", "--personen", "2"}
        << "trevalo: '--personen' gilt nur mit '--rechenweg', '--nettoeinkommen' oder '--pkonto'.";
    QTest::newRow("both")
        << QStringList{"--tabelle-ausgeben", "7.26-6.27", "--tabelle-hinzufuegen", "x.ini"}
        << "trevalo: '--tabelle-ausgeben' und '--tabelle-hinzufuegen' gehen nicht zusammen.";
}

void TestTableCommands::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLineAnswer refused = answer(arguments);
    QCOMPARE(refused.exitStatus, UsageErrorStatus);
    QCOMPARE(refused.output, QByteArray());
    // Cut to the length of the expected text, so that a row may give just the start of a message.
    QCOMPARE(refused.errors.left(error.size()), error);
    // init() removed the folder, so it would exist only if the refused command had created it.
    QVERIFY(!QFileInfo::exists(userTableFolder()));
    QCOMPARE(tablePeriodCount(), TableCount);
}

void TestTableCommands::aFifoIsRefusedUnread()
{
#ifdef _WIN32
    QSKIP("Windows has no FIFO in its file system");
#else
    // Opened as a file, a FIFO without a writer would hold the command up for ever.
    const QString fifo = m_config.filePath(QStringLiteral("fifo.ini"));
    // The owner may read and write it, so the refusal comes from the kind of file and not from its
    // permissions.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const CommandLineAnswer refused = answer({"--tabelle-hinzufuegen", fifo});
    // Removed before the comparisons, since a failing one leaves the function at once.
    QFile::remove(fifo);
    QCOMPARE(refused.exitStatus, UsageErrorStatus);
    QCOMPARE(refused.errors, QStringLiteral("trevalo: %1: Die Datei ist keine lesbare Datei von "
                                            "höchstens 64 KiB.\n")
                                 .arg(fifo));
#endif
}

void TestTableCommands::aFileIsAddedAndChosenByItsDay()
{
    const QString colleague = m_config.filePath(QStringLiteral("von-kollegin.ini"));
    {
        QFile file(colleague);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A mistyped row first: refused, nothing stored.
        QByteArray typo = exampleFile();
        // Swaps the last two digits of a check amount. If the example file no longer holds this
        // text, nothing is replaced and the refusal expected below does not come.
        typo.replace("Prüfung 2=800,00;2;83,51", "Prüfung 2=800,00;2;83,15");
        // The file is closed at the end of the block, which writes it out before the command reads
        // it.
        QVERIFY(file.write(typo) == typo.size());
    }
    CommandLineAnswer added = answer({"--tabelle-hinzufuegen", colleague});
    QCOMPARE(added.exitStatus, UsageErrorStatus);
    // The message sets the computed 83,51 against the mistyped 83,15 and names the line, so lines
    // added above it in the example file change the 22.
    QCOMPARE(added.errors, QStringLiteral("trevalo: %1, Zeile 22: Prüfung 2 für Woche: aus den "
                                          "Beträgen folgt ab 800,00 € bei 2 Personen pfändbar "
                                          "83,51 €, die gedruckte Tabelle nennt 83,15 €.\n")
                               .arg(QDir::toNativeSeparators(colleague)));
    QVERIFY(!QFileInfo::exists(userTableFolder()));

    {
        QFile file(colleague);
        // Opening for writing empties the file, so nothing of the mistyped version remains.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(exampleFile()) == exampleFile().size());
    }
    added = answer({"--tabelle-hinzufuegen", colleague});
    QCOMPARE(added.errors, QString());
    QCOMPARE(added.exitStatus, 0);
    // The stored name is not taken from the colleague's file, which is called von-kollegin.ini.
    const QString stored = userTableFolder() + "/pfaendungstabelle-2027.ini";
    QCOMPARE(QString::fromUtf8(added.output),
             QStringLiteral("Die Pfändungstabelle 7.27-6.28 (Pfändungsfreigrenzenbekanntmachung "
                            "2027, BGBl. 2027 I Nr. 99) ist gespeichert: %1\n")
                 .arg(QDir::toNativeSeparators(stored)));
    QVERIFY(QFileInfo::exists(stored));

    // At the next start: read from the folder, in force on 1.7.2027, the default then.
    removeAddedTablePeriods();
    // The periods were cleared just before, so what is known from here on was read from the folder
    // and not left over from the command.
    loadTableFolders();
    QVERIFY(tableFolderProblems().isEmpty());
    // No period is named, so the day passed by answer() has to choose it.
    const CommandLineAnswer annex = answer({"--pfaendungstabelle", "--csv"});
    QCOMPARE(annex.exitStatus, 0);
    // TableCount is the first index after the built-in tables, where the loaded period stands.
    QCOMPARE(annex.output, AnnexTable(std::int16_t(TableCount), Month, German).csv());
    // A row with fixed figures, because the comparison above computes both sides with the same
    // code.
    QVERIFY(annex.output.contains("1620,00;1629,99;0,14;"));
    const CommandLineAnswer way = answer({"--rechenweg", "3760", "--personen", "2"});
    QVERIFY2(way.output.contains("BGBl. 2027 I Nr. 99"), way.output.constData());
    QVERIFY2(way.output.contains("pfändbar: 476,39 €"), way.output.constData());
    // The period can also be chosen by name, not just by the day.
    QCOMPARE(answer({"--pfaendungstabelle", "--tabelle", "7.27-6.28"}).exitStatus, 0);
}

void TestTableCommands::theProgramNamesABadFileAndGoesOn()
{
    const QString folder = userTableFolder();
    // init() removed the folder, so it has to be made before a file can be put there.
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(folder + "/kaputt.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Cut off after 200 bytes, so the table is incomplete.
        QVERIFY(file.write(exampleFile().left(200)) == 200);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    program.setProcessEnvironment(environment);
    // The period is named because the program goes by the real date, not by SomeDay; the expected
    // output then stays the same on any day.
    program.start(QStringLiteral(TREVALO_PROGRAM),
                  {"--rechenweg", "2000", "--tabelle", "7.26-6.27"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // Ends before the line number, which depends on where the file was cut.
    QVERIFY2(errors.startsWith(QStringLiteral("trevalo: Nicht übernommen: %1%2kaputt.ini, Zeile ")
                                   .arg(QDir::toNativeSeparators(folder), QDir::separator())),
             qPrintable(errors));
    // The bad file costs a message on the error output; the calculation still appears on the
    // standard output with status 0.
    QVERIFY(program.readAllStandardOutput().contains("Pfändungstabelle gültig 1.7.2026-30.6.2027"));
}

QTEST_GUILESS_MAIN(TestTableCommands)
#include "tst_tablecommands.moc"
