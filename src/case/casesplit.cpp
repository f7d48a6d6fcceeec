// One month of a case, split: the month's table and bands, the claims that reach its pay in
// their rank, the passes over them, and each claim's share booked. The parts live beside it:
// caserank (rank), casebands (what each order makes attachable), casepasses (the passes in the
// bands), casebooking (§ 367 BGB), casepreliminary (§ 845 ZPO), casebackpay (back pay).
#include "casesplit.h"

#include "casebackpay.h"
#include "casebands.h"
#include "casebooking.h"
#include "casepasses.h"
#include "casepreliminary.h"

namespace trevalo {

using namespace monthsplit;

namespace {

bool hasInterest(const Claim &claim, const ClaimBalance &balance)
{
    return !balance.interest.isZero() || claim.interestUntil.has_value();
}

// Whether the order states amounts for a pay period: what the debtor keeps, a limit, a current
// maintenance.
bool statesAmounts(const Claim &claim)
{
    return claim.monthlyLimit || !claim.currentMaintenance.isZero() ||
           !claim.exemptAmount.isZero() || !claim.extraExempt.isZero() ||
           (claim.persons && claim.persons->kind == PersonOrder::Form::FixedExempt);
}

// The month's table, persons, income and bands, before any claim.
MonthSplit monthBasis(const Case &theCase, const CaseMonth &month)
{
    MonthSplit split;
    split.period = month.period;
    // § 20 Abs. 1 S. 1 with Abs. 3 EGZPO (BGBl. I 1992 S. 745): the amounts of 1 July apply to
    // the pay that falls due after the change, so the table is the one in force on the due day.
    split.table = tableInForceOn(month.due);
    if (tableInForceOn(month.paid) != split.table)
        addRule(split.rules, CaseRule::DueAndPaidInOtherTables);
    if (!tableCoversDay(split.table, month.due))
        addRule(split.rules, CaseRule::NewestTableBeyondItsEnd);
    split.persons = month.persons.value_or(theCase.persons);
    split.netIncome = month.netIncome;
    // § 850d Abs. 1 S. 2 ZPO: of the parts § 850a Nr. 1, 2, 4 exempts at least half stays.
    split.openToMaintenance =
        month.christmasBonus.halfDown() + month.overtime.halfDown() + month.holidayPay.halfDown();
    split.tableBand = tableAmount(split.table, month.period.length, split.persons, month.netIncome);
    split.paidOut = month.netIncome - month.inKind + month.christmasBonus + month.overtime +
                    month.holidayPay + month.otherExempt;
    return split;
}

// The claims whose orders reach the pay paid out on the month's day, unless paid off; the
// standing of every claim by its index.
std::vector<Participant> participantsOn(const Case &theCase, const CaseMonth &month,
                                        const CaseState &state, std::vector<Standing> &standings,
                                        std::vector<CaseRule> &rules)
{
    std::vector<Participant> participants;
    standings.resize(theCase.claims.size());
    for (std::size_t k = 0; k < theCase.claims.size(); ++k) {
        const Claim &claim = theCase.claims[k];
        standings[k] = standingOn(claim, month.paid, rules);
        if (!standings[k].reaches || isPaidOff(claim, state.balances[k]))
            continue;
        Participant participant;
        participant.claim = k;
        participant.status = standings[k].status;
        participant.rank = standings[k].rank;
        participants.push_back(participant);
        if (month.period.length != PayPeriod::Month && statesAmounts(claim))
            addRule(rules, CaseRule::OrderAmountsPerPayPeriod);
    }
    return participants;
}

// What each participant may still take, and the stated rules that the claims of the month make
// it rely on.
void setOpenAmounts(const Case &theCase, const CaseState &state,
                    std::vector<Participant> &participants, std::vector<CaseRule> &rules)
{
    bool maintenanceActs = false, tableClaimActs = false, widerBase = false;
    int maintenanceClaims = 0;
    for (Participant &participant : participants) {
        const Claim &claim = theCase.claims[participant.claim];
        const Money due = participant.status == ClaimStatus::Acting ? currentDueOf(claim) : Money();
        setOpen(claim, state.balances[participant.claim], due,
                keptSum(state.kept[participant.claim]), participant);
        maintenanceActs = maintenanceActs || claim.kind == ClaimKind::Maintenance;
        maintenanceClaims += claim.kind == ClaimKind::Maintenance ? 1 : 0;
        tableClaimActs = tableClaimActs || !claim.isPrivileged();
        widerBase = widerBase || claim.persons || claim.addedIncome;
        if (hasInterest(claim, state.balances[participant.claim]))
            addRule(rules, CaseRule::InterestNotRun);
    }
    if (maintenanceActs && tableClaimActs)
        addRule(rules, CaseRule::GarnishingDependantCounted);
    if (maintenanceClaims > 1)
        addRule(rules, CaseRule::SeveralMaintenanceCreditors);
    if (widerBase && participants.size() > 1)
        addRule(rules, CaseRule::WiderBaseCommonBandFirst);
}

// A participant's share as the month shows it, before what it took is booked.
ClaimShare shareOf(const Participant &participant, int place)
{
    ClaimShare share;
    share.claim = static_cast<int>(participant.claim);
    share.status = participant.status;
    share.rank = participant.rank;
    share.rankPlace = place;
    share.persons = participant.persons;
    share.ceiling = participant.ceiling;
    share.reach = participant.reach;
    share.leftByOrder = participant.leftByOrder;
    return share;
}

// Books what an acting claim took, and notes it in the month's record.
void bookShare(const Claim &claim, const Participant &participant, ClaimShare &share,
               ClaimBalance &balance, MonthRecord &record, std::vector<CaseRule> &rules)
{
    record.acting[participant.claim] = true;
    share.fromTable = participant.fromTable;
    share.fromPrivileged = participant.fromPrivileged;
    record.givenFromTable += share.fromTable;
    record.givenFromPrivileged += share.fromPrivileged;
    share.booked = book(claim, balance, currentDueOf(claim), share.share());
    if (!share.booked.currentMaintenance.isZero() &&
        share.share() > share.booked.currentMaintenance)
        addRule(rules, CaseRule::CurrentBeforeArrears);
    // Claims owing nothing at the month's start do not take part: a zero balance now was paid
    // off this month, by its share or by amounts kept back for it.
    if (isPaidOff(claim, balance)) {
        share.status = ClaimStatus::PaidOff;
        if (claim.secures)
            addRule(rules, CaseRule::SecurityEndsWithinMonth);
    }
}

// The shares of the participants in rank, booked or kept back; the month's record for back pay.
MonthRecord recordShares(const Case &theCase, const CaseMonth &month,
                         const std::vector<Participant> &participants, CaseState &state,
                         MonthSplit &split)
{
    MonthRecord record{
        month.period, month.netIncome,   split.openToMaintenance,
        split.table,  split.persons,     Money(),
        Money(),      month.otherIncome, std::vector<bool>(theCase.claims.size(), false)};
    int place = 0;
    int lastGroup = -1;
    for (const Participant &participant : participants) {
        const std::size_t k = participant.claim;
        if (participant.group != lastGroup) {
            ++place;
            lastGroup = participant.group;
        }
        ClaimShare share = shareOf(participant, place);
        if (participant.status == ClaimStatus::KeptBack) {
            share.keptBack = participant.taken();
            if (!share.keptBack.isZero())
                state.kept[k].push_back({month.period, month.paid, share.keptBack});
        } else {
            bookShare(theCase.claims[k], participant, share, state.balances[k], record,
                      split.rules);
        }
        split.shares.push_back(share);
    }
    return record;
}

} // namespace

Money MonthSplit::debtorReceives() const
{
    Money sum = debtorKeeps;
    for (const LaterPayment &payment : later)
        if (payment.claim < 0)
            sum += payment.amount;
    return sum;
}

MonthSplit splitMonth(const Case &theCase, std::size_t monthIndex, CaseState &state)
{
    const CaseMonth &month = theCase.months[monthIndex];
    MonthSplit split = monthBasis(theCase, month);
    std::vector<Standing> standings;
    std::vector<Participant> participants =
        participantsOn(theCase, month, state, standings, split.rules);
    payKeptBack(theCase, standings, participants, state, split);

    rankParticipants(participants, split.rules);
    const Pools pools{month.netIncome,     split.openToMaintenance, month.otherIncome, split.table,
                      month.period.length, split.persons,           split.tableBand};
    setCeilings(theCase, participants, pools, split.rules);
    setOpenAmounts(theCase, state, participants, split.rules);
    Layers layers;
    Money moneyLeft = split.paidOut;
    runPasses(theCase, participants, layers, pools, moneyLeft);

    MonthRecord record = recordShares(theCase, month, participants, state, split);
    split.debtorKeeps = moneyLeft;
    payBackPay(theCase, month, participants, state, split);
    // The balances after the month, with what back pay and kept-back amounts paid off.
    for (ClaimShare &share : split.shares)
        share.balance = state.balances[static_cast<std::size_t>(share.claim)].total();
    state.months.push_back(std::move(record));
    return split;
}

std::vector<MonthSplit> splitCase(const Case &theCase)
{
    CaseState state = initialState(theCase);
    std::vector<MonthSplit> splits;
    splits.reserve(theCase.months.size());
    for (std::size_t month = 0; month < theCase.months.size(); ++month)
        splits.push_back(splitMonth(theCase, month, state));
    return splits;
}

MonthSplit splitMonthOf(const Case &theCase, std::size_t month)
{
    CaseState state = initialState(theCase);
    for (std::size_t earlier = 0; earlier < month; ++earlier)
        splitMonth(theCase, earlier, state);
    return splitMonth(theCase, month, state);
}

} // namespace trevalo
