#include "profilefile.h"

#include "profiletext.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <optional>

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

// The whole content of a regular file; nothing for anything else, so that a FIFO or a device
// cannot block or flood the read.
std::optional<QByteArray> readRegularFile(const QByteArray &path)
{
    // Checked before the open too, since opening some devices already does something.
    struct stat status {
    };
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count > 0)
            bytes.append(buffer, count);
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

bool othersMayWrite(const struct stat &status)
{
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0;
}

bool isTrustedFolder(const QByteArray &folder)
{
    struct stat status {
    };
    return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           belongsToUsOrRoot(status) && !othersMayWrite(status);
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
bool makeTrustedFolders(const QString &folder, const QString &trustedFrom)
{
    for (const QString &path : foldersDownTo(folder, trustedFrom)) {
        struct stat status {
        };
        if (::stat(encoded(path).constData(), &status) != 0)
            break; // this one and those below it are ours to create
        if (!isTrustedFolder(encoded(path)))
            return false;
    }
    return makeFolder(folder);
}

// Where a write goes: the file itself, or the regular file a link leads to.
struct Target {
    QByteArray path;
    bool exists = false;
    mode_t mode = S_IRUSR | S_IWUSR;
};

// Root may write any file, so the owner's write bit is checked too: a file made read-only stays.
bool mayReplace(const QByteArray &path, const struct stat &status)
{
    return S_ISREG(status.st_mode) && belongsToUsOrRoot(status) && !othersMayWrite(status) &&
           (status.st_mode & S_IWUSR) != 0 &&
           ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

std::optional<Target> targetOf(const QByteArray &file)
{
    struct stat status {
    };
    if (::lstat(file.constData(), &status) != 0)
        return errno == ENOENT ? std::optional<Target>(Target{file}) : std::nullopt;
    Target target{file, true};
    if (S_ISLNK(status.st_mode)) {
        char *resolved = ::realpath(file.constData(), nullptr);
        if (!resolved)
            return std::nullopt;
        target.path = resolved;
        std::free(resolved);
        if (!isTrustedFolder(encoded(QFileInfo(QFile::decodeName(target.path)).path())) ||
            ::stat(target.path.constData(), &status) != 0)
            return std::nullopt;
    }
    if (!mayReplace(target.path, status))
        return std::nullopt;
    target.mode = status.st_mode & 07777;
    return target;
}

// Overwrites the file from its start. Room for the new text is taken first, so that a full disk
// fails before a byte of the old text changes.
bool writeInPlace(const QByteArray &path, const QByteArray &bytes)
{
    FileDescriptor fd(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {
    };
    if (!fd.isValid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (bytes.size() > status.st_size && ::posix_fallocate(fd.get(), 0, bytes.size()) != 0) {
        (void)::ftruncate(fd.get(), status.st_size); // a failed allocation may have grown it
        return false;
    }
    const bool written = writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), bytes.size()) == 0 &&
                         ::fsync(fd.get()) == 0;
    return fd.close() && written;
}

// Writes the new text beside the file and renames it over the file, checking every step; where
// no file can be made beside it (a read-only folder), an existing file is written in place.
bool replaceFile(const Target &target, const QByteArray &bytes)
{
    const QFileInfo info(QFile::decodeName(target.path));
    QByteArray temporary =
        encoded(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.isValid())
        return target.exists && writeInPlace(target.path, bytes);
    const bool written =
        ::fchmod(fd.get(), target.mode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (fd.close() && written && ::rename(temporary.constData(), target.path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool writeEntry(const QByteArray &file, const ProfileEntry &entry)
{
    const std::optional<Target> target = targetOf(file);
    if (!target)
        return false;
    QByteArray bytes;
    if (target->exists) {
        const std::optional<QByteArray> current = readRegularFile(target->path);
        if (!current)
            return false;
        bytes = *current;
    }
    return replaceFile(*target, withProfileValue(bytes, entry.section, entry.key, entry.value));
}

} // namespace

QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    const std::optional<QByteArray> bytes = readRegularFile(encoded(file));
    if (!bytes)
        return defaultValue;
    return findProfileValue(*bytes, section, key).value_or(defaultValue);
}

bool writeProfileStrings(const QString &file, const QString &trustedFrom,
                         const QList<ProfileEntry> &entries)
{
    const QString cleanFile = QDir::cleanPath(file);
    const QString folder = QFileInfo(cleanFile).path();
    if (!makeTrustedFolders(folder, QDir::cleanPath(trustedFrom)))
        return false;
    // Each entry is read, changed and replaced on its own; the lock on the folder keeps another
    // copy of the program from doing the same in between. Without a lock (a file system that has
    // none) the values are still written.
    FileDescriptor lock(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.isValid()) {
        while (::flock(lock.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    for (const ProfileEntry &entry : entries) {
        if (!writeEntry(encoded(cleanFile), entry))
            return false;
    }
    return true;
}

} // namespace trevalo
