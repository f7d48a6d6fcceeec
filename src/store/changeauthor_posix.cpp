#include "changeauthor.h"

#include "settings/useraccount.h"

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

} // namespace trevalo
