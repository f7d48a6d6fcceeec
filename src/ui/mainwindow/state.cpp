#include "ui/mainwindow/state.h"

namespace trevalo {

std::int16_t CurrentPeriod = 0;
std::int16_t CurrentPersons = 0;

} // namespace trevalo
