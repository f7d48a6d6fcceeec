#include "tables.h"

#include <cstdint>
#include <deque>

namespace trevalo {

// The amounts of § 850c ZPO in each table period, one entry per period: a line each for day, week
// and month, each line basic, first person, each further person, cap. Each is typed as its source
// states it and checked against a second one; the annexes from 2023 on are derived from them
// (derivedBlock), the printed ones are compared with them in tst_calc.
constexpr std::array<GazettedAmountsByPeriod, TableCount> AnnouncedAmounts = {{
    // § 850c Abs. 1 and Abs. 2 S. 2 ZPO as the Siebtes Gesetz zur Änderung der
    // Pfändungsfreigrenzen of 13.12.2001 (BGBl. I 2001 S. 3638) set them, 1.1.2002-30.6.2005;
    // the announcement of 2005 names each as the amount it raises ("von 930 auf 985,15").
    // The announcement of 2003 (BGBl. I 2003 S. 276) left them unchanged.
    {{{43.50, 17.00, 9.00, 131.58},
      {217.50, 81.00, 45.00, 658.00},
      {930.00, 350.00, 195.00, 2851.00}}},
    // Pfändungsfreigrenzenbekanntmachung 2005, BGBl. I 2005 S. 493, 1.7.2005-30.6.2011 (those
    // of 2007 and 2009 left the amounts unchanged)
    {{{45.34, 17.06, 9.51, 139.01},
      {226.72, 85.32, 47.54, 695.03},
      {985.15, 370.76, 206.56, 3020.06}}},
    // Pfändungsfreigrenzenbekanntmachung 2011, BGBl. I 2011 S. 825, 1.7.2011-30.6.2013
    {{{47.36, 17.82, 9.93, 145.18},
      {236.79, 89.11, 49.65, 725.89},
      {1028.89, 387.22, 215.73, 3154.15}}},
    // Pfändungsfreigrenzenbekanntmachung 2013, BGBl. I 2013 S. 710, 1.7.2013-30.6.2015
    {{{48.10, 18.10, 10.09, 147.46},
      {240.50, 90.51, 50.43, 737.28},
      {1045.04, 393.30, 219.12, 3203.67}}},
    // Pfändungsfreigrenzenbekanntmachung 2015, BGBl. I 2015 S. 618, 1.7.2015-30.6.2017
    {{{49.43, 18.60, 10.36, 151.53},
      {247.14, 93.01, 51.82, 757.63},
      {1073.88, 404.16, 225.17, 3292.09}}},
    // Pfändungsfreigrenzenbekanntmachung 2017, BGBl. I 2017 S. 750, 1.7.2017-30.6.2019
    {{{52.19, 19.64, 10.94, 159.98},
      {260.93, 98.20, 54.71, 799.91},
      {1133.80, 426.71, 237.73, 3475.79}}},
    // Pfändungsfreigrenzenbekanntmachung 2019, BGBl. I 2019 S. 443, 1.7.2019-30.6.2021
    {{{54.25, 20.42, 11.37, 166.30},
      {271.24, 102.08, 56.87, 831.50},
      {1178.59, 443.57, 247.12, 3613.08}}},
    // Pfändungsfreigrenzenbekanntmachung 2021 of 10.5.2021, BGBl. I 2021 S. 1099 (issue Nr. 24 of
    // 21.5.2021), 1.7.2021-30.6.2022
    {{{57.66, 21.70, 12.09, 176.75},
      {288.28, 108.50, 60.45, 883.74},
      {1252.64, 471.44, 262.65, 3840.08}}},
    // Pfändungsfreigrenzenbekanntmachung 2022, BGBl. I 2022 S. 825, 1.7.2022-30.6.2023: each
    // further person 64,19 a week (not 64,18; the printed week column for two persons, 0,79 at
    // 487,50, follows only from 64,19)
    {{{61.22, 23.04, 12.84, 187.69},
      {306.12, 115.21, 64.19, 938.43},
      {1330.16, 500.62, 278.90, 4077.72}}},
    // Pfändungsfreigrenzenbekanntmachung 2023, BGBl. 2023 I Nr. 79, 1.7.2023-30.6.2024
    {{{64.54, 24.29, 13.54, 197.87},
      {322.72, 121.46, 67.67, 989.31},
      {1402.28, 527.76, 294.02, 4298.81}}},
    // Pfändungsfreigrenzenbekanntmachung 2024, BGBl. 2024 I Nr. 160, corrected by Nr. 165a
    // (first person a month 561,43 instead of 560,90), 1.7.2024-30.6.2025
    {{{68.66, 25.84, 14.40, 210.50},
      {343.31, 129.21, 71.99, 1052.43},
      {1491.75, 561.43, 312.78, 4573.10}}},
    // Pfändungsfreigrenzenbekanntmachung 2025, BGBl. 2025 I Nr. 110, 1.7.2025-30.6.2026
    {{{71.57, 26.94, 15.01, 219.42},
      {357.87, 134.69, 75.04, 1097.05},
      {1555.00, 585.23, 326.04, 4766.99}}},
    // Pfändungsfreigrenzenbekanntmachung 2026 of 19.3.2026, BGBl. 2026 I Nr. 80, 1.7.2026-30.6.2027
    {{{73.06, 27.50, 15.32, 223.99},
      {365.33, 137.50, 76.60, 1119.90},
      {1587.40, 597.42, 332.83, 4866.30}}},
}};
static_assert(AnnouncedAmounts.back()[Month].Cap > 0, "every table period needs its amounts");

// The same sources, for the reports.
constexpr std::array<TableSource, TableCount> TableSources = {{
    {"Siebtes Gesetz zur Änderung der Pfändungsfreigrenzen vom 13.12.2001", "BGBl. I 2001 S. 3638"},
    {"Pfändungsfreigrenzenbekanntmachung 2005", "BGBl. I 2005 S. 493"},
    {"Pfändungsfreigrenzenbekanntmachung 2011", "BGBl. I 2011 S. 825"},
    {"Pfändungsfreigrenzenbekanntmachung 2013", "BGBl. I 2013 S. 710"},
    {"Pfändungsfreigrenzenbekanntmachung 2015", "BGBl. I 2015 S. 618"},
    {"Pfändungsfreigrenzenbekanntmachung 2017", "BGBl. I 2017 S. 750"},
    {"Pfändungsfreigrenzenbekanntmachung 2019", "BGBl. I 2019 S. 443"},
    {"Pfändungsfreigrenzenbekanntmachung 2021", "BGBl. I 2021 S. 1099"},
    {"Pfändungsfreigrenzenbekanntmachung 2022", "BGBl. I 2022 S. 825"},
    {"Pfändungsfreigrenzenbekanntmachung 2023", "BGBl. 2023 I Nr. 79"},
    {"Pfändungsfreigrenzenbekanntmachung 2024", "BGBl. 2024 I Nr. 160, berichtigt Nr. 165a"},
    {"Pfändungsfreigrenzenbekanntmachung 2025", "BGBl. 2025 I Nr. 110"},
    {"Pfändungsfreigrenzenbekanntmachung 2026", "BGBl. 2026 I Nr. 80"},
}};
static_assert(TableSources.back().name != nullptr, "every table period needs its source");

namespace {

// The figures below are laid out as the published tables of § 850c ZPO print them, so that
// each can be checked against its source line by line; the printed blocks are assembled from them.
// Each column follows from its period's AnnouncedAmounts by the rule of derivedBlock, except the
// day columns of 2019 that tst_calc lists with their source. Two columns were once off their step
// grid and are mended to their printed annexes: 2002 week, 5 and more persons (exempt 478,50, so
// the first step is 480,00 with 0,15), and 2011 month, 5 and more persons (exempt 2 279,03, so
// the first step is 2 280,00 with 0,10).

// Step width and step increment by pay period and persons: the same in every table period.
constexpr double StepWidths[PayPeriodCount] = {0.5, 2.5, 10};
constexpr double StepIncrements[PayPeriodCount][PersonsCount] = {
    {0.35, 0.25, 0.2, 0.15, 0.1, 0.05},
    {1.75, 1.25, 1, 0.75, 0.5, 0.25},
    {7, 5, 4, 3, 2, 1},
};

// Cap by table period: day, week, month.
constexpr double Caps[PrintedTableCount][PayPeriodCount] = {
    {131.58, 658, 2851},       {139.01, 695.03, 3020.06}, {145.18, 725.89, 3154.15},
    {147.46, 737.28, 3203.67}, {151.53, 757.63, 3292.09}, {159.98, 799.91, 3475.79},
    {166.3, 831.5, 3613.08},   {176.75, 883.74, 3840.08}, {187.69, 938.43, 4077.72},
};

struct ThresholdAndBase {
    double Threshold;
    double BaseAmount;
};
using PersonsColumns = ThresholdAndBase[PersonsCount];

// Threshold / base amount by table period (rows) and persons 0..5 (columns).
constexpr PersonsColumns Daily[PrintedTableCount] = {
    {{44, 0.35}, {61, 0.25}, {70, 0.2}, {79, 0.15}, {88, 0.1}, {97, 0.05}},
    {{45.5, 0.11}, {62.5, 0.05}, {72, 0.04}, {81.5, 0.02}, {91, 0.01}, {100.5, 0.01}},
    {{47.5, 0.1}, {65.5, 0.16}, {75.5, 0.16}, {85.5, 0.14}, {95, 0.01}, {105, 0.01}},
    {{48.5, 0.28}, {66.5, 0.15}, {76.5, 0.08}, {86.5, 0.04}, {96.5, 0.01}, {107, 0.04}},
    {{49.5, 0.05}, {68.5, 0.24}, {78.5, 0.04}, {89, 0.08}, {99.5, 0.08}, {110, 0.05}},
    {{52.5, 0.22}, {72, 0.09}, {83, 0.09}, {94, 0.09}, {105, 0.07}, {116, 0.04}},
    {{54.5, 0.17}, {75, 0.16}, {86.5, 0.18}, {97.5, 0.02}, {109, 0.04}, {120.5, 0.03}},
    {{58, 0.24}, {79.5, 0.07}, {91.5, 0.02}, {104, 0.14}, {116, 0.07}, {128, 0.03}},
    {{61.5, 0.2}, {84.5, 0.12}, {97.5, 0.16}, {110, 0.02}, {123, 0.04}, {136, 0.04}},
};

constexpr PersonsColumns Weekly[PrintedTableCount] = {
    {{220, 1.75}, {300, 0.75}, {345, 0.6}, {390, 0.45}, {435, 0.3}, {480, 0.15}},
    {{227.5, 0.55}, {312.5, 0.23}, {360, 0.17}, {407.5, 0.11}, {455, 0.07}, {502.5, 0.03}},
    {{237.5, 0.5}, {327.5, 0.8}, {377.5, 0.78}, {427.5, 0.69}, {475, 0.03}, {525, 0.05}},
    {{242.5, 1.4}, {332.5, 0.75}, {382.5, 0.42}, {432.5, 0.19}, {482.5, 0.04}, {535, 0.23}},
    {{247.5, 0.25}, {342.5, 1.18}, {392.5, 0.21}, {445, 0.36}, {497.5, 0.38}, {547.5, 0.01}},
    {{262.5, 1.1}, {360, 0.44}, {415, 0.46}, {470, 0.44}, {525, 0.35}, {580, 0.2}},
    {{272.5, 0.88}, {375, 0.84}, {432.5, 0.92}, {487.5, 0.13}, {545, 0.21}, {602.5, 0.17}},
    {{290, 1.2}, {397.5, 0.36}, {457.5, 0.11}, {520, 0.7}, {580, 0.37}, {640, 0.14}},
    {{307.5, 0.97}, {422.5, 0.59}, {487.5, 0.79}, {550, 0.09}, {615, 0.22}, {680, 0.19}},
};

constexpr PersonsColumns Monthly[PrintedTableCount] = {
    {{940, 7}, {1290, 5}, {1480, 2}, {1680, 3}, {1870, 1}, {2070, 1}},
    {{990, 3.4}, {1360, 2.05}, {1570, 3.01}, {1770, 0.29}, {1980, 0.88}, {2190, 0.79}},
    {{1030, 0.78}, {1420, 1.95}, {1640, 3.26}, {1850, 0.73}, {2070, 1.34}, {2280, 0.1}},
    {{1050, 3.47}, {1440, 0.83}, {1660, 1.02}, {1880, 1.03}, {2100, 0.86}, {2320, 0.52}},
    {{1080, 4.28}, {1480, 0.98}, {1710, 2.72}, {1930, 0.49}, {2160, 1.29}, {2380, 0.13}},
    {{1140, 4.34}, {1570, 4.75}, {1800, 0.7}, {2040, 1.21}, {2280, 1.26}, {2520, 0.86}},
    {{1180, 0.99}, {1630, 3.92}, {1870, 0.29}, {2120, 1.08}, {2370, 1.3}, {2620, 0.94}},
    {{1260, 5.15}, {1730, 2.96}, {1990, 1.31}, {2250, 0.19}, {2520, 1.59}, {2780, 0.53}},
    {{1340, 6.89}, {1840, 4.61}, {2110, 0.13}, {2390, 0.43}, {2670, 0.5}, {2950, 0.36}},
};

constexpr const PersonsColumns *ThresholdsByPeriod[PayPeriodCount] = {Daily, Weekly, Monthly};

constexpr TableParams printedBlock(int table, int period)
{
    TableParams block{};
    block.StepWidth = StepWidths[period];
    block.Cap = Caps[table][period];
    for (int persons = 0; persons < PersonsCount; ++persons) {
        const ThresholdAndBase &tb = ThresholdsByPeriod[period][table][persons];
        block.rows[persons] = {tb.Threshold, tb.BaseAmount, StepIncrements[period][persons]};
    }
    return block;
}

// The annex of a period from 2023 on follows from its gazetted amounts: each step of the annex
// attaches its rate of what the step's lower end exceeds the exempt amount (attachedShareCents);
// the first step with at least a cent is the threshold.
constexpr TableParams derivedBlock(const GazettedAmounts &amounts, int period)
{
    TableParams block{};
    block.StepWidth = StepWidths[period];
    block.Cap = amounts.Cap;
    const std::int64_t width = wholeCents(StepWidths[period]);
    for (int persons = 0; persons < PersonsCount; ++persons) {
        const std::int64_t percent =
            stepRatePercent(StepWidths[period], StepIncrements[period][persons]);
        const std::int64_t exempt = announcedExemptCents(amounts, persons);
        // The smallest excess whose share rounds to a cent, then up to the next step start.
        const std::int64_t leastExcess = (50 + percent - 1) / percent;
        const std::int64_t threshold = (exempt + leastExcess + width - 1) / width * width;
        const std::int64_t base = attachedShareCents(percent, threshold - exempt);
        block.rows[persons] = {tableEuros(threshold), tableEuros(base),
                               StepIncrements[period][persons]};
    }
    return block;
}

constexpr TableParamsByPeriod derivedBlocks(const GazettedAmountsByPeriod &amounts)
{
    TableParamsByPeriod blocks{};
    for (int period = 0; period < PayPeriodCount; ++period)
        blocks[period] = derivedBlock(amounts[period], period);
    return blocks;
}

constexpr std::array<TableParamsByPeriod, TableCount> assembleParams()
{
    std::array<TableParamsByPeriod, TableCount> all{};
    for (int table = 0; table < TableCount; ++table) {
        for (int period = 0; period < PayPeriodCount; ++period) {
            all[table][period] = table < PrintedTableCount
                                     ? printedBlock(table, period)
                                     : derivedBlocks(AnnouncedAmounts[table])[period];
        }
    }
    return all;
}

} // namespace

constexpr std::array<TableParamsByPeriod, TableCount> AllTableParams = assembleParams();

constexpr std::array<TablePeriodTexts, TableCount> TablePeriods = {{
    {"1.02-6.05", "1.1.2002-30.6.2005"},
    {"7.05-6.11", "1.7.2005-30.6.2011"},
    {"7.11-6.13", "1.7.2011-30.6.2013"},
    {"7.13-6.15", "1.7.2013-30.6.2015"},
    {"7.15-6.17", "1.7.2015-30.6.2017"},
    {"7.17-6.19", "1.7.2017-30.6.2019"},
    {"7.19-6.21", "1.7.2019-30.6.2021"},
    {"7.21-6.22", "1.7.2021-30.6.2022"},
    {"7.22-6.23", "1.7.2022-30.6.2023"},
    {"7.23-6.24", "1.7.2023-30.6.2024"},
    {"7.24-6.25", "1.7.2024-30.6.2025"},
    {"7.25-6.26", "1.7.2025-30.6.2026"},
    {"7.26-6.27", "1.7.2026-30.6.2027"},
}};
static_assert(TablePeriods.back().validity != nullptr, "every table period needs its two texts");

constexpr std::array<TablePeriodDates, TableCount> TablePeriodDays = {{
    {{2002, 1, 1}, {2005, 6, 30}},
    {{2005, 7, 1}, {2011, 6, 30}},
    {{2011, 7, 1}, {2013, 6, 30}},
    {{2013, 7, 1}, {2015, 6, 30}},
    {{2015, 7, 1}, {2017, 6, 30}},
    {{2017, 7, 1}, {2019, 6, 30}},
    {{2019, 7, 1}, {2021, 6, 30}},
    {{2021, 7, 1}, {2022, 6, 30}},
    {{2022, 7, 1}, {2023, 6, 30}},
    {{2023, 7, 1}, {2024, 6, 30}},
    {{2024, 7, 1}, {2025, 6, 30}},
    {{2025, 7, 1}, {2026, 6, 30}},
    {{2026, 7, 1}, {2027, 6, 30}},
}};
static_assert(TablePeriodDays.back().first.year > 0, "every table period needs its days");

TableParamsByPeriod deriveTableParams(const GazettedAmountsByPeriod &amounts)
{
    return derivedBlocks(amounts);
}

std::string itemCaptionOf(const TablePeriodDates &days)
{
    auto yy = [](int year) {
        const int two = year % 100;
        return std::string(two < 10 ? "0" : "") + std::to_string(two);
    };
    return std::to_string(days.first.month) + '.' + yy(days.first.year) + '-' +
           std::to_string(days.last.month) + '.' + yy(days.last.year);
}

std::string validityOf(const TablePeriodDates &days)
{
    auto day = [](const CalendarDate &date) {
        return std::to_string(date.day) + '.' + std::to_string(date.month) + '.' +
               std::to_string(date.year);
    };
    return day(days.first) + '-' + day(days.last);
}

namespace {

bool isDayAfter(const CalendarDate &next, const CalendarDate &last)
{
    // Periods end on a 30 June or, the first one, begin on a 1 January: the day after a 30 June
    // is the 1 July of its year.
    return last.month == 6 && last.day == 30 && next == CalendarDate{last.year, 7, 1};
}

// A deque, so that the references findTablePeriod gave stay valid as periods are appended.
std::deque<TablePeriod> &registry()
{
    static std::deque<TablePeriod> periods = [] {
        std::deque<TablePeriod> builtIn;
        for (int table = 0; table < TableCount; ++table)
            builtIn.push_back({AnnouncedAmounts[table], AllTableParams[table],
                               TablePeriodDays[table], TableSources[table].name,
                               TableSources[table].gazette, TablePeriods[table].itemCaption,
                               TablePeriods[table].validity, true});
        return builtIn;
    }();
    return periods;
}

} // namespace

int tablePeriodCount()
{
    return static_cast<int>(registry().size());
}

const TablePeriod *findTablePeriod(int table)
{
    if (table < 0 || table >= tablePeriodCount())
        return nullptr;
    return &registry()[static_cast<std::size_t>(table)];
}

const TablePeriod &newestTablePeriod()
{
    return registry().back();
}

const TableParams *findAddedTableParams(int table, int period)
{
    const TablePeriod *added = findTablePeriod(table);
    if (added == nullptr || period < 0 || period >= PayPeriodCount)
        return nullptr;
    return &added->params[period];
}

int addTablePeriod(const TablePeriod &period)
{
    if (!isDayAfter(period.days.first, newestTablePeriod().days.last) ||
        !(period.days.first < period.days.last))
        return -1;
    TablePeriod added = period;
    added.params = deriveTableParams(period.amounts);
    added.itemCaption = itemCaptionOf(period.days);
    added.validity = validityOf(period.days);
    added.builtIn = false;
    registry().push_back(std::move(added));
    return tablePeriodCount() - 1;
}

void removeAddedTablePeriods()
{
    registry().resize(TableCount);
}

int tableInForceOn(CalendarDate day)
{
    int table = 0;
    for (int next = 1; next < tablePeriodCount() && findTablePeriod(next)->days.first <= day;
         ++next)
        table = next;
    return table;
}

bool tableCoversDay(int table, CalendarDate day)
{
    const TablePeriod *period = findTablePeriod(table);
    return period != nullptr && period->days.first <= day && day <= period->days.last;
}

bool underReformedSection850c(int table, std::optional<CalendarDate> dueDay)
{
    if (table >= FirstTableOfReformedSection850c)
        return true;
    return straddlesReformedSection850c(table) && dueDay && *dueDay >= ReformedSection850cDay;
}

bool straddlesReformedSection850c(int table)
{
    return table >= 0 && table < TableCount &&
           TablePeriodDays[static_cast<std::size_t>(table)].first < ReformedSection850cDay &&
           TablePeriodDays[static_cast<std::size_t>(table)].last >= ReformedSection850cDay;
}

} // namespace trevalo
