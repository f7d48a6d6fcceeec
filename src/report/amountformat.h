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

    // The separators of the user's regional settings: on Linux those of the C library's numeric
    // locale (LC_NUMERIC), as set by setlocale(). Qt's own locale tables are not asked: for some
    // regions (de_AT) they differ from what the system is set to. An empty thousands separator
    // (as in the C locale) comes back as a null QChar and means no grouping.
    // Where the environment names a region the system has no locale for (not generated, as on
    // many minimal installations), the C library falls back to its plain C locale; then the
    // region's separators come from Qt's tables for it (systemLocale), not "." without grouping.
    // On Windows they are the user's regional settings (the separators they chose themselves
    // included), which always name a locale: systemLocale is not needed there.
    static Separators regional();
    static Separators regional(const QLocale &systemLocale);
};

// The reading steps before conversion: trim blanks, drop thousands separators, turn "." and ","
// that are no separator of the region into the decimal separator, "" into "0" and "-" into "-0".
QString cleanAmountText(const QString &text, const Separators &separators);

// Whether a value can stand for an amount: finite also when narrowed to double, as the
// calculation takes it.
bool isFiniteAmount(long double value);

// Reads a cleaned text as a number: optional sign, digits, optional decimal separator, optional
// exponent. Returns nothing when the text is no such number or its value is no finite amount.
std::optional<long double> convertAmountText(const QString &cleaned, const Separators &separators);

// Both steps: what a field's text stands for, or nothing when it cannot be read.
std::optional<long double> readAmount(const QString &text, const Separators &separators);

// A number with up to 15 significant digits, the decimal separator and no grouping, in exponent
// form ("1E+20") where it would be longer; 0 without a sign. How the calculator shows and hands
// over its numbers, and how amounts too large for cents are written.
// Each form of a value is the empty text for a value that is no finite amount: no field
// shows "INF" or "NAN", which it could not read back.
QString numberText(long double value, const Separators &separators);

// The editing form "0.##": no grouping, at most two decimals; the empty text for exactly 0.
QString plainAmountText(long double value, const Separators &separators);

// The form ",0.00": thousands grouping and exactly two decimals, as tables print their amounts;
// the empty text for a value that is no finite amount.
QString groupedAmountText(long double value, const Separators &separators);

// The display form ",0.00 €": thousands grouping, exactly two decimals, a blank and the euro sign.
QString displayAmountText(long double value, const Separators &separators);

} // namespace trevalo
