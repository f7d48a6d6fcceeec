// The program's one type for an amount of money: whole cents, one conversion from and to euros,
// one rounding rule (half away from zero), and arithmetic that stops rather than wraps.
#pragma once

#include <cstdint>
#include <optional>

namespace trevalo {

class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }
    // An amount in euros rounded to the cent, half away from zero (a half cent to a whole one,
    // a negative half cent to minus one); nothing for a value that is not a number or lies beyond
    // ±LimitCents.
    // Constant-evaluable, since the tables derive their annexes from their amounts at compile time.
    static constexpr std::optional<Money> fromEuros(long double euros)
    {
        const long double product = euros * 100;
        // Also false for a value that is not a number.
        if (!(product <= LimitCents + 0.5L && product >= -LimitCents - 0.5L))
            return std::nullopt;
        // Taking off the whole part is exact, so this is std::round: half away from zero. The
        // product of a two-decimal amount and 100 lies within a few units in the last place of
        // the whole number, far from any half.
        auto cents = static_cast<std::int64_t>(product);
        const long double fraction = product - static_cast<long double>(cents);
        if (fraction >= 0.5L)
            ++cents;
        else if (fraction <= -0.5L)
            --cents;
        if (cents > LimitCents || cents < -LimitCents)
            return std::nullopt;
        return Money(cents);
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
