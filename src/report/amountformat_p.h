// What amount formatting asks of the system, the regional separators and the conversion of a
// number, which each platform answers its own way: amountformat_posix.cpp and
// amountformat_win.cpp.
#pragma once

#include "report/amountformat.h"

#include <optional>

namespace trevalo {

// The separators as the system gives them for Separators::regional(systemLocale); a null decimal
// separator where the system has none, which the caller turns into ".".
Separators systemSeparators(const QLocale &systemLocale);

// The value of first..last, a number in the C library's notation ("-2.675e3"), read to the last
// digit that a long double holds. Nothing when the text does not read to its end or its value is
// too large or too small in magnitude for a long double.
std::optional<long double> readCNumber(const char *first, const char *last);

} // namespace trevalo
