// Writing a file that the user asked for: all of it or nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace trevalo {

// Makes bytes the whole content of the file at path. On failure (a folder that may not be
// written, a full disk) the file is as it was before, or still missing, no half-written file
// or temporary file is left, and error holds the message for the error box.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString &error);

} // namespace trevalo
