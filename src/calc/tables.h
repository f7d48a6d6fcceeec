// The constant parameters of the garnishment tables and the texts naming their periods.
#pragma once

#include "money.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace trevalo {

enum PayPeriod : std::int16_t { Day = 0, Week = 1, Month = 2 };

// Table periods 0..8 are stored as their annexes print them, beside the amounts they follow
// from; from 9 on (1.7.2023) each annex is derived from the amounts its announcement gazettes.
inline constexpr int PrintedTableCount = 9;
inline constexpr int TableCount = 13;
inline constexpr int PayPeriodCount = 3;
inline constexpr int PersonsCount = 6; // 0..4 and "5+"

struct PersonsRow {
    double Threshold;     // lowest income with an attachable amount
    double BaseAmount;    // attachable amount of the first step
    double StepIncrement; // added for each further full step
};

struct TableParams {
    double StepWidth;
    double Cap; // above it the whole excess is attachable
    std::array<PersonsRow, PersonsCount> rows;
};

using TableParamsByPeriod = std::array<TableParams, PayPeriodCount>;

// All blocks, by table period and pay period.
extern const std::array<TableParamsByPeriod, TableCount> AllTableParams;

// The block of a built-in table period and pay period, or nullptr for any other: looked up
// straight, as the calculation of a payroll run asks for them millions of times.
inline const TableParams *findBuiltInTableParams(std::int16_t table, std::int16_t period)
{
    if (table < 0 || table >= TableCount || period < 0 || period >= PayPeriodCount)
        return nullptr;
    return &AllTableParams[table][period];
}

const TableParams *findAddedTableParams(int table, int period);

// The block for a table period (built in or added, see tablePeriodCount) and pay period, or
// nullptr outside them.
inline const TableParams *findTableParams(std::int16_t table, std::int16_t period)
{
    if (const TableParams *builtIn = findBuiltInTableParams(table, period))
        return builtIn;
    return findAddedTableParams(table, period);
}

// The euro amounts of § 850c ZPO for one pay period as a Pfändungsfreigrenzenbekanntmachung states
// them: what stays exempt for the debtor (Abs. 1; before 8.5.2021 Abs. 1 S. 1), for the first
// person owed maintenance (Abs. 2 S. 1) and for each further person up to the fifth (Abs. 2 S. 2;
// before 8.5.2021 both in Abs. 1 S. 2), and the cap (Abs. 3 S. 3; before 8.5.2021 Abs. 2 S. 2).
struct GazettedAmounts {
    double basic;
    double firstPerson;
    double furtherPerson;
    double Cap;
};

using GazettedAmountsByPeriod = std::array<GazettedAmounts, PayPeriodCount>;

// How an annex is worked out from its announcement, in whole cents, so that no rounding of binary
// fractions can move a step. The tables are built with these and the calculation window explains
// an amount with them: one rule for both.

// An amount of the tables (at most two decimals, not negative) in whole cents, by the one rule of
// Money; no amount the tables hold is refused, and one that were would not compile.
constexpr std::int64_t wholeCents(double euros)
{
    return Money::fromEuros(euros).value().cents();
}

// Whole cents as the euros the tables and the calculation rule hold.
constexpr double tableEuros(std::int64_t cents)
{
    return static_cast<double>(Money::fromCents(cents).euros());
}

// What stays exempt for persons 0..5: basic + first + (persons - 1) x further, the basic amount
// alone for none.
constexpr std::int64_t announcedExemptCents(const GazettedAmounts &amounts, int persons)
{
    return wholeCents(amounts.basic) + (persons >= 1 ? wholeCents(amounts.firstPerson) : 0) +
           (persons >= 2 ? (persons - 1) * wholeCents(amounts.furtherPerson) : 0);
}

// The share of the surplus over the exempt amount that a persons column attaches: its step
// increment as a percentage of the step width (70 % for none down to 10 % for five).
constexpr std::int64_t stepRatePercent(double stepWidth, double stepIncrement)
{
    return wholeCents(stepIncrement) * 100 / wholeCents(stepWidth);
}

// What a step attaches: the rate of its start's surplus over the exempt amount, rounded half up
// to the cent.
constexpr std::int64_t attachedShareCents(std::int64_t ratePercent, std::int64_t surplusCents)
{
    return (ratePercent * surplusCents + 50) / 100;
}

// The amounts of § 850c ZPO in force in each table period 0..12, by pay period: as the law of
// 13.12.2001 set them for the first, as each Pfändungsfreigrenzenbekanntmachung states them for the
// others. The periods from PrintedTableCount on are worked out from them; the printed ones are
// checked against them.
extern const std::array<GazettedAmountsByPeriod, TableCount> AnnouncedAmounts;

// Where a table period's amounts and annex were published: "Pfändungsfreigrenzenbekanntmachung
// 2005" and "BGBl. I 2005 S. 493"; for the first period the amending law itself. Gazette is empty
// where no reference could be confirmed.
struct TableSource {
    const char *name;
    const char *gazette;
};
extern const std::array<TableSource, TableCount> TableSources;

// § 850c ZPO was renumbered by the Pfändungsschutzkonto-Fortentwicklungsgesetz of 22.11.2020
// (BGBl. I 2020 S. 2466); the new § 850c was put in force early, on 8.5.2021, by the law of
// 7.5.2021 (BGBl. I 2021 S. 850). The periods before this one were announced and printed under
// the old numbering (amounts in Abs. 1, share and cap in Abs. 2, rounding in Abs. 3,
// announcement in Abs. 2a), this one and all later ones under the new (Abs. 1 to 5).
inline constexpr int FirstTableOfReformedSection850c = 7; // 1.7.2021-30.6.2022

struct TablePeriodTexts {
    const char *itemCaption; // short form shown in the table selector, e.g. "7.22-6.23"
    const char *validity;    // full date range, e.g. "1.7.2022-30.6.2023"
};

// UTF-8 texts of the table periods, indexed by table 0..12.
extern const std::array<TablePeriodTexts, TableCount> TablePeriods;

// A day of the calendar, compared in calendar order.
struct CalendarDate {
    int year;
    int month; // 1..12
    int day;   // 1..31
    friend constexpr auto operator<=>(const CalendarDate &, const CalendarDate &) = default;
};

// The first and the last day on which each table period is in force, indexed by table 0..12.
struct TablePeriodDates {
    CalendarDate first;
    CalendarDate last;
    friend constexpr bool operator==(const TablePeriodDates &, const TablePeriodDates &) = default;
};
extern const std::array<TablePeriodDates, TableCount> TablePeriodDays;

// The table period in force on day, built in or added: the last one that starts on or before it;
// 0 before the first period, the newest after its last day.
int tableInForceOn(CalendarDate day);

// Whether table (built in or added) is in force on day; false for any other index.
bool tableCoversDay(int table, CalendarDate day);

// The day the new § 850c ZPO came into force: the law of 7.5.2021 (BGBl. I S. 850, Art. 5),
// promulgated that day, brought it forward to the day after. Pay falling due from then on is
// computed under the new numbering, with the amounts of the period's announcement unchanged.
inline constexpr CalendarDate ReformedSection850cDay{2021, 5, 8};

// Whether pay of table period 0..12, falling due on dueDay (nullopt: the day is not known),
// falls under the new numbering of § 850c ZPO: every period from
// FirstTableOfReformedSection850c on, and within the period before it the pay due from
// ReformedSection850cDay on.
bool underReformedSection850c(int table, std::optional<CalendarDate> dueDay);

// Whether table period 0..12 holds days under both numberings, so that only the day the pay
// falls due can tell which applies (1.7.2019-30.6.2021).
bool straddlesReformedSection850c(int table);
// The annex of a period from 2023 on, worked out from the amounts its announcement gazettes
// (§ 850c Abs. 1 to 3 ZPO); the built-in periods from 1.7.2023 on are exactly this.
TableParamsByPeriod deriveTableParams(const GazettedAmountsByPeriod &amounts);

// The table periods as data: the built-in ones, indexes 0 to TableCount - 1, as the constants
// above hold them, and after them those added at run time from table files, in date order, each
// starting the day after the one before it ends. The indexes of the built-in periods never
// change (the settings file holds them). Added periods live until the program ends or
// removeAddedTablePeriods; the program fills the registry before it calculates anything, on its
// one thread.
struct TablePeriod {
    GazettedAmountsByPeriod amounts;
    TableParamsByPeriod params;
    TablePeriodDates days;
    std::string name;        // "Pfändungsfreigrenzenbekanntmachung 2027"
    std::string gazette;     // "BGBl. 2027 I Nr. 99"
    std::string itemCaption; // "7.27-6.28"
    std::string validity;    // "1.7.2027-30.6.2028"
    bool builtIn = false;
};

// Built in and added.
int tablePeriodCount();

// The period of index table, or nullptr outside 0..tablePeriodCount() - 1. The reference stays
// valid while the period is in the registry.
const TablePeriod *findTablePeriod(int table);

// The newest period known, built in or added.
const TablePeriod &newestTablePeriod();

// Appends a period whose first day is the day after the newest one's last (checkTableDraft,
// tabledraft.h, says whether it may be added); returns its index, or -1 when it does not follow
// on. Params, texts and BuiltIn are made from Amounts, Days, Name and Gazette.
int addTablePeriod(const TablePeriod &period);

// Back to the built-in periods alone (for tests, and before the table folders are read anew).
void removeAddedTablePeriods();

// "7.27-6.28" and "1.7.2027-30.6.2028", as the built-in periods are named.
std::string itemCaptionOf(const TablePeriodDates &days);
std::string validityOf(const TablePeriodDates &days);

} // namespace trevalo
