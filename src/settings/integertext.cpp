#include "integertext.h"

#include <QStringView>

namespace trevalo {

namespace {

constexpr qsizetype MaxHexDigits = 8;
constexpr std::uint64_t MaxMagnitude = std::uint64_t{1} << 31;

// The digit's value in base 10 or 16, or -1 when c is no such digit.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    const char16_t lower = u | 0x20;
    const int value = u >= u'0' && u <= u'9'           ? u - u'0'
                      : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10
                                                       : -1;
    return value < base ? value : -1;
}

// At least one digit up to the end of the text, the value at most limit.
std::optional<std::uint64_t> parseDigits(QStringView digits, int base, std::uint64_t limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// The digits after a hexadecimal prefix, or nothing when the text has none.
std::optional<QStringView> hexDigits(QStringView text)
{
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return text.sliced(2);
    if (text.startsWith(u'$') || text.startsWith(u'x', Qt::CaseInsensitive))
        return text.sliced(1);
    return std::nullopt;
}

} // namespace

// Hand-made because QString::toInt() takes trailing blanks and knows neither "$" nor "x".
std::optional<std::int32_t> convertInteger(const QString &text)
{
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.sliced(1);

    std::optional<std::uint64_t> magnitude;
    if (const auto hex = hexDigits(rest)) {
        if (hex->size() <= MaxHexDigits)
            magnitude = parseDigits(*hex, 16, 0xFFFFFFFF);
    } else {
        magnitude = parseDigits(rest, 10, negative ? MaxMagnitude : MaxMagnitude - 1);
    }
    if (!magnitude)
        return std::nullopt;
    // Two's complement: unsigned arithmetic wraps, and since C++20 the conversion back is modular.
    const auto bits = static_cast<std::uint32_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::int16_t lowWord(std::int32_t value)
{
    return static_cast<std::int16_t>(value);
}

} // namespace trevalo
