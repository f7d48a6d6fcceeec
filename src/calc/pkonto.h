// The monthly amount protected on a garnishment protection account (P-Konto): the basic amount
// of § 899 Abs. 1 ZPO and the increases of § 902 ZPO.
#pragma once

#include "tables.h"

#include <cstdint>
#include <vector>

namespace trevalo {

// The largest amount a P-Konto figure may have, as for a payslip: a billion euros.
inline constexpr std::int64_t MaxPKontoCents = 100'000'000'000;

// The household and the amounts § 902 S. 1 ZPO protects as they are paid, in whole cents. The
// paid amounts are the counsellor's figures; they are added as entered.
struct PKontoHousehold {
    // Persons for whom § 902 S. 1 Nr. 1 ZPO adds the amounts of § 850c Abs. 2: those the debtor
    // supports by law (a), and those for whom he receives benefits of SGB II or XII (b) or of the
    // AsylbLG (c). 0..5, 5 meaning five or more, as § 850c Abs. 2 stops at the fifth.
    int persons = 0;
    std::int64_t oneOffSocialBenefitsCents = 0; // Nr. 2: § 54 Abs. 2, Abs. 3 Nr. 3 SGB I
    std::int64_t motherAndChildCents = 0;       // Nr. 3: foundation "Mutter und Kind"
    std::int64_t ownSocialBenefitsCents = 0;    // Nr. 4: the part above the basic amount
    std::int64_t childBenefitCents = 0;         // Nr. 5: Kindergeld and other benefits for children
    std::int64_t otherExemptBenefitsCents = 0;  // Nr. 6: made exempt by other federal or state law
};

enum class PKontoStatus {
    Ok,
    NotApplicable,     // a table period before the P-Konto of §§ 899 ff. ZPO (1.12.2021)
    NoTable,           // table period outside 0..12
    PersonsOutOfRange, // persons outside 0..5
    AmountOutOfRange,  // a paid amount below zero or above MaxPKontoCents
};

// One line of the way to the protected amount, in the order in which they appear.
enum class PKontoLine {
    MonthlyBasic,   // the monthly exempt amount of § 850c Abs. 1 announced for the period
    Basic,          // + that amount rounded up to full 10 euros (§ 899 Abs. 1 S. 1)
    FirstPerson,    // + the amount for the first person
    FurtherPersons, // + Count x the amount for each further person
    OneOffSocialBenefits,
    MotherAndChild,
    OwnSocialBenefits,
    ChildBenefit,
    OtherExemptBenefits,
    Total, // = the amount protected per calendar month
};

struct PKontoStep {
    PKontoLine line;
    std::int64_t cents;    // the whole amount of the line (for FurtherPersons: Count x the amount)
    int count;             // FurtherPersons: how many; otherwise 1
    const char *paragraph; // UTF-8
};

struct PKontoAmount {
    PKontoStatus status = PKontoStatus::NoTable;
    std::int64_t totalCents = 0;
    // The first day the amount holds: the start of the table period, or 1.12.2021 where the
    // period started before the P-Konto rules did.
    CalendarDate validFrom{};
    std::vector<PKontoStep> way; // empty unless Ok
    // The basic amount of § 899 Abs. 1 S. 1 alone: what the bank protects without proof. The
    // increases of § 902 it heeds only from the second business day after the debtor proves
    // them by a certificate (§ 903 Abs. 1 S. 1, Abs. 4 ZPO).
    std::int64_t basicCents = 0;
};

// The amount protected per calendar month on a P-Konto in table period 0..12.
PKontoAmount calcPKonto(std::int16_t table, const PKontoHousehold &household);

// The day from which §§ 899-910 ZPO in the wording of the PKoFoG of 22.11.2020 (BGBl. I
// S. 2466) apply.
inline constexpr CalendarDate PKontoReformDay{2021, 12, 1};

} // namespace trevalo
