// trevalo --fall-importieren, --fall-exportieren and --faelle-abrechnen on the case file in the
// data folder (the test's own): a case in and out unchanged, the payroll run's summary and
// transfer list, its booking all or none, and every bad line named.
#include "storefixture.h"

#include "app/commandline.h"
#include "filebytes.h"
#include "store/casedatabase.h"
#include "store/sqlitesetup.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Passed to every answer() call, so that amounts such as 2.800,00 are read with a decimal comma
// whatever the locale of the machine.
const Separators German{QLatin1Char(','), QLatin1Char('.')};
// Stands in for today, so that no result depends on the clock. It lies after September 2026, the
// month the payroll runs compute.
constexpr CalendarDate SomeDay{2026, 10, 5};

// Runs the command line inside this process, with the program name put first as readCommandLine()
// takes it. The environment set in init() therefore holds for the command too.
CommandLineAnswer answer(const QStringList &arguments)
{
    const std::optional<CommandLineAnswer> given =
        readCommandLine(QStringList{u"trevalo"_s} + arguments, SomeDay, German);
    // An empty answer means that the arguments ask for the window. qFatal() ends the whole test
    // program, so the dereference below is reached only with a value.
    if (!given)
        qFatal("no answer: the window would open");
    return *given;
}

// The sample case with its months up to August only, under another staff number and debtor.
Case caseUpToAugust(const char *staffNumber, const char *debtor)
{
    Case theCase = sampleCase();
    // Drops September, the last of the sample's three months. July and August remain, and
    // September is left for the payroll runs to compute.
    theCase.months.pop_back();
    theCase.staffNumber = staffNumber;
    theCase.debtor = debtor;
    return theCase;
}

} // namespace

// Each test function starts with two case files on disk and no database. The tests bring cases in
// through the import or straight through the store, run commands with answer() and then read the
// database again with bookedMonths(), so that a command's report is checked against what was
// really stored. Only the last test starts the built program. An open store shuts out others, so
// each one is closed before the next command runs, except where that is the point.
class TestStoreCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importedCaseIsExportedUnchanged();
    void payrollRunPrintsBooksAndListsTransfers();
    void payrollRunRefusesBadLines_data();
    void payrollRunRefusesBadLines();
    void payrollRunBooksAllOrNone();
    void programRefusesCasesOpenElsewhere();

private:
    // The cases booked and not, straight from the file.
    int bookedMonths();

    // Held by pointer because each test function gets a new folder; destroying the object deletes
    // the folder with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestStoreCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // On Linux the data folder is the test's own; on Windows it is the test's Wine prefix's
    // %APPDATA%, which each test function starts from empty.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder->filePath(u"daten"_s)));
    // The path is asked for only now, since on Linux it follows the XDG_DATA_HOME set above. The
    // write-ahead log goes too: SQLite could otherwise meet changes from an earlier test function
    // beside a new database. That remove() fails for a missing file does not matter.
    for (const QString &suffix : {u""_s, u"-wal"_s})
        QFile::remove(CaseDatabase::defaultPath() + suffix);
    // The files are named by staff number, 4711.txt and 0815.txt. They are only written here; each
    // test imports the ones it needs.
    for (const Case &theCase :
         {caseUpToAugust("4711", "Erika Beispielfrau"), caseUpToAugust("0815", "Otto Anders")})
        writeBytes(m_folder->filePath(QString::fromStdString(theCase.staffNumber) + u".txt"_s),
                   QByteArray::fromStdString(writeCaseText(theCase)));
}

void TestStoreCommands::cleanup()
{
    // Stores opened in a test function are local to it and closed by now, so the database is no
    // longer in use when its folder goes.
    m_folder.reset();
}

int TestStoreCommands::bookedMonths()
{
    // Opened for each count and closed on return, so that the next command finds the cases free.
    // The -1 for a store that does not open matches no expected count and fails the comparison.
    auto store = openedStore(CaseDatabase::defaultPath());
    if (!store)
        return -1;
    int booked = 0;
    for (const CaseSummary &summary : STORE_VALUE(store->listCases()))
        booked += summary.bookedMonths;
    return booked;
}

void TestStoreCommands::importedCaseIsExportedUnchanged()
{
    const CommandLineAnswer imported =
        answer({u"--fall-importieren"_s, m_folder->filePath(u"4711.txt"_s)});
    QCOMPARE(imported.exitStatus, 0);
    QCOMPARE(imported.output, "Fall 4711 (Erika Beispielfrau) aufgenommen, 2 Monate gebucht.\n");
    // init() left no database, so the import has created it.
    QVERIFY(QFile::exists(CaseDatabase::defaultPath()));
#ifndef _WIN32
    // Also proves that the tests work below their temporary folder and not on the cases of whoever
    // runs them.
    QCOMPARE(CaseDatabase::defaultPath(),
             m_folder->filePath(u"daten/Valdorin-Software/trevalo/faelle.sqlite"_s));
#endif
    const CommandLineAnswer exported = answer({u"--fall-exportieren"_s, u"4711"_s});
    QCOMPARE(exported.exitStatus, 0);
    // init() wrote the imported file from the same case with the same function, so equal bytes
    // here mean that nothing the case text holds was lost on the way through the database.
    QCOMPARE(exported.output, QByteArray::fromStdString(
                                  writeCaseText(caseUpToAugust("4711", "Erika Beispielfrau"))));
    QCOMPARE(bookedMonths(), 2);

    // A staff number has one case: the same file again is refused and does not replace the first.
    const CommandLineAnswer again =
        answer({u"--fall-importieren"_s, m_folder->filePath(u"4711.txt"_s)});
    QCOMPARE(again.exitStatus, UsageErrorStatus);
    QVERIFY2(again.errors.contains(u"Die Personalnummer 4711 hat schon einen Fall"_s),
             qPrintable(again.errors));
    const CommandLineAnswer unknown = answer({u"--fall-exportieren"_s, u"9"_s});
    QCOMPARE(unknown.exitStatus, UsageErrorStatus);
    QVERIFY(unknown.errors.contains(u"Zur Personalnummer 9 gibt es keinen Fall."_s));
}

// The run of September over both cases: the summary, the transfers as the core's shares, and
// with --buchen the months booked; run again, it is refused, naming the month.
void TestStoreCommands::payrollRunPrintsBooksAndListsTransfers()
{
    for (const char *file : {"4711.txt", "0815.txt"})
        QCOMPARE(answer({u"--fall-importieren"_s, m_folder->filePath(QString::fromLatin1(file))})
                     .exitStatus,
                 0);
    const QString netIncomes = m_folder->filePath(u"netto.csv"_s);
    // Both lines mean 2800 euros, once with a grouping point and once quoted without it, and the
    // due day is empty in one and given in the other. Byte order mark, CRLF and the umlaut as
    // UTF-8 bytes have to be read as well.
    writeBytes(netIncomes, "\xEF\xBB\xBFPersonalnummer;Nettoeinkommen;F\xC3\xA4llig\r\n"
                           "4711;2.800,00;\r\n0815;\"2800,00\";30.9.2026\r\n");
    const QString transfers = m_folder->filePath(u"ueberweisungen.csv"_s);
    const QStringList run{u"--faelle-abrechnen"_s, u"2026-09"_s, u"--netto"_s, netIncomes,
                          u"--ueberweisungen"_s,   transfers};
    // Without --buchen the run still writes the transfer list, which is compared below before
    // anything is booked. The count stays at 4, two months for each of two cases.
    const CommandLineAnswer dry = answer(run);
    QCOMPARE(dry.exitStatus, 0);
    QCOMPARE(bookedMonths(), 4);

    const Case sample = sampleCase();
    // Index 2 is September, after July and August. The shares come from the sample's own third
    // month, so its income and the amounts in the CSV above have to be changed together.
    const MonthSplit september = splitCase(sample)[2];
    QString expected;
    for (const char *number : {"4711", "0815"})
        for (const ClaimShare &share : september.shares) {
            // A share names its claim by index into the case's claims, so creditor and file
            // reference are looked up there.
            const Claim &claim = sample.claims[std::size_t(share.claim)];
            // Two decimals, a comma and no grouping: 1234.5 becomes 1234,50.
            const QString amount =
                QString::number(double(share.share().euros()), 'f', 2).replace(u'.', u',');
            // The file reference fills both places of %3. Passing all values in one arg() call
            // keeps a percent sign inside a name from being taken for a placeholder.
            expected += u"%1;%2;%3;%4;Az. %3, %5, Monat 2026-09\r\n"_s.arg(
                QString::fromLatin1(number), QString::fromStdString(claim.creditor),
                QString::fromStdString(claim.fileReference), amount,
                QString::fromLatin1(qstrcmp(number, "4711") == 0 ? "Erika Beispielfrau"
                                                                 : "Otto Anders"));
        }
    // The whole file is compared, so the order counts too: cases as in the CSV, then shares as the
    // split gives them.
    QCOMPARE(readBytes(transfers),
             "\xEF\xBB\xBF" +
                 (u"Personalnummer;Gläubiger;Aktenzeichen;Betrag;Verwendungszweck\r\n"_s + expected)
                     .toUtf8());
    QVERIFY2(dry.output.contains("2 Fälle abgerechnet") &&
                 dry.output.contains("nicht gebucht (dazu --buchen)"),
             dry.output.constData());

    // Books one September for each of the two cases, so the count goes from 4 to 6.
    const CommandLineAnswer booked = answer(run + QStringList{u"--buchen"_s});
    QCOMPARE(booked.exitStatus, 0);
    QVERIFY(booked.output.contains("2 Fälle abgerechnet"));
    QCOMPARE(bookedMonths(), 6);

    const CommandLineAnswer twice = answer(run + QStringList{u"--buchen"_s});
    QCOMPARE(twice.exitStatus, UsageErrorStatus);
    QVERIFY2(twice.errors.contains(
                 u"Zeile 2: Fall 4711: Der Monat 2026-09 ist gebucht und bleibt, wie er ist."_s),
             qPrintable(twice.errors));
    QCOMPARE(bookedMonths(), 6);
}

void TestStoreCommands::payrollRunRefusesBadLines_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("faults");
    // Without a header the first line is refused as such, though it would be a good case line.
    QTest::newRow("no header") << QByteArray("4711;2800,00;\n")
                               << QStringList{u"Zeile 1: Erwartet ist die Kopfzeile"_s};
    // Three different faults in one file, all to be reported by one run: four digits after a
    // grouping point, a 31st of September, and two fields where three are due.
    QTest::newRow("bad amount, bad day, too few fields")
        << QByteArray("Personalnummer;Nettoeinkommen;Fällig\n4711;2.8000,00;\n"
                      "0815;2800,00;31.9.2026\n0816;100\n")
        << QStringList{u"Zeile 2: '2.8000,00' ist kein Nettoeinkommen"_s,
                       u"Zeile 3: '31.9.2026' ist kein Tag"_s,
                       u"Zeile 4: Erwartet sind drei Felder"_s};
    QTest::newRow("no case, twice")
        << QByteArray("Personalnummer;Nettoeinkommen;Fällig\n4711;2800,00;\n9999;10,00;\n"
                      "4711;2900,00;\n")
        << QStringList{u"Zeile 3: Zur Personalnummer 9999 gibt es keinen Fall."_s,
                       u"Zeile 4: Die Personalnummer 4711 steht schon in Zeile 2."_s};
    // The test adds 0815 as a weekly case. Only the start of the message is given, so its reason
    // may be reworded freely.
    QTest::newRow("a month that does not fit its case")
        << QByteArray("Personalnummer;Nettoeinkommen;Fällig\n0815;2800,00;\n")
        << QStringList{u"Zeile 2: Fall 0815:"_s};
}

// Every bad line is named with its number, and nothing is booked, not even the good lines.
void TestStoreCommands::payrollRunRefusesBadLines()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, faults);
    QCOMPARE(answer({u"--fall-importieren"_s, m_folder->filePath(u"4711.txt"_s)}).exitStatus, 0);
    {
        // A case paid by the week: a month's pay does not fit it.
        auto store = openedStore(CaseDatabase::defaultPath());
        QVERIFY(store);
        // With its months cleared this case adds nothing to bookedMonths(); the 2 expected below
        // are the months imported for 4711.
        Case weekly = caseUpToAugust("0815", "Otto Anders");
        weekly.period = PayPeriod::Week;
        weekly.months.clear();
        // The store closes at the end of this block, before the payroll run opens the same file.
        STORE_VALUE(store->addCase(weekly));
    }
    const QString netIncomes = m_folder->filePath(u"netto.csv"_s);
    writeBytes(netIncomes, csv);
    const QString transfers = m_folder->filePath(u"ueberweisungen.csv"_s);
    const CommandLineAnswer refused =
        answer({u"--faelle-abrechnen"_s, u"2026-09"_s, u"--netto"_s, netIncomes, u"--buchen"_s,
                u"--ueberweisungen"_s, transfers});
    QCOMPARE(refused.exitStatus, UsageErrorStatus);
    QVERIFY(refused.errors.startsWith(u"In '%1' ist nichts gebucht:\n"_s.arg(netIncomes)));
    // Each fault is looked for on its own, behind the path of the CSV file; their order is not
    // checked.
    for (const QString &fault : faults)
        QVERIFY2(refused.errors.contains(netIncomes + u": "_s + fault), qPrintable(refused.errors));
    QCOMPARE(bookedMonths(), 2);
    // The list was asked for, but a refused run must not leave one that could be paid from.
    QVERIFY(!QFile::exists(transfers));
}

// --buchen books all months or none: one case whose month cannot be booked (its August not
// booked) keeps the other's from being booked too.
void TestStoreCommands::payrollRunBooksAllOrNone()
{
    QCOMPARE(answer({u"--fall-importieren"_s, m_folder->filePath(u"4711.txt"_s)}).exitStatus, 0);
    {
        auto store = openedStore(CaseDatabase::defaultPath());
        QVERIFY(store);
        // addCase() stores the two months without booking them, where the import books them. The
        // refusal therefore names July, the earlier of the two.
        STORE_VALUE(store->addCase(caseUpToAugust("0815", "Otto Anders")));
    }
    const QString netIncomes = m_folder->filePath(u"netto.csv"_s);
    writeBytes(netIncomes, "Personalnummer;Nettoeinkommen;Fällig\n4711;2800,00;\n0815;2800,00;\n");
    // Both lines are well formed and 4711 alone could be booked; it stands first, so its September
    // must not remain when 0815 fails.
    const CommandLineAnswer refused =
        answer({u"--faelle-abrechnen"_s, u"2026-09"_s, u"--netto"_s, netIncomes, u"--buchen"_s});
    QCOMPARE(refused.exitStatus, UsageErrorStatus);
    QVERIFY2(refused.errors.contains(u"Der Monat 2026-07 von Fall 0815 ist noch nicht gebucht"_s) &&
                 refused.errors.contains(u"Nichts ist gebucht."_s),
             qPrintable(refused.errors));
    QCOMPARE(bookedMonths(), 2);
    auto store = openedStore(CaseDatabase::defaultPath());
    QVERIFY(store);
    // bookedMonths() would not show a month entered but left unbooked, so the case itself is
    // loaded. 4711 was imported above, hence the dereference without a check.
    const StoredCase first = STORE_VALUE(store->loadCase(*STORE_VALUE(store->findCase(u"4711"_s))));
    QCOMPARE(first.theCase.months.size(), 2u); // September not even entered
}

// The program itself, started while this process has the cases open: it waits, then says so,
// and the cases stay as they were; once they are closed, it answers.
void TestStoreCommands::programRefusesCasesOpenElsewhere()
{
    QCOMPARE(answer({u"--fall-importieren"_s, m_folder->filePath(u"4711.txt"_s)}).exitStatus, 0);
    QProcess program;
    {
        // Has to stay open until the program has ended, or the program would find the cases free.
        // The program inherits XDG_DATA_HOME from this process and so goes to the same file.
        auto holder = openedStore(CaseDatabase::defaultPath());
        QVERIFY(holder);
        program.start(QStringLiteral(TREVALO_PROGRAM), {u"--fall-exportieren"_s, u"4711"_s});
        // A long limit, because the program itself waits for the cases before it gives up.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), UsageErrorStatus);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 u"trevalo: "_s + openElsewhereMessage(CaseDatabase::defaultPath()) + u"\n"_s);
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
    // The holder is closed now, and the same QProcess can be started again since its first run has
    // finished.
    program.start(QStringLiteral(TREVALO_PROGRAM), {u"--fall-exportieren"_s, u"4711"_s});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray::fromStdString(writeCaseText(
                                                  caseUpToAugust("4711", "Erika Beispielfrau"))));
}

// Runs without a display. Qt Test calls init() and cleanup() around each test function and each
// data row.
QTEST_GUILESS_MAIN(TestStoreCommands)
#include "tst_storecommands.moc"
