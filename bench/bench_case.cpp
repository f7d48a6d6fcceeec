// Speed of a case over months: one case of 10 claims over 120 months (ten years of one employee),
// and a batch of 10,000 such cases in one process (a large employer's payroll). The figures to
// read are the time per month and per case.
#include "case/casesplit.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace trevalo;

namespace {

// Ten claims of every kind, served over the first years, with incomes that move around the
// table bands, bonuses, overtime and now and then back pay.
Case makeCase(unsigned seed)
{
    std::mt19937 random(seed);
    auto cents = [&](std::int64_t low, std::int64_t high) {
        return Money::fromCents(
            std::uniform_int_distribution<std::int64_t>(low * 100, high * 100)(random));
    };
    Case theCase;
    theCase.debtor = "Schuldner";
    theCase.persons = static_cast<int>(seed % 4);
    for (int number = 1; number <= 10; ++number) {
        Claim claim;
        claim.number = number;
        claim.creditor = "G" + std::to_string(number);
        const CalendarDate served{2017 + number / 3, 1 + number % 12, 1 + number};
        claim.kind = number == 3   ? ClaimKind::Maintenance
                     : number == 6 ? ClaimKind::Assignment
                     : number == 8 ? ClaimKind::Tort
                                   : ClaimKind::Ordinary;
        if (claim.kind == ClaimKind::Assignment) {
            claim.agreed = served;
            claim.knownSince = CalendarDate{served.year, served.month, served.day + 5};
        } else {
            claim.served = Moment{served, 9 * 60 + number};
        }
        if (number == 5)
            claim.preliminaryServed = Moment{CalendarDate{served.year, served.month, 1}, 8 * 60};
        claim.costs = cents(50, 500);
        claim.interest = cents(0, 300);
        if (claim.kind == ClaimKind::Maintenance) {
            claim.currentMaintenance = cents(250, 450);
            claim.privilegedArrears = cents(1000, 5000);
        } else {
            claim.principal = cents(2000, 25000);
        }
        if (claim.isPrivileged()) {
            claim.exemptAmount = cents(1100, 1400);
            claim.excessExemptNumerator = 2;
            claim.excessExemptDenominator = 3;
        }
        if (number == 4 && theCase.persons > 0)
            claim.persons = PersonOrder{PersonOrder::Form::AllowancesShare, 1, 50, Money()};
        if (number == 7)
            claim.addedIncome = AddedIncomeOrder{false};
        theCase.claims.push_back(claim);
    }
    for (int index = 0; index < 120; ++index) {
        CaseMonth month;
        const int year = 2017 + index / 12, monthOfYear = 1 + index % 12;
        month.period = monthPeriod(year, monthOfYear);
        month.netIncome = cents(1500, 6000);
        month.due = {year, monthOfYear, 28};
        month.paid = month.due;
        if (monthOfYear == 11)
            month.christmasBonus = cents(300, 800);
        if (index % 5 == 0)
            month.overtime = cents(50, 400);
        month.otherIncome = cents(0, 800);
        if (index % 13 == 12)
            month.backPays.push_back({theCase.months.back().period, cents(50, 500)});
        theCase.months.push_back(month);
    }
    return theCase;
}

void BM_CaseOf10ClaimsOver120Months(benchmark::State &state)
{
    const Case theCase = makeCase(2026);
    for (auto _ : state)
        benchmark::DoNotOptimize(splitCase(theCase));
    state.SetItemsProcessed(state.iterations() * 120);
    state.counters["per_month"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 120,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CaseOf10ClaimsOver120Months);

void BM_BatchOf10000Cases(benchmark::State &state)
{
    std::vector<Case> cases;
    cases.reserve(10000);
    for (unsigned seed = 0; seed < 10000; ++seed)
        cases.push_back(makeCase(seed));
    for (auto _ : state) {
        for (const Case &theCase : cases)
            benchmark::DoNotOptimize(splitCase(theCase));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases.size()));
    state.counters["per_batch"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchOf10000Cases)->Unit(benchmark::kMillisecond);

} // namespace
