// The wording that follows the pay period in the income caption and the window caption.
#pragma once

#include <QString>

#include <cstdint>

namespace trevalo {

// form 0: the phrase ("am Tag", "pro Woche", "im Monat"); form 1: the word ("Tag", "Woche",
// "Monat"). Any other period or form gives the empty text.
QString PeriodText(std::int16_t period, std::int16_t form);

} // namespace trevalo
