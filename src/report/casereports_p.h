// What the ways to the net income and to the P-Konto amount share: amounts, a line of the way
// and the message on an amount out of range. Not for users of the report library.
#pragma once

#include "report/amountformat.h"

#include <QString>

#include <cstdint>

namespace trevalo::casefigures {

QString centsText(std::int64_t cents, const Separators &separators);
// "label: amount (paragraph)", with the sign of its part in the sum in front, or indented where
// the line only explains one that follows.
QString wayLine(int sign, const QString &label, const QString &amount, const char *paragraph);
// "Ein Betrag ist negativ oder größer als 1.000.000.000,00 €." for the bound maxCents.
QString amountOutOfRange(std::int64_t maxCents);

} // namespace trevalo::casefigures
