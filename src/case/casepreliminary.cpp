// What becomes of the amounts a Vorpfändung kept back, once its month is over or its garnishment
// came (§ 845 Abs. 2 ZPO).
#include "casepreliminary.h"

#include "casebooking.h"

namespace trevalo::monthsplit {

namespace {

// The Vorpfändung of claim lapsed: what it kept back from one month goes to the claims, other
// than it, that reached that month's pay, in rank, each up to its balance.
void passOnLapsed(const Case &theCase, std::size_t claim, const KeptAmount &amount,
                  const std::vector<Participant> &participants, CaseState &state, MonthSplit &split)
{
    addRule(split.rules, CaseRule::PreliminaryLapsed);
    std::vector<Participant> heirs;
    for (const Participant &p : participants)
        if (p.claim != claim && p.status == ClaimStatus::Acting && p.rank.day <= amount.paidOn)
            heirs.push_back(p);
    rankParticipants(heirs, split.rules);
    Money left = amount.amount;
    for (const Participant &heir : heirs) {
        const Money part = min(left, state.balances[heir.claim].total());
        if (part.isZero())
            continue;
        left -= part;
        split.later.push_back(
            {LaterPayment::Source::KeptBack, amount.period, static_cast<int>(heir.claim), part,
             false, book(theCase.claims[heir.claim], state.balances[heir.claim], Money(), part)});
    }
    if (!left.isZero())
        split.later.push_back(toDebtor(LaterPayment::Source::KeptBack, amount.period, left));
}

} // namespace

void payKeptBack(const Case &theCase, const std::vector<Standing> &standings,
                 const std::vector<Participant> &participants, CaseState &state, MonthSplit &split)
{
    for (std::size_t k = 0; k < theCase.claims.size(); ++k) {
        std::vector<KeptAmount> &kept = state.kept[k];
        if (kept.empty() || standings[k].status == ClaimStatus::KeptBack)
            continue;
        const Claim &claim = theCase.claims[k];
        const bool inTime = standings[k].reaches && standings[k].preliminaryInTime;
        for (const KeptAmount &amount : kept) {
            if (inTime)
                split.later.push_back({LaterPayment::Source::KeptBack, amount.period,
                                       static_cast<int>(k), amount.amount, false,
                                       book(claim, state.balances[k], Money(), amount.amount)});
            else
                passOnLapsed(theCase, k, amount, participants, state, split);
        }
        kept.clear();
    }
}

} // namespace trevalo::monthsplit
