/*
 * Checks a typed draft of a new table period and converts between drafts and table periods.
 * checkTableDraft gathers problems in one list: missing texts, then amounts, then days, and last
 * the sample rows of the printed annex, which it compares with a table derived from the draft's
 * own amounts. Where rows disagree, the pattern of their deviations points to the amount most
 * likely mistyped. tablePeriodOf builds the finished period without checking anything, so
 * checkTableDraft has to come first. draftOf goes the other way and fills a draft from a known
 * period, sample rows included.
 */
#include "tabledraft.h"

#include "calc.h"

#include <algorithm>
#include <cmath>

namespace trevalo {

namespace {

// Period and field index directly, with no range check here: period must be 0 to PayPeriodCount -
// 1.
std::int64_t amount(const TableDraft &draft, int period, AmountField field)
{
    return draft.amountCents[static_cast<std::size_t>(period)][static_cast<std::size_t>(field)];
}

// Period -1 marks a problem of the draft as a whole, such as its name or days. Field is Basic also
// where no amount is concerned, so look at the fault before reading it.
DraftProblem problemOf(DraftFault fault, int period = -1, AmountField field = AmountField::Basic)
{
    DraftProblem problem;
    problem.fault = fault;
    problem.period = period;
    problem.field = field;
    return problem;
}

// The order must match the values of AmountField, because draftOf stores this array and amount()
// then indexes it by field.
std::array<std::int64_t, AmountFieldCount> centsOf(const GazettedAmounts &amounts)
{
    return {wholeCents(amounts.basic), wholeCents(amounts.firstPerson),
            wholeCents(amounts.furtherPerson), wholeCents(amounts.Cap)};
}

void checkAmounts(const TableDraft &draft, std::vector<DraftProblem> &problems)
{
    for (int period = 0; period < PayPeriodCount; ++period) {
        bool readable = true;
        for (int field = 0; field < AmountFieldCount; ++field) {
            const auto which = static_cast<AmountField>(field);
            const std::int64_t cents = amount(draft, period, which);
            if (cents < 0 || cents > MaxTableAmountCents) {
                problems.push_back(
                    problemOf(cents < 0 ? DraftFault::AmountNegative : DraftFault::AmountTooLarge,
                              period, which));
                // One amount out of range suspends the comparisons below for this pay period only,
                // so a single typing error is not reported a second time as a wrong relation. The
                // other periods are still checked.
                readable = false;
            }
        }
        if (!readable)
            continue;
        // A cap equal to the basic amount is already a fault, while equal amounts for the first
        // and a further person pass.
        if (amount(draft, period, AmountField::Cap) <= amount(draft, period, AmountField::Basic))
            problems.push_back(problemOf(DraftFault::CapNotAboveBasic, period, AmountField::Cap));
        if (amount(draft, period, AmountField::FurtherPerson) >
            amount(draft, period, AmountField::FirstPerson))
            problems.push_back(
                problemOf(DraftFault::FurtherAboveFirst, period, AmountField::FurtherPerson));
    }
}

// Reports at most one problem. Each step builds on the one before: the last day is worked out from
// the year of the first, and the search for overlaps and gaps expects a full year from July to
// June.
void checkDays(const TableDraft &draft, std::vector<DraftProblem> &problems)
{
    const TablePeriodDates &days = draft.days;
    if (days.first.month != 7 || days.first.day != 1) {
        problems.push_back(problemOf(DraftFault::FirstDayNotFirstOfJuly));
        return;
    }
    // § 850c Abs. 4 S. 1 ZPO: "Die Beträge werden jeweils zum 1. Juli eines Jahres ... angepasst".
    if (days.last != CalendarDate{days.first.year + 1, 6, 30}) {
        problems.push_back(problemOf(DraftFault::LastDayNotEndOfJune));
        return;
    }
    for (int table = 0; table < tablePeriodCount(); ++table) {
        const TablePeriod &known = *findTablePeriod(table);
        // Both ends belong to a period, so two periods are apart only if one ends before the other
        // begins. A known period ending on 30.6.2025 does not touch a draft starting on 1.7.2025.
        if (known.days.last < days.first || days.last < known.days.first)
            continue;
        DraftProblem problem = problemOf(DraftFault::Overlaps);
        problem.table = table;
        // With identical days the amounts decide, compared in whole cents; name and gazette play
        // no part. Even a draft that matches is reported, as KnownAlready.
        if (known.days == days) {
            bool same = true;
            for (int period = 0; period < PayPeriodCount; ++period)
                same = same && draft.amountCents[static_cast<std::size_t>(period)] ==
                                   centsOf(known.amounts[static_cast<std::size_t>(period)]);
            problem.fault = same ? DraftFault::KnownAlready : DraftFault::DiffersFromKnown;
        }
        problems.push_back(problem);
        return;
    }
    const TablePeriod &newest = newestTablePeriod();
    // Without an overlap the draft must follow the newest period directly. If that ends on
    // 30.6.2026, a start on 1.7.2027 is a gap; a draft lying before the known periods ends up here
    // too.
    if (days.first != CalendarDate{newest.days.last.year, 7, 1}) {
        DraftProblem problem = problemOf(DraftFault::GapBefore);
        problem.table = tablePeriodCount() - 1;
        problems.push_back(problem);
    }
}

// How far a row's printed amount puts the exempt amount from the typed one, in cents: the row
// attaches its rate of the income over the exempt amount, so the printed amount tells which
// exempt amount the annex was worked out from (to within a few cents of rounding).
struct Deviation {
    int persons;
    // Typed minus printed exempt amount: positive where the typed amounts leave the debtor more
    // than the annex does.
    double cents;
};

// The amount that the rows that disagree most likely point to. The exempt amount for p persons
// is basic + first + (p - 1) x further: a wrong basic amount moves every column by the same, a
// wrong first-person amount every column with persons by the same, a wrong further-person amount
// each column by (p - 1) times the same. Nothing where the rows cannot tell.
std::optional<AmountField> suspectOf(const std::vector<Deviation> &wrong)
{
    if (wrong.empty())
        return std::nullopt;
    const auto fewest =
        std::min_element(wrong.begin(), wrong.end(), [](const Deviation &a, const Deviation &b) {
            return a.persons < b.persons;
        });
    // The column without persons depends on the basic amount alone, so a deviation there settles
    // it. Likewise the column for one person does not contain the further-person amount.
    if (fewest->persons == 0)
        return AmountField::Basic;
    if (fewest->persons == 1)
        return AmountField::FirstPerson;
    const auto most =
        std::max_element(wrong.begin(), wrong.end(), [](const Deviation &a, const Deviation &b) {
            return a.persons < b.persons;
        });
    // From here on both columns have at least two persons, which keeps the divisor below above
    // zero. Deviations in a single column fit either remaining amount, so nothing is named.
    if (most->persons == fewest->persons)
        return std::nullopt;
    // Each guess predicts the deviation in the column with most persons, and the closer one wins.
    // With 1000 cents off at 2 persons, a wrong first-person amount predicts 1000 at 5 persons, a
    // wrong further-person amount 1000 x 4 / 1 = 4000.
    const double asFirst = std::abs(most->cents - fewest->cents);
    const double asFurther =
        std::abs(most->cents - fewest->cents * (most->persons - 1) / (fewest->persons - 1));
    return asFirst < asFurther ? AmountField::FirstPerson : AmountField::FurtherPerson;
}

void checkRows(const TableDraft &draft, const TableParamsByPeriod &annex,
               std::vector<DraftProblem> &problems)
{
    for (int period = 0; period < PayPeriodCount; ++period) {
        const std::vector<CheckRow> &rows = draft.checks[static_cast<std::size_t>(period)];
        const TableParams &block = annex[static_cast<std::size_t>(period)];
        // Too few rows is a problem of its own; the rows that are there are still checked.
        if (static_cast<int>(rows.size()) < LeastCheckRows)
            problems.push_back(problemOf(DraftFault::TooFewChecks, period));
        const std::int64_t width = wholeCents(block.StepWidth);
        const std::int64_t cap = amount(draft, period, AmountField::Cap);
        // Marks where this period's row problems begin, since their suspect can be filled in only
        // after the last row has been seen.
        const std::size_t firstOfPeriod = problems.size();
        std::vector<Deviation> wrong;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CheckRow &row = rows[i];
            DraftProblem problem = problemOf(DraftFault::CheckDisagrees, period);
            problem.check = static_cast<int>(i);
            // The order matters: persons is used as an index further down, so it has to be in
            // range before the row is calculated.
            if (row.persons < 0 || row.persons >= PersonsCount) {
                problem.fault = DraftFault::CheckPersonsOutOfRange;
            } else if (row.incomeCents < 0 || row.incomeCents % width != 0) {
                problem.fault = DraftFault::CheckIncomeOffStep;
            } else if (row.incomeCents > cap) {
                problem.fault = DraftFault::CheckIncomeAboveCap;
                problem.suspect = AmountField::Cap;
            } else {
                problem.derivedCents = wholeCents(calcAttachableIn(
                    block, static_cast<std::int16_t>(row.persons), tableEuros(row.incomeCents)));
                if (problem.derivedCents == row.attachableCents)
                    continue;
                const PersonsRow &column = block.rows[static_cast<std::size_t>(row.persons)];
                const std::int64_t exempt = announcedExemptCents(
                    gazettedAmountsOf(draft)[static_cast<std::size_t>(period)], row.persons);
                // Turns the row's formula round. An income of 200000 cents with 35000 attachable
                // at a rate of 70 percent gives 200000 - 35000 x 100 / 70 = 150000 exempt; a typed
                // exempt amount of 151000 then deviates by 1000.
                const double printedExempt =
                    static_cast<double>(row.incomeCents) -
                    static_cast<double>(row.attachableCents) * 100 /
                        static_cast<double>(stepRatePercent(block.StepWidth, column.StepIncrement));
                wrong.push_back({row.persons, static_cast<double>(exempt) - printedExempt});
            }
            problems.push_back(problem);
        }
        const std::optional<AmountField> suspect = suspectOf(wrong);
        for (std::size_t i = firstOfPeriod; i < problems.size(); ++i)
            if (problems[i].fault == DraftFault::CheckDisagrees)
                problems[i].suspect = suspect;
    }
}

} // namespace

GazettedAmountsByPeriod gazettedAmountsOf(const TableDraft &draft)
{
    GazettedAmountsByPeriod amounts{};
    for (int period = 0; period < PayPeriodCount; ++period) {
        auto euros = [&](AmountField field) { return tableEuros(amount(draft, period, field)); };
        amounts[static_cast<std::size_t>(period)] = {
            euros(AmountField::Basic), euros(AmountField::FirstPerson),
            euros(AmountField::FurtherPerson), euros(AmountField::Cap)};
    }
    return amounts;
}

std::vector<DraftProblem> checkTableDraft(const TableDraft &draft)
{
    std::vector<DraftProblem> problems;
    if (draft.name.empty())
        problems.push_back(problemOf(DraftFault::NameMissing));
    if (draft.gazette.empty())
        problems.push_back(problemOf(DraftFault::GazetteMissing));
    checkAmounts(draft, problems);
    checkDays(draft, problems);
    // Rows are compared only if the amounts passed, because a table derived from faulty amounts
    // would put the blame on correct rows. Faults in the days or texts do not hold the comparison
    // back.
    if (std::none_of(problems.begin(), problems.end(), [](const DraftProblem &problem) {
            return problem.fault == DraftFault::AmountNegative ||
                   problem.fault == DraftFault::AmountTooLarge ||
                   problem.fault == DraftFault::CapNotAboveBasic ||
                   problem.fault == DraftFault::FurtherAboveFirst;
        }))
        checkRows(draft, deriveTableParams(gazettedAmountsOf(draft)), problems);
    return problems;
}

TablePeriod tablePeriodOf(const TableDraft &draft)
{
    TablePeriod period;
    period.amounts = gazettedAmountsOf(draft);
    period.days = draft.days;
    period.name = draft.name;
    period.gazette = draft.gazette;
    // Derived from the amounts just set, by the same route as in checkTableDraft, so the finished
    // period has the table its rows were checked against.
    period.params = deriveTableParams(period.amounts);
    period.itemCaption = itemCaptionOf(period.days);
    period.validity = validityOf(period.days);
    return period;
}

TableDraft draftOf(int table)
{
    TableDraft draft;
    const TablePeriod *known = findTablePeriod(table);
    // An unknown table yields an empty draft, not an error.
    if (known == nullptr)
        return draft;
    draft.name = known->name;
    draft.gazette = known->gazette;
    draft.days = known->days;
    for (int period = 0; period < PayPeriodCount; ++period) {
        draft.amountCents[static_cast<std::size_t>(period)] =
            centsOf(known->amounts[static_cast<std::size_t>(period)]);
        // The sample rows are calculated from the period's own parameters. Columns 0, 2 and 5 are
        // enough for suspectOf to tell the basic, first-person and further-person amounts apart.
        const TableParams &block = known->params[static_cast<std::size_t>(period)];
        const std::int64_t width = wholeCents(block.StepWidth);
        auto rowAt = [&](int persons, std::int64_t income) {
            return CheckRow{income, persons,
                            wholeCents(calcAttachableIn(block, static_cast<std::int16_t>(persons),
                                                        tableEuros(income)))};
        };
        const std::int64_t cap = wholeCents(block.Cap);
        const std::int64_t first0 = wholeCents(block.rows[0].Threshold);
        const std::int64_t first2 = wholeCents(block.rows[2].Threshold);
        const std::int64_t first5 = wholeCents(block.rows[5].Threshold);
        // Dividing by the width first keeps the income a whole number of steps above the
        // threshold. With threshold 200000, cap 400500 and width 1000 that is 200 steps, half of
        // them 100, so 300000.
        const std::int64_t middle2 = first2 + (cap - first2) / width / 2 * width;
        // The last full step not above the cap, as checkRows rejects a higher income: from 300000
        // with cap 400500 and width 1000 it is 400000.
        const std::int64_t last5 = first5 + (cap - first5) / width * width;
        draft.checks[static_cast<std::size_t>(period)] = {rowAt(0, first0), rowAt(2, middle2),
                                                          rowAt(5, last5)};
    }
    return draft;
}

} // namespace trevalo
