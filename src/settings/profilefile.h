// Private-profile files: the INI files that the settings live in, read and written one value at
// a time, straight from and to the file.
#pragma once

#include <QString>

namespace trevalo {

// The text of key in section, or defaultValue when the file, the section or the key is missing.
// A key that is present gives its text even when that is empty. Section and key names match
// without regard to ASCII case; blanks around names and values do not count; the value is cut
// to 2047 characters.
QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue);

// Sets key in section to value: in place when the key exists, else at the end of its section,
// else in a new section at the end of the file. Every other line stays byte for byte. The file
// is replaced as a whole, keeping its permissions; missing folders are created for the owner
// only. A file without the owner's write bit is not replaced. Returns false on any failure.
bool writeProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value);

} // namespace trevalo
