// The passes over the bands of a month in rank, pro rata within a rank: which claim takes how
// much of the table band and of the privileged band (§ 850e Nr. 4, § 850d, § 850f Abs. 2 ZPO).
#include "casepasses.h"

#include <algorithm>
#include <numeric>

namespace trevalo::monthsplit {

namespace {

// Splits amount between claims of one rank in proportion to what each may take, rounded down to
// the cent, the cents left one each to the larger claims first (the same-rank rule the case
// states).
std::vector<Money> proRata(Money amount, const std::vector<Money> &weights)
{
    std::vector<Money> shares(weights.size());
    std::int64_t total = 0;
    for (Money weight : weights)
        total += weight.cents();
    if (total == 0)
        return shares;
    std::int64_t given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const __int128 exact = static_cast<__int128>(amount.cents()) * weights[i].cents();
        shares[i] = Money::fromCents(static_cast<std::int64_t>(exact / total));
        given += shares[i].cents();
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[b] < weights[a]; });
    for (std::size_t at = 0; given < amount.cents(); ++at, ++given)
        shares[order[at % order.size()]] += Money::fromCents(1);
    return shares;
}

// One pass over the claims in rank: each group takes what is free in its region, pro rata within
// the group, never more than what is left of the money paid out.
template <typename Open, typename Region, typename Book>
void allocate(std::vector<Participant> &participants, Layers &layers, Money &moneyLeft, Open open,
              Region region, Book book)
{
    for (std::size_t first = 0; first < participants.size();) {
        std::size_t end = first;
        while (end < participants.size() && participants[end].group == participants[first].group)
            ++end;
        std::vector<Money> wants;
        Money capacity;
        Money wanted;
        for (std::size_t i = first; i < end; ++i) {
            const Money want = min(open(participants[i]), participants[i].limitLeft);
            wants.push_back(positivePart(want));
            wanted += wants.back();
            const auto [low, high] = region(participants[i]);
            capacity = max(capacity, layers.freeWithin(low, high));
        }
        const Money amount = min(min(wanted, capacity), moneyLeft);
        const std::vector<Money> shares = proRata(amount, wants);
        for (std::size_t i = first; i < end; ++i) {
            Participant &participant = participants[i];
            const auto [low, high] = region(participant);
            const Money taken = layers.take(low, high, min(shares[i - first], moneyLeft));
            moneyLeft -= taken;
            participant.limitLeft -= taken;
            book(participant, taken);
        }
        first = end;
    }
}

// Books what a pass took to the band it came from: the privileged need first, then the rest.
void takeInto(Money Participant::*band, Participant &participant, Money taken)
{
    participant.*band += taken;
    const Money fromNeed = min(taken, participant.privilegedNeed);
    participant.privilegedNeed -= fromNeed;
    participant.open -= taken - fromNeed;
}

class Passes
{
public:
    Passes(const Case &theCase, std::vector<Participant> &participants, Layers &layers,
           const Pools &pools, Money &moneyLeft)
        : m_case(theCase), m_participants(participants), m_layers(layers), m_band(pools.tableBand),
          m_moneyLeft(moneyLeft)
    {}

    void run();

private:
    ClaimKind kindOf(const Participant &participant) const
    {
        return m_case.claims[participant.claim].kind;
    }
    Participant &participantOf(std::size_t claim) const;
    void tablePass(std::vector<Participant> &who, Layers &on, Money &left) const;
    template <typename Want> void privilegedPass(std::vector<Participant> &who, Want want);
    void writeBack(const std::vector<Participant> &chosen);
    void tortBand(std::size_t claim);
    void maintenanceBand();

    const Case &m_case;
    std::vector<Participant> &m_participants;
    Layers &m_layers;
    const Money m_band;
    Money &m_moneyLeft;
};

Participant &Passes::participantOf(std::size_t claim) const
{
    return *std::find_if(m_participants.begin(), m_participants.end(),
                         [&](const Participant &p) { return p.claim == claim; });
}

// Every claim in its time rank from the table band: an ordinary creditor or an assignee as far
// as its own base reaches, a privileged one within the table band.
void Passes::tablePass(std::vector<Participant> &who, Layers &on, Money &left) const
{
    allocate(
        who, on, left, [](const Participant &p) { return p.privilegedNeed + p.open; },
        [&](const Participant &p) {
            return std::pair{Money(),
                             kindOf(p) == ClaimKind::Ordinary || kindOf(p) == ClaimKind::Assignment
                                 ? p.ceiling
                                 : m_band};
        },
        [](Participant &p, Money taken) { takeInto(&Participant::fromTable, p, taken); });
}

template <typename Want> void Passes::privilegedPass(std::vector<Participant> &who, Want want)
{
    allocate(
        who, m_layers, m_moneyLeft, want,
        [&](const Participant &p) {
            return std::pair{m_band, p.reach};
        },
        [](Participant &p, Money taken) { takeInto(&Participant::fromPrivileged, p, taken); });
    writeBack(who);
}

// Copies what a pass over some of the participants gave them back to the whole list, each
// keeping its rank group there.
void Passes::writeBack(const std::vector<Participant> &chosen)
{
    for (const Participant &c : chosen) {
        Participant &p = participantOf(c.claim);
        const int group = p.group;
        p = c;
        p.group = group;
    }
}

// A § 850f Abs. 2 creditor takes the table band in its time rank, as § 850e Nr. 4 does not hold
// for it (P/G § 850e Rn 43), and its band for the rest, before a maintenance creditor served
// later (priority in time, P/G § 850e Rn 42): what the table band will leave it is worked out on
// a copy, with the claims ranked before it.
void Passes::tortBand(std::size_t claim)
{
    const Participant &tort = participantOf(claim);
    std::vector<Participant> before;
    for (const Participant &p : m_participants)
        if (p.group < tort.group)
            before.push_back(p);
    Layers dry = m_layers;
    Money dryLeft = m_moneyLeft;
    tablePass(before, dry, dryLeft);
    const Money wanted = min(tort.open, tort.limitLeft);
    const Money want = positivePart(wanted - min(wanted, dry.freeWithin(Money(), m_band)));
    std::vector<Participant> alone{tort};
    privilegedPass(alone, [want](const Participant &) { return want; });
}

// Maintenance in its band first (§ 850e Nr. 4 ZPO), several creditors in the order of § 1609
// BGB, those of one rank pro rata (§ 850d Abs. 2 ZPO), at the time rank of the first of them;
// a maintenance creditor's Vorpfändung reaches only the table band.
void Passes::maintenanceBand()
{
    std::vector<Participant> maintenance;
    for (const Participant &p : m_participants)
        if (kindOf(p) == ClaimKind::Maintenance && p.status != ClaimStatus::KeptBack)
            maintenance.push_back(p);
    for (Participant &p : maintenance)
        p.group = m_case.claims[p.claim].maintenanceRank;
    std::stable_sort(maintenance.begin(), maintenance.end(),
                     [](const Participant &a, const Participant &b) { return a.group < b.group; });
    privilegedPass(maintenance, [](const Participant &p) { return p.privilegedNeed; });
}

void Passes::run()
{
    std::vector<std::size_t> torts;
    int firstMaintenanceGroup = -1;
    for (const Participant &p : m_participants) {
        if (p.status == ClaimStatus::KeptBack)
            continue;
        if (kindOf(p) == ClaimKind::Tort)
            torts.push_back(p.claim);
        else if (kindOf(p) == ClaimKind::Maintenance && firstMaintenanceGroup < 0)
            firstMaintenanceGroup = p.group;
    }
    auto beforeMaintenance = [&](std::size_t tort) {
        return firstMaintenanceGroup < 0 || participantOf(tort).group < firstMaintenanceGroup;
    };
    for (std::size_t tort : torts)
        if (beforeMaintenance(tort))
            tortBand(tort);
    maintenanceBand();
    for (std::size_t tort : torts)
        if (!beforeMaintenance(tort))
            tortBand(tort);
    tablePass(m_participants, m_layers, m_moneyLeft);
}

} // namespace

void runPasses(const Case &theCase, std::vector<Participant> &participants, Layers &layers,
               const Pools &pools, Money &moneyLeft)
{
    Passes(theCase, participants, layers, pools, moneyLeft).run();
}

} // namespace trevalo::monthsplit
