// The case files under cases/, each with its source in its head and the figures it expects month
// by month ("# = JJJJ-MM: ..."): the worked examples of the rules for a case over months and the
// program's own cases for rank, assignments, court orders and bookings. Then the calendar rules
// and the stated rules a month names.
#include "calc/calc.h"
#include "calc/netincome.h"
#include "case/casedates.h"
#include "case/casesplit.h"
#include "case/casetext.h"
#include "casesummary.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <string>

using namespace trevalo;
using namespace trevalo::test;

namespace {

// Parses one case file whole. A file that cannot be opened or read as a case ends the whole test
// program through qFatal, not just the current row, so callers can use the returned Case without
// checking.
Case readCase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    // The view points into bytes, which therefore has to live through the parse. The size is
    // passed along, so a zero byte in the file would not cut the text short.
    auto read = readCaseText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto *error = std::get_if<CaseTextError>(&read))
        qFatal("%s", describeCaseTextError(path.toStdString(), *error).c_str());
    return std::get<Case>(read);
}

// "2026-07" -> "G 6,50 T ...", from the file's "# = " lines.
QMap<QString, QString> expectedFigures(const QString &path)
{
    // The file is read a second time, apart from readCase, because the figures stand in its "# = "
    // lines.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QMap<QString, QString> figures;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith("# = "))
            continue;
        // "2026-07: …", "Woche 6.7.2026-12.7.2026: …": the period's name, then its figures.
        const QString text = QString::fromUtf8(line.mid(4));
        // Only the first ": " splits the line, so the figures may hold colons themselves. In
        // "2026-07: G 6,50" the colon is at 7: left(7) is the key "2026-07" and mid(9) starts at
        // the "G".
        const qsizetype colon = text.indexOf(QStringLiteral(": "));
        // A period named twice keeps its last figures and counts once, which then shows up in the
        // comparison of sizes in caseFilesGiveTheirFigures.
        figures.insert(text.left(colon), text.mid(colon + 2));
    }
    return figures;
}

// The place of a rule in the list does not matter, only whether it is there.
bool hasRule(const MonthSplit &split, CaseRule rule)
{
    return std::find(split.rules.begin(), split.rules.end(), rule) != split.rules.end();
}

} // namespace

// Qt Test runs a slot named X_data first and then X once for each row it laid down. Column names
// and types must agree between the two, since QFETCH looks them up by name at run time. Nothing is
// shared between slots: each one reads or builds its own case.
class TestCaseSplit : public QObject
{
    Q_OBJECT

private slots:
    void caseFilesGiveTheirFigures_data();
    void caseFilesGiveTheirFigures();
    void preliminaryDeadline_data();
    void preliminaryDeadline();
    void declarationDeadline_data();
    void declarationDeadline();
    void declarationDue_data();
    void declarationDue();
    void monthsNameTheRulesTheyRelyOn_data();
    void monthsNameTheRulesTheyRelyOn();
    void oneMonthAloneEqualsTheFold();
    void partialPersonsMeetTheTableAtTheirEnds();
};

void TestCaseSplit::caseFilesGiveTheirFigures_data()
{
    QTest::addColumn<QString>("path");
    // TREVALO_CASES has to be a string literal supplied by the build, as QStringLiteral accepts
    // nothing else.
    const QDir cases(QStringLiteral(TREVALO_CASES));
    // A new .txt file in the directory becomes a row by itself, without a change here. Sorting by
    // name keeps the order of rows the same on each run.
    for (const QString &name : cases.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << cases.filePath(name);
}

void TestCaseSplit::caseFilesGiveTheirFigures()
{
    QFETCH(QString, path);
    const Case theCase = readCase(path);
    const QMap<QString, QString> expected = expectedFigures(path);
    // The loop below only asks about months the case has, so a "# = " line for a period outside
    // the case would go unnoticed without this comparison of counts.
    QCOMPARE(qsizetype(expected.size()), qsizetype(theCase.months.size()));
    for (const MonthSplit &split : splitCase(theCase)) {
        // periodName must spell the period as the "# = " line does, such as "2026-07". A key that
        // differs finds nothing, and value() then gives an empty string to compare with.
        const QString month = QString::fromStdString(periodName(split.period));
        QCOMPARE(QString::fromStdString(summaryOf(theCase, split)), expected.value(month));
    }
}

// The period is one calendar month from service. When its last day is a Saturday, Sunday or
// holiday, it runs on to the next working day.
void TestCaseSplit::preliminaryDeadline_data()
{
    QTest::addColumn<CalendarDate>("served");
    QTest::addColumn<CalendarDate>("deadline");
    // § 188 Abs. 2 BGB: the day of the same number; 5.7.2026 is a Sunday (§ 222 Abs. 2 ZPO).
    QTest::newRow("ends on a Sunday") << CalendarDate{2026, 6, 5} << CalendarDate{2026, 7, 6};
    // 8.7.2026 is a Wednesday, so nothing moves.
    QTest::newRow("ends on a working day") << CalendarDate{2026, 6, 8} << CalendarDate{2026, 7, 8};
    // § 188 Abs. 3 BGB: no 31 in April, and the 30.4.2026 is a Thursday.
    QTest::newRow("no such day in the month")
        << CalendarDate{2026, 3, 31} << CalendarDate{2026, 4, 30};
    // 1.5.2026 (Friday) is a holiday: the next working day is Monday 4.5.2026.
    QTest::newRow("ends on the 1st of May") << CalendarDate{2026, 4, 1} << CalendarDate{2026, 5, 4};
    // 6.4.2026 is Easter Monday.
    QTest::newRow("ends on Easter Monday") << CalendarDate{2026, 3, 6} << CalendarDate{2026, 4, 7};
    // Month 12 has to roll over to month 1 of the next year. 29.1.2027 is a Friday and stays.
    QTest::newRow("across the year") << CalendarDate{2026, 12, 29} << CalendarDate{2027, 1, 29};
    // 28.2.2027 is a Sunday.
    QTest::newRow("end of February") << CalendarDate{2027, 1, 31} << CalendarDate{2027, 3, 1};
}

void TestCaseSplit::preliminaryDeadline()
{
    QFETCH(CalendarDate, served);
    QFETCH(CalendarDate, deadline);
    // The qualification is needed: inside the class the plain name would find the test slot of the
    // same name, which takes no arguments.
    const CalendarDate computed = trevalo::preliminaryDeadline(served);
    // Year, month and day are compared one by one, so a failure prints the numbers that differ.
    QCOMPARE(computed.year, deadline.year);
    QCOMPARE(computed.month, deadline.month);
    QCOMPARE(computed.day, deadline.day);
}

// Two weeks from service, the day of service not counted, with the same move to the next working
// day as above.
void TestCaseSplit::declarationDeadline_data()
{
    QTest::addColumn<CalendarDate>("served");
    QTest::addColumn<CalendarDate>("deadline");
    // § 187 Abs. 1, § 188 Abs. 2 BGB: the same weekday two weeks on.
    QTest::newRow("Monday to Monday") << CalendarDate{2026, 11, 2} << CalendarDate{2026, 11, 16};
    // 7.11. plus 14 days is Saturday 21.11., so the deadline moves over the Sunday to Monday
    // 23.11.
    QTest::newRow("ends on a Saturday") << CalendarDate{2026, 11, 7} << CalendarDate{2026, 11, 23};
    // 25.12.2026 is a Friday: both days of Christmas, then the weekend.
    QTest::newRow("ends at Christmas") << CalendarDate{2026, 12, 11} << CalendarDate{2026, 12, 28};
    // Karfreitag 3.4.2026, the weekend, Ostermontag 6.4.2026.
    QTest::newRow("ends at Easter") << CalendarDate{2026, 3, 20} << CalendarDate{2026, 4, 7};
    // 19.9.2025 plus 14 days is Friday 3.10., a holiday. The weekend follows, which leaves Monday
    // 6.10.
    QTest::newRow("3 October") << CalendarDate{2025, 9, 19} << CalendarDate{2025, 10, 6};
    // 18.12.2026 plus 14 days is Friday 1.1.2027. Holiday and weekend together push it to Monday
    // 4.1., in the new year.
    QTest::newRow("New Year's Day") << CalendarDate{2026, 12, 18} << CalendarDate{2027, 1, 4};
    // The deadline is Thursday 31.12.2026 and must stay there: moving it would land on 4.1.2027.
    QTest::newRow("New Year's Eve is a working day")
        << CalendarDate{2026, 12, 17} << CalendarDate{2026, 12, 31};
    QTest::newRow("across the year") << CalendarDate{2026, 12, 24} << CalendarDate{2027, 1, 7};
    // 2028 is a leap year, so 15.2. plus 14 days is still in February. 29.2.2028 is a Tuesday.
    QTest::newRow("29 February") << CalendarDate{2028, 2, 15} << CalendarDate{2028, 2, 29};
    // 6.1. is a holiday in three states only: the stated rule keeps the deadline.
    QTest::newRow("a state's holiday does not move it")
        << CalendarDate{2026, 12, 23} << CalendarDate{2027, 1, 6};
}

void TestCaseSplit::declarationDeadline()
{
    QFETCH(CalendarDate, served);
    QFETCH(CalendarDate, deadline);
    const CalendarDate computed = trevalo::declarationDeadline(served);
    QCOMPARE(computed.year, deadline.year);
    QCOMPARE(computed.month, deadline.month);
    QCOMPARE(computed.day, deadline.day);
}

// The rows sit on both sides of each switch: soon holds at three days left and on the last day
// itself, but not at four and no longer once the deadline has passed. On the last day passed is
// still false.
void TestCaseSplit::declarationDue_data()
{
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<int>("daysLeft");
    QTest::addColumn<bool>("soon");
    QTest::addColumn<bool>("passed");
    // Served 2.11.2026: deadline Monday 16.11.2026.
    QTest::newRow("the day of service") << CalendarDate{2026, 11, 2} << 14 << false << false;
    QTest::newRow("four days left") << CalendarDate{2026, 11, 12} << 4 << false << false;
    QTest::newRow("three days left") << CalendarDate{2026, 11, 13} << 3 << true << false;
    QTest::newRow("the last day") << CalendarDate{2026, 11, 16} << 0 << true << false;
    QTest::newRow("a day late") << CalendarDate{2026, 11, 17} << -1 << false << true;
    // November has 30 days, so 16.11. to 16.12. counts as 30 days, and the days left go negative
    // instead of stopping at zero.
    QTest::newRow("a month late") << CalendarDate{2026, 12, 16} << -30 << false << true;
}

void TestCaseSplit::declarationDue()
{
    QFETCH(CalendarDate, today);
    QFETCH(int, daysLeft);
    QFETCH(bool, soon);
    QFETCH(bool, passed);
    // The day of service is fixed, so the deadline is the same in each row and only today varies.
    const DeclarationDue due = trevalo::declarationDue(CalendarDate{2026, 11, 2}, today);
    QCOMPARE(due.deadline.day, 16);
    // QCOMPARE wants the same type on both sides, hence the cast of the int column to long.
    QCOMPARE(due.daysLeft, long(daysLeft));
    QCOMPARE(due.soon, soon);
    QCOMPARE(due.passed, passed);
}

// The month column is an index from 0 into the case's periods, not a calendar month. Where a rule
// has a row with false, it guards against naming the rule in months that do not rely on it.
void TestCaseSplit::monthsNameTheRulesTheyRelyOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("named");
    // The values must be streamed in the order the columns were added. The rule travels as an int
    // and is cast back in the test.
    auto row = [](const char *name, const char *file, int month, CaseRule rule, bool named) {
        QTest::newRow(name) << QString::fromLatin1(file) << month << static_cast<int>(rule)
                            << named;
    };
    // One file serves four rows here: its first period crosses two tables, its second lies within
    // one, and its third falls due after the newest table ends.
    row("due and paid across 1 July", "own-table-by-due-date.txt", 0,
        CaseRule::DueAndPaidInOtherTables, true);
    row("due and paid in one table", "own-table-by-due-date.txt", 1,
        CaseRule::DueAndPaidInOtherTables, false);
    row("due after the newest table", "own-table-by-due-date.txt", 2,
        CaseRule::NewestTableBeyondItsEnd, true);
    row("due within the newest table", "own-table-by-due-date.txt", 1,
        CaseRule::NewestTableBeyondItsEnd, false);
    row("back pay before service", "example-c-back-pay-before-service-2023.txt", 1,
        CaseRule::BackPayBeforeService, true);
    row("back pay within the garnishment", "example-c-back-pay-2020.txt", 9,
        CaseRule::BackPayBeforeService, false);
    row("maintenance current first", "example-a-2022-ordinary-first.txt", 0,
        CaseRule::CurrentBeforeArrears, true);
    // Index 11 is the twelfth period, so this file needs at least twelve of them.
    row("maintenance without arrears", "example-a-2022-ordinary-first.txt", 11,
        CaseRule::CurrentBeforeArrears, false);
    row("dependant counted", "example-a-2022-ordinary-first.txt", 0,
        CaseRule::GarnishingDependantCounted, true);
    row("lapsed Vorpfändung", "own-preliminary-sunday-too-late.txt", 1, CaseRule::PreliminaryLapsed,
        true);
    row("Vorpfändung in time", "own-preliminary-sunday-in-time.txt", 1, CaseRule::PreliminaryLapsed,
        false);
    row("state holidays", "own-preliminary-sunday-in-time.txt", 0, CaseRule::StateHolidaysUnknown,
        true);
    row("interest not run", "own-367-below-costs.txt", 0, CaseRule::InterestNotRun, true);
    row("court share rounded", "example-a-2026-3400-ordinary-first.txt", 0,
        CaseRule::SharesRoundedHalfUp, true);
    row("court share exact", "example-a-2022-ordinary-first.txt", 0, CaseRule::SharesRoundedHalfUp,
        false);
    row("several maintenance creditors", "own-1609-same-rank.txt", 0,
        CaseRule::SeveralMaintenanceCreditors, true);
    row("one maintenance creditor", "example-a-2022-ordinary-first.txt", 0,
        CaseRule::SeveralMaintenanceCreditors, false);
    row("weekly pay with an amount per period", "own-weekly-pay.txt", 0,
        CaseRule::OrderAmountsPerPayPeriod, true);
    row("daily pay by the table alone", "own-daily-pay.txt", 0, CaseRule::OrderAmountsPerPayPeriod,
        false);
}

void TestCaseSplit::monthsNameTheRulesTheyRelyOn()
{
    QFETCH(QString, file);
    QFETCH(int, month);
    QFETCH(int, rule);
    QFETCH(bool, named);
    const Case theCase = readCase(QDir(QStringLiteral(TREVALO_CASES)).filePath(file));
    const std::vector<MonthSplit> splits = splitCase(theCase);
    // at() throws for an index beyond the case's periods, where operator[] would read out of
    // bounds.
    QCOMPARE(hasRule(splits.at(std::size_t(month)), static_cast<CaseRule>(rule)), named);
    // More than 20 characters stands for a real sentence: a rule with an empty or stub text fails
    // here.
    QVERIFY(std::string(caseRuleText(static_cast<CaseRule>(rule))).size() > 20);
}

// The split of one month by itself is the month of the whole run.
void TestCaseSplit::oneMonthAloneEqualsTheFold()
{
    // A case with back pay is used, where a month can reach back to earlier ones. The two results
    // are compared through summaryOf, so a difference the summary does not print would not show.
    const Case theCase =
        readCase(QDir(QStringLiteral(TREVALO_CASES)).filePath("example-c-back-pay-2020.txt"));
    const std::vector<MonthSplit> splits = splitCase(theCase);
    for (std::size_t month = 0; month < splits.size(); ++month)
        QCOMPARE(summaryOf(theCase, splitMonthOf(theCase, month)),
                 summaryOf(theCase, splits[month]));
}

// § 850c Abs. 6 "teilweise" is worked out without the table; counting the person with all of her
// allowances must give the table's amount for all persons, with none of them the amount for one
// person fewer, at every income of the periods whose annexes follow from their amounts.
void TestCaseSplit::partialPersonsMeetTheTableAtTheirEnds()
{
    for (int table = PrintedTableCount; table < TableCount; ++table) {
        // Pay falls due, and below is paid, on the last day of the table's period, so both dates
        // meet the same table.
        const CalendarDate due = TablePeriodDays[std::size_t(table)].last;
        for (int persons = 1; persons <= 5; ++persons) {
            // Only the two ends have a counterpart in the table; shares between them have none to
            // compare with.
            for (int percent : {0, 100}) {
                Case theCase;
                theCase.persons = persons;
                Claim claim;
                // Service in 2000 comes before each due date tried, so the claim is already in
                // force in each period.
                claim.served = Moment{{2000, 1, 1}, std::nullopt};
                claim.principal = Money::fromCents(MaxPayslipCents);
                // Exactly one of the persons is counted in part, by this percentage of her
                // allowances. The others count in full.
                claim.persons =
                    PersonOrder{PersonOrder::Form::AllowancesShare, 1, percent, Money()};
                theCase.claims.push_back(claim);
                // By the month, the week and the day, each over its range beyond the cap.
                for (const auto &[period, divisor] :
                     {std::pair{Month, 1}, std::pair{Week, 4}, std::pair{Day, 20}}) {
                    theCase.period = period;
                    // The divisor scales range and step alike: by the month up to 7.000 euros in
                    // steps of 37,11, by the week up to 1.750 in steps of 9,27, by the day up to
                    // 350 in steps of 1,85. That gives about 190 incomes each, with varying cents.
                    for (std::int64_t cents = 0; cents < 700'000 / divisor;
                         cents += 3'711 / divisor) {
                        CaseMonth month;
                        month.period = {due, period};
                        month.due = month.paid = due;
                        month.netIncome = Money::fromCents(cents);
                        // The list is replaced, not added to, so each income is a case of one
                        // period with no earlier ones behind it.
                        theCase.months = {month};
                        const MonthSplit split = splitCase(theCase).front();
                        // The figure to meet comes from the table calculation. With persons at 1
                        // and percent at 0 it is the amount for no dependants.
                        const double expected =
                            CalcAttachable(std::int16_t(table),
                                           std::int16_t(percent == 100 ? persons : persons - 1),
                                           period, static_cast<double>(month.netIncome.euros()));
                        // The double is turned into Money first, so the comparison is exact to the
                        // cent. value() throws if the amount cannot be represented.
                        QCOMPARE(split.shares.front().ceiling, Money::fromEuros(expected).value());
                    }
                }
            }
        }
    }
}

// The tests need no application object or event loop. The .moc file must be included below because
// a class with Q_OBJECT is defined in this .cpp.
QTEST_APPLESS_MAIN(TestCaseSplit)
#include "tst_casesplit.moc"
