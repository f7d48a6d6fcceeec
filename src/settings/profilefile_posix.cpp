// The settings file on POSIX systems: owners and write bits decide whom a write trusts, and an
// advisory lock on the folder keeps two writes apart.
#include "profilefile_p.h"

#include "useraccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevalo::profilefile {

namespace {

struct Descriptors {
    using NativeFile = int;
    static constexpr NativeFile noFile() { return -1; }
    static bool close(NativeFile file) { return ::close(file) == 0; }
};

using OpenFile = OpenFileOf<Descriptors>;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool belongsToUsOrRoot(const struct stat &status)
{
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

// Where every user has a private group, a umask of 002 makes the user's folders and files
// group-writable: that group is the user alone.
bool othersMayWrite(const struct stat &status)
{
    if ((status.st_mode & S_ISVTX) != 0)
        return false;
    return (status.st_mode & S_IWOTH) != 0 ||
           ((status.st_mode & S_IWGRP) != 0 && !isPrivateGroupOf(::geteuid(), status.st_gid));
}

// Why nobody but us may be trusted with what status describes; nothing when it may.
std::optional<WriteFailure> distrust(const struct stat &status, const QString &path, bool folder)
{
    if (!belongsToUsOrRoot(status))
        return WriteFailure{
            folder ? WriteFailure::ForeignFolder : WriteFailure::ForeignFile, path, {}};
    if (othersMayWrite(status))
        return WriteFailure{
            folder ? WriteFailure::SharedFolder : WriteFailure::SharedFile, path, {}};
    return std::nullopt;
}

std::optional<WriteFailure> distrustFolder(const QString &folder)
{
    struct stat status {
    };
    if (::stat(encoded(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return WriteFailure{};
    return distrust(status, folder, true);
}

// What the link says, as it says it.
std::optional<QString> linkText(const QString &link)
{
    QByteArray text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(encoded(link).constData(), text.data(), size_t(text.size()));
    if (length <= 0 || length >= text.size())
        return std::nullopt;
    text.truncate(length);
    return QFile::decodeName(text);
}

// Whether folder lies above trustedFrom, which trusts the folders it lies in.
bool liesAbove(const QString &folder, const QString &trustedFrom)
{
    return folder.size() < trustedFrom.size() && trustedFrom.startsWith(folder) &&
           (folder == u"/" || trustedFrom[folder.size()] == u'/');
}

// Checks the folders the system passes through to reach folder, as far as they exist, resolving
// each link on the way as the system does: whoever may write a folder that a link leads through
// can swap what lies below it, link or folder, while the program runs. The folders above
// trustedFrom are trusted with it.
std::optional<WriteFailure> distrustFoldersOnTheWay(const QString &folder,
                                                    const QString &trustedFrom)
{
    // The system's own bound on the links of one path (Linux: 40).
    constexpr int MaxLinks = 40;
    QStringList ahead = QFileInfo(folder).absoluteFilePath().split(u'/', Qt::SkipEmptyParts);
    QString reached; // empty for the root
    int links = 0;
    while (!ahead.isEmpty()) {
        const QString name = ahead.takeFirst();
        if (name == u".")
            continue;
        if (name == u"..") {
            reached.truncate(std::max<qsizetype>(reached.lastIndexOf(u'/'), 0));
            continue;
        }
        const QString next = reached + u'/' + name;
        struct stat status {
        };
        if (::lstat(encoded(next).constData(), &status) != 0)
            return errno == ENOENT ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
        if (S_ISLNK(status.st_mode)) {
            const std::optional<QString> target = linkText(next);
            if (!target || ++links > MaxLinks)
                return WriteFailure{};
            if (QDir::isAbsolutePath(*target))
                reached.clear();
            ahead = target->split(u'/', Qt::SkipEmptyParts) + ahead;
            continue;
        }
        if (!S_ISDIR(status.st_mode))
            return WriteFailure{};
        if (!liesAbove(next, trustedFrom))
            if (std::optional<WriteFailure> failure = distrust(status, next, true))
                return failure;
        reached = next;
    }
    return std::nullopt;
}

// Root may write any file, so the owner's write bit is checked too: a file made read-only stays.
TargetOrFailure targetOf(const QString &file)
{
    struct stat status {
    };
    if (::lstat(encoded(file).constData(), &status) != 0)
        return errno == ENOENT ? TargetOrFailure(Target{file}) : WriteFailure{};
    Target target{file, true};
    if (S_ISLNK(status.st_mode)) {
        char *resolved = ::realpath(encoded(file).constData(), nullptr);
        if (!resolved)
            return WriteFailure{};
        target.path = QFile::decodeName(resolved);
        std::free(resolved);
        if (std::optional<WriteFailure> failure = distrustFolder(QFileInfo(target.path).path()))
            return *failure;
        if (::stat(encoded(target.path).constData(), &status) != 0)
            return WriteFailure{};
    }
    if (!S_ISREG(status.st_mode))
        return WriteFailure{};
    if (std::optional<WriteFailure> failure = distrust(status, target.path, false))
        return *failure;
    if ((status.st_mode & S_IWUSR) == 0 ||
        ::faccessat(AT_FDCWD, encoded(target.path).constData(), W_OK, AT_EACCESS) != 0)
        return WriteFailure{};
    target.mode = status.st_mode & 07777;
    return target;
}

// Makes the rename itself last through a power loss, not only the new text. The record is in
// place once the rename has returned, so a folder that cannot be synced fails nothing.
void syncFolderOf(const QString &path)
{
    OpenFile fd(
        ::open(encoded(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isValid())
        (void)::fsync(fd.get());
}

// The lock is on the file's folder, so that it holds across the rename. A folder that cannot be
// opened, and a file system without locks, are written without one.
class FolderLock : public WriteLock
{
public:
    explicit FolderLock(const QString &file)
        : m_file(file), m_folder(::open(encoded(QFileInfo(file).path()).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {}

    Attempt tryToTake() override
    {
        if (!m_folder.isValid())
            return Attempt::Impossible;
        if (::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0)
            return Attempt::Done;
        return errno == EWOULDBLOCK || errno == EINTR ? Attempt::Held : Attempt::Impossible;
    }
    TargetOrFailure target() const override { return targetOf(m_file); }
    // A failed first close leaves no file behind: the lock made none.
    void writeFailed() override {}

private:
    QString m_file;
    OpenFile m_folder;
};

} // namespace

FileContent readRegularFile(const QString &file)
{
    const QByteArray path = encoded(file);
    // Checked before the open too, since opening some devices already does something.
    struct stat status {
    };
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    OpenFile fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return readUpToLimit(status.st_size, [&](char *buffer, qint64 capacity) -> qint64 {
        for (;;) {
            const ssize_t count = ::read(fd.get(), buffer, size_t(capacity));
            if (count >= 0 || errno != EINTR)
                return count;
        }
    });
}

bool makeOneFolder(const QString &folder)
{
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folders that exist are checked; those below the first missing one are ours to create,
// for the owner only.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &trustedFrom)
{
    if (std::optional<WriteFailure> failure = distrustFoldersOnTheWay(folder, trustedFrom))
        return failure;
    return makeFolder(folder) ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
}

// Only our own regular files of that name go.
void removeTemporaries(const TemporaryName &name)
{
    DIR *folder = ::opendir(encoded(name.folder).constData());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        struct stat status {
        };
        if (name.matches(QFile::decodeName(entry->d_name)) &&
            ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// The new text is renamed over the file. Where no file can be made beside it (a read-only
// folder) nothing is written: writing in place could leave half of each text after a kill.
std::optional<WriteFailure> replaceFile(const Target &target, const TemporaryName &name,
                                        const QByteArray &bytes)
{
    QByteArray temporary;
    OpenFile fd;
    do {
        temporary = encoded(name.candidate());
        fd = OpenFile(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             S_IRUSR | S_IWUSR));
    } while (!fd.isValid() && errno == EEXIST);
    if (!fd.isValid())
        return WriteFailure{};
    const bool written =
        ::fchmod(fd.get(), mode_t(target.mode)) == 0 &&
        writeAll(bytes,
                 [&](const char *data, qsizetype size, qsizetype offset) -> qint64 {
                     for (;;) {
                         const ssize_t count = ::pwrite(fd.get(), data, size_t(size), offset);
                         if (count >= 0 || errno != EINTR)
                             return count;
                     }
                 }) &&
        ::fsync(fd.get()) == 0;
    if (fd.close() && written &&
        ::rename(temporary.constData(), encoded(target.path).constData()) == 0) {
        syncFolderOf(target.path);
        return std::nullopt;
    }
    ::unlink(temporary.constData());
    return WriteFailure{};
}

std::unique_ptr<WriteLock> writeLockOf(const QString &file)
{
    return std::make_unique<FolderLock>(file);
}

} // namespace trevalo::profilefile
