#include "profilefile.h"

#include "profiletext.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#ifdef _WIN32
#include <windows.h>
#else
#include "useraccount.h"

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The system's own file calls rather than QFile and QSaveFile: the Qt we build on reports success
// from QSaveFile::commit() after a failed flush, and neither can refuse special files up front.

namespace trevalo {

namespace {

#ifdef _WIN32
using NativeFile = HANDLE;
const NativeFile NoFile = INVALID_HANDLE_VALUE;

bool closeNativeFile(NativeFile file)
{
    return CloseHandle(file) != 0;
}

// The path in the form the wide-character calls take, alive for the call it is passed to.
class NativePath
{
public:
    explicit NativePath(const QString &path) : m_text(QDir::toNativeSeparators(path)) {}
    operator const wchar_t *() const { return reinterpret_cast<const wchar_t *>(m_text.utf16()); }

private:
    QString m_text;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
#else
using NativeFile = int;
constexpr NativeFile NoFile = -1;

bool closeNativeFile(NativeFile file)
{
    return ::close(file) == 0;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}
#endif

// Closes the file when it goes out of scope.
class OpenFile
{
public:
    explicit OpenFile(NativeFile file = NoFile) : m_file(file) {}
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    OpenFile &operator=(OpenFile &&other) noexcept
    {
        std::swap(m_file, other.m_file);
        return *this;
    }
    ~OpenFile()
    {
        if (isValid())
            closeNativeFile(m_file);
    }
    NativeFile get() const { return m_file; }
    bool isValid() const { return m_file != NoFile; }
    // Closes now, so that an error of the close itself is seen.
    bool close()
    {
        const NativeFile file = m_file;
        m_file = NoFile;
        return closeNativeFile(file);
    }

private:
    NativeFile m_file;
};

struct FileContent {
    enum Status { Read, Unreadable, TooLarge } status = Unreadable;
    QByteArray bytes;
};

// The content of a file of size bytes through read(buffer, capacity), which gives the count
// read, 0 at the end and less on an error.
template <typename Read> FileContent readUpToLimit(qint64 size, Read read)
{
    if (size > MaxProfileFileSize)
        return {FileContent::TooLarge, {}};
    FileContent content{FileContent::Read, {}};
    char buffer[16384];
    for (;;) {
        const qint64 count = read(buffer, qint64(sizeof buffer));
        if (count == 0)
            return content;
        if (count < 0)
            return {};
        content.bytes.append(buffer, count);
        if (content.bytes.size() > MaxProfileFileSize) // it grew while we read
            return {FileContent::TooLarge, {}};
    }
}

// Writes all bytes through write(data, size, offset), which gives the count written.
template <typename Write> bool writeAll(const QByteArray &bytes, Write write)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 count = write(bytes.constData() + done, bytes.size() - done, done);
        if (count <= 0)
            return false; // no progress: a full disk that reports no error must not spin here
        done += count;
    }
    return true;
}

// How a step that another process may stand in the way of went.
enum class Attempt { Done, Held, Impossible };

// Tries step until it is done or impossible, waiting a few seconds for another process that
// holds what it needs.
template <typename Step> Attempt retryWhileHeld(Step step)
{
    constexpr std::chrono::milliseconds Wait{3000};
    constexpr std::chrono::milliseconds Poll{50};
    const QDeadlineTimer deadline(Wait);
    for (;;) {
        const Attempt attempt = step();
        if (attempt != Attempt::Held || deadline.hasExpired())
            return attempt;
        std::this_thread::sleep_for(Poll);
    }
}

// The new text is written to a file named after the target's name with a dot before and six
// random letters or digits after it, in the target's folder.
struct TemporaryName {
    static constexpr qsizetype RandomLength = 6;
    QString folder;
    QString prefix; // "." + name + "."

    explicit TemporaryName(const QString &target)
    {
        const QFileInfo info(target);
        folder = info.path();
        prefix = u'.' + info.fileName() + u'.';
    }
    static bool isRandomCharacter(QChar c)
    {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    }
    // A new path of this form; the caller creates it exclusively and tries again when it exists.
    QString candidate() const
    {
        static constexpr char16_t Characters[] =
            u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString path = folder + u'/' + prefix;
        for (qsizetype i = 0; i < RandomLength; ++i)
            path += QChar(
                Characters[QRandomGenerator::global()->bounded(int(std::size(Characters) - 1))]);
        return path;
    }
    bool matches(const QString &name) const
    {
        return name.size() == prefix.size() + RandomLength && name.startsWith(prefix) &&
               std::all_of(name.begin() + prefix.size(), name.end(), isRandomCharacter);
    }
};

// Where a write goes: the file itself, or the regular file a link leads to.
struct Target {
    QString path;
    bool exists = false;
#ifndef _WIN32
    mode_t mode = S_IRUSR | S_IWUSR;
#endif
};

// The target, or why there is none to write.
using TargetOrFailure = std::variant<Target, WriteFailure>;

// Creates the folder and its missing parents. Nothing else creates the program's per-user
// folder, so the first write has to.
bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
#ifdef _WIN32
    // Each folder takes the access list its parent hands down, as every new folder there does.
    const auto make = [&] { return QDir().mkdir(folder); };
#else
    const auto make = [&] {
        return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
#endif
    // Another copy of the program may have made it in the meantime.
    return makeFolder(QFileInfo(folder).absolutePath()) && (make() || QFileInfo(folder).isDir());
}

#ifdef _WIN32

// The errors by which another program's hold on the file shows (ReplaceFileW cannot remove a
// file that is open without delete sharing); any other (a full disk, access denied, a read-only
// file) is a plain failure.
WriteFailure failureOf(DWORD error)
{
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                      error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    return {held ? WriteFailure::Busy : WriteFailure::Failed, {}};
}

// The whole content of a file on a disk of at most MaxProfileFileSize bytes; nothing for a
// folder, a device or a huge file.
FileContent readRegularFile(const QString &path)
{
    // Checked before the open too, since opening some devices already does something.
    const DWORD attributes = GetFileAttributesW(NativePath(path));
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return {};
    OpenFile file(CreateFileW(NativePath(path), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.isValid() || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(file.get(), &size))
        return {};
    return readUpToLimit(size.QuadPart, [&](char *buffer, qint64 capacity) -> qint64 {
        DWORD count = 0;
        return ReadFile(file.get(), buffer, DWORD(capacity), &count, nullptr) ? qint64(count) : -1;
    });
}

// Ownership and POSIX write bits have no Windows counterpart: the folders' access lists rule.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &)
{
    return makeFolder(folder) ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
}

bool isSameFile(HANDLE first, HANDLE second)
{
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    return GetFileInformationByHandle(first, &one) && GetFileInformationByHandle(second, &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// The lock of a write: a byte of the settings file itself, far beyond its end, locked with
// LockFileEx. The handle lets others read, write and delete, so that readers go on reading and
// ReplaceFileW may swap the file; a file swapped before the lock was taken is opened anew.
class FileLock
{
public:
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    explicit FileLock(const QString &path) : m_path(path) {}
    ~FileLock()
    {
        if (m_locked) {
            OVERLAPPED at = lockedByte();
            UnlockFileEx(m_file.get(), 0, 1, 0, &at);
        }
    }

    // On the first close the lock makes the file, empty, which reads as no file. Impossible
    // with the file open means a file system without locks, written without one as on Linux.
    Attempt tryToTake()
    {
        if (!m_file.isValid()) {
            m_file = OpenFile(CreateFileW(NativePath(m_path), GENERIC_READ, ShareAll, nullptr,
                                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
            const DWORD error = GetLastError();
            if (!m_file.isValid()) {
                m_failure = failureOf(error);
                return Attempt::Impossible;
            }
            m_madeTheFile = error != ERROR_ALREADY_EXISTS;
        }
        OVERLAPPED at = lockedByte();
        if (!LockFileEx(m_file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &at)) {
            const DWORD error = GetLastError();
            return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::Held
                                                                              : Attempt::Impossible;
        }
        // Another write may have replaced the file between our open and our lock.
        OpenFile current(CreateFileW(NativePath(m_path), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (current.isValid() && isSameFile(current.get(), m_file.get())) {
            m_locked = true;
            return Attempt::Done;
        }
        m_file = OpenFile(); // closing it ends the lock on the file that is gone
        return Attempt::Held;
    }
    bool isOpen() const { return m_file.isValid(); }
    HANDLE file() const { return m_file.get(); }
    bool madeTheFile() const { return m_madeTheFile; }
    WriteFailure failure() const { return m_failure; }

private:
    static OVERLAPPED lockedByte()
    {
        OVERLAPPED at{};
        at.Offset = DWORD(ProfileLockOffset);
        at.OffsetHigh = DWORD(ProfileLockOffset >> 32);
        return at;
    }
    QString m_path;
    OpenFile m_file;
    bool m_locked = false;
    bool m_madeTheFile = false;
    WriteFailure m_failure;
};

// The path of the file that handle is open on, through any links; path itself where the
// system cannot say.
QString finalPathOf(HANDLE handle, const QString &path)
{
    wchar_t buffer[32768];
    const DWORD length =
        GetFinalPathNameByHandleW(handle, buffer, DWORD(std::size(buffer)), VOLUME_NAME_DOS);
    if (length == 0 || length >= std::size(buffer))
        return path;
    QString final = QString::fromWCharArray(buffer, int(length));
    if (final.startsWith(uR"(\\?\UNC\)"))
        final = QStringLiteral(R"(\\)") + final.sliced(8);
    else if (final.startsWith(uR"(\\?\)"))
        final = final.sliced(4);
    return QDir::fromNativeSeparators(final);
}

// The file under the lock: a file on a disk that is not read-only (which even an administrator
// leaves alone).
TargetOrFailure targetOf(const FileLock &lock, const QString &file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(lock.file()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(lock.file(), &information))
        return WriteFailure{};
    if ((information.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return WriteFailure{};
    return Target{finalPathOf(lock.file(), file), true};
}

// Removes what a write ended by a kill or a power loss left: our files of that name. Called
// under the lock, so no other write of ours is under way.
void removeTemporaries(const TemporaryName &name)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileW(NativePath(name.folder + u'/' + name.prefix + u'*'), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString entry = QString::fromWCharArray(found.cFileName);
        if (name.matches(entry) && (found.dwFileAttributes &
                                    (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0)
            DeleteFileW(NativePath(name.folder + u'/' + entry));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// ReplaceFileW keeps the old file's access list, attributes and creation time, as the POSIX
// side keeps the mode; a file system that cannot take them over must not fail the close.
bool moveInPlace(const Target &target, const QString &temporary)
{
    if (ReplaceFileW(NativePath(target.path), NativePath(temporary), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr))
        return true;
    // With this error the old file is gone already and the new one still bears its temporary
    // name: only the rename is left to do.
    return GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
           MoveFileExW(NativePath(temporary), NativePath(target.path),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Writes the new text beside the file, flushes it to the disk and swaps it for the file in one
// step, checking every step.
std::optional<WriteFailure> replaceFile(const Target &target, const TemporaryName &name,
                                        const QByteArray &bytes)
{
    QString temporary;
    OpenFile file;
    do {
        temporary = name.candidate();
        file = OpenFile(CreateFileW(NativePath(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    } while (!file.isValid() && GetLastError() == ERROR_FILE_EXISTS);
    if (!file.isValid())
        return failureOf(GetLastError());
    const bool written =
        writeAll(bytes,
                 [&](const char *data, qsizetype size, qsizetype) -> qint64 {
                     DWORD count = 0;
                     return WriteFile(file.get(), data, DWORD(size), &count, nullptr) ? count : -1;
                 }) &&
        FlushFileBuffers(file.get());
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    const bool closed = file.close();
    if (written && !closed)
        error = GetLastError();
    // A virus scanner or an indexer may hold the file for a moment.
    const auto move = [&] {
        if (moveInPlace(target, temporary))
            return Attempt::Done;
        error = GetLastError();
        return failureOf(error).cause == WriteFailure::Busy ? Attempt::Held : Attempt::Impossible;
    };
    if (written && closed && retryWhileHeld(move) == Attempt::Done)
        return std::nullopt;
    DeleteFileW(NativePath(temporary));
    return failureOf(error);
}

#else

// The whole content of a regular file of at most MaxProfileFileSize bytes; nothing for anything
// else, so that a FIFO, a device or a huge file cannot block or flood the read.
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
        return WriteFailure{folder ? WriteFailure::ForeignFolder : WriteFailure::ForeignFile, path};
    if (othersMayWrite(status))
        return WriteFailure{folder ? WriteFailure::SharedFolder : WriteFailure::SharedFile, path};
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

// The folders that exist from trustedFrom down to folder are checked, the missing ones made for
// the owner only.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &trustedFrom)
{
    for (const QString &path : foldersDownTo(folder, trustedFrom)) {
        struct stat status {
        };
        if (::stat(encoded(path).constData(), &status) != 0)
            break; // this one and those below it are ours to create
        if (const std::optional<WriteFailure> failure = distrustFolder(path))
            return failure;
    }
    return makeFolder(folder) ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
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
        if (const std::optional<WriteFailure> failure =
                distrustFolder(QFileInfo(target.path).path()))
            return *failure;
        if (::stat(encoded(target.path).constData(), &status) != 0)
            return WriteFailure{};
    }
    if (!S_ISREG(status.st_mode))
        return WriteFailure{};
    if (const std::optional<WriteFailure> failure = distrust(status, target.path, false))
        return *failure;
    if ((status.st_mode & S_IWUSR) == 0 ||
        ::faccessat(AT_FDCWD, encoded(target.path).constData(), W_OK, AT_EACCESS) != 0)
        return WriteFailure{};
    target.mode = status.st_mode & 07777;
    return target;
}

// Removes what a write ended by a kill or a power loss left: our own regular files of that
// name. Called under the lock, so no other write of ours is under way.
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

// Makes the rename itself last through a power loss, not only the new text. The record is in
// place once the rename has returned, so a folder that cannot be synced fails nothing.
void syncFolderOf(const QString &path)
{
    OpenFile fd(
        ::open(encoded(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isValid())
        (void)::fsync(fd.get());
}

// Writes the new text beside the file and renames it over the file, checking every step. Where
// no file can be made beside it (a read-only folder) nothing is written: writing in place could
// leave half of each text after a kill.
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
        ::fchmod(fd.get(), target.mode) == 0 &&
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

// Takes the lock on the folder. A file system without locks is written without one.
Attempt tryToLockFolder(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Attempt::Done;
    return errno == EWOULDBLOCK || errno == EINTR ? Attempt::Held : Attempt::Impossible;
}

#endif

// Everything after the target is known, under the lock.
std::optional<WriteFailure> writeRecord(const Target &target, const QList<ProfileEntry> &entries)
{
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
    return replaceFile(target, name, bytes);
}

// The lock keeps another copy of the program from replacing the file between our read and our
// replace, which would lose its record or ours.
std::optional<WriteFailure> lockedWrite(const QString &file, const QList<ProfileEntry> &entries)
{
#ifdef _WIN32
    FileLock lock(file);
    if (retryWhileHeld([&] { return lock.tryToTake(); }) == Attempt::Held)
        return WriteFailure{WriteFailure::Busy, {}};
    if (!lock.isOpen())
        return lock.failure();
    const TargetOrFailure found = targetOf(lock, file);
#else
    OpenFile lock(
        ::open(encoded(QFileInfo(file).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.isValid() &&
        retryWhileHeld([&] { return tryToLockFolder(lock.get()); }) == Attempt::Held)
        return WriteFailure{WriteFailure::Busy, {}};
    const TargetOrFailure found = targetOf(file);
#endif
    std::optional<WriteFailure> why = std::get_if<WriteFailure>(&found)
                                          ? std::get<WriteFailure>(found)
                                          : writeRecord(std::get<Target>(found), entries);
#ifdef _WIN32
    // The empty file the lock made goes again, as a failed first close leaves no file on Linux.
    if (why && lock.madeTheFile())
        DeleteFileW(NativePath(file));
#endif
    return why;
}

} // namespace

QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    const FileContent content = readRegularFile(file);
    if (content.status != FileContent::Read)
        return defaultValue;
    return findProfileValue(content.bytes, section, key).value_or(defaultValue);
}

bool writeProfileStrings(const QString &file, const QString &trustedFrom,
                         const QList<ProfileEntry> &entries, WriteFailure *failure)
{
    const QString cleanFile = QDir::cleanPath(file);
    std::optional<WriteFailure> why =
        makeTrustedFolders(QFileInfo(cleanFile).path(), QDir::cleanPath(trustedFrom));
    if (!why)
        why = lockedWrite(cleanFile, entries);
    if (why && failure)
        *failure = *why;
    return !why;
}

} // namespace trevalo
