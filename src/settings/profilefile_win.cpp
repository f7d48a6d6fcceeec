// The settings file on Windows: the folders' access lists decide whom a write trusts,
// ReplaceFileW swaps the new text in, and a locked byte of the file itself keeps two writes apart.
#include "profilefile_p.h"

#include <QDir>

#include <iterator>

#include <windows.h>

namespace trevalo::profilefile {

namespace {

struct Handles {
    using NativeFile = HANDLE;
    static NativeFile noFile() { return INVALID_HANDLE_VALUE; }
    static bool close(NativeFile file) { return CloseHandle(file) != 0; }
};

using OpenFile = OpenFileOf<Handles>;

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

// The errors by which another program's hold on the file shows (ReplaceFileW cannot remove a
// file that is open without delete sharing); any other (a full disk, access denied, a read-only
// file) is a plain failure.
WriteFailure failureOf(DWORD error)
{
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                      error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    return {held ? WriteFailure::Busy : WriteFailure::Failed, {}};
}

bool isSameFile(HANDLE first, HANDLE second)
{
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    return GetFileInformationByHandle(first, &one) && GetFileInformationByHandle(second, &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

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

// The file that handle is open on, under the lock: a file on a disk that is not read-only
// (which even an administrator leaves alone).
TargetOrFailure targetOf(HANDLE handle, const QString &file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information))
        return WriteFailure{};
    if ((information.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return WriteFailure{};
    return Target{finalPathOf(handle, file), true};
}

// The lock of a write: a byte of the settings file itself, far beyond its end, locked with
// LockFileEx. The handle lets others read, write and delete, so that readers go on reading and
// ReplaceFileW may swap the file; a file swapped before the lock was taken is opened anew.
class FileLock : public WriteLock
{
public:
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    explicit FileLock(const QString &path) : m_path(path) {}
    ~FileLock() override
    {
        if (m_locked) {
            OVERLAPPED at = lockedByte();
            UnlockFileEx(m_file.get(), 0, 1, 0, &at);
        }
    }

    // On the first close the lock makes the file, empty, which reads as no file. Impossible
    // with the file open means a file system without locks, written without one as on Linux.
    Attempt tryToTake() override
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
    TargetOrFailure target() const override
    {
        if (!m_file.isValid())
            return m_failure;
        return targetOf(m_file.get(), m_path);
    }
    // The empty file the lock made goes again, as a failed first close leaves no file on Linux.
    // Only while we hold it open: a file made by a try that lost it to a replace is no longer
    // ours.
    void writeFailed() override
    {
        if (m_file.isValid() && m_madeTheFile)
            DeleteFileW(NativePath(m_path));
    }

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

} // namespace

// On a disk only: nothing for a folder or a device.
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

// Each folder takes the access list its parent hands down, as every new folder there does.
bool makeOneFolder(const QString &folder)
{
    return QDir().mkdir(folder);
}

// Ownership and POSIX write bits have no Windows counterpart: the folders' access lists rule.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &)
{
    return makeFolder(folder) ? std::nullopt : std::optional<WriteFailure>(WriteFailure{});
}

// Our files of that name go, but for folders and links.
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

// The new text is flushed to the disk before the swap.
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
                     // Widened first: -1 beside an unsigned DWORD became 4294967295, and a
                     // failed write (a full disk) counted as everything written.
                     return WriteFile(file.get(), data, DWORD(size), &count, nullptr)
                                ? qint64(count)
                                : qint64(-1);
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

std::unique_ptr<WriteLock> writeLockOf(const QString &file)
{
    return std::make_unique<FileLock>(file);
}

} // namespace trevalo::profilefile
