/*
 * Asks Windows for the account name and the application data folder, each with a fallback.
 */
#include "storesystem.h"

#include "settings/settings.h"

#include <iterator>

#include <windows.h>

namespace trevalo {

QString systemUserName()
{
    wchar_t name[256 + 1];
    DWORD length = DWORD(std::size(name));
    // On success the length counts the terminating null, so 1 means an empty name.
    if (GetUserNameW(name, &length) && length > 1)
        return QString::fromWCharArray(name, int(length - 1));
    return QStringLiteral("unbekannt");
}

QString programDataFolder()
{
    const QString appData = GetSpecialFolderPath(); // %APPDATA%, as for the settings
    return appData.isEmpty() ? QString() : appData + QStringLiteral("/Valdorin-Software/trevalo");
}

} // namespace trevalo
