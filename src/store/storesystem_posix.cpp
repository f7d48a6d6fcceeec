#include "storesystem.h"

#include "settings/useraccount.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace trevalo {

// The account database, not $USER: the environment is the caller's to set.
QString systemUserName()
{
    const uid_t user = ::getuid();
    if (const auto account = userAccount(user); account && !account->name.isEmpty())
        return QString::fromLocal8Bit(account->name);
    return QString::number(user);
}

QString programDataFolder()
{
    // Not QStandardPaths, as for the settings: a relative XDG_DATA_HOME is ignored by the
    // base-directory rule, and the folder's name is the settings' lower-case one.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) {
        QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home)) {
            const auto account = userAccount(::getuid());
            home = account ? QFile::decodeName(account->home) : QString();
        }
        if (!QDir::isAbsolutePath(home))
            return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome) + QStringLiteral("/Valdorin-Software/trevalo");
}

} // namespace trevalo
