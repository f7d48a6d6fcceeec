// Where the settings live on Windows: the roaming application-data folder.
#include "settings.h"

#include <QDir>

#include <shlobj.h>

namespace trevalo {

QString GetSpecialFolderPath()
{
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
}

} // namespace trevalo
