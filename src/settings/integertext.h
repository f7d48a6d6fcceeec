// Whole numbers as the settings file holds them.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace trevalo {

// Leading spaces, one optional sign, then either decimal digits up to the end, or one to eight
// hexadecimal digits after "$", "x" or "0x" (either case), taken as 32-bit two's complement.
// Nothing else is accepted: no other character, no trailing blank, no decimal value outside the
// signed 32-bit range.
std::optional<std::int32_t> convertInteger(const QString &text);

// The low 16 bits as a signed number.
std::int16_t lowWord(std::int32_t value);

} // namespace trevalo
