// trevalo --fall: a case file's months as text, as CSV and as the way to one month, and every
// kind of bad input refused with a German message naming the file, line and key and status 2.
#include "app/commandline.h"
#include "calc/calc.h"
#include "calc/tables.h"
#include "case/casesplit.h"
#include "case/casetext.h"
#include "report/casemonthreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace trevalo;

namespace {

// Decimal comma and grouping point are fixed here, so the expected texts do not depend on the
// regional format of the machine running the tests.
const Separators German{QLatin1Char(','), QLatin1Char('.')};
// Handed to readCommandLine as a fixed day, so that no answer varies with the day of the test run.
constexpr CalendarDate SomeDay{2026, 12, 14};

// The folder comes from the build as the macro TREVALO_CASES. Names are read as Latin-1, so plain
// ASCII file names are what fits here.
QString caseFile(const char *name)
{
    return QDir(QStringLiteral(TREVALO_CASES)).filePath(QString::fromLatin1(name));
}

// For files expected to be valid: std::get throws std::bad_variant_access when the reader gave an
// error instead of a case.
Case readCase(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Held in a variable because the string_view below only points into these bytes and needs them
    // until the reader is done.
    const QByteArray bytes = file.readAll();
    return std::get<Case>(
        readCaseText(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

// Runs the command line within the test process, without starting the program. The program's name
// goes in front, as it would in the arguments of a real start.
CommandLineAnswer answer(const QStringList &arguments)
{
    const std::optional<CommandLineAnswer> given =
        readCommandLine(QStringList{QStringLiteral("trevalo")} + arguments, SomeDay, German);
    // No answer means that the arguments ask for the window. qFatal ends the whole run there, as
    // the tests below have nothing to compare without an answer.
    if (!given)
        qFatal("no answer: the window would open");
    return *given;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table of rows for the slot of the same name, which then runs once per row.
class TestCaseCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCaseFileIsAnswered_data();
    void everyCaseFileIsAnswered();
    void csvFollowsTheProgramsConventions();
    void wayNamesItsParagraphs();
    void weeklyPayIsNamedByItsWeeks();
    void anAddedPeriodAppliesToPayDueInIt();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void programExitsWithTheAnswersStatus();
    void readmeShowsWhatTheProgramPrints();

private:
    // Shared by the tests and removed with its content when the object goes. Tests that write here
    // use names of their own, and fehlt.txt must stay unwritten, as one test needs it to be
    // missing.
    QTemporaryDir m_folder;
};

void TestCaseCommand::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the other tests, so they can rely on the
    // folder.
    QVERIFY(m_folder.isValid());
}

// A valid case never exits 2: each case file answers with status 0, the months as the report
// writes them.
void TestCaseCommand::everyCaseFileIsAnswered_data()
{
    QTest::addColumn<QString>("path");
    const QDir cases(QStringLiteral(TREVALO_CASES));
    // The rows come from the folder's listing, so a new .txt file there is tested without a change
    // here. The file's name names the row in the test's output.
    for (const QString &name : cases.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << cases.filePath(name);
}

// The expected output is built with the same split and report functions the program has, so this
// checks that the command hands a case through them unchanged. Whether the figures are right is
// left to tests with amounts written out.
void TestCaseCommand::everyCaseFileIsAnswered()
{
    QFETCH(QString, path);
    const Case theCase = readCase(path);
    const std::vector<MonthSplit> splits = splitCase(theCase);
    const CommandLineAnswer text = answer({QStringLiteral("--fall"), path});
    QCOMPARE(text.exitStatus, 0);
    QCOMPARE(text.errors, QString());
    QCOMPARE(text.output, caseMonthsText(theCase, splits, German).toUtf8());
    const CommandLineAnswer csv = answer({QStringLiteral("--fall"), path, QStringLiteral("--csv")});
    QCOMPARE(csv.exitStatus, 0);
    QCOMPARE(csv.output, caseMonthsCsv(theCase, splits));
    // periodName gives the text that --rechenweg takes for the month, so each month of the case
    // can be asked for by its own name.
    for (const CaseMonth &month : theCase.months) {
        const CommandLineAnswer way =
            answer({QStringLiteral("--fall"), path, QStringLiteral("--rechenweg"),
                    QString::fromStdString(periodName(month.period))});
        QCOMPARE(way.exitStatus, 0);
        QVERIFY(way.output.startsWith("Rechenweg für "));
    }
}

// Semicolons, decimal comma without grouping, a byte order mark and CRLF, as the annex CSV; the
// columns the clerk's spreadsheet expects; a row per claim with a share or balance and month,
// one per payment from an earlier month, one for the debtor.
void TestCaseCommand::csvFollowsTheProgramsConventions()
{
    const CommandLineAnswer csv =
        answer({QStringLiteral("--fall"), caseFile("own-preliminary-sunday-in-time.txt"),
                QStringLiteral("--csv")});
    // The byte order mark is three bytes in UTF-8. It is checked here and cut off by mid(3) below,
    // so that it does not stick to the first heading.
    QVERIFY(csv.output.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(csv.output.mid(3)).split(QStringLiteral("\r\n"));
    // value() gives an empty text for a row that is not there, so output that is too short fails
    // the comparison instead of stopping at an index out of range.
    QCOMPARE(rows.value(0),
             QStringLiteral("Monat;Gläubiger;Aktenzeichen;Art;Betrag;Bereich;Kosten;Zinsen;"
                            "Hauptforderung;Laufender Unterhalt;Rückstand;Einbehalten;Rest"));
    // June pays nothing yet: 1.011,50 € is kept back for G1, whose 3.000,00 € stay owed. With the
    // debtor's 1.988,50 € in row 3 that makes 3.000,00 €.
    QCOMPARE(
        rows.value(1),
        QStringLiteral("2026-06;G1;9 M "
                       "4/26;Pfändung;0,00;einbehalten;0,00;0,00;0,00;0,00;0,00;1011,50;3000,00"));
    QCOMPARE(
        rows.value(2),
        QStringLiteral("2026-06;G2;9 M 5/26;Pfändung;0,00;;0,00;0,00;0,00;0,00;0,00;0,00;5000,00"));
    QCOMPARE(rows.value(3),
             QStringLiteral("2026-06;Schuldner;;;1988,50;;0,00;0,00;0,00;0,00;0,00;0,00;"));
    // July pays G1 twice, 988,82 € from the table here and the 1.011,50 € kept back in June in row
    // 6. Both rows show the balance after both payments: 3.000,00 - 988,82 - 1.011,50 = 999,68 €.
    QCOMPARE(
        rows.value(4),
        QStringLiteral(
            "2026-07;G1;9 M 4/26;Pfändung;988,82;Tabelle;0,00;0,00;988,82;0,00;0,00;0,00;999,68"));
    QCOMPARE(rows.value(6), QStringLiteral("2026-07;G1;9 M 4/26;Pfändung;1011,50;Einbehalt aus "
                                           "2026-06;0,00;0,00;1011,50;0,00;0,00;0,00;999,68"));
    // The debtor's amount leaves the June money out of account: 3.000,00 - 988,82 = 2.011,18 €.
    QCOMPARE(rows.value(7),
             QStringLiteral("2026-07;Schuldner;;;2011,18;;0,00;0,00;0,00;0,00;0,00;0,00;"));
    // The heading, three rows for June and four for July make eight.
    QCOMPARE(rows.size(), 9); // and the empty text after the last CRLF
    // A creditor's name with the separator is quoted.
    QFile file(m_folder.filePath(QStringLiteral("semikolon.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name holds the separator and quotation marks, so one file tests both rules of quoting.
    file.write(
        "[Fall]\n[Forderung 1]\nArt=Pfändung\nGläubiger=Meier; Söhne \"KG\"\nZugestellt=1.7.2026\n"
        "Hauptforderung=10,00\n[Monat 2026-07]\nNettoeinkommen=3.000,00\n");
    // Closed before the command reads the file, so that the buffered text is on disk.
    file.close();
    const CommandLineAnswer quoted =
        answer({QStringLiteral("--fall"), file.fileName(), QStringLiteral("--csv")});
    // The field is put in quotation marks and those inside it are doubled. The empty field after
    // it is the Aktenzeichen, which the file does not give. The amount stops at the 10,00 € owed.
    QVERIFY2(quoted.output.contains("2026-07;\"Meier; Söhne \"\"KG\"\"\";;Pfändung;10,00;Tabelle;"),
             quoted.output.constData());
}

// The way for the file: the income, the table of the due day, the rank and each band with the
// paragraph it follows; a maintenance claim charged to its own band first.
void TestCaseCommand::wayNamesItsParagraphs()
{
    const CommandLineAnswer way =
        answer({QStringLiteral("--fall"), caseFile("example-a-2026-3400-ordinary-first.txt"),
                QStringLiteral("--rechenweg"), QStringLiteral("2026-07")});
    QCOMPARE(way.exitStatus, 0);
    const QString text = QString::fromUtf8(way.output);
    // The amounts fit together: 789,99 € for Kind and 43,34 € for G make 833,33 €, which leaves
    // 2.566,67 € of 3.400,00 €. Only these passages are looked for, so the text around them may
    // change without failing the test.
    for (const char *expected :
         {"Rechenweg für 2026-07", "1. Nettoeinkommen: 3.400,00 € (§ 850e Nr. 1 ZPO)",
          "Fällig am 31.7.2026: Tabelle 1.7.2026-30.6.2027 (Pfändungsfreigrenzenbekanntmachung "
          "2026, "
          "BGBl. 2026 I Nr. 80) (§ 20 Abs. 1 S. 1, Abs. 3 EGZPO; § 850c Abs. 4 ZPO)",
          "Pfändbar nach der Tabelle bei 4 Unterhaltspflichten: 43,34 €",
          "Rang: 1. G (1 M 100/26) (zugestellt am 1.7.2026 09:00); 2. Kind (2 M 200/26)",
          "Kind (2 M 200/26): dem Schuldner bleiben nach dem Beschluss 2.566,67 €",
          "Kind (2 M 200/26): aus dem Vorrechtsbereich 789,99 € (§ 850e Nr. 4 ZPO",
          "G (1 M 100/26): aus dem Tabellenbereich im Rang 43,34 €",
          "Dem Schuldner verbleiben 2.566,67 €", "Hinweis: Der pfändende Unterhaltsberechtigte"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
}

// A period added from a table file is the one in force for pay due from its first day on: its
// amounts, its name and gazette in the way, no warning that the newest period has ended.
void TestCaseCommand::anAddedPeriodAppliesToPayDueInIt()
{
    // Added periods outlive the test function. The guard removes them even when a failed check
    // returns early; otherwise the tests after this one would compute with them.
    const auto removeAdded = qScopeGuard([] { removeAddedTablePeriods(); });
    // A copy of the newest built-in period, so that what is not set below stays valid.
    TablePeriod added = *findTablePeriod(TableCount - 1);
    // Starts on the day after the 2026 table ends on 30.6.2027, without gap or overlap.
    added.days = {{2027, 7, 1}, {2028, 6, 30}};
    added.name = "Pfändungsfreigrenzenbekanntmachung 2027";
    added.gazette = "BGBl. 2027 I Nr. 99";
    // A higher basic amount leaves less to attach, so the result shows which of the two tables was
    // used.
    added.amounts[Month].basic += 100;
    // The built-in periods have the indexes 0 to TableCount - 1, so the first one added gets
    // TableCount.
    QCOMPARE(addTablePeriod(added), TableCount);
    // Computed and not written out, so the text below is compared with what the added table itself
    // gives for 3.000 €.
    const double attachable = CalcAttachable(std::int16_t(TableCount), 0, Month, 3000);
    // Makes sure the two tables differ for this income; with equal amounts the check of the text
    // below would prove little.
    QVERIFY(attachable < 988.82); // less than under the table of 2026

    const CommandLineAnswer way =
        answer({QStringLiteral("--fall"), caseFile("own-table-by-due-date.txt"),
                QStringLiteral("--rechenweg"), QStringLiteral("2027-07")});
    QCOMPARE(way.exitStatus, 0);
    const QString text = QString::fromUtf8(way.output);
    for (const QString &expected :
         {QStringLiteral("Tabelle 1.7.2027-30.6.2028 (Pfändungsfreigrenzenbekanntmachung 2027, "
                         "BGBl. 2027 I Nr. 99)"),
          QStringLiteral("Pfändbar nach der Tabelle bei 0 Unterhaltspflichten: %1 €")
              .arg(QLocale(QLocale::German, QLocale::Germany).toString(attachable, 'f', 2))})
        QVERIFY2(text.contains(expected), qPrintable(text));
    // The last day of the 2026 table must not turn up, neither as the table used nor in a warning
    // that it has ended.
    QVERIFY2(!text.contains(QStringLiteral("30.6.2027")), qPrintable(text));
}

// A weekly case: the column Monat and --rechenweg name the week, the report heads it so, and each
// week names the rule by which the assignment's "Monatlich=" is an amount a week.
void TestCaseCommand::weeklyPayIsNamedByItsWeeks()
{
    const QString path = caseFile("own-weekly-pay.txt");
    const CommandLineAnswer csv = answer({QStringLiteral("--fall"), path, QStringLiteral("--csv")});
    const QStringList rows = QString::fromUtf8(csv.output.mid(3)).split(QStringLiteral("\r\n"));
    // The week's 25,00 € leave 975,00 €, so 1.000,00 € were owed before it.
    QCOMPARE(rows.value(1), QStringLiteral("Woche 29.6.2026-5.7.2026;Autohaus;Vertrag 12;Abtretung;"
                                           "25,00;Tabelle;0,00;0,00;25,00;0,00;0,00;0,00;975,00"));
    const CommandLineAnswer text = answer({QStringLiteral("--fall"), path});
    const QString report = QString::fromUtf8(text.output);
    QVERIFY2(report.startsWith(QStringLiteral("Fall: Erika Beispiel, 2 Forderungen, 4 Wochen")),
             qPrintable(report));
    // The line break in front ties the match to the start of a line, where the week's heading
    // stands.
    QVERIFY(report.contains(QStringLiteral("\nWoche 6.7.2026-12.7.2026 (fällig 12.7.2026, ")));
    // Once for each of the four weeks.
    QCOMPARE(report.count(QStringLiteral("je Lohnzeitraum")), 4);
    // The name of the week holds a space and is passed as one argument.
    const CommandLineAnswer way =
        answer({QStringLiteral("--fall"), path, QStringLiteral("--rechenweg"),
                QStringLiteral("Woche 13.7.2026-19.7.2026")});
    QCOMPARE(way.exitStatus, 0);
    const QString wayText = QString::fromUtf8(way.output);
    QVERIFY2(wayText.startsWith(QStringLiteral("Rechenweg für Woche 13.7.2026-19.7.2026")),
             qPrintable(wayText));
    QVERIFY(wayText.contains(QStringLiteral("höchstens 25,00 € in der Woche")));
}

void TestCaseCommand::badInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file is written
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("message");
    const QByteArray valid = "[Fall]\n"
                             "Unterhaltspflichten=0\n"
                             "[Forderung 1]\n"
                             "Art=Pfändung\n"
                             "Zugestellt=1.7.2026 09:00\n"
                             "Hauptforderung=100,00\n"
                             "[Monat 2026-07]\n"
                             "Nettoeinkommen=3.000,00\n";
    auto row = [](const char *name, const QByteArray &content, const QStringList &more,
                  const char *message) {
        QTest::newRow(name) << content << more << QString::fromUtf8(message);
    };
    // replace alters the array it is called on, so each row that uses it works on a copy and valid
    // stays whole for the next.
    row("unknown key", QByteArray(valid).replace("Hauptforderung", "Haupt"), {},
        "fall.txt, Zeile 6, Schlüssel 'Haupt': Den Schlüssel gibt es hier nicht");
    row("day that does not exist", QByteArray(valid).replace("1.7.2026", "31.6.2026"), {},
        "fall.txt, Zeile 5, Schlüssel 'Zugestellt': Den Zeitpunkt '31.6.2026 09:00' gibt es nicht");
    row("month without income", QByteArray(valid).replace("Nettoeinkommen=3.000,00\n", ""), {},
        "fall.txt, Zeile 7, Schlüssel 'Nettoeinkommen': Der Monat hat kein Nettoeinkommen");
    row("claim without a service date",
        QByteArray(valid).replace("Zugestellt=1.7.2026 09:00\n", ""), {},
        "fall.txt, Zeile 3, Schlüssel 'Zugestellt': Die Forderung hat keinen Tag der Zustellung");
    row("amount that does not fit", QByteArray(valid).replace("100,00", "2.000.000.000,00"), {},
        "fall.txt, Zeile 6, Schlüssel 'Hauptforderung': Der Betrag '2.000.000.000,00' passt nicht: "
        "erlaubt sind 0,00 bis 1.000.000.000,00 €.");
    row("rank that cannot be decided",
        valid + "[Forderung 2]\nArt=Pfändung\nZugestellt=1.7.2026 10:00\n[Forderung "
                "3]\nArt=Pfändung\nZugestellt=1.7.2026\n",
        {}, "fall.txt, Zeile 12: Der Rang ist nicht zu bestimmen");
    row("month not in the case", valid, {QStringLiteral("--rechenweg"), QStringLiteral("2026-08")},
        "Den Monat '2026-08' gibt es im Fall");
    // The case is turned into a weekly one by its pay period and its heading together. The message
    // then speaks of a Zeitraum and not of a Monat.
    row("week not in a weekly case",
        QByteArray(valid)
            .replace("Unterhaltspflichten=0\n", "Unterhaltspflichten=0\nZeitraum=Woche\n")
            .replace("[Monat 2026-07]", "[Woche 6.7.2026-12.7.2026]"),
        {QStringLiteral("--rechenweg"), QStringLiteral("2026-07")},
        "Den Zeitraum '2026-07' gibt es im Fall");
    // Here and in the next row the arguments are at fault and not the file, so the message names
    // no file or line.
    row("an option of another command", valid, {QStringLiteral("--personen"), QStringLiteral("1")},
        "'--personen' gilt nicht mit '--fall'.");
    row("csv and the way", valid,
        {QStringLiteral("--csv"), QStringLiteral("--rechenweg"), QStringLiteral("2026-07")},
        "'--csv' und '--rechenweg' gehen mit '--fall' nicht zusammen.");
    // Only the start of the message is given, as the path of the temporary folder differs from run
    // to run.
    row("no such file", QByteArray(), {}, "Die Datei '");
}

void TestCaseCommand::badInputIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, more);
    QFETCH(QString, message);
    const QString path = m_folder.filePath(QStringLiteral("fall.txt"));
    // The rows share one path, so what the row before wrote must go; otherwise the row without
    // content would find a file.
    QFile::remove(path);
    // The inner scope closes the file, and so writes it out, before the command reads it.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const CommandLineAnswer refused = answer(QStringList{QStringLiteral("--fall"), path} + more);
    QCOMPARE(refused.exitStatus, UsageErrorStatus);
    // A refusal prints nothing on the output, so a script that reads it does not take half an
    // answer for a whole one.
    QCOMPARE(refused.output, QByteArray());
    QVERIFY2(refused.errors.startsWith(QStringLiteral("trevalo: ")), qPrintable(refused.errors));
    QVERIFY2(refused.errors.contains(message), qPrintable(refused.errors));
}

// The program itself, without a display: the answer on standard output and status 0, a refusal
// on standard error with status 2.
void TestCaseCommand::programExitsWithTheAnswersStatus()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these two variables the program finds no X11 or Wayland display, so a command that
    // needed one would fail here.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TREVALO_PROGRAM),
                  {QStringLiteral("--fall"), caseFile("own-paid-off-mid-month.txt")});
    // Waits up to 60 seconds. The result is also false when the program could not be started, so a
    // wrong path fails here and not at the exit code.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("erledigt"));
    // The same QProcess is used again, which needs the first run to have finished. The environment
    // without a display still applies.
    program.start(QStringLiteral(TREVALO_PROGRAM),
                  {QStringLiteral("--fall"), m_folder.filePath(QStringLiteral("fehlt.txt"))});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), UsageErrorStatus);
    QVERIFY(program.readAllStandardError().contains("lässt sich nicht lesen"));
}

// The README's case file gives the output and the CSV rows the README shows beside it.
void TestCaseCommand::readmeShowsWhatTheProgramPrints()
{
    QFile readme(QStringLiteral(TREVALO_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    qsizetype at = text.indexOf(QStringLiteral("## A case over months"));
    QVERIFY(at >= 0);
    // Gives the text between opening and the next closing fence and moves at behind that fence.
    // Each call goes on from where the last one stopped, so the calls must follow the order of the
    // blocks in the README.
    auto block = [&](const QString &opening) {
        const qsizetype start = text.indexOf(opening, at) + opening.size();
        const qsizetype end = text.indexOf(QStringLiteral("```"), start);
        at = end + 3;
        return text.mid(start, end - start);
    };
    // The two blocks opened by text differ only in their order: the report first, the CSV rows
    // after it.
    const QString caseText = block(QStringLiteral("```ini\n"));
    const QString output = block(QStringLiteral("```text\n"));
    const QString csvRows = block(QStringLiteral("```text\n"));
    QFile file(m_folder.filePath(QStringLiteral("readme.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(caseText.toUtf8());
    file.close();
    // Compared whole, with the last line break before the fence, so a change to the report's
    // wording has to be made in the README as well.
    QCOMPARE(QString::fromUtf8(answer({QStringLiteral("--fall"), file.fileName()}).output), output);
    const QString csv = QString::fromUtf8(
        answer({QStringLiteral("--fall"), file.fileName(), QStringLiteral("--csv")}).output.mid(3));
    // Any text starts with an empty one, so without this check an empty block would pass the next.
    QVERIFY(!csvRows.isEmpty());
    // The README has plain line feeds and the CSV has CRLF, so the rows are converted in a copy
    // first. They need only be the start of the CSV, so the README may leave out later rows.
    QVERIFY2(csv.startsWith(QString(csvRows).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))),
             qPrintable(csv));
}

// Runs the tests with a QCoreApplication and no GUI, so they need no display either.
QTEST_GUILESS_MAIN(TestCaseCommand)
#include "tst_casecommand.moc"
