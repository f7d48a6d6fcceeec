#include "profilefile.h"

#include "profiletext.h"
#include "useraccount.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <variant>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX calls rather than QFile and QSaveFile: the Qt we build on reports success from
// QSaveFile::commit() after a failed flush, and neither can refuse special files up front.

namespace trevalo {

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // Closes now, so that an error of the close itself is seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

struct FileContent {
    enum Status { Read, Unreadable, TooLarge } status = Unreadable;
    QByteArray bytes;
};

// The whole content of a regular file of at most MaxProfileFileSize bytes; nothing for anything
// else, so that a FIFO, a device or a huge file cannot block or flood the read.
FileContent readRegularFile(const QByteArray &path)
{
    // Checked before the open too, since opening some devices already does something.
    struct stat status {
    };
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (status.st_size > MaxProfileFileSize)
        return {FileContent::TooLarge, {}};
    FileContent content{FileContent::Read, {}};
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0)
            return content;
        if (count < 0 && errno != EINTR)
            return {};
        if (count > 0)
            content.bytes.append(buffer, count);
        if (content.bytes.size() > MaxProfileFileSize) // it grew while we read
            return {FileContent::TooLarge, {}};
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pwrite(fd, bytes.constData() + done, bytes.size() - done, done);
        if (count == 0 || (count < 0 && errno != EINTR))
            return false; // no progress: a full disk that reports no error must not spin here
        if (count > 0)
            done += count;
    }
    return true;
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
std::optional<WriteFailure> distrust(const struct stat &status, const QByteArray &path, bool folder)
{
    if (!belongsToUsOrRoot(status))
        return WriteFailure{folder ? WriteFailure::ForeignFolder : WriteFailure::ForeignFile,
                            QFile::decodeName(path)};
    if (othersMayWrite(status))
        return WriteFailure{folder ? WriteFailure::SharedFolder : WriteFailure::SharedFile,
                            QFile::decodeName(path)};
    return std::nullopt;
}

std::optional<WriteFailure> distrustFolder(const QByteArray &folder)
{
    struct stat status {
    };
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return WriteFailure{};
    return distrust(status, folder, true);
}

// The folders from trustedFrom down to folder, or folder alone when it does not lie below it.
QStringList foldersDownTo(const QString &folder, const QString &trustedFrom)
{
    if (folder != trustedFrom && !folder.startsWith(trustedFrom + u'/'))
        return {folder};
    QStringList folders{trustedFrom};
    const QStringList below = folder.sliced(trustedFrom.size()).split(u'/', Qt::SkipEmptyParts);
    for (const QString &name : below)
        folders.append(folders.last() + u'/' + name);
    return folders;
}

// Creates the folder and its missing parents, each for the owner only. Nothing else creates
// the program's per-user folder, so the first write has to.
bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    // Another copy of the program may have made it in the meantime.
    return makeFolder(QFileInfo(folder).absolutePath()) &&
           (QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            QFileInfo(folder).isDir());
}

// The folders that exist from trustedFrom down to folder are checked, the missing ones made.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &trustedFrom)
{
    for (const QString &path : foldersDownTo(folder, trustedFrom)) {
        struct stat status {
        };
        if (::stat(encoded(path).constData(), &status) != 0)
            break; // this one and those below it are ours to create
        if (const std::optional<WriteFailure> failure = distrustFolder(encoded(path)))
            return failure;
    }
    return makeFolder(folder) ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
}

// Where a write goes: the file itself, or the regular file a link leads to.
struct Target {
    QByteArray path;
    bool exists = false;
    mode_t mode = S_IRUSR | S_IWUSR;
};

// The target, or why there is none to write.
using TargetOrFailure = std::variant<Target, WriteFailure>;

// Root may write any file, so the owner's write bit is checked too: a file made read-only stays.
TargetOrFailure targetOf(const QByteArray &file)
{
    struct stat status {
    };
    if (::lstat(file.constData(), &status) != 0)
        return errno == ENOENT ? TargetOrFailure(Target{file}) : WriteFailure{};
    Target target{file, true};
    if (S_ISLNK(status.st_mode)) {
        char *resolved = ::realpath(file.constData(), nullptr);
        if (!resolved)
            return WriteFailure{};
        target.path = resolved;
        std::free(resolved);
        const QByteArray folder = encoded(QFileInfo(QFile::decodeName(target.path)).path());
        if (const std::optional<WriteFailure> failure = distrustFolder(folder))
            return *failure;
        if (::stat(target.path.constData(), &status) != 0)
            return WriteFailure{};
    }
    if (!S_ISREG(status.st_mode))
        return WriteFailure{};
    if (const std::optional<WriteFailure> failure = distrust(status, target.path, false))
        return *failure;
    if ((status.st_mode & S_IWUSR) == 0 ||
        ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        return WriteFailure{};
    target.mode = status.st_mode & 07777;
    return target;
}

// The new text is written to a file named after the target's name with a dot before and six
// random characters after it, in the target's folder.
struct TemporaryName {
    QByteArray folder;
    QByteArray prefix; // "." + name + "."

    explicit TemporaryName(const QByteArray &target)
    {
        const QFileInfo info(QFile::decodeName(target));
        folder = encoded(info.path());
        prefix = '.' + encoded(info.fileName()) + '.';
    }
    QByteArray pattern() const { return folder + '/' + prefix + "XXXXXX"; }
    bool matches(const QByteArray &name) const
    {
        constexpr qsizetype RandomLength = 6; // as mkstemp makes them: letters and digits
        return name.size() == prefix.size() + RandomLength && name.startsWith(prefix) &&
               std::all_of(name.begin() + prefix.size(), name.end(), [](char c) {
                   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9');
               });
    }
};

// Removes what a write ended by a kill or a power loss left: our own regular files of that
// name. Called under the lock, so no other write of ours is under way.
void removeTemporaries(const TemporaryName &name)
{
    DIR *folder = ::opendir(name.folder.constData());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        struct stat status {
        };
        if (name.matches(entry->d_name) &&
            ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// Makes the rename itself last through a power loss, not only the new text. The record is in
// place once the rename has returned, so a folder that cannot be synced fails nothing.
void syncFolderOf(const QByteArray &path)
{
    const QByteArray folder = encoded(QFileInfo(QFile::decodeName(path)).path());
    FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isValid())
        (void)::fsync(fd.get());
}

// Writes the new text beside the file and renames it over the file, checking every step. Where
// no file can be made beside it (a read-only folder) nothing is written: writing in place could
// leave half of each text after a kill.
bool replaceFile(const Target &target, const TemporaryName &name, const QByteArray &bytes)
{
    QByteArray temporary = name.pattern();
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.isValid())
        return false;
    const bool written =
        ::fchmod(fd.get(), target.mode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (fd.close() && written && ::rename(temporary.constData(), target.path.constData()) == 0) {
        syncFolderOf(target.path);
        return true;
    }
    ::unlink(temporary.constData());
    return false;
}

// Takes the lock on the folder, waiting a few seconds for another process that holds it. A
// file system without locks is written without one.
bool lockFolder(int fd)
{
    constexpr std::chrono::milliseconds Wait{3000};
    constexpr std::chrono::milliseconds Poll{50};
    const QDeadlineTimer deadline(Wait);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(Poll);
    }
    return true;
}

// Everything after the folders are there, under the lock.
std::optional<WriteFailure> writeRecord(const QByteArray &file, const QList<ProfileEntry> &entries)
{
    const TargetOrFailure found = targetOf(file);
    if (const WriteFailure *failure = std::get_if<WriteFailure>(&found))
        return *failure;
    const Target &target = std::get<Target>(found);
    const TemporaryName name(target.path);
    removeTemporaries(name);
    QByteArray bytes;
    if (target.exists) {
        const FileContent current = readRegularFile(target.path);
        if (current.status != FileContent::Read)
            return WriteFailure{current.status == FileContent::TooLarge ? WriteFailure::TooLarge
                                                                        : WriteFailure::Failed,
                                {}};
        bytes = current.bytes;
    }
    for (const ProfileEntry &entry : entries)
        bytes = withProfileValue(bytes, entry.section, entry.key, entry.value);
    return replaceFile(target, name, bytes) ? std::nullopt
                                            : std::optional<WriteFailure>(WriteFailure{});
}

} // namespace

QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    const FileContent content = readRegularFile(encoded(file));
    if (content.status != FileContent::Read)
        return defaultValue;
    return findProfileValue(content.bytes, section, key).value_or(defaultValue);
}

bool writeProfileStrings(const QString &file, const QString &trustedFrom,
                         const QList<ProfileEntry> &entries, WriteFailure *failure)
{
    const QString cleanFile = QDir::cleanPath(file);
    const QString folder = QFileInfo(cleanFile).path();
    std::optional<WriteFailure> why = makeTrustedFolders(folder, QDir::cleanPath(trustedFrom));
    if (!why) {
        // The lock on the folder keeps another copy of the program from replacing the file
        // between our read and our replace, which would lose its record or ours.
        FileDescriptor lock(
            ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        why = lock.isValid() && !lockFolder(lock.get()) ? WriteFailure{WriteFailure::Busy, {}}
                                                        : writeRecord(encoded(cleanFile), entries);
    }
    if (why && failure)
        *failure = *why;
    return !why;
}

} // namespace trevalo
