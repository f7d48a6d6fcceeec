// One month of a case, split: each claim's share with the band it came from and what it paid
// off, what the employer keeps back, and what the debtor keeps. A pure function of the case, the
// balances before the month and the month; splitCase folds it over the months.
#pragma once

#include "casemodel.h"
#include "caserules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trevalo {

// What a payment paid off of a claim.
struct Booking {
    Money costs;
    Money interest;
    Money principal;          // for maintenance: the privileged arrears
    Money currentMaintenance; // maintenance due for the month
    Money ordinaryArrears;    // maintenance arrears of § 850d Abs. 1 S. 4
    Money total() const
    {
        return costs + interest + principal + currentMaintenance + ordinaryArrears;
    }
};

// What is still owed on a claim.
struct ClaimBalance {
    Money costs;
    Money interest;
    Money principal;       // for maintenance the privileged arrears
    Money ordinaryArrears; // maintenance only
    Money total() const { return costs + interest + principal + ordinaryArrears; }
};

// Amounts a Vorpfändung kept back, by the month of the pay they come from.
struct KeptAmount {
    PeriodKey period;
    CalendarDate paidOn{}; // the day that month's pay was paid out
    Money amount;
};

// The record of a month that back pay for it needs: its income and what its split gave.
struct MonthRecord {
    PeriodKey period;
    Money netIncome;
    Money openToMaintenance; // E_d
    int table = 0;
    int persons = 0;
    Money givenFromTable;
    Money givenFromPrivileged;
    Money otherIncome;
    std::vector<bool> acting; // by claim index: whether its order reached that month's pay
};

struct CaseState {
    std::vector<ClaimBalance> balances; // by claim index
    std::vector<std::vector<KeptAmount>> kept;
    std::vector<MonthRecord> months;
};

CaseState initialState(const Case &theCase);

enum class ClaimStatus : std::uint8_t {
    Acting,   // its order reaches this month's pay
    KeptBack, // a Vorpfändung whose garnishment is still to come: the share is kept back
    PaidOff,  // paid off in this month
};

struct ClaimShare {
    int claim = 0; // index in Case::Claims
    ClaimStatus status = ClaimStatus::Acting;
    Moment rank;       // the moment that gives its rank
    int rankPlace = 0; // 1 for the first; claims of the same rank share a place
    int persons = 0;   // after a § 850c Abs. 6 order for this creditor
    // What its order makes attachable for it: the table band (with this creditor's base) and,
    // for a privileged claim, its whole reach with what the order leaves the debtor.
    Money ceiling;
    Money reach;
    Money leftByOrder; // F, capped by § 850d Abs. 1 S. 3; privileged claims only
    Money fromTable;
    Money fromPrivileged;
    Money keptBack;
    Booking booked;
    Money balance; // after the month, with amounts kept back not yet counted
    Money share() const { return fromTable + fromPrivileged; }
};

// Amounts paid on from an earlier month: kept back under a Vorpfändung, or back pay.
struct LaterPayment {
    enum class Source : std::uint8_t { KeptBack, BackPay };
    Source from = Source::KeptBack;
    PeriodKey period; // the period the money belongs to
    int claim = -1;   // -1 for the debtor
    Money amount;
    bool fromPrivileged = false;
    Booking booked;
};

struct MonthSplit {
    PeriodKey period;
    int table = 0;
    int persons = 0;
    Money netIncome;
    Money openToMaintenance;        // E_d: the halves of § 850a Nr. 1, 2, 4 open to maintenance
    Money tableBand;                // T(N, p) of the case's persons
    Money paidOut;                  // the month's pay with its exempt parts
    std::vector<ClaimShare> shares; // claims acting or kept back, in rank
    Money debtorKeeps;              // of the month's own pay
    std::vector<LaterPayment> later;
    Money backPay; // back pay paid with this month
    std::vector<CaseRule> rules;
    Money debtorReceives() const;
};

// Splits month index of the case, given the state before it; updates the state to after it.
MonthSplit splitMonth(const Case &theCase, std::size_t month, CaseState &state);

// All months in order.
std::vector<MonthSplit> splitCase(const Case &theCase);

// The split of month index alone: the months before it are worked out to reach its balances.
MonthSplit splitMonthOf(const Case &theCase, std::size_t month);

} // namespace trevalo
