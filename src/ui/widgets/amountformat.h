// How the amount fields read and show euro amounts, with the separators of the user's region.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace trevalo {

struct Separators {
    QChar decimal;
    QChar group;

    // The separators of a locale; by default those of the user's region (or QLocale::setDefault).
    static Separators of(const QLocale &locale = QLocale());
};

// The reading steps before conversion: trim blanks, drop thousands separators, turn "." and ","
// that are no separator of the region into the decimal separator, "" into "0" and "-" into "-0".
QString cleanAmountText(const QString &text, const Separators &separators);

// Reads a cleaned text as a number: optional sign, digits, optional decimal separator, optional
// exponent. Returns nothing when the text is no such number or lies beyond long double's range.
std::optional<long double> convertAmountText(const QString &cleaned, const Separators &separators);

// Both steps: what a field's text stands for, or nothing when it cannot be read.
std::optional<long double> readAmount(const QString &text, const Separators &separators);

// The editing form "0.##": no grouping, at most two decimals; the empty text for exactly 0.
QString plainAmountText(long double value, const Separators &separators);

// The display form ",0.00 €": thousands grouping, exactly two decimals, a blank and the euro sign.
QString displayAmountText(long double value, const Separators &separators);

} // namespace trevalo
