// Checks the garnishment rule and its parameter tables against the published figures, and the
// rule itself against an independent computation in whole cents.
#include "calc/calc.h"
#include "calc/tables.h"
#include "tablewalk.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

using namespace trevalo;
using namespace trevalo::test;

class TestCalc : public QObject
{
    Q_OBJECT

private slots:
    void knownResults_data();
    void knownResults();
    void parameterBlocks_data();
    void parameterBlocks();
    void parameterTablesHaveTheirLegalShape();
    void everyRowStartsAtItsThreshold();
    void announcedTablesFollowTheirAmounts_data();
    void announcedTablesFollowTheirAmounts();
    void agreesWithWholeCentArithmetic();
    void argumentsWithoutParametersYieldZero_data();
    void argumentsWithoutParametersYieldZero();
    void incomesThatAreNotPositiveYieldZero_data();
    void incomesThatAreNotPositiveYieldZero();
    void hugeIncomesStayAboveTheCap();
    void periodTextsMatchTheirRanges();
    void periodDaysMatchTheirTexts();
    void tableInForceOnADay_data();
    void tableInForceOnADay();
};

void TestCalc::knownResults_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("expected");

    auto row = [](int table, int period, int persons, double income, double expected) {
        QTest::addRow("t%d p%d n%d %.2f", table, period, persons, income)
            << table << period << persons << income << expected;
    };

    // Worked examples.
    row(0, Month, 2, 2000.00, 210.00);
    row(8, Month, 0, 5000.00, 2840.17);

    // A monthly income of 2000.00 in the table periods up to 30.6.2027, for 0 and 2 persons.
    const double zeroPersons[] = {749.00, 710.40, 679.78, 668.47, 648.28, 606.34, 574.99,
                                  523.15, 468.89, 418.40, 355.78, 311.50, 288.82};
    const double twoPersons[] = {210.00, 175.01, 147.26, 137.02, 118.72, 80.70, 52.29,
                                 5.31,   0.00,   0.00,   0.00,   0.00,   0.00};
    static_assert(std::size(zeroPersons) == std::size(twoPersons));
    for (int table = 0; table < int(std::size(zeroPersons)); ++table) {
        row(table, Month, 0, 2000.00, zeroPersons[table]);
        row(table, Month, 2, 2000.00, twoPersons[table]);
    }

    // Step boundaries and caps.
    for (auto [income, expected] : {std::pair{1339.99, 0.0},
                                    {1340.00, 6.89},
                                    {1349.99, 6.89},
                                    {1350.00, 13.89},
                                    {4077.72, 1917.89},
                                    {4077.73, 1917.90},
                                    {5000.00, 2840.17}})
        row(8, Month, 0, income, expected);
    for (auto [income, expected] : {std::pair{2109.99, 0.0},
                                    {2110.00, 0.13},
                                    {2119.99, 0.13},
                                    {2120.00, 4.13},
                                    {4077.72, 784.13},
                                    {5000.00, 1706.41}})
        row(8, Month, 2, income, expected);
    for (auto [income, expected] :
         {std::pair{61.49, 0.0}, {61.50, 0.20}, {100.00, 27.15}, {187.69, 88.40}, {200.00, 100.71}})
        row(8, Day, 0, income, expected);
    for (auto [income, expected] : {std::pair{307.49, 0.0},
                                    {307.50, 0.97},
                                    {500.00, 135.72},
                                    {938.43, 441.97},
                                    {1000.00, 503.54}})
        row(8, Week, 0, income, expected);
    // Rows as the annexes of the Pfändungsfreigrenzenbekanntmachungen print them ("1 590,00 bis
    // 1 599,99" gives 1,82), checked at both ends of the step; one line per announcement at
    // least. A new table period adds a line here.
    struct PrintedRow {
        int table;
        int period;
        int persons;
        double from;
        double to;
        double attachable;
    };
    const PrintedRow printedRows[] = {
        // The annex to § 850c ZPO as of 1.1.2002 (BGBl. I 2005 S. 3363 ff., in the ZPO as
        // announced anew).
        {0, Month, 0, 940.00, 949.99, 7.00},
        {0, Month, 0, 950.00, 959.99, 14.00},
        // 2005 (BGBl. I 2005 S. 493 ff.): 1 500,00 gives 360,40 for none and 72,05 for one person.
        {1, Month, 0, 1500.00, 1509.99, 360.40},
        {1, Month, 1, 1500.00, 1509.99, 72.05},
        // 2011 (BGBl. I 2011 S. 825 ff.)
        {2, Month, 0, 1030.00, 1039.99, 0.78},
        {2, Month, 0, 1040.00, 1049.99, 7.78},
        // 2013 (BGBl. I 2013 S. 711)
        {3, Month, 0, 1050.00, 1059.99, 3.47},
        {3, Month, 0, 1060.00, 1069.99, 10.47},
        // 2022 (BGBl. I 2022 S. 826)
        {8, Month, 0, 1340.00, 1349.99, 6.89},
        {8, Month, 0, 1350.00, 1359.99, 13.89},
        {11, Month, 0, 1560.00, 1569.99, 3.50}, // 2025
        {12, Month, 0, 1590.00, 1599.99, 1.82}, // 2026
        {12, Month, 0, 1600.00, 1609.99, 8.82},
    };
    for (const PrintedRow &printed : printedRows) {
        for (double income : {printed.from, printed.to})
            row(printed.table, printed.period, printed.persons, income, printed.attachable);
    }
    row(12, Month, 0, 1589.99, 0.00);
    // "Der Mehrbetrag über 4 866,30 ist voll pfändbar": the cap lies in the step from 4 860,00.
    for (auto [income, expected] :
         {std::pair{4866.30, 2290.82}, {4866.31, 2290.83}, {5000.00, 2424.52}})
        row(12, Month, 0, income, expected);

    // The first row with an attachable amount, as the annexes print the row before it ("bis
    // 1 079,99"): 2005 for 0 to 5 persons, 2011 for none and three, 2015, 2017 and 2019 for none
    // (and one), 2023 for none, 2024 for 0 to 5 persons.
    const PrintedRow firstRows[] = {
        {1, Month, 0, 990, 0, 0},   {1, Month, 1, 1360, 0, 0},  {1, Month, 2, 1570, 0, 0},
        {1, Month, 3, 1770, 0, 0},  {1, Month, 4, 1980, 0, 0},  {1, Month, 5, 2190, 0, 0},
        {2, Month, 0, 1030, 0, 0},  {2, Month, 3, 1850, 0, 0},  {4, Month, 0, 1080, 0, 0},
        {4, Month, 1, 1480, 0, 0},  {5, Month, 0, 1140, 0, 0},  {5, Month, 1, 1570, 0, 0},
        {6, Month, 0, 1180, 0, 0},  {9, Month, 0, 1410, 0, 0},  {10, Month, 0, 1500, 0, 0},
        {10, Month, 1, 2060, 0, 0}, {10, Month, 2, 2370, 0, 0}, {10, Month, 3, 2680, 0, 0},
        {10, Month, 4, 3000, 0, 0}, {10, Month, 5, 3310, 0, 0},
    };
    for (const PrintedRow &first : firstRows) {
        row(first.table, first.period, first.persons, first.from - 0.01, 0.0);
        QTest::addRow("t%d p%d n%d first row", first.table, first.period, first.persons)
            << first.table << first.period << first.persons << first.from << -1.0;
    }

    // The two columns that once left their step grid, as their annexes print them: 2002, week,
    // 5 and more persons, exempt 478,50: nothing up to 479,99, then 0,15 from 480,00.
    for (auto [income, expected] :
         {std::pair{479.99, 0.0}, {480.00, 0.15}, {482.49, 0.15}, {482.50, 0.40}})
        row(0, Week, 5, income, expected);
    // 2011, month, 5 and more persons, exempt 2 279,03: 10 % of 0,97 from 2 280,00; at the cap
    // 87,10.
    for (auto [income, expected] : {std::pair{2279.99, 0.0},
                                    {2280.00, 0.10},
                                    {2289.99, 0.10},
                                    {2290.00, 1.10},
                                    {3154.15, 87.10}})
        row(2, Month, 5, income, expected);
}

void TestCalc::knownResults()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(double, income);
    QFETCH(double, expected);
    const double result = CalcAttachable(table, persons, period, income);
    if (expected < 0) // a first row: something is attachable
        QVERIFY2(result > 0, qPrintable(QString::number(result)));
    else
        QCOMPARE(toCents(result), toCents(expected));
}

// The amounts of § 850c ZPO as each Pfändungsfreigrenzenbekanntmachung prints them, typed here
// a second time and apart from the program's table, so that a mistyped amount on either side
// fails: month / week / day. A new table period adds a line here.
namespace {

struct ThreePeriods {
    double month, week, day;
    double of(int period) const { return period == Month ? month : period == Week ? week : day; }
};
struct Announcement {
    const char *gazette;
    ThreePeriods basic, firstPerson, furtherPerson, cap;
};
const Announcement Announcements[] = {
    {"2002",
     {930.00, 217.50, 43.50},
     {350.00, 81.00, 17.00},
     {195.00, 45.00, 9.00},
     {2851.00, 658.00, 131.58}},
    {"2005",
     {985.15, 226.72, 45.34},
     {370.76, 85.32, 17.06},
     {206.56, 47.54, 9.51},
     {3020.06, 695.03, 139.01}},
    {"2011",
     {1028.89, 236.79, 47.36},
     {387.22, 89.11, 17.82},
     {215.73, 49.65, 9.93},
     {3154.15, 725.89, 145.18}},
    {"2013",
     {1045.04, 240.50, 48.10},
     {393.30, 90.51, 18.10},
     {219.12, 50.43, 10.09},
     {3203.67, 737.28, 147.46}},
    {"2015",
     {1073.88, 247.14, 49.43},
     {404.16, 93.01, 18.60},
     {225.17, 51.82, 10.36},
     {3292.09, 757.63, 151.53}},
    {"2017",
     {1133.80, 260.93, 52.19},
     {426.71, 98.20, 19.64},
     {237.73, 54.71, 10.94},
     {3475.79, 799.91, 159.98}},
    {"2019",
     {1178.59, 271.24, 54.25},
     {443.57, 102.08, 20.42},
     {247.12, 56.87, 11.37},
     {3613.08, 831.50, 166.30}},
    {"2021",
     {1252.64, 288.28, 57.66},
     {471.44, 108.50, 21.70},
     {262.65, 60.45, 12.09},
     {3840.08, 883.74, 176.75}},
    {"2022",
     {1330.16, 306.12, 61.22},
     {500.62, 115.21, 23.04},
     {278.90, 64.19, 12.84},
     {4077.72, 938.43, 187.69}},
    {"2023",
     {1402.28, 322.72, 64.54},
     {527.76, 121.46, 24.29},
     {294.02, 67.67, 13.54},
     {4298.81, 989.31, 197.87}},
    {"2024",
     {1491.75, 343.31, 68.66},
     {561.43, 129.21, 25.84},
     {312.78, 71.99, 14.40},
     {4573.10, 1052.43, 210.50}},
    {"2025",
     {1555.00, 357.87, 71.57},
     {585.23, 134.69, 26.94},
     {326.04, 75.04, 15.01},
     {4766.99, 1097.05, 219.42}},
    {"2026",
     {1587.40, 365.33, 73.06},
     {597.42, 137.50, 27.50},
     {332.83, 76.60, 15.32},
     {4866.30, 1119.90, 223.99}},
};
static_assert(std::size(Announcements) == TableCount,
              "every table period needs its announced amounts in this test");

// The rule the annexes from 2023 on follow, worked out here apart from the program: for p persons
// the exempt amount is basic + first + (p - 1) x further, the rate 70, 50, 40, 30, 20, 10 %;
// a step that starts at S attaches rate x (S - exempt), rounded half up to the cent; the
// threshold is the first step that attaches a cent.
struct AnnouncedRule {
    std::int64_t exempt;
    std::int64_t rate;
    std::int64_t width;
    std::int64_t attachable(std::int64_t stepStart) const
    {
        const std::int64_t share = rate * (stepStart - exempt); // in hundredths of a cent
        return share > 0 ? (share + 50) / 100 : 0;
    }
    std::int64_t threshold() const
    {
        std::int64_t start = 0;
        while (attachable(start) == 0)
            start += width;
        return start;
    }
};

AnnouncedRule ruleOf(const Announcement &announced, int period, int persons)
{
    const std::int64_t ratePercent[PersonsCount] = {70, 50, 40, 30, 20, 10};
    const std::int64_t widths[PayPeriodCount] = {50, 250, 1000};
    return {toCents(announced.basic.of(period)) +
                (persons > 0 ? toCents(announced.firstPerson.of(period)) : 0) +
                std::max(0, persons - 1) * toCents(announced.furtherPerson.of(period)),
            ratePercent[persons], widths[period]};
}

} // namespace

// Where a printed annex gives other amounts than the rule: the column, the first amount the
// annex prints, and where it is printed. Every row of such a column differs from the rule by the
// same cents, since each step adds the same exact increment.
struct PrintedException {
    int table, period, persons;
    double printedBase;
    const char *source;
};
// 1.7.2019-30.6.2021, day: the annex "Auszahlung für Tage" (BGBl. I 2019 S. 444-462) rounds down
// throughout, where every other annex rounds half up: "54,50 bis 54,99 | 0,17" (0,7 x 0,25 =
// 0,175), "55,00 bis 55,49 | 0,52", "75,00 bis 75,49 | 14,52 | 0,16" (0,165), "97,50 bis 97,99 |
// ... | 0,02" (0,027), "120,50 bis 120,99 | ... | 0,03" (0,034), as the consolidated text at
// gesetze-im-internet.de/pf_ndfreigrbek_2019 prints them. The month table of the same annex rounds
// half up ("1 180,00 bis 1 189,99 | 0,99", 0,987), so no one rule gives the whole annex; the day
// columns follow the print.
const PrintedException PrintedExceptions[] = {
    {6, Day, 0, 0.17, "BGBl. I 2019 S. 443 ff."},
    {6, Day, 1, 0.16, "BGBl. I 2019 S. 443 ff."},
    {6, Day, 3, 0.02, "BGBl. I 2019 S. 443 ff."},
    {6, Day, 5, 0.03, "BGBl. I 2019 S. 443 ff."},
};

void TestCalc::announcedTablesFollowTheirAmounts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    for (int table = 0; table < TableCount; ++table) {
        for (int period = 0; period < PayPeriodCount; ++period)
            QTest::addRow("%s (%s), period %d", TablePeriods[table].itemCaption,
                          Announcements[table].gazette, period)
                << table << period;
    }
}

// Each annex is its amounts worked out step by step by the rule of the annexes from 2023 on
// (AnnouncedRule): from 2023 the program derives it so, before 2023 it stores the annex as printed
// and every printed column must come out the same, but for the listed exceptions. Here the
// annex is written out row by row from the amounts and every row is compared.
void TestCalc::announcedTablesFollowTheirAmounts()
{
    QFETCH(int, table);
    QFETCH(int, period);
    const Announcement &announced = Announcements[table];
    const GazettedAmounts &stored = AnnouncedAmounts[table][period];
    QCOMPARE(toCents(stored.basic), toCents(announced.basic.of(period)));
    QCOMPARE(toCents(stored.firstPerson), toCents(announced.firstPerson.of(period)));
    QCOMPARE(toCents(stored.furtherPerson), toCents(announced.furtherPerson.of(period)));
    QCOMPARE(toCents(stored.Cap), toCents(announced.cap.of(period)));
    const TableParams &block = *findTableParams(table, period);
    const std::int64_t width = toCents(block.StepWidth);
    const std::int64_t cap = toCents(announced.cap.of(period));
    QCOMPARE(toCents(block.Cap), cap);
    for (int persons = 0; persons < PersonsCount; ++persons) {
        const AnnouncedRule rule = ruleOf(announced, period, persons);
        const std::int64_t threshold = rule.threshold();
        const PersonsRow &row = block.rows[persons];
        // What a listed exception prints less (or more) than the rule in each of its rows.
        std::int64_t printedOffset = 0;
        for (const PrintedException &exception : PrintedExceptions) {
            if (exception.table == table && exception.period == period &&
                exception.persons == persons) {
                printedOffset = toCents(exception.printedBase) - rule.attachable(threshold);
                QVERIFY2(printedOffset != 0, exception.source); // no longer an exception
            }
        }
        auto printedRow = [&](std::int64_t stepStart) {
            return stepStart < threshold ? 0 : rule.attachable(stepStart) + printedOffset;
        };
        QCOMPARE(toCents(row.Threshold), threshold);
        QCOMPARE(toCents(row.BaseAmount), printedRow(threshold));
        QCOMPARE(toCents(row.StepIncrement), rule.rate * width / 100);

        auto attachable = [&](std::int64_t income) {
            return toCents(CalcAttachable(table, persons, period, income / 100.0));
        };
        std::int64_t stepStart = 0;
        for (; stepStart + width <= cap; stepStart += width) {
            for (std::int64_t income : {stepStart, stepStart + width - 1}) {
                if (attachable(income) != printedRow(stepStart))
                    QFAIL(qPrintable(QStringLiteral("%1 persons, income %2: %3 instead of %4")
                                         .arg(persons)
                                         .arg(income)
                                         .arg(attachable(income))
                                         .arg(printedRow(stepStart))));
            }
        }
        // The last row ends at the cap; above it the whole excess is attachable.
        QCOMPARE(attachable(cap), printedRow(stepStart));
        QCOMPARE(attachable(cap + 1), printedRow(stepStart) + 1);
        QCOMPARE(attachable(cap + 1000'00), printedRow(stepStart) + 1000'00);
    }
}

void TestCalc::parameterBlocks_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("stepWidth");
    QTest::addColumn<double>("cap");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("baseAmount");
    QTest::addColumn<double>("stepIncrement");

    QTest::newRow("first row") << 0 << int(Day) << 0 << 0.5 << 131.58 << 44.0 << 0.35 << 0.35;
    QTest::newRow("last row") << 8 << int(Month) << 5 << 10.0 << 4077.72 << 2950.0 << 0.36 << 1.0;
    // The two columns mended to their annexes: exempt 478,50 a week and 2 279,03 a month.
    QTest::newRow("2002 week, 5 and more")
        << 0 << int(Week) << 5 << 2.5 << 658.0 << 480.0 << 0.15 << 0.25;
    QTest::newRow("2011 month, 5 and more")
        << 2 << int(Month) << 5 << 10.0 << 3154.15 << 2280.0 << 0.1 << 1.0;
    // Derived from the amounts of 2026: exempt 1 587,40 for none, 2 517,65 for two persons.
    QTest::newRow("2026 month, 0 persons")
        << 12 << int(Month) << 0 << 10.0 << 4866.30 << 1590.0 << 1.82 << 7.0;
    QTest::newRow("2026 month, 2 persons")
        << 12 << int(Month) << 2 << 10.0 << 4866.30 << 2520.0 << 0.94 << 4.0;
    // The reference block: table 8, month, all six rows.
    const double thresholds[] = {1340, 1840, 2110, 2390, 2670, 2950};
    const double bases[] = {6.89, 4.61, 0.13, 0.43, 0.5, 0.36};
    const double increments[] = {7, 5, 4, 3, 2, 1};
    for (int persons = 0; persons < PersonsCount; ++persons)
        QTest::addRow("table 8 month, %d persons", persons)
            << 8 << int(Month) << persons << 10.0 << 4077.72 << thresholds[persons]
            << bases[persons] << increments[persons];
}

void TestCalc::parameterBlocks()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(double, stepWidth);
    QFETCH(double, cap);
    QFETCH(double, threshold);
    QFETCH(double, baseAmount);
    QFETCH(double, stepIncrement);
    const TableParams *block = findTableParams(table, period);
    QVERIFY(block);
    QCOMPARE(block->StepWidth, stepWidth);
    QCOMPARE(block->Cap, cap);
    const PersonsRow &row = block->rows[persons];
    QCOMPARE(row.Threshold, threshold);
    QCOMPARE(row.BaseAmount, baseAmount);
    QCOMPARE(row.StepIncrement, stepIncrement);
}

// The statute's tables have a regular shape; a mistyped figure almost always breaks it.
void TestCalc::parameterTablesHaveTheirLegalShape()
{
    const double widths[] = {0.5, 2.5, 10};
    const int percentOfWidth[] = {70, 50, 40, 30, 20, 10};
    forEachRow([&](int table, int period, int persons, const TableParams &block) {
        const QByteArray where = QByteArray::number(table) + "/" + QByteArray::number(period) +
                                 "/" + QByteArray::number(persons);
        const PersonsRow &row = block.rows[persons];
        QVERIFY2(block.StepWidth == widths[period], where);
        QVERIFY2(toCents(row.StepIncrement) ==
                     toCents(block.StepWidth * percentOfWidth[persons] / 100),
                 where);
        QVERIFY2(row.BaseAmount > 0 && row.BaseAmount <= row.StepIncrement, where);
        QVERIFY2(row.Threshold < block.Cap, where);
        if (persons > 0)
            QVERIFY2(block.rows[persons - 1].Threshold < row.Threshold, where);
        if (table > 0) {
            const TableParams &earlier = *findTableParams(table - 1, period);
            QVERIFY2(earlier.Cap < block.Cap, where);
            QVERIFY2(earlier.rows[persons].Threshold < row.Threshold, where);
        }
        // Every column starts on its pay period's step grid.
        QVERIFY2(std::fmod(row.Threshold, block.StepWidth) == 0, where);
        // Every figure is a whole number of cents.
        for (double value : {block.Cap, row.Threshold, row.BaseAmount, row.StepIncrement})
            QVERIFY2(std::abs(value * 100 - std::round(value * 100)) < 1e-6, where);
    });
}

void TestCalc::everyRowStartsAtItsThreshold()
{
    forEachRow([](std::int16_t table, std::int16_t period, std::int16_t persons,
                  const TableParams &block) {
        const PersonsRow &row = block.rows[persons];
        QCOMPARE(CalcAttachable(table, persons, period, row.Threshold - 0.01), 0.0);
        QCOMPARE(toCents(CalcAttachable(table, persons, period, row.Threshold)),
                 toCents(row.BaseAmount));
    });
}

// For every row and every income from 0 to 100 euros above the cap, cent by cent, the rounded
// result equals the rule worked out in whole cents, where no rounding can go astray.
void TestCalc::agreesWithWholeCentArithmetic()
{
    std::int64_t calls = 0;
    forEachRow([&](std::int16_t table, std::int16_t period, std::int16_t persons,
                   const TableParams &block) {
        const PersonsRow &row = block.rows[persons];
        const std::int64_t width = toCents(block.StepWidth);
        const std::int64_t cap = toCents(block.Cap);
        const std::int64_t threshold = toCents(row.Threshold);
        const std::int64_t base = toCents(row.BaseAmount);
        const std::int64_t increment = toCents(row.StepIncrement);
        auto expectedCents = [&](std::int64_t income) -> std::int64_t {
            if (income > cap)
                return income - cap + (cap - threshold) / width * increment + base;
            if (income < threshold)
                return 0;
            return (income - threshold) / width * increment + base;
        };
        for (std::int64_t income = 0; income <= cap + 100'00; ++income) {
            const double result = CalcAttachable(table, persons, period, income / 100.0);
            if (toCents(result) != expectedCents(income)) {
                QFAIL(qPrintable(QStringLiteral("table %1, period %2, persons %3, income %4: "
                                                "%5 instead of %6 cents")
                                     .arg(table)
                                     .arg(period)
                                     .arg(persons)
                                     .arg(income / 100.0, 0, 'f', 2)
                                     .arg(result, 0, 'g', 17)
                                     .arg(expectedCents(income))));
            }
        }
        calls += cap + 100'00 + 1;
    });
    qInfo("%lld incomes checked", static_cast<long long>(calls));
}

void TestCalc::argumentsWithoutParametersYieldZero_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    const int outside[] = {-32768, -1, 32767};
    for (int value : outside) {
        QTest::addRow("table %d", value) << value << int(Month) << 0;
        QTest::addRow("period %d", value) << 8 << value << 0;
        QTest::addRow("persons %d", value) << 8 << int(Month) << value;
    }
    QTest::addRow("table %d", TableCount) << TableCount << int(Month) << 0;
    QTest::newRow("period 3") << 8 << 3 << 0;
    QTest::newRow("persons 6") << 8 << int(Month) << 6;
    QTest::newRow("all outside") << -1 << -1 << -1;
}

void TestCalc::argumentsWithoutParametersYieldZero()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QCOMPARE(findTableParams(table, period) != nullptr,
             table >= 0 && table < TableCount && period >= 0 && period < PayPeriodCount);
    for (double income : {0.0, 2500.0, 1e9})
        QCOMPARE(CalcAttachable(table, persons, period, income), 0.0);
}

void TestCalc::incomesThatAreNotPositiveYieldZero_data()
{
    QTest::addColumn<double>("income");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("a cent below zero") << -0.01;
    QTest::newRow("large negative") << -1e300;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("quiet NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("negative NaN") << -std::numeric_limits<double>::quiet_NaN();
}

void TestCalc::incomesThatAreNotPositiveYieldZero()
{
    QFETCH(double, income);
    forEachRow(
        [&](std::int16_t table, std::int16_t period, std::int16_t persons, const TableParams &) {
            const double result = CalcAttachable(table, persons, period, income);
            QCOMPARE(result, 0.0);
            QVERIFY(!std::signbit(result));
        });
}

void TestCalc::hugeIncomesStayAboveTheCap()
{
    // Above the cap the excess counts in full, however large; nothing overflows.
    QCOMPARE(toCents(CalcAttachable(8, 0, Month, 1e9)), toCents(1e9 - 4077.72 + 1917.89));
    QCOMPARE(CalcAttachable(8, 0, Month, std::numeric_limits<double>::infinity()),
             std::numeric_limits<double>::infinity());
    QVERIFY(CalcAttachable(0, 5, Day, std::numeric_limits<double>::max()) > 0);
}

// The short caption "m.yy-m.yy" is the validity range "1.m.yyyy-30.m.yyyy" abbreviated, and
// each period begins the day after the one before ends (all of them end on 30 June).
void TestCalc::periodTextsMatchTheirRanges()
{
    QCOMPARE(std::string(TablePeriods[0].itemCaption), "1.02-6.05");
    QCOMPARE(std::string(TablePeriods[0].validity), "1.1.2002-30.6.2005");
    QCOMPARE(std::string(TablePeriods[8].itemCaption), "7.22-6.23");
    QCOMPARE(std::string(TablePeriods[8].validity), "1.7.2022-30.6.2023");
    QCOMPARE(std::string(TablePeriods[12].itemCaption), "7.26-6.27");
    QCOMPARE(std::string(TablePeriods[12].validity), "1.7.2026-30.6.2027");
    QString previousEnd;
    for (const TablePeriodTexts &texts : TablePeriods) {
        const QString validity = QString::fromUtf8(texts.validity);
        const QStringList range = validity.split('-');
        QCOMPARE(range.size(), 2);
        const QStringList from = range[0].split('.');
        const QStringList to = range[1].split('.');
        QCOMPARE(from[0], QStringLiteral("1"));
        QCOMPARE(to[0], QStringLiteral("30"));
        const QString shortForm =
            from[1] + '.' + from[2].right(2) + '-' + to[1] + '.' + to[2].right(2);
        QCOMPARE(QString::fromUtf8(texts.itemCaption), shortForm);
        QCOMPARE(to[1], QStringLiteral("6"));
        if (!previousEnd.isNull())
            QCOMPARE(range[0], QStringLiteral("1.7.") + previousEnd);
        previousEnd = to[2];
    }
}

// The days that choose the table in force are the days that the validity texts name.
void TestCalc::periodDaysMatchTheirTexts()
{
    for (int table = 0; table < TableCount; ++table) {
        const TablePeriodDates &days = TablePeriodDays[table];
        const QString fromDays = QStringLiteral("%1.%2.%3-%4.%5.%6")
                                     .arg(days.first.day)
                                     .arg(days.first.month)
                                     .arg(days.first.year)
                                     .arg(days.last.day)
                                     .arg(days.last.month)
                                     .arg(days.last.year);
        QCOMPARE(fromDays, QString::fromUtf8(TablePeriods[table].validity));
    }
}

void TestCalc::tableInForceOnADay_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("newestCovers");

    QTest::newRow("a clock far behind") << 1990 << 5 << 1 << 0 << false;
    QTest::newRow("first day of all") << 2002 << 1 << 1 << 0 << false;
    QTest::newRow("last day of the 2005 period") << 2011 << 6 << 30 << 1 << false;
    QTest::newRow("first day of the 2011 period") << 2011 << 7 << 1 << 2 << false;
    QTest::newRow("last day before 2026") << 2026 << 6 << 30 << 11 << false;
    QTest::newRow("first day of 2026") << 2026 << 7 << 1 << 12 << true;
    QTest::newRow("December 2026") << 2026 << 12 << 14 << 12 << true;
    QTest::newRow("last day of the newest") << 2027 << 6 << 30 << 12 << true;
    QTest::newRow("past the newest") << 2027 << 7 << 1 << 12 << false;
}

void TestCalc::tableInForceOnADay()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, table);
    QFETCH(bool, newestCovers);
    const CalendarDate date{year, month, day};
    QCOMPARE(tableInForceOn(date), table);
    QCOMPARE(tableCoversDay(TableCount - 1, date), newestCovers);
    if (date >= TablePeriodDays[0].first && date <= TablePeriodDays[TableCount - 1].last)
        QVERIFY(tableCoversDay(table, date));
    QVERIFY(!tableCoversDay(-1, date));
    QVERIFY(!tableCoversDay(TableCount, date));
}

QTEST_APPLESS_MAIN(TestCalc)
#include "tst_calc.moc"
