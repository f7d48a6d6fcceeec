#include "breakdown.h"

#include "calc.h"

#include <algorithm>

namespace trevalo {

namespace {

ExemptParts exemptParts(const GazettedAmounts &amounts, int persons)
{
    ExemptParts parts{};
    parts.basicCents = wholeCents(amounts.basic);
    parts.firstPersonCents = persons >= 1 ? wholeCents(amounts.firstPerson) : 0;
    parts.furtherPersonCents = wholeCents(amounts.furtherPerson);
    parts.furtherPersons = std::max(0, persons - 1);
    parts.totalCents = announcedExemptCents(amounts, persons);
    return parts;
}

StepDerivation deriveStep(const ExemptParts &exemption, const TableParams &block, int persons,
                          std::int64_t stepStartCents)
{
    StepDerivation derivation{};
    derivation.surplusCents = stepStartCents - exemption.totalCents;
    derivation.ratePercent =
        static_cast<int>(stepRatePercent(block.StepWidth, block.rows[persons].StepIncrement));
    derivation.attachableCents =
        attachedShareCents(derivation.ratePercent, derivation.surplusCents);
    return derivation;
}

} // namespace

IncomeBreakdown breakDownIncome(std::int16_t table, std::int16_t persons, std::int16_t period,
                                double income)
{
    IncomeBreakdown breakdown;
    breakdown.income = income;
    breakdown.attachable = CalcAttachable(table, persons, period, income);
    breakdown.exempt = income - breakdown.attachable;
    const TableParams *block = findTableParams(table, period);
    if (block == nullptr || persons < 0 || persons >= PersonsCount)
        return breakdown;

    breakdown.StepWidth = block->StepWidth;
    breakdown.Cap = block->Cap;
    breakdown.row = block->rows[persons];
    const PersonsRow &row = breakdown.row;
    breakdown.exemption = exemptParts(findTablePeriod(table)->amounts[period], persons);
    // Written as CalcAttachable tests it, so that a NaN income is below the threshold too.
    if (!(income >= row.Threshold)) {
        breakdown.incomeCase = IncomeCase::BelowThreshold;
        return breakdown;
    }
    const bool aboveCap = income > block->Cap;
    breakdown.incomeCase = aboveCap ? IncomeCase::AboveCap : IncomeCase::WithinSteps;
    const double stepped = aboveCap ? block->Cap : income;
    breakdown.fullSteps = static_cast<std::int64_t>((stepped - row.Threshold) / block->StepWidth);
    // Threshold and width are multiples of 0.5, so the start is exact.
    breakdown.stepStart =
        row.Threshold + static_cast<double>(breakdown.fullSteps) * block->StepWidth;
    const std::int64_t startCents = wholeCents(breakdown.stepStart);
    const std::int64_t endCents =
        std::min(startCents + wholeCents(block->StepWidth) - 1, wholeCents(block->Cap));
    breakdown.stepEnd = tableEuros(endCents);
    breakdown.stepAmount =
        static_cast<double>(breakdown.fullSteps) * row.StepIncrement + row.BaseAmount;
    breakdown.excess = aboveCap ? income - block->Cap : 0.0;
    breakdown.derivation = deriveStep(*breakdown.exemption, *block, persons, startCents);
    return breakdown;
}

std::vector<AnnexRow> annexRows(std::int16_t table, std::int16_t period)
{
    const TableParams *block = findTableParams(table, period);
    return block == nullptr ? std::vector<AnnexRow>() : annexRows(*block);
}

std::vector<AnnexRow> annexRows(const TableParams &block)
{
    const std::int64_t width = wholeCents(block.StepWidth);
    const std::int64_t cap = wholeCents(block.Cap);
    std::vector<AnnexRow> rows;
    // No person's column starts below the column for none; the last row ends at the cap.
    for (std::int64_t start = wholeCents(block.rows[0].Threshold); start <= cap; start += width) {
        const std::int64_t end = std::min(start + width - 1, cap);
        AnnexRow row{tableEuros(start), tableEuros(end), {}};
        for (std::int16_t persons = 0; persons < PersonsCount; ++persons)
            row.amounts[persons] = calcAttachableIn(block, persons, row.from);
        rows.push_back(row);
    }
    return rows;
}

} // namespace trevalo
