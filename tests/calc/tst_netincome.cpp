// Checks the way from a payslip to the income that enters the garnishment table (§ 850e Nr. 1
// and Nr. 3 ZPO with § 850a ZPO) against worked examples of public sources, and the bound of the
// Christmas bonus in both wordings of § 850a Nr. 4 ZPO.
#include "calc/calc.h"
#include "calc/netincome.h"
#include "calc/tables.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace trevalo;

Q_DECLARE_METATYPE(trevalo::NetIncomeStatus)

namespace {

std::optional<CalendarDate> dayOf(const QDate &date)
{
    if (!date.isValid())
        return std::nullopt;
    return CalendarDate{date.year(), date.month(), date.day()};
}

QByteArray cents(std::int64_t value)
{
    return QByteArray::number(value);
}

} // namespace

class TestNetIncome : public QObject
{
    Q_OBJECT

private slots:
    void payslips_data();
    void payslips();
    void wayAddsUpLineByLine_data();
    void wayAddsUpLineByLine();
    void workedExampleReachesTheTable();
    void christmasBonusBound_data();
    void christmasBonusBound();
    void refusedPayslips_data();
    void refusedPayslips();
    void benefitsInKindAttachOnlyTheMoney_data();
    void benefitsInKindAttachOnlyTheMoney();
    void deductionsOfTheWholeGross_data();
    void deductionsOfTheWholeGross();
    void continuedInsurance();
    void formerChristmasBound_data();
    void formerChristmasBound();
};

// Whole payslips: what § 850a takes off the gross and the net income that remains.
void TestNetIncome::payslips_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<qint64>("gross");
    QTest::addColumn<qint64>("overtime");
    QTest::addColumn<qint64>("holidayAndLoyalty");
    QTest::addColumn<qint64>("allowances");
    QTest::addColumn<qint64>("christmasBonus");
    QTest::addColumn<qint64>("fullyExempt");
    QTest::addColumn<qint64>("deductions");
    QTest::addColumn<qint64>("privateInsurance");
    QTest::addColumn<qint64>("benefitsInKind");
    QTest::addColumn<QDate>("bonusPaidOn");
    QTest::addColumn<qint64>("expectedExempt");
    QTest::addColumn<qint64>("expectedNet");

    // lohnbuchhaltung-epeo.de, "Lohnpfändung - was bedeutet das für den Arbeitgeber? Teil 3":
    // July 2021, 3.500 salary + 1.500 holiday pay + 200 overtime; 100 + 1.500 exempt; taxes
    // 543,25 and social insurance 740,70 on the remaining 3.600; net 2.316,05.
    QTest::newRow("epeo.de: July 2021, holiday pay and overtime")
        << 7 << int(Month) << qint64(520000) << qint64(20000) << qint64(150000) << qint64(0)
        << qint64(0) << qint64(0) << qint64(54325 + 74070) << qint64(0) << qint64(0) << QDate()
        << qint64(160000) << qint64(231605);
    // BMI circular of 25.9.2013 on BAG 10 AZR 59/12, section B "Berechnung nach der Nettomethode"
    // (haufe.de, TVöD Office): 2.500 pay + 100 overtime + 500 bonus + 500 anniversary payment;
    // 50 + 500 exempt; fictitious taxes 300 and social insurance 450; net 2.300.
    QTest::newRow("BMI circular 2013: net method")
        << 3 << int(Month) << qint64(360000) << qint64(10000) << qint64(50000) << qint64(0)
        << qint64(0) << qint64(0) << qint64(30000 + 45000) << qint64(0) << qint64(0) << QDate()
        << qint64(55000) << qint64(230000);
    // ARAG press release of 11/2017 (lifepr.de) and kanzlei-kasper.blog: gross 1.500 a month and
    // a Christmas bonus of 1.000; half the monthly income would be 750, so the 500 cap holds.
    // The sources net the whole gross first (gross method); no deductions here, so only the
    // exempt part is theirs.
    QTest::newRow("ARAG 2017: bonus above the 500 euro cap")
        << 5 << int(Month) << qint64(250000) << qint64(0) << qint64(0) << qint64(0)
        << qint64(100000) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << QDate()
        << qint64(50000) << qint64(200000);
    // Constructed: an odd cent of overtime pay; its exempt half is rounded in the debtor's
    // favour.
    QTest::newRow("odd cent of overtime pay")
        << 12 << int(Month) << qint64(200001) << qint64(10001) << qint64(0) << qint64(0)
        << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << QDate() << qint64(5001)
        << qint64(195000);
    // Constructed: every field at once, with a private health insurance and a company car.
    QTest::newRow("all fields, private insurance and benefit in kind")
        << 11 << int(Month) << qint64(400000) << qint64(30000) << qint64(20000) << qint64(15000)
        << qint64(100000) << qint64(5000) << qint64(45000) << qint64(40000) << qint64(35000)
        << QDate(2025, 11, 28) << qint64(15000 + 20000 + 15000 + 78000 + 5000)
        << qint64(400000 - 133000 - 45000 - 40000 + 35000);
    // Constructed: a weekly pay with dirt allowances.
    QTest::newRow("weekly pay with allowances")
        << 10 << int(Week) << qint64(80000) << qint64(0) << qint64(0) << qint64(6000) << qint64(0)
        << qint64(0) << qint64(15000) << qint64(0) << qint64(0) << QDate() << qint64(6000)
        << qint64(59000);
}

void TestNetIncome::payslips()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(qint64, gross);
    QFETCH(qint64, overtime);
    QFETCH(qint64, holidayAndLoyalty);
    QFETCH(qint64, allowances);
    QFETCH(qint64, christmasBonus);
    QFETCH(qint64, fullyExempt);
    QFETCH(qint64, deductions);
    QFETCH(qint64, privateInsurance);
    QFETCH(qint64, benefitsInKind);
    QFETCH(QDate, bonusPaidOn);
    QFETCH(qint64, expectedExempt);
    QFETCH(qint64, expectedNet);

    Payslip payslip;
    payslip.grossCents = gross;
    payslip.overtimeCents = overtime;
    payslip.holidayAndLoyaltyCents = holidayAndLoyalty;
    payslip.allowancesCents = allowances;
    payslip.christmasBonusCents = christmasBonus;
    payslip.fullyExemptCents = fullyExempt;
    payslip.deductionsCents = deductions;
    payslip.privateInsuranceCents = privateInsurance;
    payslip.benefitsInKindCents = benefitsInKind;
    payslip.christmasBonusPaidOn = dayOf(bonusPaidOn);
    const NetIncome result = calcNetIncome(table, period, payslip);
    QCOMPARE(result.status, NetIncomeStatus::Ok);
    QCOMPARE(qint64(result.exemptCents), expectedExempt);
    QCOMPARE(qint64(result.netCents), expectedNet);
}

void TestNetIncome::wayAddsUpLineByLine_data()
{
    payslips_data();
}

// The way printed for the file must lead to the figure: each line in its place, the subtotal
// after the exempt parts and the result equal to the running sum, every line with its paragraph.
void TestNetIncome::wayAddsUpLineByLine()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(qint64, gross);
    QFETCH(qint64, overtime);
    QFETCH(qint64, holidayAndLoyalty);
    QFETCH(qint64, allowances);
    QFETCH(qint64, christmasBonus);
    QFETCH(qint64, fullyExempt);
    QFETCH(qint64, deductions);
    QFETCH(qint64, privateInsurance);
    QFETCH(qint64, benefitsInKind);
    QFETCH(QDate, bonusPaidOn);

    Payslip payslip;
    payslip.grossCents = gross;
    payslip.overtimeCents = overtime;
    payslip.holidayAndLoyaltyCents = holidayAndLoyalty;
    payslip.allowancesCents = allowances;
    payslip.christmasBonusCents = christmasBonus;
    payslip.fullyExemptCents = fullyExempt;
    payslip.deductionsCents = deductions;
    payslip.privateInsuranceCents = privateInsurance;
    payslip.benefitsInKindCents = benefitsInKind;
    payslip.christmasBonusPaidOn = dayOf(bonusPaidOn);
    const NetIncome result = calcNetIncome(table, period, payslip);
    QCOMPARE(result.status, NetIncomeStatus::Ok);
    QVERIFY(!result.way.empty());
    QCOMPARE(result.way.front().line, NetIncomeLine::Gross);
    QCOMPARE(result.way.back().line, NetIncomeLine::NetIncome);

    std::int64_t running = 0;
    bool subtotalSeen = false;
    for (std::size_t i = 0; i < result.way.size(); ++i) {
        const NetIncomeStep &step = result.way[i];
        const QByteArray at = "line " + QByteArray::number(qulonglong(i));
        QVERIFY2(step.paragraph != nullptr && QByteArray(step.paragraph).startsWith("§"), at);
        QVERIFY2(step.cents >= 0, at);
        if (i > 0)
            QVERIFY2(int(result.way[i - 1].line) < int(step.line), at);
        running += netIncomeLineSign(step.line) * step.cents;
        if (step.line == NetIncomeLine::AttachableGross) {
            subtotalSeen = true;
            QVERIFY2(step.cents == running, at + " subtotal " + cents(step.cents));
            QCOMPARE(qint64(step.cents), gross - qint64(result.exemptCents));
        }
    }
    QVERIFY(subtotalSeen);
    QCOMPARE(result.way.back().cents, running);
    QCOMPARE(result.way.back().cents, result.netCents);
}

// The epeo.de example goes on into the table: with two persons the table of 1.7.2021 attaches
// 129,31 euros of 2.316,05.
void TestNetIncome::workedExampleReachesTheTable()
{
    Payslip payslip;
    payslip.grossCents = 520000;
    payslip.overtimeCents = 20000;
    payslip.holidayAndLoyaltyCents = 150000;
    payslip.deductionsCents = 54325 + 74070;
    const NetIncome result = calcNetIncome(7, Month, payslip);
    QCOMPARE(result.status, NetIncomeStatus::Ok);
    QCOMPARE(qRound64(CalcAttachable(7, 2, Month, result.netCents / 100.0) * 100), qint64(12931));
}

// The exempt part of a Christmas bonus and the lines that show its bound.
void TestNetIncome::christmasBonusBound_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<qint64>("gross");
    QTest::addColumn<qint64>("bonus");
    QTest::addColumn<QDate>("paidOn");
    QTest::addColumn<qint64>("monthlyIncome");   // -1: not given
    QTest::addColumn<qint64>("expectedRounded"); // -1: wording before 2022, no such line
    QTest::addColumn<qint64>("expectedBound");
    QTest::addColumn<qint64>("expectedExempt");

    // Since 1.1.2022 (BGBl. I 2021 S. 850): half of the announced monthly basic amount, rounded
    // up to full 10 euros first.
    // 1.252,64 -> 1.260 (Pfändungsfreigrenzenbekanntmachung 2021; mein-deal.com names 1.260 as
    // that rounding on the P-Konto) -> 630, for a bonus paid in January 2022.
    QTest::newRow("2022-01, 1.252,64 -> 630")
        << 7 << int(Month) << qint64(300000) << qint64(70000) << QDate(2022, 1, 14) << qint64(-1)
        << qint64(126000) << qint64(63000) << qint64(63000);
    // 1.330,16 -> 1.340 -> 670 (Pfändungsfreigrenzenbekanntmachung 2022, BGBl. I S. 825).
    QTest::newRow("2022-12, 1.330,16 -> 670")
        << 8 << int(Month) << qint64(300000) << qint64(100000) << QDate() << qint64(-1)
        << qint64(134000) << qint64(67000) << qint64(67000);
    // t-online.de (12/2023) and adf-inkasso.de: "bis 705 Euro" (1.402,28 -> 1.410).
    QTest::newRow("2023, t-online: 705")
        << 9 << int(Month) << qint64(229900) << qint64(90000) << QDate() << qint64(-1)
        << qint64(141000) << qint64(70500) << qint64(70500);
    // adf-inkasso.de, Weihnachtsgeld 2024: 1.491,75 -> 1.500 -> 750.
    QTest::newRow("2024, adf-inkasso: 750")
        << 10 << int(Month) << qint64(300000) << qint64(100000) << QDate() << qint64(-1)
        << qint64(150000) << qint64(75000) << qint64(75000);
    // familienservice.de and t-online.de (7/2025): "bis zu 780 Euro" (1.555,00 -> 1.560).
    QTest::newRow("2025, familienservice: 780")
        << 11 << int(Month) << qint64(300000) << qint64(100000) << QDate() << qint64(-1)
        << qint64(156000) << qint64(78000) << qint64(78000);
    // 1.587,40 -> 1.590 -> 795 (Pfändungsfreigrenzenbekanntmachung 2026, as in tables.cpp).
    QTest::newRow("2026: 795") << 12 << int(Month) << qint64(300000) << qint64(80000) << QDate()
                               << qint64(-1) << qint64(159000) << qint64(79500) << qint64(79500);
    // A bonus below the bound is exempt in full.
    QTest::newRow("2025, bonus below the bound")
        << 11 << int(Month) << qint64(230000) << qint64(30000) << QDate() << qint64(-1)
        << qint64(156000) << qint64(78000) << qint64(30000);
    // Weekly pay keeps the monthly bound: the law bounds the one bonus by a monthly figure.
    QTest::newRow("2025, weekly pay keeps 780")
        << 11 << int(Week) << qint64(150000) << qint64(100000) << QDate() << qint64(-1)
        << qint64(156000) << qint64(78000) << qint64(78000);
    // Before 2022 (wording of 13.12.2001, BGBl. I S. 3638): half the monthly income, at most
    // 500 euros. A bonus paid in December 2021 of the period 1.7.2021-30.6.2022.
    QTest::newRow("2021-12, half of 1.300 = 650 -> 500")
        << 7 << int(Month) << qint64(200000) << qint64(70000) << QDate(2021, 12, 1) << qint64(-1)
        << qint64(-1) << qint64(50000) << qint64(50000);
    QTest::newRow("2020, half of 800 = 400")
        << 6 << int(Month) << qint64(140000) << qint64(60000) << QDate() << qint64(-1) << qint64(-1)
        << qint64(40000) << qint64(40000);
    QTest::newRow("2020, half of 800,01 rounds to the debtor")
        << 6 << int(Month) << qint64(140001) << qint64(60000) << QDate() << qint64(-1) << qint64(-1)
        << qint64(40001) << qint64(40001);
    // Weekly pay before 2022: the clerk gives the monthly income.
    QTest::newRow("2020, weekly pay, monthly income given")
        << 6 << int(Week) << qint64(90000) << qint64(60000) << QDate() << qint64(180000)
        << qint64(-1) << qint64(50000) << qint64(50000);
}

void TestNetIncome::christmasBonusBound()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(qint64, gross);
    QFETCH(qint64, bonus);
    QFETCH(QDate, paidOn);
    QFETCH(qint64, monthlyIncome);
    QFETCH(qint64, expectedRounded);
    QFETCH(qint64, expectedBound);
    QFETCH(qint64, expectedExempt);

    Payslip payslip;
    payslip.grossCents = gross;
    payslip.christmasBonusCents = bonus;
    payslip.christmasBonusPaidOn = dayOf(paidOn);
    if (monthlyIncome >= 0)
        payslip.monthlyIncomeCents = monthlyIncome;
    const NetIncome result = calcNetIncome(table, period, payslip);
    QCOMPARE(result.status, NetIncomeStatus::Ok);
    QCOMPARE(qint64(result.exemptCents), expectedExempt);

    std::optional<std::int64_t> rounded, bound, exempt;
    for (const NetIncomeStep &step : result.way) {
        if (step.line == NetIncomeLine::ChristmasBonusRounded)
            rounded = step.cents;
        if (step.line == NetIncomeLine::ChristmasBonusBound)
            bound = step.cents;
        if (step.line == NetIncomeLine::ChristmasBonus) {
            exempt = step.cents;
            // Each wording is cited as what it is.
            QCOMPARE(QByteArray(step.paragraph).endsWith("a. F."), expectedRounded < 0);
        }
    }
    QCOMPARE(rounded.has_value(), expectedRounded >= 0);
    if (rounded)
        QCOMPARE(qint64(*rounded), expectedRounded);
    QVERIFY(bound && exempt);
    QCOMPARE(qint64(*bound), expectedBound);
    QCOMPARE(qint64(*exempt), expectedExempt);
}

// Figures the law cannot work with get no amount but the reason, for the window and the command
// line to name.
void TestNetIncome::refusedPayslips_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<qint64>("gross");
    QTest::addColumn<qint64>("overtime");
    QTest::addColumn<qint64>("bonus");
    QTest::addColumn<qint64>("deductions");
    QTest::addColumn<qint64>("privateInsurance");
    QTest::addColumn<QDate>("paidOn");
    QTest::addColumn<NetIncomeStatus>("expected");

    QTest::newRow("table before the first")
        << -1 << int(Month) << qint64(100000) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
        << QDate() << NetIncomeStatus::NoTable;
    QTest::newRow("table after the last")
        << int(TableCount) << int(Month) << qint64(100000) << qint64(0) << qint64(0) << qint64(0)
        << qint64(0) << QDate() << NetIncomeStatus::NoTable;
    QTest::newRow("no such pay period")
        << 12 << 3 << qint64(100000) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << QDate()
        << NetIncomeStatus::NoTable;
    QTest::newRow("negative gross")
        << 12 << int(Month) << qint64(-1) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
        << QDate() << NetIncomeStatus::AmountOutOfRange;
    QTest::newRow("negative deductions")
        << 12 << int(Month) << qint64(100000) << qint64(0) << qint64(0) << qint64(-500) << qint64(0)
        << QDate() << NetIncomeStatus::AmountOutOfRange;
    QTest::newRow("gross above a billion")
        << 12 << int(Month) << qint64(MaxPayslipCents + 1) << qint64(0) << qint64(0) << qint64(0)
        << qint64(0) << QDate() << NetIncomeStatus::AmountOutOfRange;
    QTest::newRow("overtime above the gross")
        << 12 << int(Month) << qint64(100000) << qint64(100001) << qint64(0) << qint64(0)
        << qint64(0) << QDate() << NetIncomeStatus::ItemsExceedGross;
    QTest::newRow("deductions above what remains")
        << 12 << int(Month) << qint64(100000) << qint64(20000) << qint64(0) << qint64(60000)
        << qint64(30001) << QDate() << NetIncomeStatus::DeductionsExceedIncome;
    QTest::newRow("bonus in 7.21-6.22 without its day")
        << 7 << int(Month) << qint64(200000) << qint64(0) << qint64(50000) << qint64(0) << qint64(0)
        << QDate() << NetIncomeStatus::BonusDayNeeded;
    QTest::newRow("bonus day outside the table")
        << 8 << int(Month) << qint64(200000) << qint64(0) << qint64(50000) << qint64(0) << qint64(0)
        << QDate(2021, 12, 1) << NetIncomeStatus::BonusDayOutsideTable;
    QTest::newRow("weekly pay before 2022 without monthly income")
        << 6 << int(Week) << qint64(90000) << qint64(0) << qint64(50000) << qint64(0) << qint64(0)
        << QDate() << NetIncomeStatus::MonthlyIncomeNeeded;
    // Without a bonus the day does not matter.
    QTest::newRow("no bonus in 7.21-6.22 needs no day")
        << 7 << int(Month) << qint64(200000) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
        << QDate() << NetIncomeStatus::Ok;
}

void TestNetIncome::refusedPayslips()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(qint64, gross);
    QFETCH(qint64, overtime);
    QFETCH(qint64, bonus);
    QFETCH(qint64, deductions);
    QFETCH(qint64, privateInsurance);
    QFETCH(QDate, paidOn);
    QFETCH(NetIncomeStatus, expected);

    Payslip payslip;
    payslip.grossCents = gross;
    payslip.overtimeCents = overtime;
    payslip.christmasBonusCents = bonus;
    payslip.deductionsCents = deductions;
    payslip.privateInsuranceCents = privateInsurance;
    payslip.christmasBonusPaidOn = dayOf(paidOn);
    const NetIncome result = calcNetIncome(table, period, payslip);
    QCOMPARE(result.status, expected);
    if (expected != NetIncomeStatus::Ok) {
        QCOMPARE(qint64(result.netCents), qint64(0));
        QVERIFY(result.way.empty());
    }
}

// § 850e Nr. 3 S. 2 ZPO: of money and benefits in kind added together, the money is attachable
// only as far as the benefits in kind cover what § 850c leaves the debtor of the whole; never
// more than the money paid.
void TestNetIncome::benefitsInKindAttachOnlyTheMoney_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("persons");
    QTest::addColumn<qint64>("gross");
    QTest::addColumn<qint64>("deductions");
    QTest::addColumn<qint64>("benefitsInKind");
    QTest::addColumn<qint64>("expectedTable");      // the table's amount for the whole
    QTest::addColumn<qint64>("expectedAttachable"); // what the money gives
    QTest::addColumn<bool>("expectedCapped");

    // The reported case: 850 in money, 3.000 in kind. The table attaches 1.583,82 of 3.850
    // (7/10 of 3.850 - 1.587,40); the 2.266,18 it leaves are covered by the 3.000 in kind, so
    // the whole money, 850, is attachable and no more.
    QTest::newRow("benefits in kind cover all that stays exempt")
        << 12 << 0 << qint64(100000) << qint64(15000) << qint64(300000) << qint64(158382)
        << qint64(85000) << true;
    // 2.000 in money, 500 in kind: the table attaches 7/10 of 2.500 - 1.587,40 = 638,82 and
    // leaves 1.861,18, of which the 500 in kind cover part: the table's amount stands.
    QTest::newRow("benefits in kind cover part of it")
        << 12 << 0 << qint64(230000) << qint64(30000) << qint64(50000) << qint64(63882)
        << qint64(63882) << false;
    // The same with one person: 5/10 of 3.850 - 2.184,82 = 832,59; of the 3.017,41 exempt the
    // 3.000 in kind leave 17,41 to the money, so the table's amount stands.
    QTest::newRow("with a person") << 12 << 1 << qint64(100000) << qint64(15000) << qint64(300000)
                                   << qint64(83259) << qint64(83259) << false;
    // Below the threshold nothing is attachable, with or without money.
    QTest::newRow("below the threshold") << 12 << 0 << qint64(50000) << qint64(0) << qint64(100000)
                                         << qint64(0) << qint64(0) << false;
    // All in kind: the table attaches 7/10 of 4.000 - 1.587,40 = 1.688,82, but there is no
    // money to attach it from.
    QTest::newRow("no money at all") << 12 << 0 << qint64(0) << qint64(0) << qint64(400000)
                                     << qint64(168882) << qint64(0) << true;
    // Without benefits in kind the money is the whole income: the table's amount.
    QTest::newRow("no benefits in kind") << 12 << 0 << qint64(385000) << qint64(0) << qint64(0)
                                         << qint64(158382) << qint64(158382) << false;
}

void TestNetIncome::benefitsInKindAttachOnlyTheMoney()
{
    QFETCH(int, table);
    QFETCH(int, persons);
    QFETCH(qint64, gross);
    QFETCH(qint64, deductions);
    QFETCH(qint64, benefitsInKind);
    QFETCH(qint64, expectedTable);
    QFETCH(qint64, expectedAttachable);
    QFETCH(bool, expectedCapped);

    Payslip payslip;
    payslip.grossCents = gross;
    payslip.deductionsCents = deductions;
    payslip.benefitsInKindCents = benefitsInKind;
    const auto tablePeriod = static_cast<std::int16_t>(table);
    const auto personsOwed = static_cast<std::int16_t>(persons);
    const NetIncome net = calcNetIncome(tablePeriod, Month, payslip);
    QCOMPARE(net.status, NetIncomeStatus::Ok);
    QCOMPARE(qint64(net.cashCents), gross - deductions);
    QCOMPARE(qint64(net.netCents), gross - deductions + benefitsInKind);
    QCOMPARE(net.way.back().cents, net.netCents);

    const PayslipAttachable attachable =
        calcPayslipAttachable(tablePeriod, personsOwed, Month, net);
    QCOMPARE(qint64(attachable.tableCents),
             qRound64(CalcAttachable(tablePeriod, personsOwed, Month,
                                     static_cast<double>(net.netCents) / 100) *
                      100));
    QCOMPARE(qint64(attachable.tableCents), expectedTable);
    QCOMPARE(qint64(attachable.attachableCents), expectedAttachable);
    QCOMPARE(attachable.cappedAtCash, expectedCapped);
    QVERIFY(attachable.attachableCents <= net.cashCents);
    // The way of § 850e Nr. 3 S. 2: the money less the exempt part the benefits do not cover.
    QCOMPARE(attachable.tableExemptCents, net.netCents - attachable.tableCents);
    QCOMPARE(qint64(attachable.coveredCents),
             std::min(qint64(attachable.tableExemptCents), benefitsInKind));
    QCOMPARE(attachable.attachableCents,
             net.cashCents - (attachable.tableExemptCents - attachable.coveredCents));
}

// The payslip's deductions are those on the whole gross; the net method deducts only those on
// the gross without the exempt parts, which a trial run of the payroll gives. The payslip's
// figure stands in only where no trial run's is given, and is then marked as too low, unless
// nothing was exempt.
void TestNetIncome::deductionsOfTheWholeGross_data()
{
    QTest::addColumn<qint64>("overtime");
    QTest::addColumn<qint64>("christmasBonus");
    QTest::addColumn<qint64>("trialRun");
    QTest::addColumn<qint64>("payslip");
    QTest::addColumn<qint64>("expectedNet");
    QTest::addColumn<bool>("expectedTooLow");
    QTest::addColumn<int>("expectedLine"); // NetIncomeLine of the deductions

    // The reported case: 3.850 gross with 300 overtime and a bonus of 1.200 (150 + 795 exempt in
    // 2026), the payslip's 1.310 on the whole gross.
    QTest::newRow("the payslip's figure alone")
        << qint64(30000) << qint64(120000) << qint64(0) << qint64(131000)
        << qint64(385000 - 15000 - 79500 - 131000) << true
        << int(NetIncomeLine::WholeGrossDeductions);
    QTest::newRow("the trial run's figure wins")
        << qint64(30000) << qint64(120000) << qint64(95000) << qint64(131000)
        << qint64(385000 - 15000 - 79500 - 95000) << false << int(NetIncomeLine::Deductions);
    QTest::newRow("nothing exempt: the payslip's figure is right")
        << qint64(0) << qint64(0) << qint64(0) << qint64(131000) << qint64(385000 - 131000) << false
        << int(NetIncomeLine::Deductions);
}

void TestNetIncome::deductionsOfTheWholeGross()
{
    QFETCH(qint64, overtime);
    QFETCH(qint64, christmasBonus);
    QFETCH(qint64, trialRun);
    QFETCH(qint64, payslip);
    QFETCH(qint64, expectedNet);
    QFETCH(bool, expectedTooLow);
    QFETCH(int, expectedLine);

    Payslip figures;
    figures.grossCents = 385000;
    figures.overtimeCents = overtime;
    figures.christmasBonusCents = christmasBonus;
    figures.deductionsCents = trialRun;
    figures.wholeGrossDeductionsCents = payslip;
    const NetIncome net = calcNetIncome(12, Month, figures);
    QCOMPARE(net.status, NetIncomeStatus::Ok);
    QCOMPARE(qint64(net.netCents), expectedNet);
    QCOMPARE(net.wholeGrossDeductionsUsed, expectedTooLow);
    const auto deductions =
        std::find_if(net.way.begin(), net.way.end(), [](const NetIncomeStep &step) {
            return netIncomeLineSign(step.line) < 0 &&
                   int(step.line) > int(NetIncomeLine::AttachableGross);
        });
    QVERIFY(deductions != net.way.end());
    QCOMPARE(int(deductions->line), expectedLine);
    QCOMPARE(qint64(deductions->cents), trialRun ? trialRun : payslip);
    // Deductions above what remains are refused whichever figure it is.
    figures.deductionsCents = 0;
    figures.wholeGrossDeductionsCents = 385000;
    QCOMPARE(calcNetIncome(12, Month, figures).status, overtime + christmasBonus > 0
                                                           ? NetIncomeStatus::DeductionsExceedIncome
                                                           : NetIncomeStatus::Ok);
}

// § 850e Nr. 1 S. 2 a ZPO: contributions to voluntary continued insurance are deducted like the
// statutory ones, on a line of their own.
void TestNetIncome::continuedInsurance()
{
    Payslip payslip;
    payslip.grossCents = 200000;
    payslip.deductionsCents = 30000;
    payslip.continuedInsuranceCents = 12000;
    payslip.privateInsuranceCents = 8000;
    const NetIncome net = calcNetIncome(12, Month, payslip);
    QCOMPARE(net.status, NetIncomeStatus::Ok);
    QCOMPARE(qint64(net.netCents), qint64(200000 - 30000 - 12000 - 8000));
    const auto line = std::find_if(net.way.begin(), net.way.end(), [](const NetIncomeStep &step) {
        return step.line == NetIncomeLine::ContinuedInsurance;
    });
    QVERIFY(line != net.way.end());
    QCOMPARE(qint64(line->cents), qint64(12000));
    QCOMPARE(QByteArray(line->paragraph), QByteArray("§ 850e Nr. 1 S. 2 a ZPO"));
    payslip.continuedInsuranceCents = 170001 - 8000;
    QCOMPARE(calcNetIncome(12, Month, payslip).status, NetIncomeStatus::DeductionsExceedIncome);
}

// The monthly income bounds only a bonus under § 850a Nr. 4 ZPO before 1.1.2022.
void TestNetIncome::formerChristmasBound_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QDate>("paidOn");
    QTest::addColumn<bool>("expected");
    QTest::newRow("2019-21") << 6 << QDate() << true;
    QTest::newRow("2021-22, day not said") << 7 << QDate() << true;
    QTest::newRow("2021-22, paid 31.12.2021") << 7 << QDate(2021, 12, 31) << true;
    QTest::newRow("2021-22, paid 1.1.2022") << 7 << QDate(2022, 1, 1) << false;
    QTest::newRow("2022-23") << 8 << QDate() << false;
    QTest::newRow("no such table") << int(TableCount) << QDate() << false;
}

void TestNetIncome::formerChristmasBound()
{
    QFETCH(int, table);
    QFETCH(QDate, paidOn);
    QFETCH(bool, expected);
    QCOMPARE(formerChristmasBoundMayApply(std::int16_t(table), dayOf(paidOn)), expected);
}

QTEST_APPLESS_MAIN(TestNetIncome)
#include "tst_netincome.moc"
