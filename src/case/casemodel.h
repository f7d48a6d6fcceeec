// A payroll clerk's case: one debtor, the claims served on the employer, and the months of pay.
// Plain data, as the case file states it; the split of a month is in casesplit.h.
#pragma once

#include "calc/money.h"
#include "calc/tables.h"

#include <optional>
#include <string>
#include <vector>

namespace trevalo {

// A pay period of the case: its first day and its length, a month, a week or a day (§ 850c
// Abs. 1 to 3 ZPO). It names a period wherever one is meant: a section of the case file, the
// period a back pay is for, where an amount kept back came from, a row of the report.
struct PeriodKey {
    CalendarDate first{};
    PayPeriod length = PayPeriod::Month;
    friend constexpr auto operator<=>(const PeriodKey &, const PeriodKey &) = default;
};

constexpr PeriodKey monthPeriod(int year, int month)
{
    return {{year, month, 1}, PayPeriod::Month};
}

// A moment of service: the day and, where the certificate states it, the minute.
struct Moment {
    CalendarDate day{};
    std::optional<int> minute; // minutes after midnight, 0..1439
    friend bool operator==(const Moment &, const Moment &) = default;
};

enum class ClaimKind {
    Ordinary,    // Pfändung by the table, § 850c ZPO
    Maintenance, // Unterhalt, § 850d ZPO
    Tort,        // vorsätzlich begangene unerlaubte Handlung, § 850f Abs. 2 ZPO
    Assignment,  // Abtretung, §§ 398, 400 BGB
};

// § 850c Abs. 6 ZPO: a person with income of their own left out of the exempt amount for this
// creditor, wholly or in one of the three forms of "teilweise".
struct PersonOrder {
    enum class Form {
        Wholly,          // "Nicht berücksichtigt": the table for fewer persons
        AllowancesShare, // the person's allowances (fixed amount and tenths) count with Percent
        DifferenceShare, // the attachable amount rises by Percent of the difference of the levels
        FixedExempt,     // the person counts with a fixed exempt amount instead of the table's
    };
    Form kind = Form::Wholly;
    int persons = 1; // how many of the debtor's persons the order names
    int percent = 0; // AllowancesShare, DifferenceShare
    Money amount;    // FixedExempt
    friend bool operator==(const PersonOrder &, const PersonOrder &) = default;
};

// § 850e Nr. 2 and 2a ZPO: this creditor's order adds another income (the month gives its
// amount); the unattachable basic amount is taken first from the income the order names.
struct AddedIncomeOrder {
    bool exemptFromThisPay = false; // else from the other income first
    friend bool operator==(const AddedIncomeOrder &, const AddedIncomeOrder &) = default;
};

struct Claim {
    int number = 0; // the N of [Forderung N], only to name it; rank comes from the dates
    ClaimKind kind = ClaimKind::Ordinary;
    std::string creditor;
    std::string fileReference;

    std::optional<Moment> served;            // Pfändungs- und Überweisungsbeschluss
    std::optional<Moment> preliminaryServed; // Vorpfändung, § 845 ZPO
    std::optional<CalendarDate> agreed;      // assignment: the contract, § 398 BGB
    std::optional<CalendarDate> knownSince;  // assignment: the employer learnt of it, § 407 BGB

    Money costs;
    Money interest;
    std::optional<CalendarDate> interestUntil;
    Money principal;
    bool consumerLoan = false;    // § 497 Abs. 3 BGB: costs, principal, interest
    std::optional<Money> secures; // a security assignment's secured amount

    // Maintenance (§ 850d) and tort (§ 850f Abs. 2): what the order leaves the debtor.
    int maintenanceRank = 1;  // § 1609 BGB, 1..7: several maintenance creditors (§ 850d Abs. 2)
    Money currentMaintenance; // each month
    Money privilegedArrears;  // § 850d Abs. 1 S. 1
    Money ordinaryArrears;    // older than a year, § 850d Abs. 1 S. 4: table band only
    Money exemptAmount;       // "pfandfrei"
    int excessExemptNumerator = 0; // "vom Mehrbetrag unpfändbar" numerator / denominator
    int excessExemptDenominator = 1;

    std::optional<Money> monthlyLimit;  // "beschränkt auf monatlich", or a fixed sum a month
    std::optional<PersonOrder> persons; // § 850c Abs. 6 ZPO
    std::optional<AddedIncomeOrder> addedIncome; // § 850e Nr. 2, 2a ZPO
    Money extraExempt; // § 850f Abs. 1 ZPO: left to the debtor in addition

    bool isPrivileged() const { return kind == ClaimKind::Maintenance || kind == ClaimKind::Tort; }
    friend bool operator==(const Claim &, const Claim &) = default;
};

struct BackPay {
    PeriodKey period; // the period it is paid for
    Money amount;
    friend bool operator==(const BackPay &, const BackPay &) = default;
};

// The figures of a month's payslip, where the case gives them instead of the net income: the
// net income and the exempt parts then follow by § 850e Nr. 1, 3 and § 850a ZPO (calcNetIncome).
struct PayslipFigures {
    Money gross;
    Money overtime;          // the whole pay for overtime hours
    Money holidayAndLoyalty; // customary
    Money allowances;        // customary
    Money christmasBonus;    // the whole bonus
    Money fullyExempt;       // § 850a Nr. 5-8
    Money deductions;
    Money privateInsurance;
    Money benefitsInKind;
    friend bool operator==(const PayslipFigures &, const PayslipFigures &) = default;
};

struct CaseMonth {
    PeriodKey period;
    Money netIncome; // § 850e Nr. 1 ZPO, without the parts § 850a exempts
    // The parts § 850a Nr. 1, 2, 4 ZPO exempt, not in NetIncome: half of each stays open to a
    // maintenance creditor (§ 850d Abs. 1 S. 2).
    Money christmasBonus;
    Money overtime;
    Money holidayPay;
    // From a payslip only: the other exempt parts paid out (§ 850a Nr. 3, 5-8), and the benefits
    // in kind that NetIncome counts but nobody is paid in money (§ 850e Nr. 3).
    Money otherExempt;
    Money inKind;
    std::optional<PayslipFigures> payslip;
    CalendarDate due{};         // the day the pay falls due
    CalendarDate paid{};        // the day it is paid out
    std::optional<int> persons; // persons owed maintenance, if they differ from the case's
    Money otherIncome;          // for an order under § 850e Nr. 2, 2a
    std::vector<BackPay> backPays;
    friend bool operator==(const CaseMonth &, const CaseMonth &) = default;
};

struct Case {
    std::string debtor;
    std::string staffNumber;
    int persons = 0;                     // § 850c Abs. 2 ZPO, 0..5 (5 for five and more)
    PayPeriod period = PayPeriod::Month; // every period of Months has this length
    std::vector<Claim> claims;
    std::vector<CaseMonth> months; // in calendar order, each period once, none overlapping
    friend bool operator==(const Case &, const Case &) = default;
};

} // namespace trevalo
