#include "calc.h"

#include "tables.h"

namespace trevalo {

// The rule: below the threshold nothing; from the threshold on, the base amount plus one
// increment for each further full step; above the cap, the amount of the step in which the cap
// lies plus the whole excess over the cap. Written with selections instead of branches: the
// three cases come in random order in a payroll run and mispredicted branches cost more than
// the arithmetic. Every case computes exactly the same doubles as the branching form would.
namespace {

// One body for both entries, inlined into each. With the added periods behind a call of their
// own, the built-in ones cost what they did before periods became data (2.0-2.1 ns a call in the
// benchmark; a call on the way made it 2.3-2.4 ns).
inline double attachableIn(const TableParams &block, std::int16_t persons, double income)
{
    if (persons < 0 || persons >= PersonsCount)
        return 0;
    const PersonsRow &row = block.rows[persons];

    // The income that counts for the steps, held within [Threshold, Cap] so that the step
    // count is never negative nor out of range (a NaN income lands on Cap and is dropped below).
    double stepped = income < block.Cap ? income : block.Cap;
    stepped = stepped > row.Threshold ? stepped : row.Threshold;
    const auto steps = static_cast<std::int64_t>((stepped - row.Threshold) / block.StepWidth);
    const double stepAmount = static_cast<double>(steps) * row.StepIncrement + row.BaseAmount;
    const double overCap = income - block.Cap;
    const double excess = overCap > 0.0 ? overCap : 0.0;

    // A factor instead of a branch: 0 below the threshold and for a NaN income ("not at least
    // the threshold"), 1 otherwise. Below the threshold the excess is 0, so the product is 0.
    const double attachable = (income >= row.Threshold ? 1.0 : 0.0) * (excess + stepAmount);
    return attachable > 0 ? attachable : 0.0; // also turns the NaN of a NaN income into 0
}

// A period added at run time, out of the way of the built-in ones.
[[gnu::noinline]] double attachableOfAdded(std::int16_t table, std::int16_t persons,
                                           std::int16_t period, double income)
{
    const TableParams *block = findAddedTableParams(table, period);
    return block == nullptr ? 0.0 : attachableIn(*block, persons, income);
}

} // namespace

double calcAttachableIn(const TableParams &block, std::int16_t persons, double income)
{
    return attachableIn(block, persons, income);
}

double CalcAttachable(std::int16_t table, std::int16_t persons, std::int16_t period, double income)
{
    // The built-in periods without a call on the way, so that the calculation stays a leaf.
    if (const TableParams *block = findBuiltInTableParams(table, period)) [[likely]]
        return attachableIn(*block, persons, income);
    return attachableOfAdded(table, persons, period, income);
}

} // namespace trevalo
