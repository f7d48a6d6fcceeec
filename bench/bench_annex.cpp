// Speed of opening the table window: the monthly annex of 2026 (some 330 rows) worked out, and
// every cell's text as the view reads it.
#include "calc/breakdown.h"
#include "ui/sidewindows/annexmodel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int16_t Table2026 = 12;
const trevalo::Separators German{QLatin1Char(','), QLatin1Char('.')};

// The figures alone.
void BM_AnnexRowsMonthly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(trevalo::annexRows(Table2026, trevalo::Month));
}
BENCHMARK(BM_AnnexRowsMonthly);

// What the window does when it opens or its selection changes: the model takes the new annex,
// and the view asks for the text of every cell it shows (here all of them, header included).
void BM_AnnexModelMonthly(benchmark::State &state)
{
    std::int16_t period = trevalo::Month;
    for (auto _ : state) {
        trevalo::AnnexModel model;
        model.showAnnex(Table2026, period, German);
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.headerData(column, Qt::Horizontal));
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
        state.counters["rows"] = model.rowCount();
    }
}
BENCHMARK(BM_AnnexModelMonthly)->Unit(benchmark::kMicrosecond);

} // namespace
