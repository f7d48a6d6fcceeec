#include "calc.h"

#include "tables.h"

namespace trevalo {

double CalcAttachable(std::int16_t table, std::int16_t persons, std::int16_t period, double income)
{
    const TableParams *block = FindTableParams(table, period);
    if (block == nullptr || persons < 0 || persons >= PersonsCount)
        return 0;
    const PersonsRow &row = block->Rows[persons];

    double result;
    if (income > block->Cap) {
        // Above the cap: the amount of the step in which the cap lies, plus the whole excess.
        const auto steps = static_cast<std::int64_t>((block->Cap - row.Threshold) / block->StepWidth);
        const double atCap = static_cast<double>(steps) * row.StepIncrement + row.BaseAmount;
        result = (income - block->Cap) + atCap;
    } else if (!(income >= row.Threshold)) { // also catches NaN
        result = 0;
    } else {
        const auto steps = static_cast<std::int64_t>((income - row.Threshold) / block->StepWidth);
        result = static_cast<double>(steps) * row.StepIncrement + row.BaseAmount;
    }
    return result >= 0 ? result : 0;
}

} // namespace trevalo
