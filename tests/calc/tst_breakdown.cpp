// Checks that the figures behind an amount, and the rows of an annex, add up to exactly what the
// garnishment rule gives, for every step of every table.
#include "calc/breakdown.h"
#include "calc/calc.h"
#include "calc/tables.h"
#include "tablewalk.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

using namespace trevalo;
using namespace trevalo::test;

namespace {

QByteArray where(int table, int period, int persons, double income)
{
    return QByteArray::number(table) + "/" + QByteArray::number(period) + "/" +
           QByteArray::number(persons) + " at " + QByteArray::number(income, 'f', 2);
}

// What every breakdown promises, whatever the case: the attachable amount is the rule's, the
// rest stays with the debtor.
bool attachableIsTheRules(const IncomeBreakdown &breakdown, int table, int period, int persons)
{
    const double rule = CalcAttachable(table, persons, period, breakdown.income);
    return breakdown.attachable == rule && breakdown.exempt == breakdown.income - rule;
}

} // namespace

class TestBreakdown : public QObject
{
    Q_OBJECT

private slots:
    void everyStepAddsUp();
    void belowTheThresholdNothingIsAttachable();
    void aboveTheCapTheExcessCountsInFull();
    void argumentsWithoutParametersHaveNoTable();
    void knownBreakdowns_data();
    void knownBreakdowns();
    void annexRowsFollowTheRule();
    void printedAnnexRows_data();
    void printedAnnexRows();
};

// Each step at its first and its last cent: the step, its amount and the derivation in cents
// from the period's amounts all give what the rule gives at the step's start. A printed column
// may differ from the derivation, by the same cents in every step (tst_calc lists where), one
// derived from an announcement never.
void TestBreakdown::everyStepAddsUp()
{
    std::int64_t steps = 0;
    forEachRow([&](std::int16_t table, std::int16_t period, std::int16_t persons,
                   const TableParams &block) {
        const PersonsRow &row = block.rows[persons];
        const std::int64_t width = toCents(block.StepWidth);
        const std::int64_t cap = toCents(block.Cap);
        const std::int64_t ratePercent[PersonsCount] = {70, 50, 40, 30, 20, 10};
        std::int64_t fullSteps = 0;
        std::optional<std::int64_t> printedOffset;
        for (std::int64_t start = toCents(row.Threshold); start <= cap;
             start += width, ++fullSteps) {
            const std::int64_t end = std::min(start + width - 1, cap);
            const double ruleAtStart = CalcAttachable(table, persons, period, start / 100.0);
            for (std::int64_t income : {start, end}) {
                const IncomeBreakdown breakdown =
                    breakDownIncome(table, persons, period, income / 100.0);
                const QByteArray at = where(table, period, persons, income / 100.0);
                QVERIFY2(breakdown.incomeCase == IncomeCase::WithinSteps, at);
                QVERIFY2(attachableIsTheRules(breakdown, table, period, persons), at);
                QVERIFY2(breakdown.fullSteps == fullSteps, at);
                QVERIFY2(toCents(breakdown.stepStart) == start, at);
                QVERIFY2(toCents(breakdown.stepEnd) == end, at);
                QVERIFY2(breakdown.stepAmount == ruleAtStart, at);
                QVERIFY2(breakdown.stepAmount == breakdown.attachable, at);
                QVERIFY2(breakdown.excess == 0, at);
                QVERIFY2(breakdown.derivation && breakdown.exemption, at);
                const StepDerivation &derivation = *breakdown.derivation;
                const ExemptParts &exemption = *breakdown.exemption;
                QVERIFY2(exemption.totalCents ==
                             exemption.basicCents + exemption.firstPersonCents +
                                 exemption.furtherPersons * exemption.furtherPersonCents,
                         at);
                QVERIFY2((exemption.firstPersonCents > 0) == (persons > 0), at);
                QVERIFY2(exemption.furtherPersons == std::max(0, persons - 1), at);
                QVERIFY2(derivation.surplusCents == start - exemption.totalCents, at);
                QVERIFY2(derivation.ratePercent == ratePercent[persons], at);
                // Rate × surplus, rounded half up to the cent, worked out here once more.
                const std::int64_t share = derivation.ratePercent * derivation.surplusCents;
                QVERIFY2(derivation.attachableCents == (share + 50) / 100, at);
                const std::int64_t offset = toCents(ruleAtStart) - derivation.attachableCents;
                if (!printedOffset)
                    printedOffset = offset;
                QVERIFY2(offset == *printedOffset, at);
                QVERIFY2(offset == 0 || table < PrintedTableCount, at);
            }
            ++steps;
        }
    });
    qInfo("%lld steps checked", static_cast<long long>(steps));
}

void TestBreakdown::belowTheThresholdNothingIsAttachable()
{
    forEachRow([](std::int16_t table, std::int16_t period, std::int16_t persons,
                  const TableParams &block) {
        const PersonsRow &row = block.rows[persons];
        for (double income : {0.0, row.Threshold / 2, row.Threshold - 0.01}) {
            const IncomeBreakdown breakdown = breakDownIncome(table, persons, period, income);
            const QByteArray at = where(table, period, persons, income);
            QVERIFY2(breakdown.incomeCase == IncomeCase::BelowThreshold, at);
            QVERIFY2(attachableIsTheRules(breakdown, table, period, persons), at);
            QVERIFY2(breakdown.attachable == 0 && breakdown.exempt == income, at);
            QVERIFY2(breakdown.row.Threshold == row.Threshold, at);
            QVERIFY2(breakdown.Cap == block.Cap && breakdown.StepWidth == block.StepWidth, at);
            QVERIFY2(breakdown.stepStart == 0 && breakdown.stepAmount == 0, at);
            QVERIFY2(!breakdown.derivation, at);
            // What stays exempt, from the period's amounts: nothing below it is attachable.
            QVERIFY2(breakdown.exemption &&
                         breakdown.exemption->totalCents ==
                             announcedExemptCents(AnnouncedAmounts[table][period], persons) &&
                         breakdown.exemption->totalCents < toCents(row.Threshold),
                     at);
        }
    });
    const IncomeBreakdown notANumber = breakDownIncome(12, 0, Month, std::nan(""));
    QVERIFY(notANumber.incomeCase == IncomeCase::BelowThreshold);
    QCOMPARE(notANumber.attachable, 0.0);
}

// Above the cap the step is the one that holds the cap, and its amount plus the excess is the
// rule's result, double for double.
void TestBreakdown::aboveTheCapTheExcessCountsInFull()
{
    forEachRow([](std::int16_t table, std::int16_t period, std::int16_t persons,
                  const TableParams &block) {
        const IncomeBreakdown atCap = breakDownIncome(table, persons, period, block.Cap);
        QVERIFY(atCap.incomeCase == IncomeCase::WithinSteps);
        for (double income : {block.Cap + 0.01, block.Cap + 1000, 1e9}) {
            const IncomeBreakdown breakdown = breakDownIncome(table, persons, period, income);
            const QByteArray at = where(table, period, persons, income);
            QVERIFY2(breakdown.incomeCase == IncomeCase::AboveCap, at);
            QVERIFY2(attachableIsTheRules(breakdown, table, period, persons), at);
            QVERIFY2(breakdown.stepAmount + breakdown.excess == breakdown.attachable, at);
            QVERIFY2(breakdown.excess == income - block.Cap, at);
            QVERIFY2(breakdown.stepAmount == atCap.stepAmount, at);
            QVERIFY2(breakdown.stepStart == atCap.stepStart, at);
            QVERIFY2(toCents(breakdown.stepEnd) == toCents(block.Cap), at);
            QVERIFY2(breakdown.derivation.has_value(), at);
            if (table >= PrintedTableCount)
                QVERIFY2(breakdown.derivation->attachableCents == toCents(breakdown.stepAmount),
                         at);
        }
    });
}

void TestBreakdown::argumentsWithoutParametersHaveNoTable()
{
    struct Arguments {
        int table, period, persons;
    };
    for (const Arguments &arguments :
         {Arguments{-1, Month, 0}, Arguments{TableCount, Month, 0}, Arguments{12, 3, 0},
          Arguments{12, -1, 0}, Arguments{12, Month, 6}, Arguments{12, Month, -1}}) {
        const IncomeBreakdown breakdown =
            breakDownIncome(arguments.table, arguments.persons, arguments.period, 2500);
        QVERIFY(breakdown.incomeCase == IncomeCase::NoTable);
        QCOMPARE(breakdown.attachable, 0.0);
        QCOMPARE(breakdown.exempt, 2500.0);
        QCOMPARE(breakdown.Cap, 0.0);
        QVERIFY(!breakdown.derivation);
        QVERIFY(!breakdown.exemption);
        QVERIFY(annexRows(arguments.table, arguments.period).empty() ==
                (findTableParams(arguments.table, arguments.period) == nullptr));
    }
}

void TestBreakdown::knownBreakdowns_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("stepStart");
    QTest::addColumn<double>("stepEnd");
    QTest::addColumn<double>("stepAmount");
    QTest::addColumn<double>("exemptAmount");
    QTest::addColumn<double>("attachable");

    // 2026, month: exempt 1 587,40 for none; 1 587,40 + 597,42 + 2 × 332,83 = 2 850,48 for three.
    QTest::newRow("2026 month, none")
        << 12 << int(Month) << 0 << 2500.0 << 2500.0 << 2509.99 << 638.82 << 1587.40 << 638.82;
    QTest::newRow("2026 month, three")
        << 12 << int(Month) << 3 << 3000.0 << 3000.0 << 3009.99 << 44.86 << 2850.48 << 44.86;
    QTest::newRow("2026 month, cap")
        << 12 << int(Month) << 0 << 5000.0 << 4860.0 << 4866.30 << 2290.82 << 1587.40 << 2424.52;
    QTest::newRow("2026 week") << 12 << int(Week) << 0 << 500.0 << 500.0 << 502.49 << 94.27
                               << 365.33 << 94.27;
    QTest::newRow("2026 day") << 12 << int(Day) << 1 << 120.0 << 120.0 << 120.49 << 9.72 << 100.56
                              << 9.72;
    // Printed, checked against the amounts of 2022: exempt 1 330,16 for none.
    QTest::newRow("table 8 month, none")
        << 8 << int(Month) << 0 << 2500.0 << 2500.0 << 2509.99 << 818.89 << 1330.16 << 818.89;
    // The mended column of 2011: exempt 1 028,89 + 387,22 + 4 × 215,73 = 2 279,03.
    QTest::newRow("2011 month, 5 and more")
        << 2 << int(Month) << 5 << 2300.0 << 2300.0 << 2309.99 << 2.10 << 2279.03 << 2.10;
}

void TestBreakdown::knownBreakdowns()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(double, income);
    QFETCH(double, stepStart);
    QFETCH(double, stepEnd);
    QFETCH(double, stepAmount);
    QFETCH(double, exemptAmount);
    QFETCH(double, attachable);
    const IncomeBreakdown breakdown = breakDownIncome(table, persons, period, income);
    QCOMPARE(toCents(breakdown.stepStart), toCents(stepStart));
    QCOMPARE(toCents(breakdown.stepEnd), toCents(stepEnd));
    QCOMPARE(toCents(breakdown.stepAmount), toCents(stepAmount));
    QCOMPARE(toCents(breakdown.attachable), toCents(attachable));
    QVERIFY(breakdown.derivation && breakdown.exemption);
    QCOMPARE(breakdown.exemption->totalCents, toCents(exemptAmount));
    QCOMPARE(breakdown.derivation->attachableCents, toCents(stepAmount));
}

// The rows run without a gap from the first step where anything is attachable to the cap; each
// amount is the rule's at the row's start and still at its end, so it holds for the whole row.
void TestBreakdown::annexRowsFollowTheRule()
{
    for (std::int16_t table = 0; table < TableCount; ++table) {
        for (std::int16_t period = 0; period < PayPeriodCount; ++period) {
            const TableParams &block = *findTableParams(table, period);
            const std::vector<AnnexRow> rows = annexRows(table, period);
            const QByteArray at = QByteArray::number(table) + "/" + QByteArray::number(period);
            QVERIFY2(!rows.empty(), at);
            QCOMPARE(rows.front().from, block.rows[0].Threshold);
            QCOMPARE(toCents(rows.back().to), toCents(block.Cap));
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const AnnexRow &row = rows[i];
                const QByteArray rowAt = at + " row from " + QByteArray::number(row.from, 'f', 2);
                QVERIFY2(row.from <= row.to && row.to - row.from < block.StepWidth, rowAt);
                if (i > 0)
                    QVERIFY2(toCents(row.from) == toCents(rows[i - 1].to) + 1, rowAt);
                for (std::int16_t persons = 0; persons < PersonsCount; ++persons) {
                    QVERIFY2(row.amounts[persons] ==
                                 CalcAttachable(table, persons, period, row.from),
                             rowAt);
                    QVERIFY2(toCents(CalcAttachable(table, persons, period, row.to)) ==
                                 toCents(row.amounts[persons]),
                             rowAt);
                }
            }
            // The step that holds the cap is the last: one step more would pass it.
            QVERIFY2(toCents(rows.back().from) + toCents(block.StepWidth) > toCents(block.Cap), at);
        }
    }
    // The monthly annex of 2026: 1 590,00 to 4 866,30 in steps of 10 euros.
    QCOMPARE(annexRows(12, Month).size(), std::size_t(328));
}

void TestBreakdown::printedAnnexRows_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("amount");
    QTest::newRow("2026 first row") << 12 << int(Month) << 1590.00 << 1599.99 << 0 << 1.82;
    QTest::newRow("2026 second row") << 12 << int(Month) << 1600.00 << 1609.99 << 0 << 8.82;
    QTest::newRow("2026 at the cap") << 12 << int(Month) << 4860.00 << 4866.30 << 0 << 2290.82;
    QTest::newRow("2025 row") << 11 << int(Month) << 1560.00 << 1569.99 << 0 << 3.50;
    // The two mended columns in the rows of all the others: 2002, week, the row before 480,00
    // attaches nothing for 5 and more persons, 480,00 to 482,49 attaches 0,15; 2011, month,
    // 2 280,00 to 2 289,99 attaches 0,10, the step at the cap 87,10.
    QTest::newRow("2002 week, before 480") << 0 << int(Week) << 477.50 << 479.99 << 5 << 0.0;
    QTest::newRow("2002 week, from 480") << 0 << int(Week) << 480.00 << 482.49 << 5 << 0.15;
    QTest::newRow("2011 month, from 2280") << 2 << int(Month) << 2280.00 << 2289.99 << 5 << 0.10;
    QTest::newRow("2011 month, at the cap") << 2 << int(Month) << 3150.00 << 3154.15 << 5 << 87.10;
}

void TestBreakdown::printedAnnexRows()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, persons);
    QFETCH(double, amount);
    const std::vector<AnnexRow> rows = annexRows(table, period);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const AnnexRow &candidate) {
        return toCents(candidate.from) == toCents(from);
    });
    QVERIFY(row != rows.end());
    QCOMPARE(toCents(row->to), toCents(to));
    QCOMPARE(toCents(row->amounts[persons]), toCents(amount));
}

QTEST_APPLESS_MAIN(TestBreakdown)
#include "tst_breakdown.moc"
