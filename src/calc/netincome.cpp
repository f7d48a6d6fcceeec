#include "netincome.h"

#include "calc.h"
#include "monthlyamounts.h"

#include <algorithm>
#include <cmath>

namespace trevalo {

namespace {

// § 850a Nr. 4 ZPO in the wording of Art. 1 of the law of 7.5.2021 (BGBl. I S. 850) applies
// from this day on; before it the wording of 13.12.2001 (BGBl. I S. 3638).
constexpr CalendarDate ChristmasBoundReformDay{2022, 1, 1};

// The bound of Nr. 4 before 2022: "bis zum Betrag der Hälfte des monatlichen Arbeitseinkommens,
// höchstens aber bis zum Betrag von 500 Euro".
constexpr std::int64_t FormerChristmasCapCents = 50000;

struct ChristmasBound {
    NetIncomeStatus status = NetIncomeStatus::Ok;
    std::vector<NetIncomeStep> lines; // how the bound comes about, ending with the bound
    std::int64_t boundCents = 0;
};

ChristmasBound christmasBound(std::int16_t table, std::int16_t period, const Payslip &payslip)
{
    ChristmasBound result;
    bool reformed = false;
    if (payslip.christmasBonusPaidOn) {
        if (!tableCoversDay(table, *payslip.christmasBonusPaidOn)) {
            result.status = NetIncomeStatus::BonusDayOutsideTable;
            return result;
        }
        reformed = *payslip.christmasBonusPaidOn >= ChristmasBoundReformDay;
    } else if (tableCoversDay(table, ChristmasBoundReformDay) &&
               findTablePeriod(table)->days.first < ChristmasBoundReformDay) {
        // 1.7.2021-30.6.2022 holds both wordings: only the day can tell.
        result.status = NetIncomeStatus::BonusDayNeeded;
        return result;
    } else {
        reformed = findTablePeriod(table)->days.first >= ChristmasBoundReformDay;
    }

    if (reformed) {
        // § 850a Nr. 4 ZPO since 1.1.2022 (BGBl. I 2021 S. 850): up to half of the monthly
        // exempt amount of § 850c Abs. 1 with Abs. 4, first rounded up to the next full
        // 10 euros. It no longer looks at the debtor's income, and it is one figure for the one
        // bonus: the law names the monthly amount, so daily and weekly pay take it unchanged
        // rather than a day's or a week's share.
        const std::int64_t basic = monthlyAmountsOf(table)->basic;
        const std::int64_t rounded = roundUpToTenEurosCents(basic);
        result.boundCents = rounded / 2;
        result.lines = {
            {NetIncomeLine::ChristmasBonusBasic, basic, "§ 850c Abs. 1, 4 ZPO"},
            {NetIncomeLine::ChristmasBonusRounded, rounded, "§ 850a Nr. 4 ZPO"},
        };
    } else {
        // § 850a Nr. 4 ZPO before 2022: half the monthly income, at most 500 euros. For monthly
        // pay the month's gross without the bonus itself; for daily or weekly pay the clerk
        // gives the monthly income, as the law names no conversion.
        std::int64_t monthly = 0;
        if (payslip.monthlyIncomeCents) {
            monthly = *payslip.monthlyIncomeCents;
        } else if (period == Month) {
            monthly = payslip.grossCents - payslip.christmasBonusCents;
        } else {
            result.status = NetIncomeStatus::MonthlyIncomeNeeded;
            return result;
        }
        // Half a cent goes to the debtor, as the bound protects him.
        result.boundCents = std::min((monthly + 1) / 2, FormerChristmasCapCents);
        result.lines = {
            {NetIncomeLine::ChristmasBonusMonthlyIncome, monthly, "§ 850a Nr. 4 ZPO a. F."},
        };
    }
    result.lines.push_back({NetIncomeLine::ChristmasBonusBound, result.boundCents,
                            reformed ? "§ 850a Nr. 4 ZPO" : "§ 850a Nr. 4 ZPO a. F."});
    return result;
}

} // namespace

bool formerChristmasBoundMayApply(std::int16_t table, std::optional<CalendarDate> paidOn)
{
    return table >= 0 && table < TableCount &&
           TablePeriodDays[static_cast<std::size_t>(table)].first < ChristmasBoundReformDay &&
           (!paidOn || *paidOn < ChristmasBoundReformDay);
}

int netIncomeLineSign(NetIncomeLine line)
{
    switch (line) {
    case NetIncomeLine::Gross:
    case NetIncomeLine::BenefitsInKind:
        return 1;
    case NetIncomeLine::Overtime:
    case NetIncomeLine::HolidayAndLoyalty:
    case NetIncomeLine::Allowances:
    case NetIncomeLine::ChristmasBonus:
    case NetIncomeLine::FullyExempt:
    case NetIncomeLine::Deductions:
    case NetIncomeLine::WholeGrossDeductions:
    case NetIncomeLine::ContinuedInsurance:
    case NetIncomeLine::PrivateInsurance:
        return -1;
    case NetIncomeLine::ChristmasBonusBasic:
    case NetIncomeLine::ChristmasBonusRounded:
    case NetIncomeLine::ChristmasBonusMonthlyIncome:
    case NetIncomeLine::ChristmasBonusBound:
    case NetIncomeLine::AttachableGross:
    case NetIncomeLine::NetIncome:
        return 0;
    }
    return 0;
}

namespace {

// The payslip's figures as typed: each within its bound, the items within the gross.
NetIncomeStatus checkPayslip(const Payslip &payslip)
{
    for (std::int64_t amount :
         {payslip.grossCents, payslip.overtimeCents, payslip.holidayAndLoyaltyCents,
          payslip.allowancesCents, payslip.christmasBonusCents, payslip.fullyExemptCents,
          payslip.deductionsCents, payslip.wholeGrossDeductionsCents,
          payslip.continuedInsuranceCents, payslip.privateInsuranceCents,
          payslip.benefitsInKindCents, payslip.monthlyIncomeCents.value_or(0)}) {
        if (amount < 0 || amount > MaxPayslipCents)
            return NetIncomeStatus::AmountOutOfRange;
    }
    // Each item is a part of the gross: together they cannot exceed it.
    if (payslip.overtimeCents + payslip.holidayAndLoyaltyCents + payslip.allowancesCents +
            payslip.christmasBonusCents + payslip.fullyExemptCents >
        payslip.grossCents)
        return NetIncomeStatus::ItemsExceedGross;
    return NetIncomeStatus::Ok;
}

struct ExemptParts {
    NetIncomeStatus status = NetIncomeStatus::Ok;
    std::int64_t cents = 0;
};

// The parts of the gross that § 850a ZPO exempts, each with its line on the way, and their sum.
ExemptParts exemptParts(std::int16_t table, std::int16_t period, const Payslip &payslip,
                        std::vector<NetIncomeStep> &way)
{
    // § 850a Nr. 1 ZPO: "zur Hälfte die für die Leistung von Mehrarbeitsstunden gezahlten Teile
    // des Arbeitseinkommens". An odd cent goes to the exempt half, in the debtor's favour.
    const std::int64_t overtime = (payslip.overtimeCents + 1) / 2;
    if (overtime > 0)
        way.push_back({NetIncomeLine::Overtime, overtime, "§ 850a Nr. 1 ZPO"});
    // § 850a Nr. 2 and Nr. 3 ZPO: as far as customary, which the clerk has judged.
    if (payslip.holidayAndLoyaltyCents > 0)
        way.push_back(
            {NetIncomeLine::HolidayAndLoyalty, payslip.holidayAndLoyaltyCents, "§ 850a Nr. 2 ZPO"});
    if (payslip.allowancesCents > 0)
        way.push_back({NetIncomeLine::Allowances, payslip.allowancesCents, "§ 850a Nr. 3 ZPO"});

    std::int64_t christmas = 0;
    if (payslip.christmasBonusCents > 0) {
        ChristmasBound bound = christmasBound(table, period, payslip);
        if (bound.status != NetIncomeStatus::Ok)
            return {bound.status};
        christmas = std::min(payslip.christmasBonusCents, bound.boundCents);
        way.insert(way.end(), bound.lines.begin(), bound.lines.end());
        way.push_back({NetIncomeLine::ChristmasBonus, christmas, bound.lines.back().paragraph});
    }
    if (payslip.fullyExemptCents > 0)
        way.push_back({NetIncomeLine::FullyExempt, payslip.fullyExemptCents, "§ 850a Nr. 5-8 ZPO"});

    return {NetIncomeStatus::Ok, overtime + payslip.holidayAndLoyaltyCents +
                                     payslip.allowancesCents + christmas +
                                     payslip.fullyExemptCents};
}

} // namespace

NetIncome calcNetIncome(std::int16_t table, std::int16_t period, const Payslip &payslip)
{
    NetIncome result;
    if (findTablePeriod(table) == nullptr || period < 0 || period >= PayPeriodCount)
        return result;
    result.status = checkPayslip(payslip);
    if (result.status != NetIncomeStatus::Ok)
        return result;

    std::vector<NetIncomeStep> way;
    way.push_back({NetIncomeLine::Gross, payslip.grossCents, "§ 850 Abs. 2 ZPO"});
    const ExemptParts parts = exemptParts(table, period, payslip, way);
    if (parts.status != NetIncomeStatus::Ok) {
        result.status = parts.status;
        return result;
    }
    const std::int64_t exempt = parts.cents;
    const std::int64_t attachableGross = payslip.grossCents - exempt;
    // § 850e Nr. 1 S. 1 ZPO with BAG 17.4.2013 - 10 AZR 59/12 (net method): the exempt parts
    // leave the gross at their gross amount, and only the taxes and contributions due on what
    // remains are deducted, never those on the exempt parts a second time.
    way.push_back({NetIncomeLine::AttachableGross, attachableGross,
                   "§ 850e Nr. 1 S. 1 ZPO, BAG 17.4.2013 - 10 AZR 59/12"});
    // The payslip's own figure on the whole gross only where the trial run's is not given: it
    // also holds the taxes and contributions on the exempt parts, which the net method does not
    // deduct, so the amount comes out too low, and the way and the windows say so.
    const bool wholeGross = payslip.deductionsCents == 0 && payslip.wholeGrossDeductionsCents > 0;
    // Without exempt parts the payslip's figure is the right one.
    const bool tooLow = wholeGross && exempt > 0;
    const std::int64_t deductions =
        wholeGross ? payslip.wholeGrossDeductionsCents : payslip.deductionsCents;
    const std::int64_t insurance = payslip.continuedInsuranceCents + payslip.privateInsuranceCents;
    if (deductions + insurance > attachableGross) {
        result.status = NetIncomeStatus::DeductionsExceedIncome;
        return result;
    }
    if (deductions > 0)
        way.push_back({tooLow ? NetIncomeLine::WholeGrossDeductions : NetIncomeLine::Deductions,
                       deductions, "§ 850e Nr. 1 S. 1 ZPO"});
    if (payslip.continuedInsuranceCents > 0)
        way.push_back({NetIncomeLine::ContinuedInsurance, payslip.continuedInsuranceCents,
                       "§ 850e Nr. 1 S. 2 a ZPO"});
    if (payslip.privateInsuranceCents > 0)
        way.push_back({NetIncomeLine::PrivateInsurance, payslip.privateInsuranceCents,
                       "§ 850e Nr. 1 S. 2 b ZPO"});
    // § 850e Nr. 3 S. 1 ZPO: money and benefits in kind are added together.
    if (payslip.benefitsInKindCents > 0)
        way.push_back(
            {NetIncomeLine::BenefitsInKind, payslip.benefitsInKindCents, "§ 850e Nr. 3 S. 1 ZPO"});

    result.cashCents = attachableGross - deductions - insurance;
    result.benefitsInKindCents = payslip.benefitsInKindCents;
    result.netCents = result.cashCents + payslip.benefitsInKindCents;
    result.wholeGrossDeductionsUsed = tooLow;
    way.push_back({NetIncomeLine::NetIncome, result.netCents, "§ 850e ZPO"});
    result.status = NetIncomeStatus::Ok;
    result.exemptCents = exempt;
    result.way = std::move(way);
    return result;
}

PayslipAttachable calcPayslipAttachable(std::int16_t table, std::int16_t persons,
                                        std::int16_t period, const NetIncome &net)
{
    PayslipAttachable result;
    if (net.status != NetIncomeStatus::Ok)
        return result;
    result.tableCents =
        wholeCents(CalcAttachable(table, persons, period, tableEuros(net.netCents)));
    result.tableExemptCents = net.netCents - result.tableCents;
    result.coveredCents = std::min(result.tableExemptCents, net.benefitsInKindCents);
    // What the benefits in kind do not cover stays with the debtor out of the money.
    result.attachableCents = net.cashCents - (result.tableExemptCents - result.coveredCents);
    result.cappedAtCash = result.tableCents > net.cashCents;
    return result;
}

} // namespace trevalo
