// The income that enters the garnishment table, from the figures of a payslip: § 850e Nr. 1 and
// Nr. 3 ZPO with the parts that § 850a ZPO exempts.
#pragma once

#include "tables.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trevalo {

// The largest amount a payslip figure may have: a billion euros, far above any pay, so that no
// sum of figures can leave the range of its type.
inline constexpr std::int64_t MaxPayslipCents = 100'000'000'000;

// The figures of one pay period, in whole cents, as the payslip and the clerk give them. Every
// § 850a item is part of GrossCents; benefits in kind are not.
struct Payslip {
    std::int64_t grossCents = 0;
    // § 850a Nr. 1: the whole pay for overtime hours; half of it is exempt.
    std::int64_t overtimeCents = 0;
    // § 850a Nr. 2 and Nr. 3 exempt these only "soweit sie den Rahmen des Üblichen nicht
    // übersteigen": the clerk enters the part that stays within that frame.
    std::int64_t holidayAndLoyaltyCents = 0; // holiday pay beyond the pay, anniversary, loyalty
    std::int64_t allowancesCents = 0;        // expenses, travel, separation, danger, dirt, hardship
    // § 850a Nr. 4: the whole Christmas bonus; it is exempt up to a bound.
    std::int64_t christmasBonusCents = 0;
    // § 850a Nr. 5-8, exempt in full.
    std::int64_t fullyExemptCents = 0;
    // Taxes and social contributions due on the gross without the exempt parts, as a trial run
    // of the payroll on that gross works them out (§ 850e Nr. 1 S. 1 with BAG 17.4.2013 - 10 AZR
    // 59/12); the payslip itself shows those on the whole gross (WholeGrossDeductionsCents).
    std::int64_t deductionsCents = 0;
    // § 850e Nr. 1 S. 2 b: what the debtor "an eine Ersatzkasse oder an ein Unternehmen der
    // privaten Krankenversicherung leistet", as far as the clerk holds it customary.
    std::int64_t privateInsuranceCents = 0;
    // § 850e Nr. 3: benefits in kind at their value.
    std::int64_t benefitsInKindCents = 0;
    // The day the Christmas bonus is paid: it decides which wording of § 850a Nr. 4 applies. Only
    // needed for the table period 1.7.2021-30.6.2022, in which the wording changed.
    std::optional<CalendarDate> christmasBonusPaidOn;
    // The monthly income that bounds the Christmas bonus under the wording before 2022, for
    // daily and weekly pay; a monthly pay period takes the gross without the bonus.
    std::optional<std::int64_t> monthlyIncomeCents;
    // The taxes and social contributions as the payslip shows them, on the whole gross with the
    // exempt parts. Used only where DeductionsCents is 0: then the net income comes out too low
    // by the taxes and contributions on the exempt parts (WholeGrossDeductionsUsed).
    std::int64_t wholeGrossDeductionsCents = 0;
    // § 850e Nr. 1 S. 2 a: what the debtor "nach den Vorschriften der Sozialversicherungsgesetze
    // zur Weiterversicherung entrichtet".
    std::int64_t continuedInsuranceCents = 0;
};

enum class NetIncomeStatus {
    Ok,
    NoTable,                // table period or pay period outside its range
    AmountOutOfRange,       // a figure below zero or above MaxPayslipCents
    ItemsExceedGross,       // the § 850a items add up to more than the gross
    DeductionsExceedIncome, // deductions larger than the gross left after the exempt parts
    BonusDayNeeded,         // a Christmas bonus in 1.7.2021-30.6.2022 without the day it is paid
    BonusDayOutsideTable,   // that day does not lie in the chosen table period
    MonthlyIncomeNeeded,    // wording before 2022, daily or weekly pay, no monthly income
};

// One line of the way to the net income. The kinds in the order in which they appear.
enum class NetIncomeLine {
    Gross,                       // + gross pay
    Overtime,                    // - exempt half of the overtime pay
    HolidayAndLoyalty,           // - customary holiday pay, anniversary and loyalty payments
    Allowances,                  // - customary allowances
    ChristmasBonusBasic,         // (since 2022) the monthly basic amount of the table period
    ChristmasBonusRounded,       // (since 2022) that amount rounded up to full 10 euros
    ChristmasBonusMonthlyIncome, // (before 2022) the monthly income
    ChristmasBonusBound,         // the bound of the exempt part
    ChristmasBonus,              // - exempt part of the Christmas bonus
    FullyExempt,                 // - Nr. 5-8
    AttachableGross,             // = gross without the exempt parts
    Deductions,                  // - taxes and social contributions on the attachable gross
    WholeGrossDeductions,        // - or, where only they are given, those on the whole gross
    ContinuedInsurance,          // - voluntary continued social insurance
    PrivateInsurance,            // - Ersatzkasse or private health insurance
    BenefitsInKind,              // + benefits in kind
    NetIncome,                   // = the income that enters the table
};

struct NetIncomeStep {
    NetIncomeLine line;
    std::int64_t cents;    // the amount of the line, never negative; Line says its sign
    const char *paragraph; // UTF-8, e.g. "§ 850a Nr. 1 ZPO"
};

struct NetIncome {
    NetIncomeStatus status = NetIncomeStatus::NoTable;
    std::int64_t netCents = 0;    // the income that enters the table (Ok only)
    std::int64_t exemptCents = 0; // all § 850a parts taken off the gross
    // The part of netCents paid in money: all of it but the benefits in kind.
    std::int64_t cashCents = 0;
    std::int64_t benefitsInKindCents = 0;
    // The payslip's deductions on the whole gross stand in for those on the attachable gross:
    // the net income, and so the attachable amount, is too low.
    bool wholeGrossDeductionsUsed = false;
    std::vector<NetIncomeStep> way; // empty unless Ok
};

// The attachable net income of one pay period (0 day, 1 week, 2 month) in table period 0..12.
NetIncome calcNetIncome(std::int16_t table, std::int16_t period, const Payslip &payslip);

// What is attachable of a net income worked out from a payslip, in whole cents.
struct PayslipAttachable {
    std::int64_t tableCents = 0; // the table's amount for the whole net income
    // § 850e Nr. 3 S. 2 ZPO: of money and benefits in kind, the money is attachable only
    // "insoweit ..., als der nach § 850c unpfändbare Teil des Gesamteinkommens durch den Wert der
    // dem Schuldner verbleibenden Naturalleistungen gedeckt ist": cash - max(0, (net - table) -
    // benefits), which is min(table, cash). Without benefits in kind it is the table's amount.
    std::int64_t attachableCents = 0;
    bool cappedAtCash = false;         // the cash, not the table, bounds the amount
    std::int64_t tableExemptCents = 0; // net - table: what § 850c leaves the debtor of the whole
    std::int64_t coveredCents = 0;     // the part of it the benefits in kind cover
};

// The attachable part of net (Status Ok) for persons 0..5 in its table and pay period.
PayslipAttachable calcPayslipAttachable(std::int16_t table, std::int16_t persons,
                                        std::int16_t period, const NetIncome &net);

// Whether the bound of § 850a Nr. 4 ZPO before 2022, which looks at the monthly income, can
// apply to a Christmas bonus in table period 0..12 paid on paidOn (nullopt: not said): not in a
// period that starts on 1.1.2022 or later, nor for a bonus paid from that day on.
bool formerChristmasBoundMayApply(std::int16_t table, std::optional<CalendarDate> paidOn);

// Whether a line adds to (+1), takes from (-1) or only explains (0) the running total.
int netIncomeLineSign(NetIncomeLine line);

} // namespace trevalo
