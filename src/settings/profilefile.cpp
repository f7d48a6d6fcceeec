#include "profilefile.h"

#include "profilefile_p.h"
#include "profiletext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

// The system's own file calls (in profilefile_posix.cpp and profilefile_win.cpp) rather than
// QFile and QSaveFile: the Qt we build on reports success from QSaveFile::commit() after a failed
// flush, and neither can refuse special files up front.

namespace trevalo {

namespace profilefile {

FileContent readUpToLimit(qint64 size, const std::function<qint64(char *, qint64)> &read)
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

bool writeAll(const QByteArray &bytes,
              const std::function<qint64(const char *, qsizetype, qsizetype)> &write)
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

Attempt retryWhileHeld(const std::function<Attempt()> &step)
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

namespace {

bool isRandomCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

TemporaryName::TemporaryName(const QString &target)
{
    const QFileInfo info(target);
    folder = info.path();
    prefix = u'.' + info.fileName() + u'.';
}

QString TemporaryName::candidate() const
{
    static constexpr char16_t Characters[] =
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString path = folder + u'/' + prefix;
    for (qsizetype i = 0; i < RandomLength; ++i)
        path +=
            QChar(Characters[QRandomGenerator::global()->bounded(int(std::size(Characters) - 1))]);
    return path;
}

bool TemporaryName::matches(const QString &name) const
{
    return name.size() == prefix.size() + RandomLength && name.startsWith(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), isRandomCharacter);
}

bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    // Another copy of the program may have made it in the meantime.
    return makeFolder(QFileInfo(folder).absolutePath()) &&
           (makeOneFolder(folder) || QFileInfo(folder).isDir());
}

} // namespace profilefile

using namespace profilefile;

namespace {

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
                                {},
                                {}};
        bytes = current.bytes;
    }
    // Refused whole rather than written with "?": a name would come back as another.
    for (const ProfileEntry &entry : entries)
        if (const std::optional<QChar> unheld = unheldCharacter(bytes, entry.value))
            return WriteFailure{WriteFailure::Unheld, {}, *unheld};
    for (const ProfileEntry &entry : entries)
        bytes = withProfileValue(bytes, entry.section, entry.key, entry.value);
    return replaceFile(target, name, bytes);
}

// The lock keeps another copy of the program from replacing the file between our read and our
// replace, which would lose its record or ours.
std::optional<WriteFailure> lockedWrite(const QString &file, const QList<ProfileEntry> &entries)
{
    const std::unique_ptr<WriteLock> lock = writeLockOf(file);
    if (retryWhileHeld([&] { return lock->tryToTake(); }) == Attempt::Held)
        return WriteFailure{WriteFailure::Busy, {}, {}};
    const TargetOrFailure found = lock->target();
    std::optional<WriteFailure> why = std::get_if<WriteFailure>(&found)
                                          ? std::get<WriteFailure>(found)
                                          : writeRecord(std::get<Target>(found), entries);
    if (why)
        lock->writeFailed();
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

std::optional<QByteArray> readSmallRegularFile(const QString &file)
{
    FileContent content = readRegularFile(file);
    if (content.status != FileContent::Read)
        return std::nullopt;
    return std::move(content.bytes);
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
