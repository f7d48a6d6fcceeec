// Which claims reach a payment and from which moment, and their order in rank: the dates decide,
// never the number of the claim in the file.
#include "caserank.h"

#include "casedates.h"
#include "caseparticipant.h"

#include <algorithm>

namespace trevalo::monthsplit {

Standing standingOn(const Claim &claim, CalendarDate paid, std::vector<CaseRule> &rules)
{
    Standing standing;
    if (claim.kind == ClaimKind::Assignment) {
        // In force from the contract, for the employer from his knowledge (§ 407 Abs. 1 BGB).
        standing.reaches = claim.agreed && claim.knownSince && *claim.knownSince <= paid;
        standing.rank = {claim.agreed.value_or(CalendarDate{}), std::nullopt};
        return standing;
    }
    const bool served = claim.served && claim.served->day <= paid;
    if (served && claim.served->day == paid)
        addRule(rules, CaseRule::ServedOnPayDay);
    if (claim.preliminaryServed && claim.preliminaryServed->day <= paid) {
        addRule(rules, CaseRule::StateHolidaysUnknown);
        const CalendarDate deadline = preliminaryDeadline(claim.preliminaryServed->day);
        standing.preliminaryInTime = claim.served && claim.served->day <= deadline;
        if (served) {
            standing.reaches = true;
            standing.rank = standing.preliminaryInTime ? *claim.preliminaryServed : *claim.served;
        } else if (paid <= deadline) {
            // § 845 Abs. 2 ZPO: the month runs; the amount is kept back.
            standing.reaches = true;
            standing.status = ClaimStatus::KeptBack;
            standing.rank = *claim.preliminaryServed;
        }
        return standing;
    }
    standing.reaches = served;
    if (served)
        standing.rank = *claim.served;
    return standing;
}

void rankParticipants(std::vector<Participant> &participants, std::vector<CaseRule> &rules)
{
    std::stable_sort(participants.begin(), participants.end(),
                     [](const Participant &a, const Participant &b) {
                         if (a.rank.day != b.rank.day)
                             return a.rank.day < b.rank.day;
                         return a.rank.minute.value_or(-1) < b.rank.minute.value_or(-1);
                     });
    int group = 0;
    for (std::size_t i = 0; i < participants.size(); ++i) {
        if (i > 0) {
            const MomentOrder order =
                compareMoments(participants[i - 1].rank, participants[i].rank);
            bool sameDayUnknown = false;
            for (std::size_t j = 0; j < i; ++j)
                sameDayUnknown =
                    sameDayUnknown || compareMoments(participants[j].rank, participants[i].rank) ==
                                          MomentOrder::Unknown;
            if (sameDayUnknown)
                addRule(rules, CaseRule::SameDayWithoutTime);
            if (order != MomentOrder::Same && !sameDayUnknown)
                ++group;
        }
        participants[i].group = group;
    }
}

} // namespace trevalo::monthsplit

namespace trevalo {

std::vector<ClaimInRank> claimsInRank(const Case &theCase)
{
    // Past every date a claim can hold, so that each standing is the final one.
    constexpr CalendarDate AfterAllDates{9999, 12, 31};
    std::vector<monthsplit::Participant> ranked;
    std::vector<ClaimInRank> unranked;
    std::vector<CaseRule> rules;
    for (std::size_t i = 0; i < theCase.claims.size(); ++i) {
        const monthsplit::Standing standing =
            monthsplit::standingOn(theCase.claims[i], AfterAllDates, rules);
        if (standing.reaches && standing.status == ClaimStatus::Acting) {
            monthsplit::Participant participant;
            participant.claim = i;
            participant.rank = standing.rank;
            ranked.push_back(participant);
        } else {
            unranked.push_back({static_cast<int>(i), standing.rank, 0});
        }
    }
    monthsplit::rankParticipants(ranked, rules);
    std::vector<ClaimInRank> result;
    result.reserve(ranked.size() + unranked.size());
    for (const monthsplit::Participant &participant : ranked)
        result.push_back(
            {static_cast<int>(participant.claim), participant.rank, participant.group + 1});
    result.insert(result.end(), unranked.begin(), unranked.end());
    return result;
}

} // namespace trevalo
