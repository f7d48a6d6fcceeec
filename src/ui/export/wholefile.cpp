#include "ui/export/wholefile.h"

#include <QDir>
#include <QSaveFile>

namespace trevalo {

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    // The flush is checked before the commit: on the Qt we build on, commit() reports success
    // after a flush that failed (a full disk) and puts the truncated file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.commit())
        return true;
    // Not committed: the destructor removes the temporary file.
    error =
        QStringLiteral("In %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace trevalo
