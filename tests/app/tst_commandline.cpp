// The command line: help and version answered on standard output, everything else refused with
// the usage on standard error, no arguments at all (or Qt's own options only) opens the window.
// All of it German, and decided before the program needs a display.
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/localization.h"
#include "calc/netincome.h"
#include "calc/pkonto.h"
#include "report/casereports.h"
#include "report/periodtext.h"
#include "report/reports.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The faults of the output are made with POSIX means: a mount namespace, /dev/full, a pipe.
#ifndef _WIN32
#include <csignal>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace trevalo;

Q_DECLARE_METATYPE(Separators)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void reports_data();
    void reports();
    void lawOnTheCommandLine_data();
    void lawOnTheCommandLine();
    void badValues_data();
    void badValues();
    void everyPayPeriodByItsArgument_data();
    void everyPayPeriodByItsArgument();
    void helpNamesEveryPayPeriod();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
#ifndef _WIN32
    void windowWithoutDisplayEndsInGerman_data();
    void windowWithoutDisplayEndsInGerman();
#endif
    void programPrintsWithoutDisplay_data();
    void programPrintsWithoutDisplay();
#ifndef _WIN32
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
#endif
    void manualPageListsEveryOption();
#ifndef _WIN32
    void regionWithoutSystemLocaleIsNamedInGerman();
#endif
};

namespace {

const Separators German{QLatin1Char(','), QLatin1Char('.')};
const Separators English{QLatin1Char('.'), QLatin1Char(',')};
// A day in the table period from 1.7.2026.
constexpr CalendarDate SomeDay{2026, 12, 14};

// What --rechenweg prints.
QByteArray calculation(int table, int persons, int period, double income,
                       const Separators &separators = German,
                       std::optional<CalendarDate> dueDay = SomeDay)
{
    return (calculationLines(static_cast<std::int16_t>(table), static_cast<std::int16_t>(persons),
                             static_cast<std::int16_t>(period), income, separators, dueDay)
                .join(QLatin1Char('\n')) +
            QLatin1Char('\n'))
        .toUtf8();
}

// What --nettoeinkommen prints for a payslip; with persons, the calculation of its attachable
// part below.
QByteArray netIncomeAnswer(std::int16_t table, std::int16_t period, const Payslip &payslip,
                           std::optional<int> persons = std::nullopt)
{
    const NetIncome net = calcNetIncome(table, period, payslip);
    QStringList lines{netIncomeHeading(table, period)};
    lines << netIncomeLines(net, German);
    if (persons)
        lines << QString()
              << calculationLines(table, std::int16_t(*persons), period,
                                  static_cast<double>(net.netCents) / 100, German)
              << payslipAttachableLines(
                     net, calcPayslipAttachable(table, std::int16_t(*persons), period, net),
                     *persons, German);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// What --pkonto prints for a household.
QByteArray pkontoAnswer(std::int16_t table, const PKontoHousehold &household)
{
    QStringList lines{pkontoHeading(table, household.persons)};
    lines << pkontoLines(calcPKonto(table, household), German);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QString versionLine()
{
    return QStringLiteral("Trevalo %1\n").arg(QString::fromUtf8(ProductVersion));
}

// The usage, in German, names both options and what the program is for.
void verifyUsage(const QString &usage)
{
    QVERIFY2(usage.contains(QStringLiteral("Aufruf: ")), qPrintable(usage));
    QVERIFY(usage.contains(QStringLiteral("Optionen:")));
    QVERIFY(usage.contains(QStringLiteral("-h, --help")));
    QVERIFY(usage.contains(QStringLiteral("-v, --version")));
    QVERIFY(usage.contains(QStringLiteral("Zeigt diese Hilfe und endet.")));
    QVERIFY(usage.contains(QStringLiteral("§ 850c ZPO pfändbar")));
    for (const char *option : {"--rechenweg <Betrag>", "--pfaendungstabelle", "--personen <Anzahl>",
                               "--zeitraum <Zeitraum>", "--tabelle <Tabelle>", "--csv"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
}

#ifndef _WIN32
// Where standard output leads when the program cannot write its answer there.
enum class Sink {
    DeviceFull,     // /dev/full: every write fails, the disk is full
    FullFileSystem, // a file on a file system of 16 KB, which takes the first 16 KB of the table
    Closed,         // trevalo >&-
    ReaderGone,     // a pipe whose reader has gone, SIGPIPE ignored (as a shell script may)
};

// The exit status of a child that could not make its fault: the case is skipped, not failed.
constexpr int CannotSetUp = 77;
#endif

} // namespace

#ifndef _WIN32
Q_DECLARE_METATYPE(Sink)
#endif

void TestCommandLine::initTestCase()
{
    nameApplication();
    // The program installs Qt's German texts before it reads the command line; the test runs
    // under LANG=C.UTF-8.
    QVERIFY(localize());
}

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus"); // -1: no answer, the window opens
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the first line on standard error
    const QString version = versionLine();
    QTest::newRow("nothing") << QStringList() << -1 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "help" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "help" << QString();
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << 0 << "help" << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "trevalo: Unbekannte Option 'x'.";
    QTest::newRow("unknown beside a known one")
        << QStringList{"--version", "--bogus"} << 2 << QString()
        << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("a file name") << QStringList{"trevalo.ini"} << 2 << QString()
                                 << "trevalo: Unerwartetes Argument 'trevalo.ini'.";
    QTest::newRow("after --") << QStringList{"--", "--help"} << 2 << QString()
                              << "trevalo: Unerwartetes Argument '--help'.";
    QTest::newRow("a Qt option after --") << QStringList{"--", "-reverse"} << 2 << QString()
                                          << "trevalo: Unerwartetes Argument '-reverse'.";
    QTest::newRow("a value to a flag") << QStringList{"--version=1"} << 2 << QString()
                                       << "trevalo: Wert unerwartet nach '--version'.";

    // Qt's own options are QApplication's to take, with their values.
    QTest::newRow("Qt's options") << QStringList{"-platform",
                                                 "xcb",
                                                 "--style",
                                                 "Fusion",
                                                 "-reverse",
                                                 "-qwindowtitle",
                                                 "T",
                                                 "-display",
                                                 ":0",
                                                 "-nograb",
                                                 "-session",
                                                 "s1",
                                                 "-stylesheet=a.qss",
                                                 "--qmljsdebugger=port:1"}
                                  << -1 << QString() << QString();
    QTest::newRow("Qt's options beside --version")
        << QStringList{"-platform", "offscreen", "--version", "-style=Fusion"} << 0 << version
        << QString();
    QTest::newRow("the value of a Qt option is not an argument")
        << QStringList{"-qwindowtitle", "--help"} << -1 << QString() << QString();
    QTest::newRow("a Qt option without its value")
        << QStringList{"--version", "-platform"} << 2 << QString()
        << "trevalo: Nach '-platform' fehlt der Wert.";
    QTest::newRow("= where Qt takes none") << QStringList{"-platform=xcb"} << 2 << QString()
                                           << "trevalo: Unbekannte Option 'platform'.";
    QTest::newRow("a Qt flag with a value")
        << QStringList{"-reverse=1"} << 2 << QString() << "trevalo: Unbekannte Option 'reverse'.";
    QTest::newRow("Qt's flag after a word")
        << QStringList{"-reverse", "x"} << 2 << QString() << "trevalo: Unerwartetes Argument 'x'.";

    // The window of the cases opens in place of the calculator, never beside a report.
    QTest::newRow("--faelle") << QStringList{"--faelle"} << -1 << QString() << QString();
    QTest::newRow("--faelle with Qt's options")
        << QStringList{"-platform", "xcb", "--faelle"} << -1 << QString() << QString();
    QTest::newRow("--faelle with a report")
        << QStringList{"--faelle", "--rechenweg", "2500"} << 2 << QString()
        << "trevalo: '--faelle' öffnet ein Fenster und gilt nicht mit einer Ausgabe.";

    // The options of the two reports belong to them.
    QTest::newRow("both reports") << QStringList{"--rechenweg", "2500", "--pfaendungstabelle"} << 2
                                  << QString()
                                  << "trevalo: '--rechenweg' und '--pfaendungstabelle' gehen nicht "
                                     "zusammen.";
    const char *personsOwners = "'--rechenweg', '--nettoeinkommen' oder '--pkonto'.";
    QTest::newRow("persons alone") << QStringList{"--personen", "2"} << 2 << QString()
                                   << QStringLiteral("trevalo: '--personen' gilt nur mit %1")
                                          .arg(QLatin1String(personsOwners));
    QTest::newRow("persons with the table")
        << QStringList{"--pfaendungstabelle", "--personen", "2"} << 2 << QString()
        << QStringLiteral("trevalo: '--personen' gilt nur mit %1")
               .arg(QLatin1String(personsOwners));
    QTest::newRow("csv with the calculation")
        << QStringList{"--rechenweg", "2500", "--csv"} << 2 << QString()
        << "trevalo: '--csv' gilt nur mit '--pfaendungstabelle'.";
    QTest::newRow("pay period alone") << QStringList{"--zeitraum", "monat"} << 2 << QString()
                                      << "trevalo: '--zeitraum' gilt nur mit '--rechenweg', "
                                         "'--pfaendungstabelle' oder '--nettoeinkommen'.";
    QTest::newRow("pay period with the P-Konto")
        << QStringList{"--pkonto", "--zeitraum", "woche"} << 2 << QString()
        << "trevalo: '--zeitraum' gilt nur mit '--rechenweg', '--pfaendungstabelle' oder "
           "'--nettoeinkommen'.";
    QTest::newRow("table alone") << QStringList{"--tabelle", "7.26-6.27"} << 2 << QString()
                                 << "trevalo: '--tabelle' gilt nur mit '--rechenweg', "
                                    "'--pfaendungstabelle', '--nettoeinkommen' oder '--pkonto'.";
    // The payslip's figures belong to the net income, the benefits to the P-Konto.
    QTest::newRow("a payslip figure alone")
        << QStringList{"--mehrarbeit", "100"} << 2 << QString()
        << "trevalo: '--mehrarbeit' gilt nur mit '--nettoeinkommen'.";
    QTest::newRow("a payslip figure with the P-Konto")
        << QStringList{"--pkonto", "--brutto", "3000"} << 2 << QString()
        << "trevalo: '--brutto' gilt nur mit '--nettoeinkommen'.";
    QTest::newRow("a benefit with the net income")
        << QStringList{"--nettoeinkommen", "--brutto", "3000", "--kindergeld", "255"} << 2
        << QString() << "trevalo: '--kindergeld' gilt nur mit '--pkonto'.";
    QTest::newRow("the day of the bonus with the calculation")
        << QStringList{"--rechenweg", "2500", "--weihnachtsgeld-am", "1.12.2021"} << 2 << QString()
        << "trevalo: '--weihnachtsgeld-am' gilt nur mit '--nettoeinkommen'.";
    QTest::newRow("net income without the gross")
        << QStringList{"--nettoeinkommen", "--abzuege", "500"} << 2 << QString()
        << "trevalo: '--nettoeinkommen' braucht '--brutto'.";
    QTest::newRow("net income and P-Konto")
        << QStringList{"--nettoeinkommen", "--brutto", "3000", "--pkonto"} << 2 << QString()
        << "trevalo: '--nettoeinkommen' und '--pkonto' gehen nicht zusammen.";
    QTest::newRow("an amount missing") << QStringList{"--rechenweg"} << 2 << QString()
                                       << "trevalo: Nach '--rechenweg' fehlt der Wert.";
    QTest::newRow("help wins over a report")
        << QStringList{"--rechenweg", "2500", "--help"} << 0 << "help" << QString();

    // An option given twice is a mistake, not a choice of its last value.
    auto twice = [](const char *tag, const QStringList &arguments, const char *option) {
        QTest::newRow(tag) << arguments << 2 << QString()
                           << QStringLiteral("trevalo: '--%1' ist mehrfach angegeben: Jede Option "
                                             "gilt nur einmal.")
                                  .arg(QLatin1String(option));
    };
    twice("--rechenweg twice", {"--rechenweg", "2500", "--rechenweg", "3000"}, "rechenweg");
    twice("--personen twice", {"--rechenweg", "2500", "--personen", "1", "--personen", "0"},
          "personen");
    twice("--brutto twice", {"--nettoeinkommen", "--brutto", "3000", "--brutto=2000"}, "brutto");
    twice("--kindergeld twice", {"--pkonto", "--kindergeld", "255", "--kindergeld", "255"},
          "kindergeld");
    twice("--tabelle twice",
          {"--pfaendungstabelle", "--tabelle", "7.26-6.27", "--tabelle", "7.25-6.26"}, "tabelle");
    twice("--csv twice", {"--pfaendungstabelle", "--csv", "--csv"}, "csv");
    twice("-h and --help", {"-h", "--help"}, "help");
    // The reports that stand on their own are options like the others.
    twice("--fall twice", {"--fall", "a.fall", "--fall", "b.fall"}, "fall");
    twice("--tabelle-ausgeben twice",
          {"--tabelle-ausgeben", "7.25-6.26", "--tabelle-ausgeben", "7.24-6.25"},
          "tabelle-ausgeben");
    twice("--tabelle-hinzufuegen twice",
          {"--tabelle-hinzufuegen", "a.ini", "--tabelle-hinzufuegen", "b.ini"},
          "tabelle-hinzufuegen");
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);
    arguments.prepend(QStringLiteral("/usr/bin/trevalo"));
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments, SomeDay, German);
    QCOMPARE(answer.has_value(), exitStatus >= 0);
    if (!answer) {
        QCOMPARE(casesWindowAsked(arguments), arguments.contains(QStringLiteral("--faelle")));
        return;
    }
    QCOMPARE(answer->exitStatus, exitStatus);
    // The usage, on standard output when asked for, else with the error.
    if (output == "help")
        verifyUsage(QString::fromUtf8(answer->output));
    else
        QCOMPARE(QString::fromUtf8(answer->output), output);
    if (!error.isEmpty())
        verifyUsage(answer->errors);
    QCOMPARE(answer->errors.section(QLatin1Char('\n'), 0, 0), error);
}

// The calculation and the table, each option read into what the reports are asked for.
void TestCommandLine::reports_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QByteArray>("output"); // byte for byte

    const QDate someDay(SomeDay.year, SomeDay.month, SomeDay.day);
    auto row = [&](const char *tag, const QStringList &arguments, const QByteArray &output) {
        QTest::newRow(tag) << arguments << someDay << German << output;
    };
    row("calculation, defaults", {"--rechenweg", "2500"}, calculation(12, 0, Month, 2500));
    row("calculation, every option",
        {"--rechenweg", "2.500,55", "--personen", "2", "--zeitraum", "woche", "--tabelle",
         "7.22-6.23"},
        calculation(8, 2, Week, 2500.55));
    row("values after =", {"--rechenweg=1234,5", "--personen=1", "--zeitraum=tag"},
        calculation(12, 1, Day, 1234.5));
    row("5+ as the window says it", {"--rechenweg", "4000", "--personen", "5+"},
        calculation(12, 5, Month, 4000));
    row("pay period in capitals", {"--rechenweg", "100", "--zeitraum", "Tag"},
        calculation(12, 0, Day, 100));
    row("an income below the threshold", {"--rechenweg", "0"}, calculation(12, 0, Month, 0));
    row("the bound", {"--rechenweg", "100.000.000,00"}, calculation(12, 0, Month, 100000000));
    row("table, defaults", {"--pfaendungstabelle"}, AnnexTable(12, Month, German).text().toUtf8());
    row("table of a week", {"--pfaendungstabelle", "--zeitraum", "woche", "--tabelle", "7.05-6.11"},
        AnnexTable(1, Week, German).text().toUtf8());
    row("table as CSV", {"--pfaendungstabelle", "--csv", "--tabelle", "7.25-6.26"},
        AnnexTable(11, Month, German).csv());
    row("Qt's options beside a report", {"-platform", "offscreen", "--rechenweg", "2500"},
        calculation(12, 0, Month, 2500));

    // Each payslip figure reaches its own line of the way.
    Payslip gross;
    gross.grossCents = 300000;
    row("net income, the gross alone", {"--nettoeinkommen", "--brutto", "3.000"},
        netIncomeAnswer(12, Month, gross));
    const struct {
        const char *option;
        std::int64_t Payslip::*figure;
    } payslipFigures[] = {
        {"--mehrarbeit", &Payslip::overtimeCents},
        {"--urlaubsgeld", &Payslip::holidayAndLoyaltyCents},
        {"--zulagen", &Payslip::allowancesCents},
        {"--weihnachtsgeld", &Payslip::christmasBonusCents},
        {"--sonstige-unpfaendbare", &Payslip::fullyExemptCents},
        {"--abzuege", &Payslip::deductionsCents},
        {"--abzuege-lohnabrechnung", &Payslip::wholeGrossDeductionsCents},
        {"--weiterversicherung", &Payslip::continuedInsuranceCents},
        {"--private-versicherung", &Payslip::privateInsuranceCents},
        {"--sachbezuege", &Payslip::benefitsInKindCents},
    };
    for (const auto &[option, figure] : payslipFigures) {
        Payslip payslip = gross;
        payslip.*figure = 45678;
        QTest::addRow("net income %s", option)
            << QStringList{"--nettoeinkommen", "--brutto", "3000", option, "456,78"} << someDay
            << German << netIncomeAnswer(12, Month, payslip);
    }
    Payslip week;
    week.grossCents = 80000;
    week.deductionsCents = 12050;
    row("net income of a week with its attachable part",
        {"--nettoeinkommen", "--brutto", "800", "--abzuege", "120,50", "--zeitraum", "woche",
         "--tabelle", "7.22-6.23", "--personen", "2"},
        netIncomeAnswer(8, Week, week, 2));
    Payslip december2021;
    december2021.grossCents = 300000;
    december2021.christmasBonusCents = 80000;
    december2021.christmasBonusPaidOn = CalendarDate{2021, 12, 1};
    row("a Christmas bonus paid before the change of 1.1.2022",
        {"--nettoeinkommen", "--brutto", "3000", "--weihnachtsgeld", "800", "--tabelle",
         "7.21-6.22", "--weihnachtsgeld-am", "01.12.2021"},
        netIncomeAnswer(7, Month, december2021));
    Payslip weekBefore2022;
    weekBefore2022.grossCents = 90000;
    weekBefore2022.christmasBonusCents = 40000;
    weekBefore2022.monthlyIncomeCents = 210000;
    row("the monthly income that bounds an old bonus",
        {"--nettoeinkommen", "--brutto", "900", "--weihnachtsgeld", "400", "--zeitraum", "woche",
         "--tabelle", "7.19-6.21", "--monatseinkommen", "2100"},
        netIncomeAnswer(6, Week, weekBefore2022));

    // Paid partly in kind: what the money gives follows the calculation.
    Payslip inKind;
    inKind.grossCents = 100000;
    inKind.deductionsCents = 15000;
    inKind.benefitsInKindCents = 300000;
    row("net income paid partly in kind",
        {"--nettoeinkommen", "--brutto", "1.000", "--abzuege", "150", "--sachbezuege", "3.000",
         "--tabelle", "7.26-6.27", "--personen", "0"},
        netIncomeAnswer(12, Month, inKind, 0));

    // Each benefit reaches its own line of the P-Konto's way.
    row("P-Konto, defaults", {"--pkonto"}, pkontoAnswer(12, {}));
    PKontoHousehold five;
    five.persons = 5;
    row("P-Konto, five and more persons, first table",
        {"--pkonto", "--personen", "5+", "--tabelle", "7.21-6.22"}, pkontoAnswer(7, five));
    const struct {
        const char *option;
        std::int64_t PKontoHousehold::*benefit;
    } benefits[] = {
        {"--kindergeld", &PKontoHousehold::childBenefitCents},
        {"--sozialleistungen", &PKontoHousehold::ownSocialBenefitsCents},
        {"--einmalige-leistungen", &PKontoHousehold::oneOffSocialBenefitsCents},
        {"--mutter-und-kind", &PKontoHousehold::motherAndChildCents},
        {"--weitere-leistungen", &PKontoHousehold::otherExemptBenefitsCents},
    };
    for (const auto &[option, benefit] : benefits) {
        PKontoHousehold household;
        household.persons = 1;
        household.*benefit = 25500;
        QTest::addRow("P-Konto %s", option)
            << QStringList{"--pkonto", "--personen", "1", option, "255"} << someDay << German
            << pkontoAnswer(12, household);
    }

    // The table in force on the day, the newest one past its end, the first before it.
    QTest::newRow("last day of a table period")
        << QStringList{"--rechenweg", "2500"} << QDate(2025, 6, 30) << German
        << calculation(10, 0, Month, 2500);
    QTest::newRow("past the newest table period")
        << QStringList{"--rechenweg", "2500"} << QDate(2031, 1, 1) << German
        << calculation(12, 0, Month, 2500);
    QTest::newRow("before the first table period")
        << QStringList{"--pfaendungstabelle"} << QDate(1999, 1, 1) << German
        << AnnexTable(0, Month, German).text().toUtf8();

    // In 1.7.2019-30.6.2021 the day decides the numbering of § 850c ZPO: the table chosen by
    // today cites by today; one named says no day.
    QTest::newRow("chosen by a day from 8.5.2021")
        << QStringList{"--rechenweg", "2500"} << QDate(2021, 6, 14) << German
        << calculation(6, 0, Month, 2500, German, CalendarDate{2021, 6, 14});
    QTest::newRow("named in 2026")
        << QStringList{"--rechenweg", "2500", "--tabelle", "7.19-6.21"} << someDay << German
        << calculation(6, 0, Month, 2500, German, std::nullopt);

    // The amount read and shown with the region's separators.
    QTest::newRow("English separators") << QStringList{"--rechenweg", "2,500.55"} << someDay
                                        << English << calculation(12, 0, Month, 2500.55, English);
}

// The figures the law gives, as the command line prints them: the attachable amount of a
// payslip paid partly in kind never above the money (§ 850e Nr. 3 S. 2 ZPO), the payslip's own
// deductions said to be too low, the P-Konto's increases with their proof (§ 903 ZPO), and the
// new numbering of § 850c ZPO for pay due from 8.5.2021.
void TestCommandLine::lawOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected"); // a line of the answer

    const QDate someDay(SomeDay.year, SomeDay.month, SomeDay.day);
    QTest::newRow("money and benefits in kind")
        << QStringList{"--nettoeinkommen",
                       "--brutto",
                       "1.000",
                       "--abzuege",
                       "150",
                       "--sachbezuege",
                       "3.000",
                       "--tabelle",
                       "7.26-6.27",
                       "--personen",
                       "0"}
        << someDay
        << QStringLiteral("= pfändbar aus dem in Geld zahlbaren Betrag: 850,00 € (§ 850e Nr. 3 S. "
                          "2 ZPO)");
    QTest::newRow("the payslip's deductions alone") << QStringList{"--nettoeinkommen",
                                                                   "--brutto",
                                                                   "3850",
                                                                   "--mehrarbeit",
                                                                   "300",
                                                                   "--weihnachtsgeld",
                                                                   "1200",
                                                                   "--abzuege-lohnabrechnung",
                                                                   "1310"}
                                                    << someDay << wholeGrossDeductionsWarning();
    QTest::newRow("P-Konto with a person")
        << QStringList{"--pkonto", "--personen", "1"} << someDay
        << QStringLiteral("Nachweis (§ 903 ZPO): Die Erhöhungsbeträge beachtet die Bank erst, "
                          "wenn der Schuldner sie durch eine Bescheinigung der Familienkasse, des "
                          "Sozialleistungsträgers, einer mit den Geldleistungen befassten "
                          "Einrichtung, des Arbeitgebers oder einer geeigneten Person oder Stelle "
                          "nachweist, und zwar ab dem zweiten auf die Vorlage folgenden "
                          "Geschäftstag (§ 903 Abs. 1, 4 ZPO); bis dahin kann sie sie an den "
                          "Gläubiger leisten. Ohne Nachweis geschützt: 1.590,00 € (§ 899 Abs. 1 "
                          "S. 1 ZPO).");
    QTest::newRow("pay due on 14.6.2021")
        << QStringList{"--rechenweg", "2500"} << QDate(2021, 6, 14)
        << QStringLiteral("unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.178,59 €");
}

void TestCommandLine::lawOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    arguments.prepend(QStringLiteral("trevalo"));
    const std::optional<CommandLineAnswer> answer =
        readCommandLine(arguments, {today.year(), today.month(), today.day()}, German);
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 0);
    const QStringList lines = QString::fromUtf8(answer->output).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(expected), qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestCommandLine::reports()
{
    QFETCH(QStringList, arguments);
    QFETCH(QDate, today);
    QFETCH(Separators, separators);
    QFETCH(QByteArray, output);
    arguments.prepend(QStringLiteral("trevalo"));
    const std::optional<CommandLineAnswer> answer =
        readCommandLine(arguments, {today.year(), today.month(), today.day()}, separators);
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 0);
    QCOMPARE(answer->errors, QString());
    QCOMPARE(answer->output, output);
}

// A bad value: its message alone on standard error, naming it, and nothing else.
void TestCommandLine::badValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QString>("error");

    auto amount = [](const char *text) {
        QTest::addRow("amount '%s'", text)
            << QStringList{"--rechenweg", text} << German
            << QStringLiteral("trevalo: Der Betrag '%1' ist kein gültiger Nettolohn.\n")
                   .arg(QString::fromUtf8(text));
    };
    amount("abc");
    amount("");
    amount(" ");
    amount("-");
    amount("2500 €");
    amount("1e5000");
    // Thousands separators of another region, or out of their places, are refused, not read as
    // another amount.
    amount("2,500.00");
    amount("2.5.0.0");
    QTest::newRow("amount '2.500,00' under English settings")
        << QStringList{"--rechenweg", "2.500,00"} << English
        << QStringLiteral("trevalo: Der Betrag '2.500,00' ist kein gültiger Nettolohn.\n");
    // An income is a whole number of cents from 0 to the bound.
    auto outside = [](const char *text) {
        QTest::addRow("amount '%s'", text)
            << QStringList{"--rechenweg", text} << German
            << QString::fromUtf8("trevalo: Der Betrag '%1' ist kein gültiger Nettolohn: erlaubt "
                                 "sind 0 bis 100.000.000,00 €.\n")
                   .arg(QString::fromUtf8(text));
    };
    outside("-5");
    outside("100000000,01");
    outside("1000000000000000");
    QTest::newRow("amount with a third decimal")
        << QStringList{"--rechenweg", "1589,996"} << German
        << QStringLiteral("trevalo: Der Betrag '1589,996' hat mehr als zwei Nachkommastellen: der "
                          "Nettolohn ist auf den Cent genau anzugeben.\n");
    // The figures of a payslip and of a P-Konto are read as the income is, and the law's own
    // limits are named.
    QTest::newRow("payslip figure with a third decimal")
        << QStringList{"--nettoeinkommen", "--brutto", "3000,001"} << German
        << QStringLiteral("trevalo: Der Betrag '3000,001' für '--brutto' hat mehr als zwei "
                          "Nachkommastellen: Beträge sind auf den Cent genau anzugeben.\n");
    QTest::newRow("negative benefit")
        << QStringList{"--pkonto", "--kindergeld", "-255"} << German
        << QString::fromUtf8("trevalo: Der Betrag '-255' für '--kindergeld' ist ungültig: erlaubt "
                             "sind 0 bis 100.000.000,00 €.\n");
    QTest::newRow("unreadable deductions")
        << QStringList{"--nettoeinkommen", "--brutto", "3000", "--abzuege", "viel"} << German
        << QStringLiteral("trevalo: Der Betrag 'viel' für '--abzuege' ist ungültig.\n");
    QTest::newRow("exempt parts above the gross")
        << QStringList{"--nettoeinkommen", "--brutto", "1000", "--zulagen", "1000,01"} << German
        << QString("trevalo: %1\n").arg(netIncomeProblem(NetIncomeStatus::ItemsExceedGross));
    QTest::newRow("a bonus in 2021-22 without its day")
        << QStringList{"--nettoeinkommen", "--brutto", "3000", "--weihnachtsgeld", "500",
                       "--tabelle",        "7.21-6.22"}
        << German
        << QString("trevalo: %1\n").arg(netIncomeProblem(NetIncomeStatus::BonusDayNeeded));
    QTest::newRow("a day that does not exist")
        << QStringList{"--nettoeinkommen", "--brutto", "3000", "--weihnachtsgeld-am", "31.11.2021"}
        << German
        << QStringLiteral("trevalo: Den Tag '31.11.2021' für '--weihnachtsgeld-am' gibt es nicht: "
                          "erwartet ist TT.MM.JJJJ.\n");
    // What applies only to some Christmas bonuses is refused for the others, as the window
    // greys it there; a monthly income of 0 is none.
    const QStringList bonusBefore2022{
        "--nettoeinkommen", "--brutto", "900",       "--weihnachtsgeld", "400",
        "--zeitraum",       "woche",    "--tabelle", "7.19-6.21"};
    QTest::newRow("monthly income in a monthly pay period")
        << QStringList{"--nettoeinkommen",
                       "--brutto",
                       "3000",
                       "--weihnachtsgeld",
                       "1000",
                       "--tabelle",
                       "7.19-6.21",
                       "--monatseinkommen",
                       "600"}
        << German
        << QStringLiteral("trevalo: '--monatseinkommen' gilt nur für Tag oder Woche: Im Monat "
                          "begrenzt das Bruttoarbeitsentgelt ohne die Weihnachtsvergütung "
                          "(§ 850a Nr. 4 ZPO a. F.).\n");
    QTest::newRow("monthly income of 0")
        << bonusBefore2022 + QStringList{"--monatseinkommen", "0"} << German
        << QStringLiteral("trevalo: '--monatseinkommen' braucht ein monatliches "
                          "Arbeitseinkommen über 0.\n");
    const QString since2022 =
        QStringLiteral("trevalo: '--monatseinkommen' gilt nur für eine Weihnachtsvergütung, die "
                       "vor dem 1.1.2022 gezahlt wird: Seitdem begrenzt § 850a Nr. 4 ZPO sie ohne "
                       "Blick auf das Einkommen.\n");
    QTest::newRow("monthly income from 7.22-6.23 on") << QStringList{"--nettoeinkommen",
                                                                     "--brutto",
                                                                     "900",
                                                                     "--weihnachtsgeld",
                                                                     "400",
                                                                     "--zeitraum",
                                                                     "woche",
                                                                     "--tabelle",
                                                                     "7.22-6.23",
                                                                     "--monatseinkommen",
                                                                     "2100"}
                                                      << German << since2022;
    QTest::newRow("monthly income for a bonus paid from 1.1.2022")
        << QStringList{"--nettoeinkommen",
                       "--brutto",
                       "900",
                       "--weihnachtsgeld",
                       "400",
                       "--zeitraum",
                       "woche",
                       "--tabelle",
                       "7.21-6.22",
                       "--weihnachtsgeld-am",
                       "3.1.2022",
                       "--monatseinkommen",
                       "2100"}
        << German << since2022;
    QTest::newRow("monthly income without a bonus")
        << QStringList{"--nettoeinkommen",
                       "--brutto",
                       "900",
                       "--zeitraum",
                       "woche",
                       "--tabelle",
                       "7.19-6.21",
                       "--monatseinkommen",
                       "2100"}
        << German
        << QStringLiteral("trevalo: '--monatseinkommen' gilt nur mit '--weihnachtsgeld': Das "
                          "monatliche Arbeitseinkommen begrenzt nur die Weihnachtsvergütung.\n");
    QTest::newRow("the day of a bonus that is not there")
        << QStringList{"--nettoeinkommen", "--brutto", "900", "--weihnachtsgeld-am", "1.1.1900"}
        << German
        << QStringLiteral("trevalo: '--weihnachtsgeld-am' gilt nur mit '--weihnachtsgeld': Ohne "
                          "Weihnachtsvergütung gibt es keinen Tag ihrer Auszahlung.\n");
    QTest::newRow("the day of a bonus long out of range")
        << QStringList{"--nettoeinkommen",    "--brutto", "900", "--weihnachtsgeld", "400",
                       "--weihnachtsgeld-am", "1.1.1900"}
        << German
        << QString("trevalo: %1\n").arg(netIncomeProblem(NetIncomeStatus::BonusDayOutsideTable));
    QTest::newRow("P-Konto before its rules")
        << QStringList{"--pkonto", "--tabelle", "7.19-6.21"} << German
        << QString("trevalo: %1\n").arg(pkontoProblem(PKontoStatus::NotApplicable));
    auto persons = [](const char *text) {
        QTest::addRow("persons '%s'", text)
            << QStringList{"--rechenweg", "2500", "--personen", text} << German
            << QStringLiteral("trevalo: Unterhaltspflicht für '%1' Personen gibt es nicht: "
                              "erlaubt sind 0 bis 5 (5 für 5 und mehr).\n")
                   .arg(QString::fromUtf8(text));
    };
    persons("6");
    persons("-1");
    persons("01");
    persons("zwei");
    persons("");
    for (const char *text : {"jahr", "monatlich", ""}) {
        QTest::addRow("pay period '%s'", text)
            << QStringList{"--pfaendungstabelle", "--zeitraum", text} << German
            << QStringLiteral("trevalo: Den Zeitraum '%1' gibt es nicht: erlaubt sind tag, woche "
                              "und monat.\n")
                   .arg(QString::fromUtf8(text));
    }
    for (const char *text : {"7.27-6.28", "12", "1.7.2026-30.6.2027"}) {
        QTest::addRow("table '%s'", text)
            << QStringList{"--rechenweg", "2500", "--tabelle", text} << German
            << QStringLiteral("trevalo: Die Pfändungstabelle '%1' gibt es nicht: erlaubt sind "
                              "1.02-6.05, 7.05-6.11, 7.11-6.13, 7.13-6.15, 7.15-6.17, 7.17-6.19, "
                              "7.19-6.21, 7.21-6.22, 7.22-6.23, 7.23-6.24, 7.24-6.25, 7.25-6.26, "
                              "7.26-6.27.\n")
                   .arg(QString::fromUtf8(text));
    }
    QTest::newRow("the amount named first")
        << QStringList{"--rechenweg", "x", "--personen", "9"} << German
        << QStringLiteral("trevalo: Der Betrag 'x' ist kein gültiger Nettolohn.\n");
}

void TestCommandLine::badValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(Separators, separators);
    QFETCH(QString, error);
    arguments.prepend(QStringLiteral("trevalo"));
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments, SomeDay, separators);
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, UsageErrorStatus);
    QCOMPARE(answer->output, QByteArray());
    QCOMPARE(answer->errors, error);
}

// The value of --zeitraum for each pay period, in any case, chooses that period for the
// calculation and the table alike.
void TestCommandLine::everyPayPeriodByItsArgument_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("accusative");
    QTest::newRow("day") << int(Day) << "tag"
                         << "einen Tag";
    QTest::newRow("week") << int(Week) << "woche"
                          << "eine Woche";
    QTest::newRow("month") << int(Month) << "monat"
                           << "einen Monat";
}

void TestCommandLine::everyPayPeriodByItsArgument()
{
    QFETCH(int, period);
    QFETCH(QString, argument);
    QFETCH(QString, accusative);
    const PeriodWords &words = PayPeriodWords[std::size_t(period)];
    QCOMPARE(QString::fromUtf8(words.argument), argument);
    QCOMPARE(QString::fromUtf8(words.accusative), accusative);
    for (const QString &given : {argument, argument.toUpper()}) {
        const std::optional<CommandLineAnswer> calculated =
            readCommandLine({QStringLiteral("trevalo"), QStringLiteral("--rechenweg"),
                             QStringLiteral("2500"), QStringLiteral("--zeitraum"), given},
                            SomeDay, German);
        QVERIFY(calculated);
        QCOMPARE(calculated->errors, QString());
        QCOMPARE(calculated->output, calculation(12, 0, period, 2500));
        const std::optional<CommandLineAnswer> listed =
            readCommandLine({QStringLiteral("trevalo"), QStringLiteral("--pfaendungstabelle"),
                             QStringLiteral("--zeitraum=") + given},
                            SomeDay, German);
        QVERIFY(listed);
        QCOMPARE(listed->errors, QString());
        QCOMPARE(listed->output, AnnexTable(12, std::int16_t(period), German).text().toUtf8());
    }
}

// The help of --zeitraum names each pay period and its value, and the default.
void TestCommandLine::helpNamesEveryPayPeriod()
{
    const std::optional<CommandLineAnswer> answer =
        readCommandLine({QStringLiteral("trevalo"), QStringLiteral("--help")}, SomeDay, German);
    QVERIFY(answer);
    // Qt wraps the descriptions to the width of a terminal.
    const QString help = QString::fromUtf8(answer->output).simplified();
    QVERIFY2(help.contains(QStringLiteral("--zeitraum <Zeitraum> Der Nettolohn gilt für einen Tag, "
                                          "eine Woche oder einen Monat: tag, woche oder monat. "
                                          "Ohne Angabe monat.")),
             qPrintable(help));
}

// The program itself, as a user starts it from a terminal with no display: it answers and ends
// before it would need one.
void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the first line on standard error

    QTest::newRow("--version") << QStringList{"--version"} << 0 << versionLine() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "help" << QString();
    QTest::newRow("Qt's options beside --version")
        << QStringList{"-platform", "xcb", "-reverse", "--version"} << 0 << versionLine()
        << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("an argument") << QStringList{"trevalo.ini"} << 2 << QString()
                                 << "trevalo: Unerwartetes Argument 'trevalo.ini'.";
    QTest::newRow("a Qt option without its value")
        << QStringList{"-style"} << 2 << QString() << "trevalo: Nach '-style' fehlt der Wert.";
}

// Runs the program to its end as a user without a display starts it, with the given variables
// set besides.
void runWithoutDisplay(QProcess &program, const QStringList &arguments,
                       const QList<std::pair<QString, QString>> &variables = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(TREVALO_PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
}

void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcess program;
    runWithoutDisplay(program, arguments);
    const QString shown = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    if (output == "help")
        verifyUsage(shown);
    else
        QCOMPARE(shown, output);
    if (!error.isEmpty())
        verifyUsage(errors);
    QCOMPARE(errors.section(QLatin1Char('\n'), 0, 0), error);
}

// The reports from the program itself, without a display, with German regional settings: the
// amount is read with them, the CSV comes out byte for byte.
// Windows always has its window system. (Under Wine, "-platform bogus" does not end at all; that
// is still to be looked into.)
#ifndef _WIN32
void TestCommandLine::windowWithoutDisplayEndsInGerman_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no display") << QStringList();
    QTest::newRow("a platform that does not exist") << QStringList{"-platform", "bogus"};
}

// Qt ended the program with its own English messages and an abort (status 134).
void TestCommandLine::windowWithoutDisplayEndsInGerman()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    runWithoutDisplay(program, arguments);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("trevalo: Das Fenster kann nicht geöffnet werden: Es ist keine "
                            "grafische Oberfläche erreichbar (DISPLAY oder -platform).\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}
#endif

void TestCommandLine::programPrintsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");

    QTest::newRow("calculation") << QStringList{"--rechenweg", "2.500,55", "--tabelle", "7.26-6.27"}
                                 << 0 << calculation(12, 0, Month, 2500.55) << QByteArray();
    QTest::newRow("table as CSV") << QStringList{"--pfaendungstabelle", "--csv", "--tabelle",
                                                 "7.26-6.27"}
                                  << 0 << AnnexTable(12, Month, German).csv() << QByteArray();
    QTest::newRow("a bad amount")
        << QStringList{"--rechenweg", "zweitausend"} << 2 << QByteArray()
        << QByteArray("trevalo: Der Betrag 'zweitausend' ist kein gültiger Nettolohn.\n");
}

void TestCommandLine::programPrintsWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);

    // The locales the tests generate (LOCPATH); without them the program would fall back to
    // Qt's tables for the region, which give the same separators for de_DE.
    QProcess program;
    runWithoutDisplay(program, arguments, {{"LC_ALL", "de_DE.UTF-8"}});
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), errors);
    QCOMPARE(program.readAllStandardOutput(), output);
    QCOMPARE(program.exitCode(), exitStatus);
}

#ifndef _WIN32
void TestCommandLine::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Sink>("sink");
    QTest::addColumn<QByteArray>("errors");

    const QByteArray full("trevalo: Die Ausgabe ist nicht vollständig geschrieben: Der Datenträger "
                          "ist voll.\n");
    QTest::newRow("table as CSV to /dev/full")
        << QStringList{"--pfaendungstabelle", "--csv"} << Sink::DeviceFull << full;
    // 18 KB of CSV, of which 16 KB are written before the disk is full.
    QTest::newRow("table as CSV to a full file system")
        << QStringList{"--pfaendungstabelle", "--csv"} << Sink::FullFileSystem << full;
    QTest::newRow("calculation, standard output closed")
        << QStringList{"--rechenweg", "2500"} << Sink::Closed
        << QByteArray("trevalo: Die Ausgabe ist nicht vollständig geschrieben: Die Ausgabe ist "
                      "geschlossen.\n");
    // Nobody is left to read a message: the status alone says it.
    QTest::newRow("table into a pipe whose reader has gone")
        << QStringList{"--pfaendungstabelle"} << Sink::ReaderGone << QByteArray();
}

// An answer that does not arrive whole never ends with status 0: a script would take a cut table
// for the whole one.
void TestCommandLine::outputThatCannotBeWrittenFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(Sink, sink);
    QFETCH(QByteArray, errors);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("tabelle.csv")));
    QProcess program;
    // In the child, after QProcess has led its streams and before the program starts; a mount
    // stays in a namespace of the child's own.
    program.setChildProcessModifier([&] {
        int descriptor = -1;
        switch (sink) {
        case Sink::DeviceFull:
            descriptor = ::open("/dev/full", O_WRONLY);
            break;
        case Sink::FullFileSystem:
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
                ::_exit(CannotSetUp);
            descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Sink::Closed:
            ::close(STDOUT_FILENO);
            return;
        case Sink::ReaderGone: {
            int ends[2];
            if (::pipe(ends) != 0)
                ::_exit(CannotSetUp);
            ::close(ends[0]);
            descriptor = ends[1];
            std::signal(SIGPIPE, SIG_IGN);
            break;
        }
        }
        if (descriptor < 0 || ::dup2(descriptor, STDOUT_FILENO) < 0)
            ::_exit(CannotSetUp);
        ::close(descriptor);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(TREVALO_PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    if (program.exitCode() == CannotSetUp)
        QSKIP("This system does not let the test make the fault (no root, no mount).");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), errors);
    QCOMPARE(program.exitCode(), OutputErrorStatus);
}
#endif

// Every long option the usage names is in the manual page too.
void TestCommandLine::manualPageListsEveryOption()
{
    const std::optional<CommandLineAnswer> answer =
        readCommandLine({QStringLiteral("trevalo"), QStringLiteral("--help")}, SomeDay, German);
    QVERIFY(answer);
    QFile manualPage(QStringLiteral(TREVALO_MANUAL_PAGE));
    QVERIFY2(manualPage.open(QIODevice::ReadOnly), qPrintable(manualPage.errorString()));
    const QString manual = QString::fromUtf8(manualPage.readAll());
    QStringList options;
    const QRegularExpression longOption(QStringLiteral("^  (?:-\\w, )?--([a-z-]+)"),
                                        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match :
         longOption.globalMatch(QString::fromUtf8(answer->output)))
        options << match.captured(1);
    QVERIFY2(options.contains(QStringLiteral("rechenweg")) &&
                 options.contains(QStringLiteral("sonstige-unpfaendbare")),
             qPrintable(options.join(QLatin1Char(' '))));
    // troff writes each dash as "\-".
    for (QString option : options)
        QVERIFY2(manual.contains(
                     QRegularExpression(QStringLiteral("\\\\-\\\\-") +
                                        option.replace(QLatin1Char('-'), QStringLiteral("\\\\-")) +
                                        QStringLiteral("\\b"))),
                 qPrintable(option));
}

#ifndef _WIN32
// A region the system has no locale for (here: none is generated for fr_FR): the note that says
// where the separators come from is German, as everything the program says.
void TestCommandLine::regionWithoutSystemLocaleIsNamedInGerman()
{
    QProcess program;
    runWithoutDisplay(program, {QStringLiteral("--version")},
                      {{QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8")}});
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("trevalo: Für die Region fr_FR hat das System keine "
                            "Ländereinstellung; die Trennzeichen der Beträge kommen aus den "
                            "Tabellen von Qt.\n"));
}
#endif

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
