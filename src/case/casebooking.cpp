// A claim's balance at the start of the case, what a payment pays off of it (§ 367 BGB, § 497
// Abs. 3 BGB), and what it may still take in a month.
#include "casebooking.h"

namespace trevalo {

CaseState initialState(const Case &theCase)
{
    CaseState state;
    for (const Claim &claim : theCase.claims) {
        ClaimBalance balance{claim.costs, claim.interest, claim.principal, Money()};
        if (claim.kind == ClaimKind::Maintenance) {
            balance.principal = claim.privilegedArrears;
            balance.ordinaryArrears = claim.ordinaryArrears;
        }
        if (claim.secures)
            balance = {Money(), Money(), *claim.secures, Money()};
        state.balances.push_back(balance);
    }
    state.kept.resize(theCase.claims.size());
    return state;
}

namespace monthsplit {

// Books a payment: § 367 Abs. 1 BGB costs, interest, principal; § 497 Abs. 3 BGB costs,
// principal, interest; maintenance the current month first (the case's stated rule), then its
// costs, interest and privileged arrears, the older arrears last.
Booking book(const Claim &claim, ClaimBalance &balance, Money currentDue, Money amount)
{
    Booking booking;
    auto pay = [&amount](Money &owed, Money &paid) {
        const Money part = min(owed, amount);
        owed -= part;
        paid += part;
        amount -= part;
    };
    if (claim.kind == ClaimKind::Maintenance)
        pay(currentDue, booking.currentMaintenance);
    pay(balance.costs, booking.costs);
    if (claim.consumerLoan) {
        pay(balance.principal, booking.principal);
        pay(balance.interest, booking.interest);
    } else {
        pay(balance.interest, booking.interest);
        pay(balance.principal, booking.principal);
    }
    pay(balance.ordinaryArrears, booking.ordinaryArrears);
    // Current maintenance not paid becomes privileged arrears.
    balance.principal += currentDue;
    return booking;
}

Money currentDueOf(const Claim &claim)
{
    return claim.kind == ClaimKind::Maintenance ? claim.currentMaintenance : Money();
}

bool isPaidOff(const Claim &claim, const ClaimBalance &balance)
{
    return claim.kind != ClaimKind::Maintenance && balance.total().isZero();
}

Money keptSum(const std::vector<KeptAmount> &kept)
{
    Money sum;
    for (const KeptAmount &amount : kept)
        sum += amount.amount;
    return sum;
}

// What a claim may still take, split as the passes need it.
void setOpen(const Claim &claim, const ClaimBalance &balance, Money currentDue, Money alreadyKept,
             Participant &participant)
{
    if (claim.kind == ClaimKind::Maintenance) {
        participant.privilegedNeed =
            currentDue + balance.costs + balance.interest + balance.principal;
        participant.open = balance.ordinaryArrears;
    } else {
        participant.open = balance.total();
    }
    // Kept-back amounts count against what the claim may still take.
    Money kept = alreadyKept;
    const Money fromOpen = min(kept, participant.open);
    participant.open -= fromOpen;
    kept -= fromOpen;
    participant.privilegedNeed = positivePart(participant.privilegedNeed - kept);
    participant.limitLeft = claim.monthlyLimit.value_or(NoLimit);
}

} // namespace monthsplit

} // namespace trevalo
