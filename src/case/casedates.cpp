#include "casedates.h"

namespace trevalo {

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days since 1.1.1970 of a valid day (Howard Hinnant's civil calendar algorithm).
long daysFromCivil(CalendarDate day)
{
    const int y = day.year - (day.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (day.month + (day.month > 2 ? -3 : 9)) + 2) / 5 + day.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long>(era) * 146097 + dayOfEra - 719468;
}

CalendarDate civilFromDays(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

// Easter Sunday of the Gregorian calendar (the anonymous Gregorian algorithm).
CalendarDate easterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {year, month, day};
}

} // namespace

int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : Days[month - 1];
}

bool isValidDay(CalendarDate day)
{
    return day.year >= 1900 && day.year <= 9999 && day.day >= 1 &&
           day.day <= daysInMonth(day.year, day.month);
}

int weekday(CalendarDate day)
{
    const long days = daysFromCivil(day);
    // 1.1.1970 was a Thursday (3).
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

CalendarDate nextDay(CalendarDate day)
{
    return civilFromDays(daysFromCivil(day) + 1);
}

CalendarDate lastDayOf(const PeriodKey &period)
{
    const CalendarDate first = period.first;
    switch (period.length) {
    case PayPeriod::Day:
        return first;
    case PayPeriod::Week:
        return civilFromDays(daysFromCivil(first) + 6);
    case PayPeriod::Month:
        break;
    }
    return {first.year, first.month, daysInMonth(first.year, first.month)};
}

bool isNationwideHoliday(CalendarDate day)
{
    if ((day.month == 1 && day.day == 1) || (day.month == 5 && day.day == 1) ||
        (day.month == 10 && day.day == 3) || (day.month == 12 && (day.day == 25 || day.day == 26)))
        return true;
    const long easter = daysFromCivil(easterSunday(day.year));
    const long offset = daysFromCivil(day) - easter;
    // Karfreitag, Ostermontag, Christi Himmelfahrt, Pfingstmontag.
    return offset == -2 || offset == 1 || offset == 39 || offset == 50;
}

namespace {

// § 222 Abs. 2 ZPO: an end on a Saturday, Sunday or holiday moves to the next working day.
CalendarDate toWorkingDay(CalendarDate end)
{
    while (weekday(end) >= 5 || isNationwideHoliday(end))
        end = nextDay(end);
    return end;
}

} // namespace

long daysBetween(CalendarDate from, CalendarDate to)
{
    return daysFromCivil(to) - daysFromCivil(from);
}

CalendarDate declarationDeadline(CalendarDate served)
{
    return toWorkingDay(civilFromDays(daysFromCivil(served) + 14));
}

DeclarationDue declarationDue(CalendarDate served, CalendarDate today)
{
    DeclarationDue due;
    due.deadline = declarationDeadline(served);
    due.daysLeft = daysBetween(today, due.deadline);
    due.passed = due.daysLeft < 0;
    due.soon = !due.passed && due.daysLeft <= DeclarationNearDays;
    return due;
}

CalendarDate preliminaryDeadline(CalendarDate served)
{
    CalendarDate end{served.year + (served.month == 12 ? 1 : 0),
                     served.month == 12 ? 1 : served.month + 1, served.day};
    if (end.day > daysInMonth(end.year, end.month))
        end.day = daysInMonth(end.year, end.month);
    return toWorkingDay(end);
}

MomentOrder compareMoments(const Moment &a, const Moment &b)
{
    if (a.day != b.day)
        return a.day < b.day ? MomentOrder::Earlier : MomentOrder::Later;
    if (!a.minute && !b.minute)
        return MomentOrder::Same;
    if (!a.minute || !b.minute)
        return MomentOrder::Unknown;
    if (*a.minute == *b.minute)
        return MomentOrder::Same;
    return *a.minute < *b.minute ? MomentOrder::Earlier : MomentOrder::Later;
}

} // namespace trevalo
