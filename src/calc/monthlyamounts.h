// The monthly amounts of § 850c Abs. 1 and 2 ZPO (with Abs. 4: as announced for a table period)
// that the Christmas bonus of § 850a Nr. 4 ZPO and the P-Konto of §§ 899, 902 ZPO build on.
#pragma once

#include <cstdint>
#include <optional>

namespace trevalo {

// What stays exempt per month for the debtor (§ 850c Abs. 1 Nr. 1), for the first person owed
// maintenance (Abs. 2 S. 1 Nr. 1) and for each further one (Abs. 2 S. 2 Nr. 1), in whole cents.
struct MonthlyExemptCents {
    std::int64_t basic;
    std::int64_t firstPerson;
    std::int64_t furtherPerson;
};

// The first table period whose monthly amounts a rule builds on: 1.7.2021-30.6.2022. The rules
// (§ 850a Nr. 4 since 1.1.2022, § 899 since 1.12.2021) start in it; before, the amounts are
// offered to no one, so that no older period is worked out by a rule that did not hold then.
inline constexpr int FirstTableWithMonthlyAmounts = 7;

// The announced monthly amounts of a table period (AnnouncedAmounts), or nothing for periods before
// FirstTableWithMonthlyAmounts and indexes outside 0..12.
std::optional<MonthlyExemptCents> monthlyAmountsOf(int table);

// An amount rounded up to the next full 10 euros, as § 850a Nr. 4 and § 899 Abs. 1 S. 1 ZPO
// round the monthly basic amount ("nach Aufrundung ... auf den nächsten vollen 10-Euro-Betrag");
// an amount of full tens stays as it is. Not for negative amounts.
constexpr std::int64_t roundUpToTenEurosCents(std::int64_t cents)
{
    return (cents + 999) / 1000 * 1000;
}

} // namespace trevalo
