// The table periods as data: a period added after the built-in ones is found by its index and by
// its days like them, and a draft is refused for each fault it has, naming it.
#include "calc/calc.h"
#include "calc/tabledraft.h"
#include "calc/tables.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace trevalo;

// Tests the path from a table draft to an added table period. draft2027 supplies a draft without
// faults: one test turns it into a period with tablePeriodOf and addTablePeriod and looks that up
// by index and by day, and the refusal tests spoil a fresh copy and read what checkTableDraft
// reports. Added periods are state that outlives a test function, so cleanup takes them out again.
// The data tables hand std::function and DraftFault values through QVariant, which needs the
// metatype declarations here.
Q_DECLARE_METATYPE(std::function<void(TableDraft &)>)
Q_DECLARE_METATYPE(trevalo::DraftFault)

namespace {

// A period from 1.7.2027 with invented amounts and rows of its annex worked out by hand: the
// month's are those of the example in the README.
TableDraft draft2027()
{
    TableDraft draft;
    draft.name = "Pfändungsfreigrenzenbekanntmachung 2027";
    draft.gazette = "BGBl. 2027 I Nr. 99";
    draft.days = {{2027, 7, 1}, {2028, 6, 30}};
    // The four amounts are in cents and in the order basic, first person, further person, cap. The
    // tests below reach them by index, so [Month][3] is the cap of 4965,61.
    draft.amountCents[Day] = {7455, 2806, 1563, 22856};
    draft.amountCents[Week] = {37277, 14030, 7816, 114280};
    draft.amountCents[Month] = {161980, 60961, 33962, 496561};
    // 74,55 exempt: the first half euro above it is 75,00, 70 % of 0,45 is 0,315, rounded 0,32;
    // 118,24 with 2 persons: 40 % of 31,76 is 12,704; 165,13 with 5: 10 % of 63,37 is 6,337.
    draft.checks[Day] = {{7500, 0, 32}, {15000, 2, 1270}, {22850, 5, 634}};
    // 800,00 with 2 persons: 372,77 + 140,30 + 78,16 = 591,23 is exempt, and 40 % of the remaining
    // 208,77 is 83,508, rounded 83,51.
    draft.checks[Week] = {{37500, 0, 156}, {80000, 2, 8351}, {114000, 5, 3143}};
    // 4960,00 with 5 persons: 1619,80 + 609,61 + 4 times 339,62 = 3587,89 is exempt, and 10 % of
    // 1372,11 is 137,211, rounded 137,21.
    draft.checks[Month] = {{162000, 0, 14}, {376000, 2, 47639}, {496000, 5, 13721}};
    return draft;
}

bool sameParams(const TableParamsByPeriod &a, const TableParamsByPeriod &b)
{
    // Byte for byte, so the match is exact, without a rounding tolerance. As a is a reference,
    // sizeof a is the size of the whole object.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestTableDraft : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and left the function early, so no added period leaks into the next test.
    void cleanup() { removeAddedTablePeriods(); }
    void anAddedPeriodIsFoundLikeABuiltInOne();
    void knownPeriodsReadBackAsTheirOwn();
    void badDraftsAreRefused_data();
    void badDraftsAreRefused();
    void aWrongAmountIsNamed_data();
    void aWrongAmountIsNamed();
};

void TestTableDraft::anAddedPeriodIsFoundLikeABuiltInOne()
{
    const TableDraft draft = draft2027();
    QVERIFY(checkTableDraft(draft).empty());
    // Built-in periods have the indexes 0 to TableCount - 1, so the first one added gets
    // TableCount.
    QCOMPARE(addTablePeriod(tablePeriodOf(draft)), TableCount);
    QCOMPARE(tablePeriodCount(), TableCount + 1);
    const TablePeriod &added = *findTablePeriod(TableCount);
    QCOMPARE(added.itemCaption, std::string("7.27-6.28"));
    QCOMPARE(added.validity, std::string("1.7.2027-30.6.2028"));
    QVERIFY(!added.builtIn);
    QVERIFY(findTablePeriod(TableCount - 1)->builtIn);
    // Addresses are compared here and in the next line: both lookups must lead to the same stored
    // period, not to an equal copy.
    QCOMPARE(&newestTablePeriod(), &added);
    QCOMPARE(findTableParams(TableCount, Month), &added.params[Month]);
    QCOMPARE(findTableParams(TableCount + 1, Month), nullptr);
    // The day the pay falls due picks the period.
    QCOMPARE(tableInForceOn({2027, 6, 30}), TableCount - 1);
    QCOMPARE(tableInForceOn({2027, 7, 1}), TableCount);
    // A day after the end of the newest period still gets that period; only tableCoversDay, below,
    // minds the last day.
    QCOMPARE(tableInForceOn({2030, 1, 1}), TableCount);
    QVERIFY(tableCoversDay(TableCount, {2028, 6, 30}));
    QVERIFY(!tableCoversDay(TableCount, {2028, 7, 1}));
    // Each check row is what the calculation gives.
    for (int period = 0; period < PayPeriodCount; ++period)
        for (const CheckRow &row : draft.checks[period])
            QCOMPARE(qRound64(CalcAttachable(std::int16_t(TableCount), std::int16_t(row.persons),
                                             std::int16_t(period), double(row.incomeCents) / 100) *
                              100),
                     row.attachableCents);
    // The same period a second time overlaps; one that leaves a year out does not follow on.
    QCOMPARE(addTablePeriod(tablePeriodOf(draft)), -1);
    TableDraft later = draft;
    // The added period ends on 30.6.2028, so the next one would have to begin on 1.7.2028.
    later.days = {{2029, 7, 1}, {2030, 6, 30}};
    QCOMPARE(addTablePeriod(tablePeriodOf(later)), -1);

    removeAddedTablePeriods();
    QCOMPARE(tablePeriodCount(), TableCount);
    QCOMPARE(findTableParams(TableCount, Month), nullptr);
    QCOMPARE(tableInForceOn({2027, 7, 1}), TableCount - 1);
}

void TestTableDraft::knownPeriodsReadBackAsTheirOwn()
{
    // Every period whose annex is derived, drafted with check rows of its own, is known already
    // and passes every other check; its amounts give its annex exactly.
    for (int table = PrintedTableCount; table < TableCount; ++table) {
        const TableDraft draft = draftOf(table);
        const std::vector<DraftProblem> problems = checkTableDraft(draft);
        // Exactly one problem means that nothing but the period being known was found; a failing
        // check row would add a second.
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(problems.front().fault, DraftFault::KnownAlready);
        QCOMPARE(problems.front().table, table);
        QVERIFY(sameParams(deriveTableParams(gazettedAmountsOf(draft)), AllTableParams[table]));
    }
}

void TestTableDraft::badDraftsAreRefused_data()
{
    QTest::addColumn<std::function<void(TableDraft &)>>("spoil");
    QTest::addColumn<DraftFault>("fault");
    using Spoil = std::function<void(TableDraft &)>;
    // A test data row accepts only values of the column's declared type. The Spoil parameter turns
    // each bare lambda into the std::function that the column expects.
    auto row = [](const char *name, Spoil spoil, DraftFault fault) {
        QTest::newRow(name) << spoil << fault;
    };
    row(
        "no name", [](TableDraft &d) { d.name.clear(); }, DraftFault::NameMissing);
    row(
        "no gazette", [](TableDraft &d) { d.gazette.clear(); }, DraftFault::GazetteMissing);
    // With -1 for the first person, the further person's 78,16 lies above it too, yet a single
    // problem is expected: follow-up faults must not be reported beside the cause.
    row(
        "negative", [](TableDraft &d) { d.amountCents[Week][1] = -1; }, DraftFault::AmountNegative);
    row(
        "too large", [](TableDraft &d) { d.amountCents[Day][3] = MaxTableAmountCents + 1; },
        DraftFault::AmountTooLarge);
    row(
        "cap at the basic amount",
        [](TableDraft &d) { d.amountCents[Month][3] = d.amountCents[Month][0]; },
        DraftFault::CapNotAboveBasic);
    row(
        "further above first",
        [](TableDraft &d) { d.amountCents[Month][2] = d.amountCents[Month][1] + 1; },
        DraftFault::FurtherAboveFirst);
    row(
        "not a 1 July",
        [](TableDraft &d) {
            d.days.first = {2027, 1, 1};
        },
        DraftFault::FirstDayNotFirstOfJuly);
    // 30.6.2029 is an end of June, but two years after the first day: the fault also covers a last
    // day in the wrong year.
    row(
        "two years",
        [](TableDraft &d) {
            d.days.last = {2029, 6, 30};
        },
        DraftFault::LastDayNotEndOfJune);
    // The days are those of a known period and only the amounts differ, which must give
    // DiffersFromKnown and not KnownAlready.
    row(
        "a built-in period with other amounts",
        [](TableDraft &d) {
            d.days = {{2026, 7, 1}, {2027, 6, 30}};
        },
        DraftFault::DiffersFromKnown);
    row(
        "overlapping from before",
        [](TableDraft &d) {
            d.days = {{2025, 7, 1}, {2026, 6, 30}};
        },
        DraftFault::DiffersFromKnown);
    row(
        "a year left out",
        [](TableDraft &d) {
            d.days = {{2028, 7, 1}, {2029, 6, 30}};
        },
        DraftFault::GapBefore);
    row(
        "two check rows", [](TableDraft &d) { d.checks[Week].pop_back(); },
        DraftFault::TooFewChecks);
    row(
        "six persons", [](TableDraft &d) { d.checks[Day][0].persons = 6; },
        DraftFault::CheckPersonsOutOfRange);
    // 3760,00 becomes 3761,00, which is no longer where a row of the month's table begins.
    row(
        "within a row", [](TableDraft &d) { d.checks[Month][1].incomeCents += 100; },
        DraftFault::CheckIncomeOffStep);
    // 4970,00 is over the cap of 4965,61 but still a multiple of ten euros, so the step check
    // stays quiet.
    row(
        "above the cap", [](TableDraft &d) { d.checks[Month][2].incomeCents = 497000; },
        DraftFault::CheckIncomeAboveCap);
    row(
        "a printed amount", [](TableDraft &d) { d.checks[Week][1].attachableCents += 1; },
        DraftFault::CheckDisagrees);
}

void TestTableDraft::badDraftsAreRefused()
{
    QFETCH(std::function<void(TableDraft &)>, spoil);
    QFETCH(DraftFault, fault);
    TableDraft draft = draft2027();
    spoil(draft);
    const std::vector<DraftProblem> problems = checkTableDraft(draft);
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(problems.front().fault, fault);
}

void TestTableDraft::aWrongAmountIsNamed_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("suspect");
    QTest::newRow("basic, month") << int(Month) << int(AmountField::Basic)
                                  << int(AmountField::Basic);
    QTest::newRow("first person, week")
        << int(Week) << int(AmountField::FirstPerson) << int(AmountField::FirstPerson);
    // The rows tell the amounts apart. Ten euros more for the first person lower the attachable
    // amount by 4,00 with 2 persons and by 1,00 with 5; for each further person, by 4,00 in both.
    // A wrong basic amount also changes the row without persons.
    QTest::newRow("further person, day")
        << int(Day) << int(AmountField::FurtherPerson) << int(AmountField::FurtherPerson);
}

void TestTableDraft::aWrongAmountIsNamed()
{
    QFETCH(int, period);
    QFETCH(int, field);
    QFETCH(int, suspect);
    TableDraft draft = draft2027();
    // A digit typed wrong: ten euros more.
    draft.amountCents[period][field] += 1000;
    const std::vector<DraftProblem> problems = checkTableDraft(draft);
    // Without this an empty list would pass, as the loop would check nothing.
    QVERIFY(!problems.empty());
    for (const DraftProblem &problem : problems) {
        QCOMPARE(problem.fault, DraftFault::CheckDisagrees);
        QCOMPARE(problem.period, period);
        // QVERIFY leaves the function on failure, so the next line never reads an empty optional.
        QVERIFY(problem.suspect.has_value());
        QCOMPARE(int(*problem.suspect), suspect);
    }
}

QTEST_APPLESS_MAIN(TestTableDraft)
#include "tst_tabledraft.moc"
