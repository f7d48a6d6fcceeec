// What profilefile.cpp, the write both systems share, asks of the system: profilefile_posix.cpp
// and profilefile_win.cpp answer it with the system's own file calls. Not for the program's
// other parts; tests that play another writer take the lock's place from here.
#pragma once

#include "profilefile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace trevalo {

// The byte of the settings file that a write on Windows locks (LockFileEx, exclusive) while it
// reads and replaces the file: far beyond the end of any settings file, so that readers are not
// held up.
inline constexpr quint64 ProfileLockOffset = quint64(1) << 62;

namespace profilefile {

// Closes the file when it goes out of scope. System names the type of the system's files
// (NativeFile), the value that is no file (noFile) and the close (close).
template <typename System> class OpenFileOf
{
public:
    using NativeFile = typename System::NativeFile;

    explicit OpenFileOf(NativeFile file = System::noFile()) : m_file(file) {}
    OpenFileOf(const OpenFileOf &) = delete;
    OpenFileOf &operator=(const OpenFileOf &) = delete;
    OpenFileOf &operator=(OpenFileOf &&other) noexcept
    {
        std::swap(m_file, other.m_file);
        return *this;
    }
    ~OpenFileOf()
    {
        if (isValid())
            System::close(m_file);
    }
    NativeFile get() const { return m_file; }
    bool isValid() const { return m_file != System::noFile(); }
    // Closes now, so that an error of the close itself is seen.
    bool close()
    {
        const NativeFile file = m_file;
        m_file = System::noFile();
        return System::close(file);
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
FileContent readUpToLimit(qint64 size, const std::function<qint64(char *, qint64)> &read);

// Writes all bytes through write(data, size, offset), which gives the count written.
bool writeAll(const QByteArray &bytes,
              const std::function<qint64(const char *, qsizetype, qsizetype)> &write);

// How a step that another process may stand in the way of went.
enum class Attempt { Done, Held, Impossible };

// Tries step until it is done or impossible, waiting a few seconds for another process that
// holds what it needs.
Attempt retryWhileHeld(const std::function<Attempt()> &step);

// The new text is written to a file named after the target's name with a dot before and six
// random letters or digits after it, in the target's folder.
struct TemporaryName {
    static constexpr qsizetype RandomLength = 6;
    QString folder;
    QString prefix; // "." + name + "."

    explicit TemporaryName(const QString &target);
    // A new path of this form; the caller creates it exclusively and tries again when it exists.
    QString candidate() const;
    bool matches(const QString &name) const;
};

// Where a write goes: the file itself, or the regular file a link leads to.
struct Target {
    QString path;
    bool exists = false;
    // The permission bits the new text takes over from the file (POSIX; the replace on Windows
    // keeps the file's attributes and access list itself). A new file is the owner's alone.
    unsigned mode = 0600;
};

// The target, or why there is none to write.
using TargetOrFailure = std::variant<Target, WriteFailure>;

// Creates the folder and its missing parents. Nothing else creates the program's per-user
// folder, so the first write has to.
bool makeFolder(const QString &folder);

// The lock that keeps another copy of the program from replacing the file between our read and
// our replace.
class WriteLock
{
public:
    virtual ~WriteLock() = default;
    // One try, which does not wait for another holder. Where taking it is impossible, target()
    // says whether the write goes on without it.
    virtual Attempt tryToTake() = 0;
    // The file to write, as it stands once the lock is taken (or could not be).
    virtual TargetOrFailure target() const = 0;
    // Takes back what taking the lock changed, once the write has failed.
    virtual void writeFailed() = 0;
};

// The system's side, in profilefile_posix.cpp and profilefile_win.cpp.

// The whole content of a regular file of at most MaxProfileFileSize bytes; nothing for anything
// else, so that a FIFO, a device or a huge file cannot block or flood the read.
FileContent readRegularFile(const QString &path);

// Creates the one folder, its parent existing, with the access a new folder of ours gets.
bool makeOneFolder(const QString &folder);

// The folders from trustedFrom down to folder checked as far as they exist, the missing ones
// made.
std::optional<WriteFailure> makeTrustedFolders(const QString &folder, const QString &trustedFrom);

// Removes what a write ended by a kill or a power loss left. Called under the lock, so no other
// write of ours is under way.
void removeTemporaries(const TemporaryName &name);

// Writes the new text beside the file and swaps it for the file in one step, checking every
// step; on any failure the file stays as it was.
std::optional<WriteFailure> replaceFile(const Target &target, const TemporaryName &name,
                                        const QByteArray &bytes);

// The lock of a write of file, not yet taken.
std::unique_ptr<WriteLock> writeLockOf(const QString &file);

} // namespace profilefile

} // namespace trevalo
