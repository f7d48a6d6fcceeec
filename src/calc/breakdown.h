// The way from an income to its attachable amount, and the rows of a whole annex table: the
// figures that the calculation window, the table window, the print-outs and the command line
// present. Every figure is taken from the same parameter blocks as CalcAttachable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tables.h"

namespace trevalo {

// Where an income stands in its persons column.
enum class IncomeCase {
    NoTable,        // table, period or persons outside their ranges: nothing is attachable
    BelowThreshold, // under the threshold: nothing is attachable
    WithinSteps,    // from the threshold up to the cap: the amount of its step
    AboveCap,       // over the cap: the amount of the step that holds the cap, plus the excess
};

// What stays exempt for the chosen persons under § 850c Abs. 1 and 2 ZPO, from the table
// period's AnnouncedAmounts, in whole cents: basic + first person + further persons × further
// amount (announcedExemptCents).
struct ExemptParts {
    std::int64_t basicCents;
    std::int64_t firstPersonCents;   // 0 for no person
    std::int64_t furtherPersonCents; // the amount for each further person
    int furtherPersons;              // 0..4
    std::int64_t totalCents;
};

// How the amount of one step follows from the table period's amounts, in whole cents (as
// derivedBlock works it out): surplus = step start − exempt amount (IncomeBreakdown::Exemption),
// attachable = rate % of the surplus, rounded half up. For the periods stored as printed this is
// the derivation the printed amount is checked against; where a printed annex rounded otherwise,
// AttachableCents differs from the table's StepAmount.
struct StepDerivation {
    std::int64_t surplusCents;
    int ratePercent; // 70, 50, 40, 30, 20 or 10
    std::int64_t attachableCents;
};

struct IncomeBreakdown {
    IncomeCase incomeCase = IncomeCase::NoTable;
    double income = 0;
    // The block's figures for the chosen persons (all 0 for NoTable).
    double StepWidth = 0;
    double Cap = 0;
    PersonsRow row{};
    // The step that counts: the one holding the income, or above the cap the one holding the
    // cap. Its start is Row.Threshold + FullSteps × StepWidth; its end the last cent before the
    // next step, or the cap where the cap lies in it. For BelowThreshold and NoTable all 0.
    double stepStart = 0;
    double stepEnd = 0;
    std::int64_t fullSteps = 0;
    double stepAmount = 0; // what the table gives for that step
    double excess = 0;     // income − cap, above the cap only
    // For every case but NoTable: what stays exempt for the persons.
    std::optional<ExemptParts> exemption;
    // Within the steps and above the cap: how StepAmount follows from the period's amounts.
    std::optional<StepDerivation> derivation;
    double attachable = 0; // exactly CalcAttachable(table, persons, period, income)
    double exempt = 0;     // income − Attachable, what stays with the debtor ("unpfändbar")
};

IncomeBreakdown breakDownIncome(std::int16_t table, std::int16_t persons, std::int16_t period,
                                double income);

// One row of an annex: net incomes from From to To (each step's last cent; the last row ends at
// the cap) and the attachable amount for 0..5 persons, each CalcAttachable at From and the same
// for every income of the row.
struct AnnexRow {
    double from;
    double to;
    std::array<double, PersonsCount> amounts;
};

// The rows of the annex of a table period and pay period as the gazette prints them: from the
// first step where anything is attachable for anyone up to the step that holds the cap, one row
// per step of the pay period's width (every persons column starts on that grid). Empty for
// indexes outside their ranges.
std::vector<AnnexRow> annexRows(std::int16_t table, std::int16_t period);

// The same rows of one block of parameters, such as those of a period not yet added.
std::vector<AnnexRow> annexRows(const TableParams &block);

} // namespace trevalo
