// Back pay split as its own month would have split it, less what that month's creditors got.
#include "casebackpay.h"

#include "casebands.h"
#include "casebooking.h"
#include "casepasses.h"

namespace trevalo::monthsplit {

namespace {

MonthRecord *recordOf(CaseState &state, const PeriodKey &period)
{
    for (MonthRecord &record : state.months)
        if (record.period == period)
            return &record;
    return nullptr;
}

// The claims that take part in back pay: those acting now that still owe, at their rank now.
std::vector<Participant> heirsOf(const Case &theCase, const std::vector<Participant> &participants,
                                 const MonthRecord &earlier, const CaseState &state,
                                 std::vector<CaseRule> &rules)
{
    std::vector<Participant> heirs;
    for (const Participant &p : participants) {
        if (p.status != ClaimStatus::Acting || state.balances[p.claim].total().isZero())
            continue;
        if (!earlier.acting[p.claim])
            addRule(rules, CaseRule::BackPayBeforeService);
        Participant heir;
        heir.claim = p.claim;
        heir.rank = p.rank;
        heir.group = p.group;
        setOpen(theCase.claims[p.claim], state.balances[p.claim], Money(), Money(), heir);
        heirs.push_back(heir);
    }
    return heirs;
}

void splitBackPay(const Case &theCase, const BackPay &backPay, MonthRecord &earlier,
                  const std::vector<Participant> &participants, CaseState &state, MonthSplit &split)
{
    const Money income = earlier.netIncome + backPay.amount;
    const Pools pools{income,
                      earlier.openToMaintenance,
                      earlier.otherIncome,
                      earlier.table,
                      earlier.period.length,
                      earlier.persons,
                      tableAmount(earlier.table, earlier.period.length, earlier.persons, income)};
    std::vector<Participant> heirs = heirsOf(theCase, participants, earlier, state, split.rules);
    setCeilings(theCase, heirs, pools, split.rules);
    Layers given;
    given.occupy(Money(), earlier.givenFromTable);
    given.occupy(pools.tableBand, pools.tableBand + earlier.givenFromPrivileged);
    Money left = backPay.amount;
    runPasses(theCase, heirs, given, pools, left);
    for (const Participant &heir : heirs) {
        const Money taken = heir.taken();
        if (taken.isZero())
            continue;
        earlier.givenFromTable += heir.fromTable;
        earlier.givenFromPrivileged += heir.fromPrivileged;
        split.later.push_back(
            {LaterPayment::Source::BackPay, backPay.period, static_cast<int>(heir.claim), taken,
             !heir.fromPrivileged.isZero(),
             book(theCase.claims[heir.claim], state.balances[heir.claim], Money(), taken)});
    }
    if (!left.isZero())
        split.later.push_back(toDebtor(LaterPayment::Source::BackPay, backPay.period, left));
}

} // namespace

void payBackPay(const Case &theCase, const CaseMonth &month,
                const std::vector<Participant> &participants, CaseState &state, MonthSplit &split)
{
    for (const BackPay &backPay : month.backPays) {
        split.backPay += backPay.amount;
        if (MonthRecord *earlier = recordOf(state, backPay.period))
            splitBackPay(theCase, backPay, *earlier, participants, state, split);
        else
            split.later.push_back(
                toDebtor(LaterPayment::Source::BackPay, backPay.period, backPay.amount));
    }
}

} // namespace trevalo::monthsplit
