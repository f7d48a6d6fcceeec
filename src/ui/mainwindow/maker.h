// Who makes Trevalo: shown on the info page and in the about box.
#pragma once

namespace trevalo {

inline constexpr char MakerWebAddress[] = "https://www.valdorin-software.example/";
inline constexpr char MakerWebAddressShown[] = "www.valdorin-software.example";

} // namespace trevalo
