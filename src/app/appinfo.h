// What the program says about itself: title, version record and icon.
#pragma once

namespace trevalo {

inline constexpr char FileVersion[] = "4.01.0.0";
inline constexpr char ProductVersion[] = "4.01";
inline constexpr char FileDescription[] = "Pfändungstabellen";
inline constexpr char InternalName[] = "trevalo";
inline constexpr char ProductName[] = "Trevalo";
inline constexpr char CompanyName[] = "Valdorin-Software";

// Sets the application's name, version, organisation and window icon. Call once after the
// QApplication exists.
void describeApplication();

} // namespace trevalo
