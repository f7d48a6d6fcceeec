// Where the settings live on POSIX systems: the XDG configuration folder.
#include "settings.h"

#include "settings/useraccount.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <unistd.h>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Not QDir::homePath(): without HOME it gives the root folder. Where HOME is unset or relative,
// the account entry names the home, as it does for the login.
QString homeFolder()
{
    QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const std::optional<UserAccount> account = userAccount(::getuid());
    return account ? QFile::decodeName(account->home) : QString();
}

} // namespace

QString GetSpecialFolderPath()
{
    // Not QStandardPaths: it takes a relative XDG_CONFIG_HOME from the working folder, where the
    // base-directory rule ignores it.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    const QString home = homeFolder();
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + u"/.config"_s) : QString();
}

} // namespace trevalo
