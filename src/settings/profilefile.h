// Private-profile files: the INI files that the settings live in, read one value at a time and
// written one record at a time, straight from and to the file. What the text means is in
// profiletext.h.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace trevalo {

// A larger file is no settings file: it is read as missing and never written, so that a stray
// huge file cannot hold up the program.
inline constexpr qint64 MaxProfileFileSize = 1024 * 1024;

// The text of key in section, or defaultValue when the file, the section or the key is missing.
// Only a regular file (or a link to one) of at most MaxProfileFileSize bytes is read; anything
// else reads as a missing file.
QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue);

// The whole content of a regular file (or a link to one) of at most MaxProfileFileSize bytes,
// read as readProfileString reads the settings file, so that a FIFO, a device or a huge file
// cannot block or flood the read; nothing for anything else.
std::optional<QByteArray> readSmallRegularFile(const QString &file);

struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Why a write did not take place, as far as more can be said than that a call failed.
struct WriteFailure {
    enum Cause {
        Failed,        // a call of the system failed (a full disk, a read-only file or folder)
        SharedFolder,  // others than the user may write the folder path
        SharedFile,    // others than the user may write the file path
        ForeignFolder, // the folder path belongs to another user
        ForeignFile,   // the file path belongs to another user
        Busy,          // another process kept the file locked for longer than a close may wait,
                       // or (on Windows) holds it open without letting others replace it
        TooLarge,      // the file is larger than MaxProfileFileSize
        Unheld,        // a value has a character the file's text cannot hold (character)
    };
    Cause cause = Failed;
    QString path;
    QChar character;
};

// Sets all entries in the file's text read once and replaces the file with the new text in one
// step, keeping its permissions, so that the file holds either the old text or the new one
// whatever fails or ends the process. Temporary files that an ended write left beside the file
// are removed. Another process writing through this function is waited for a few seconds, then
// the write fails.
//
// Missing folders are created for the owner only. Nothing is written when the file, or a folder
// from trustedFrom down to it, belongs to another user than us or root, or may be written by
// others, or by a group other than our private group, without the sticky bit; trustedFrom must
// be the file's folder or above it. Where a folder on the way is a link, the folders it leads
// through are checked alike (POSIX). A link to a regular file is written through and stays a
// link; a file that is no regular file, a link that leads nowhere, a file without its owner's
// write bit and a file in a folder where no file can be made are not written.
//
// On Windows the folders' access lists rule instead of owners and write bits, and new folders
// take their parent's. The replace (ReplaceFileW) keeps the file's attributes and access list; a
// file with the read-only attribute, a folder and a device are not written. The lock is the byte
// at ProfileLockOffset (profilefile_p.h) of the file itself, so the first close makes the file,
// empty, to lock it, and removes it again when it fails.
//
// On failure, failure (when given) says why.
bool writeProfileStrings(const QString &file, const QString &trustedFrom,
                         const QList<ProfileEntry> &entries, WriteFailure *failure = nullptr);

} // namespace trevalo
