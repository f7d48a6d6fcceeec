#include "useraccount.h"

#include <cerrno>
#include <vector>

#include <grp.h>
#include <pwd.h>

namespace trevalo {

namespace {

// Calls a reentrant look-up with a buffer that grows for as long as the entry does not fit.
template <typename Lookup> bool lookUp(Lookup lookup, std::vector<char> &buffer)
{
    buffer.resize(4096);
    for (;;) {
        const int result = lookup(buffer.data(), buffer.size());
        if (result != ERANGE)
            return result == 0;
        buffer.resize(buffer.size() * 2);
    }
}

// Whether an account other than user has group as its primary group.
bool isPrimaryGroupOfAnother(uid_t user, gid_t group)
{
    std::vector<char> buffer;
    bool found = false;
    ::setpwent();
    for (;;) {
        passwd entry{};
        passwd *next = nullptr;
        if (!lookUp(
                [&](char *data, size_t size) { return ::getpwent_r(&entry, data, size, &next); },
                buffer) ||
            !next)
            break;
        if (next->pw_gid == group && next->pw_uid != user) {
            found = true;
            break;
        }
    }
    ::endpwent();
    return found;
}

} // namespace

std::optional<UserAccount> userAccount(uid_t user)
{
    std::vector<char> buffer;
    passwd entry{};
    passwd *found = nullptr;
    if (!lookUp(
            [&](char *data, size_t size) { return ::getpwuid_r(user, &entry, data, size, &found); },
            buffer) ||
        !found)
        return std::nullopt;
    return UserAccount{found->pw_name, found->pw_dir, found->pw_gid};
}

bool isPrivateGroupOf(uid_t user, gid_t group)
{
    const std::optional<UserAccount> account = userAccount(user);
    if (!account || account->primaryGroup != group)
        return false;
    std::vector<char> buffer;
    struct group entry {
    };
    struct group *found = nullptr;
    if (!lookUp([&](char *data,
                    size_t size) { return ::getgrgid_r(group, &entry, data, size, &found); },
                buffer) ||
        !found)
        return false;
    for (char **member = found->gr_mem; *member; ++member) {
        if (account->name != *member)
            return false;
    }
    return !isPrimaryGroupOfAnother(user, group);
}

} // namespace trevalo
