// The program-wide selection state that drives the recalculation.
#pragma once

#include <cstdint>

namespace trevalo {

// Chosen pay period (0 Tag, 1 Woche, 2 Monat) and persons (0..5), copied from the selectors'
// item indexes, also when the activation has set those from the settings file; the texts and
// the calculation read them, never the selectors.
extern std::int16_t CurrentPeriod;
extern std::int16_t CurrentPersons;

} // namespace trevalo
