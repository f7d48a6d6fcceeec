#include "report/amountformat.h"

#include "report/amountformat_p.h"

#include <charconv>
#include <cmath>
#include <string>

namespace trevalo {

namespace {

// From this magnitude on a fixed-point text would run to dozens of digits that the value does
// not hold; such amounts are shown in scientific notation with 15 significant digits instead.
constexpr long double ScientificFrom = 1e18L;

struct Digits {
    bool negative = false;
    std::string integral; // at least one digit, no leading zeros
    std::string decimals; // exactly two digits
};

// Rounds to cents half away from zero. The value is first written with 18 significant digits,
// which is all that long double holds, so that a typed 2.675 rounds up as a person expects
// instead of falling to the binary neighbour 2.67499999...
Digits roundToCents(long double value)
{
    // to_chars, unlike printf, writes "." whatever the numeric locale.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    // buffer: [-]d.ddddddddddddddddde[+-]xx
    std::string text(buffer, written.ptr);
    Digits result;
    if (text.front() == '-') {
        result.negative = true;
        text.erase(0, 1);
    }
    const auto ePos = text.find('e');
    const int exponent = std::stoi(text.substr(ePos + 1));
    std::string mantissa = text.substr(0, 1) + text.substr(2, ePos - 2); // 18 digits

    // Place the decimal point: the integral part has exponent + 1 digits.
    std::string integral;
    std::string fraction;
    if (exponent >= 0) {
        const auto integralDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < integralDigits)
            mantissa.append(integralDigits - mantissa.size(), '0');
        integral = mantissa.substr(0, integralDigits);
        fraction = mantissa.substr(integralDigits);
    } else {
        integral = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    fraction.append(3, '0');

    std::string cents = integral + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        int i = static_cast<int>(cents.size()) - 1;
        while (i >= 0 && cents[static_cast<std::size_t>(i)] == '9')
            cents[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            cents.insert(0, 1, '1');
        else
            ++cents[static_cast<std::size_t>(i)];
    }
    result.integral = cents.substr(0, cents.size() - 2);
    result.decimals = cents.substr(cents.size() - 2);
    const auto firstNonZero = result.integral.find_first_not_of('0');
    result.integral =
        firstNonZero == std::string::npos ? "0" : result.integral.substr(firstNonZero);
    if (result.integral == "0" && result.decimals == "00")
        result.negative = false; // no "-0"
    return result;
}

QString groupThousands(const std::string &integral, QChar group)
{
    QString text;
    const int length = static_cast<int>(integral.size());
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0 && !group.isNull())
            text += group;
        text += QLatin1Char(integral[static_cast<std::size_t>(i)]);
    }
    return text;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

Separators Separators::regional()
{
    return regional(QLocale::system());
}

Separators Separators::regional(const QLocale &systemLocale)
{
    const Separators system = systemSeparators(systemLocale);
    return {system.decimal.isNull() ? QLatin1Char('.') : system.decimal, system.group};
}

QString numberText(long double value, const Separators &separators)
{
    QString text = QString::fromStdString(cNumberText(value));
    text.replace(QLatin1Char('.'), separators.decimal);
    return text;
}

QString cleanAmountText(const QString &text, const Separators &separators)
{
    QString cleaned = text.trimmed();
    if (separators.decimal != separators.group && !separators.group.isNull())
        cleaned.remove(separators.group);
    for (QChar c : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (c != separators.decimal && c != separators.group)
            cleaned.replace(c, separators.decimal);
    }
    if (cleaned.isEmpty())
        return QStringLiteral("0");
    if (cleaned == QLatin1String("-"))
        return QStringLiteral("-0");
    return cleaned;
}

std::optional<long double> convertAmountText(const QString &cleaned, const Separators &separators)
{
    // Check the shape ourselves: the C library would also take "inf", "nan" and hex floats.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(cleaned.size()));
    int i = 0;
    const int n = static_cast<int>(cleaned.size());
    if (i < n && (cleaned[i] == QLatin1Char('+') || cleaned[i] == QLatin1Char('-'))) {
        if (cleaned[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && isDigit(cleaned[i])) {
        ascii += static_cast<char>(cleaned[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && cleaned[i] == separators.decimal) {
        ascii += '.';
        ++i;
        while (i < n && isDigit(cleaned[i])) {
            ascii += static_cast<char>(cleaned[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (cleaned[i] == QLatin1Char('e') || cleaned[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (cleaned[i] == QLatin1Char('+') || cleaned[i] == QLatin1Char('-')))
            ascii += static_cast<char>(cleaned[i++].unicode());
        int exponentDigits = 0;
        while (i < n && isDigit(cleaned[i])) {
            ascii += static_cast<char>(cleaned[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    const std::optional<long double> value = readCNumber(ascii.data(), ascii.data() + ascii.size());
    if (!value || !isFiniteAmount(*value))
        return std::nullopt;
    return value;
}

bool groupingFits(const QString &text, const Separators &separators, bool unfinished)
{
    const QChar group = separators.group;
    if (group.isNull() || group == separators.decimal)
        return true;
    const QString trimmed = text.trimmed();
    // The whole euros end at the first decimal separator or exponent letter.
    qsizetype end = 0;
    while (end < trimmed.size()) {
        const QChar c = trimmed[end];
        const bool decimalMark = c == separators.decimal ||
                                 ((c == QLatin1Char('.') || c == QLatin1Char(',')) && c != group);
        if (decimalMark || c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        ++end;
    }
    if (trimmed.indexOf(group, end) >= 0)
        return false;
    QStringView integral = QStringView(trimmed).first(end);
    if (!integral.isEmpty() &&
        (integral.front() == QLatin1Char('+') || integral.front() == QLatin1Char('-')))
        integral = integral.sliced(1);
    const QList<QStringView> groups = integral.split(group);
    if (groups.size() == 1)
        return true;
    if (groups.constFirst().isEmpty() || groups.constFirst().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        const bool typedLast = unfinished && i == groups.size() - 1 && end == trimmed.size();
        if (typedLast ? groups.at(i).size() > 3 : groups.at(i).size() != 3)
            return false;
    }
    return true;
}

std::optional<long double> readAmount(const QString &text, const Separators &separators)
{
    if (!groupingFits(text, separators))
        return std::nullopt;
    return convertAmountText(cleanAmountText(text, separators), separators);
}

std::optional<long double> incomeFromValue(long double value, bool *rounded)
{
    if (!isFiniteAmount(value) || value < 0)
        return std::nullopt;
    const Digits digits = roundToCents(value);
    const std::string cents = digits.integral + '.' + digits.decimals;
    const std::optional<long double> income =
        readCNumber(cents.data(), cents.data() + cents.size());
    if (!income || *income > MaxIncome)
        return std::nullopt;
    if (rounded)
        *rounded = *income != value;
    return income;
}

std::optional<long double> readIncome(const QString &text, const Separators &separators,
                                      bool *rounded)
{
    const std::optional<long double> value = readAmount(text, separators);
    return value ? incomeFromValue(*value, rounded) : std::nullopt;
}

QString plainAmountText(long double value, const Separators &separators)
{
    if (value == 0 || !isFiniteAmount(value))
        return QString();
    if (std::fabs(value) >= ScientificFrom)
        return numberText(value, separators);
    const Digits digits = roundToCents(value);
    QString text = QString::fromStdString((digits.negative ? "-" : "") + digits.integral);
    std::string decimals = digits.decimals;
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += separators.decimal + QString::fromStdString(decimals);
    return text;
}

QString groupedAmountText(long double value, const Separators &separators)
{
    if (!isFiniteAmount(value))
        return QString();
    if (std::fabs(value) >= ScientificFrom)
        return numberText(value, separators);
    const Digits digits = roundToCents(value);
    return (digits.negative ? QStringLiteral("-") : QString()) +
           groupThousands(digits.integral, separators.group) + separators.decimal +
           QString::fromStdString(digits.decimals);
}

QString displayAmountText(long double value, const Separators &separators)
{
    const QString amount = groupedAmountText(value, separators);
    return amount.isEmpty() ? amount : amount + QStringLiteral(" €");
}

QString displayAmountText(Money amount, const Separators &separators)
{
    return displayAmountText(amount.euros(), separators);
}

} // namespace trevalo
