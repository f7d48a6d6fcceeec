// The program's one type for an amount of money: whole cents, one conversion from and to euros,
// one rounding rule (half away from zero, on the amount's decimal digits), and arithmetic that
// stops rather than wraps.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace trevalo {

namespace detail {

// std::to_chars is not constant-evaluable, so the digits are not written: the value is
// compared with the half cents as values of its own type instead. Where the type's steps are
// finer than a tenth of a cent, a value's shortest decimal lies on the value's side of every
// half cent, unless it is the half cent itself, which it is exactly when the half cent's
// nearest value is this value: so the cents are how many half cents have a nearest value at
// or below it. That nearest value, (2c + 1) / 200, is one correctly rounded division of two
// exact numbers. From 2^(digits - 5) cents on (2^48, some 2.8 trillion euros, for a double),
// where the steps are coarser, the value itself is rounded.
template <typename Float>
constexpr std::optional<std::int64_t> decimalCents(Float euros, std::int64_t limitCents)
{
    const long double product = static_cast<long double>(euros) * 100;
    // Also false for a value that is not a number.
    if (!(product <= limitCents + 0.5L && product >= -limitCents - 0.5L))
        return std::nullopt;
    const bool negative = euros < 0;
    const Float magnitude = negative ? -euros : euros;
    const long double magnitudeCents = negative ? -product : product;
    // Truncated: at most one cent from the result either way.
    auto cents = static_cast<std::int64_t>(magnitudeCents);
    if (cents < (std::int64_t{1} << (std::numeric_limits<Float>::digits - 5))) {
        const auto halfCentAbove = [](std::int64_t whole) {
            return static_cast<Float>(2 * whole + 1) / 200;
        };
        while (cents > 0 && magnitude < halfCentAbove(cents - 1))
            --cents;
        while (magnitude >= halfCentAbove(cents))
            ++cents;
    } else if (magnitudeCents - static_cast<long double>(cents) >= 0.5L) {
        ++cents;
    }
    if (cents > limitCents)
        return std::nullopt;
    return negative ? -cents : cents;
}

} // namespace detail

class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }
    // An amount in euros rounded to the cent as its digits read: the shortest decimal that gives
    // back the value (as std::to_chars writes it), rounded half away from zero. So 0.265 is 27
    // cents and -0.005 is minus one, although the binary value nearest to 0.265 may lie a little
    // below the half cent; the amount fields round their text by the same digits
    // (roundToCents). Nothing for a value that is not a number or lies beyond ±LimitCents.
    // Constant-evaluable, since the tables derive their annexes from their amounts at compile time.
    static constexpr std::optional<Money> fromEuros(double euros)
    {
        return fromOptionalCents(detail::decimalCents(euros, LimitCents));
    }
    static constexpr std::optional<Money> fromEuros(long double euros)
    {
        return fromOptionalCents(detail::decimalCents(euros, LimitCents));
    }

    constexpr std::int64_t cents() const { return m_cents; }
    // The amount in euros, for the calculation rule, which works in doubles, and for formatting.
    constexpr long double euros() const { return static_cast<long double>(m_cents) / 100; }

    // An amount times numerator / denominator (a share, a percentage, a tenth), rounded half away
    // from zero. The denominator must not be zero.
    Money scaled(std::int64_t numerator, std::int64_t denominator) const;
    // Half the amount, rounded towards zero: what § 850d Abs. 1 S. 2 ZPO leaves of an exempt
    // part is "mindestens die Hälfte", so a half cent stays with the debtor.
    constexpr Money halfDown() const { return Money(m_cents / 2); }

    // Beyond every amount the program reads (a billion euros a figure) by many orders of
    // magnitude, so that sums over a case's claims and months never reach it; an operation that
    // would leave ±LimitCents throws std::overflow_error instead of wrapping.
    static constexpr std::int64_t LimitCents = 4'000'000'000'000'000'000;

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    constexpr Money operator-() const { return Money(-m_cents); }

    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isNegative() const { return m_cents < 0; }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}
    static constexpr std::optional<Money> fromOptionalCents(std::optional<std::int64_t> cents)
    {
        return cents ? std::optional<Money>(Money(*cents)) : std::nullopt;
    }

    std::int64_t m_cents = 0;
};

constexpr Money min(Money a, Money b)
{
    return b < a ? b : a;
}
constexpr Money max(Money a, Money b)
{
    return a < b ? b : a;
}
// What is left of an amount after another is taken off, never below zero.
constexpr Money positivePart(Money amount)
{
    return amount.isNegative() ? Money() : amount;
}

} // namespace trevalo
