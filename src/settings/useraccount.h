// The system's account database (passwd and group), for what no environment variable says
// reliably: the user's home folder and whether a group is the user's alone.
#pragma once

#include <QByteArray>

#include <optional>

#include <sys/types.h>

namespace trevalo {

struct UserAccount {
    QByteArray name;
    QByteArray home;
    gid_t primaryGroup;
};

// The account entry of user, or nothing when the database has none.
std::optional<UserAccount> userAccount(uid_t user);

// Whether group is the user's private group: the user's primary group, which no other account
// has as its primary group and whose member list names nobody but the user.
bool isPrivateGroupOf(uid_t user, gid_t group);

} // namespace trevalo
