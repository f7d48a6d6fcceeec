// The rank of the claims: which claims reach a payment and from which moment (service, a
// Vorpfändung under § 845 ZPO, an assignment's contract, §§ 398, 407 BGB), and their order in
// rank with claims of the same moment grouped (§ 804 Abs. 3 ZPO).
#pragma once

#include "caseparticipant.h"

namespace trevalo::monthsplit {

// Which claims reach the pay paid out on paid, with their rank; kept-back ones too.
struct Standing {
    bool reaches = false;
    ClaimStatus status = ClaimStatus::Acting;
    Moment rank;
    bool preliminaryInTime = false;
};

Standing standingOn(const Claim &claim, CalendarDate paid, std::vector<CaseRule> &rules);

// Orders the participants by rank and numbers their groups: the same moment, or the same day
// where a minute is missing (the case's stated rule), is the same rank.
void rankParticipants(std::vector<Participant> &participants, std::vector<CaseRule> &rules);

} // namespace trevalo::monthsplit

namespace trevalo {

// A claim's place in rank as its dates give it, independent of any month: what a list of the
// case's claims shows.
struct ClaimInRank {
    int claim = 0; // index in Case::Claims
    Moment rank;   // the moment that gives its rank
    int place = 0; // 1 for the first, claims of the same rank share one; 0: no rank yet
};

// The claims in rank, each ranked as a pay paid after all its dates would see it: a Vorpfändung
// followed by the garnishment in time ranks from its own service (§ 845 Abs. 2 ZPO), an assignment
// from its contract (§ 398 BGB). Claims that reach no pay yet (a Vorpfändung alone, an assignment
// the employer does not know of) come last with place 0, in their order in the case.
std::vector<ClaimInRank> claimsInRank(const Case &theCase);

} // namespace trevalo
