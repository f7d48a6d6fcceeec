// Whether the Windows tests run under Wine, for the few places where Wine's calls are known to
// differ from Windows'.
#pragma once

#ifdef _WIN32

#include <windows.h>

namespace trevalo::test {

inline bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace trevalo::test

#endif
