// What the program says about itself: title, version record and icon.
#pragma once

#include "app/version.h"

namespace trevalo {

inline constexpr char FileDescription[] = "Pfändungstabellen";
inline constexpr char InternalName[] = "trevalo";
inline constexpr char ProductName[] = "Trevalo";
inline constexpr char CompanyName[] = "Valdorin-Software";

// Sets the application's name, version and organisation. Call once after the
// QCoreApplication exists.
void nameApplication();

// Names the application as above and sets its desktop entry and window icon. Call once after
// the QApplication exists.
void describeApplication();

} // namespace trevalo
