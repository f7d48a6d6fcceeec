// Speed of the garnishment rule over a realistic mix of selections and incomes.
#include "calc/calc.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

struct Call {
    std::int16_t table;
    std::int16_t persons;
    std::int16_t period;
    double income;
};

// Mostly the current tables and monthly pay, as users pick them; incomes to the cent from 0 to
// well above the cap of each pay period, so every branch of the rule is taken.
std::array<Call, 4096> makeCalls()
{
    std::mt19937 random(2026);
    std::discrete_distribution<int> period({1, 2, 7});
    std::discrete_distribution<int> table({1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 8});
    std::discrete_distribution<int> persons({6, 3, 3, 2, 1, 1});
    const double highestIncome[] = {300, 1500, 6000};
    std::array<Call, 4096> calls{};
    for (Call &call : calls) {
        call.period = static_cast<std::int16_t>(period(random));
        call.table = static_cast<std::int16_t>(table(random));
        call.persons = static_cast<std::int16_t>(persons(random));
        std::uniform_int_distribution<int> cents(
            0, static_cast<int>(highestIncome[call.period] * 100));
        call.income = cents(random) / 100.0;
    }
    return calls;
}

// One iteration recomputes the whole mix, as a payroll run over many employees would; the
// figure to read is the time per item (per call).
void BM_CalcAttachable(benchmark::State &state)
{
    static const std::array<Call, 4096> calls = makeCalls();
    for (auto _ : state) {
        for (const Call &call : calls) {
            benchmark::DoNotOptimize(
                trevalo::CalcAttachable(call.table, call.persons, call.period, call.income));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.size()));
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * calls.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcAttachable);

} // namespace
