// The text of a private-profile (INI) file, bytes in and bytes out: finding a value and setting
// one, as the platform's profile functions read and write them, with no file access.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace trevalo {

// The text of key in section, or nothing when the section or the key is missing or the key has
// no value.
//
// The bytes are 8-bit text in the ANSI code page (taken as Latin-1), UTF-8 after its byte-order
// mark, or UTF-16 after its byte-order mark. CR LF, LF and CR each end a line. A line whose first
// non-blank character is "[" and that holds a "]" opens a section named by the text up to the
// last "]"; any other line with a "=" holds a key, up to its first "=", and its value after it,
// and any other line that is not blank holds a key without a value. Names match without regard
// to case, only the first section of a name and in it the first such key count (so a key without
// a value hides a later line of the same key), and blanks around names and values do not. One
// pair of matching double or single quotes around the whole value is removed; the value is cut
// to 2047 characters.
std::optional<QString> findProfileValue(QByteArrayView bytes, QStringView section, QStringView key);

// The bytes with key in section set to value: in place when the key exists (after a "=" put
// behind the name of a key without a value), else at the end of its section, else in a new
// section at the end. Every other line stays byte for byte, and so do
// the byte-order mark, the encoding and the line ends; new lines end as the file's first line
// does, in a file without line ends with CR LF.
QByteArray withProfileValue(QByteArrayView bytes, QStringView section, QStringView key,
                            QStringView value);

// The first character of value that the file's text cannot hold: in a file without a byte-order
// mark (the system's code page, read and written as Latin-1) a character beyond Latin-1, which
// would be written as "?"; nothing where the file holds it all.
std::optional<QChar> unheldCharacter(QByteArrayView bytes, QStringView value);

} // namespace trevalo
