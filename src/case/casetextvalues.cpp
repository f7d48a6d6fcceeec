// The values of a case file read from text and written back: numbers, days, moments, months,
// percentages, fields and amounts in German notation; UTF-8 checked before anything is read.
#include "casetextvalues.h"

#include "casedates.h"
#include "casetext.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace trevalo {

namespace casefile {

std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> readNumber(std::string_view text, std::size_t maxDigits)
{
    if (!isDigits(text) || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            point = byte & 0x1Fu;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            point = byte & 0x0Fu;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            point = byte & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3Fu);
        }
        static constexpr std::uint32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Lowest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<CalendarDate> readDay(std::string_view text)
{
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto day = readNumber(text.substr(0, first), 2);
    const auto month = readNumber(text.substr(first + 1, second - first - 1), 2);
    const std::string_view yearText = text.substr(second + 1);
    const auto year = yearText.size() == 4 ? readNumber(yearText) : std::nullopt;
    if (!day || !month || !year)
        return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (!isValidDay(date))
        return std::nullopt;
    return date;
}

std::optional<Moment> readMoment(std::string_view text)
{
    const std::size_t space = text.find(' ');
    const std::optional<CalendarDate> day = readDay(trimmed(text.substr(0, space)));
    if (!day)
        return std::nullopt;
    if (space == std::string_view::npos)
        return Moment{*day, std::nullopt};
    const std::string_view time = trimmed(text.substr(space + 1));
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos || time.size() - colon - 1 != 2)
        return std::nullopt;
    const auto hour = readNumber(time.substr(0, colon), 2);
    const auto minute = readNumber(time.substr(colon + 1), 2);
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return Moment{*day, *hour * 60 + *minute};
}

std::optional<PeriodKey> readPeriodName(std::string_view text)
{
    if (text.substr(0, 4) == "Tag ") {
        const auto day = readDay(trimmed(text.substr(4)));
        if (!day)
            return std::nullopt;
        return PeriodKey{*day, PayPeriod::Day};
    }
    if (text.substr(0, 6) == "Woche ") {
        const std::string_view days = trimmed(text.substr(6));
        const std::size_t dash = days.find('-');
        if (dash == std::string_view::npos)
            return std::nullopt;
        const auto first = readDay(trimmed(days.substr(0, dash)));
        const auto last = readDay(trimmed(days.substr(dash + 1)));
        if (!first || !last || lastDayOf({*first, PayPeriod::Week}) != *last)
            return std::nullopt;
        return PeriodKey{*first, PayPeriod::Week};
    }
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    const auto year = readNumber(text.substr(0, 4));
    const auto month = readNumber(text.substr(5, 2), 2);
    if (!year || !month || *month < 1 || *month > 12 || *year < 1900)
        return std::nullopt;
    return monthPeriod(*year, *month);
}

std::string_view periodPattern(PayPeriod length)
{
    switch (length) {
    case PayPeriod::Day:
        return "Tag T.M.JJJJ";
    case PayPeriod::Week:
        return "Woche T.M.JJJJ-T.M.JJJJ";
    case PayPeriod::Month:
        break;
    }
    return "JJJJ-MM";
}

std::optional<int> readPercent(std::string_view text)
{
    text = trimmed(text);
    if (text.size() > 0 && text.back() == '%')
        text = trimmed(text.substr(0, text.size() - 1));
    const auto percent = readNumber(text, 3);
    if (!percent || *percent > 100)
        return std::nullopt;
    return percent;
}

std::vector<std::string_view> splitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        fields.push_back(trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace casefile

using namespace casefile;

std::optional<Money> readGermanAmount(std::string_view text)
{
    text = trimmed(text);
    for (std::string_view unit : {"€", "EUR"}) {
        if (text.size() >= unit.size() && text.substr(text.size() - unit.size()) == unit) {
            text = trimmed(text.substr(0, text.size() - unit.size()));
            break;
        }
    }
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos &&
        (decimals.empty() || decimals.size() > 2 || !isDigits(decimals)))
        return std::nullopt;
    std::string digits;
    if (whole.find('.') != std::string_view::npos) {
        // Groups of three after the first.
        std::size_t start = 0;
        for (bool first = true;; first = false) {
            const std::size_t dot = whole.find('.', start);
            const std::string_view group = whole.substr(start, dot - start);
            if (!isDigits(group) || (first ? group.size() > 3 : group.size() != 3))
                return std::nullopt;
            digits += group;
            if (dot == std::string_view::npos)
                break;
            start = dot + 1;
        }
    } else {
        if (!isDigits(whole))
            return std::nullopt;
        digits = whole;
    }
    // Leading zeros aside, more than 13 digits exceed every bound.
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant != std::string::npos && digits.size() - significant > 13)
        return std::nullopt;
    std::int64_t cents = 0;
    for (char digit : digits)
        cents = cents * 10 + (digit - '0');
    cents *= 100;
    if (!decimals.empty())
        cents += (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
    return Money::fromCents(cents);
}

std::string germanAmount(Money amount)
{
    const bool negative = amount.isNegative();
    const std::int64_t cents = negative ? -amount.cents() : amount.cents();
    std::string whole = std::to_string(cents / 100);
    for (std::size_t at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, ".");
    const std::int64_t rest = cents % 100;
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string germanDay(CalendarDate day)
{
    return std::to_string(day.day) + "." + std::to_string(day.month) + "." +
           std::to_string(day.year);
}

std::string periodName(const PeriodKey &period)
{
    switch (period.length) {
    case PayPeriod::Day:
        return "Tag " + germanDay(period.first);
    case PayPeriod::Week:
        return "Woche " + germanDay(period.first) + "-" + germanDay(lastDayOf(period));
    case PayPeriod::Month:
        break;
    }
    const int month = period.first.month;
    return std::to_string(period.first.year) + (month < 10 ? "-0" : "-") + std::to_string(month);
}

std::string periodTitle(const PeriodKey &period)
{
    return (period.length == PayPeriod::Month ? "Monat " : "") + periodName(period);
}

std::string_view payPeriodName(PayPeriod length)
{
    switch (length) {
    case PayPeriod::Day:
        return "Tag";
    case PayPeriod::Week:
        return "Woche";
    case PayPeriod::Month:
        break;
    }
    return "Monat";
}

std::string germanMoment(const Moment &moment)
{
    std::string text = germanDay(moment.day);
    if (moment.minute) {
        const int hour = *moment.minute / 60, minute = *moment.minute % 60;
        text += std::string(" ") + (hour < 10 ? "0" : "") + std::to_string(hour) + ":" +
                (minute < 10 ? "0" : "") + std::to_string(minute);
    }
    return text;
}

} // namespace trevalo
