// A table period that this version does not know, as the user enters it from its announcement:
// its twelve amounts, its days, its name and gazette reference, and rows of the printed annex to
// check it by. What may be added, and why not.
#pragma once

#include "tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trevalo {

// The four amounts of one pay period in the order the announcement states them.
enum class AmountField { Basic, FirstPerson, FurtherPerson, Cap };
inline constexpr int AmountFieldCount = 4;

// One row of the printed annex: its first income, the persons (5 for "5 und mehr") and the
// attachable amount printed there.
struct CheckRow {
    std::int64_t incomeCents = 0;
    int persons = 0;
    std::int64_t attachableCents = 0;
};

// Fewer rows per pay period are not enough to catch a wrong amount: one per persons amount.
inline constexpr int LeastCheckRows = 3;

// No amount of § 850c ZPO comes near it; a larger figure is a typing error.
inline constexpr std::int64_t MaxTableAmountCents = 10'000'000; // 100.000,00 €

struct TableDraft {
    std::string name;
    std::string gazette;
    TablePeriodDates days{};
    // By pay period (Day, Week, Month) and AmountField.
    std::array<std::array<std::int64_t, AmountFieldCount>, PayPeriodCount> amountCents{};
    std::array<std::vector<CheckRow>, PayPeriodCount> checks;
};

enum class DraftFault {
    NameMissing,
    GazetteMissing,
    AmountNegative,    // Period, Field
    AmountTooLarge,    // Period, Field
    CapNotAboveBasic,  // Period
    FurtherAboveFirst, // Period
    FirstDayNotFirstOfJuly,
    LastDayNotEndOfJune,    // the 30 June of the year after the first day (§ 850c Abs. 4 S. 1 ZPO)
    KnownAlready,           // Table: a known period with the same days and amounts
    DiffersFromKnown,       // Table: a known period with the same days and other amounts
    Overlaps,               // Table: a known period that shares days with it
    GapBefore,              // Table: the newest period, which does not end the day before
    TooFewChecks,           // Period
    CheckPersonsOutOfRange, // Period, Check
    CheckIncomeOffStep,     // Period, Check: not the first income of a row
    CheckIncomeAboveCap,    // Period, Check
    CheckDisagrees,         // Period, Check, DerivedCents
};

struct DraftProblem {
    DraftFault fault{};
    int period = -1; // a PayPeriod
    AmountField field = AmountField::Basic;
    int check = -1; // index into Checks[Period]
    int table = -1; // a known period
    std::int64_t derivedCents = 0;
    // The amount that most likely was mistyped, where the disagreeing rows point to one.
    std::optional<AmountField> suspect;
};

// The announced amounts of the draft as the tables hold them.
GazettedAmountsByPeriod gazettedAmountsOf(const TableDraft &draft);

// What stands against adding the draft after the periods known now: empty when it may be added.
// The amounts and days are checked first; the check rows only when the amounts are sound.
std::vector<DraftProblem> checkTableDraft(const TableDraft &draft);

// The period the draft becomes, its annex derived from its amounts.
TablePeriod tablePeriodOf(const TableDraft &draft);

// A draft of a known period, with LeastCheckRows check rows per pay period of its own annex:
// the first row for no person, a middle row for two persons and the row below the cap for five
// and more. So a known period can be written out as a table file, and read back the same.
TableDraft draftOf(int table);

} // namespace trevalo
