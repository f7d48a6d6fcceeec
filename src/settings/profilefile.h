// Private-profile files: the INI files that the settings live in, read and written one value at
// a time, straight from and to the file. What the text means is in profiletext.h.
#pragma once

#include <QList>
#include <QString>

namespace trevalo {

// The text of key in section, or defaultValue when the file, the section or the key is missing.
// Only a regular file (or a link to one) is read; anything else reads as a missing file.
QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue);

struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Writes the entries one after the other, each a write of its own, and stops at the first that
// fails: the ones before it stay written. Another process writing through this function waits
// until all are written.
//
// Missing folders are created for the owner only. Nothing is written when the file, or a folder
// from trustedFrom down to it, belongs to another user than us or root, or may be written by
// group or others without the sticky bit; trustedFrom must be the file's folder or above it. A
// link to a regular file is written through and stays a link; a file that is no regular file, a
// link that leads nowhere and a file without its owner's write bit are not written.
//
// The file is replaced as a whole, keeping its permissions, so that a failure leaves the old one
// whole; where no file can be made beside it, it is written in place.
bool writeProfileStrings(const QString &file, const QString &trustedFrom,
                         const QList<ProfileEntry> &entries);

} // namespace trevalo
