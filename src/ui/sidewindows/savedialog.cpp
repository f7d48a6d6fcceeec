#include "ui/sidewindows/savedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace trevalo {

namespace {

struct SaveFolders {
    QString documents; // set by a test
    QString last;      // of the last file saved
};

SaveFolders &folders()
{
    static SaveFolders saved;
    return saved;
}

QString proposedFolder()
{
    if (!folders().last.isEmpty())
        return folders().last;
    if (!folders().documents.isEmpty())
        return folders().documents;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

QString askSaveFileName(QWidget *window, const QString &caption, const QString &fileName,
                        const QString &filter)
{
    QString path = QFileDialog::getSaveFileName(window, caption,
                                                QDir(proposedFolder()).filePath(fileName), filter);
    if (!path.isEmpty())
        folders().last = QFileInfo(path).absolutePath();
    return path;
}

QString askOpenFileName(QWidget *window, const QString &caption, const QString &filter)
{
    QString path = QFileDialog::getOpenFileName(window, caption, proposedFolder(), filter);
    if (!path.isEmpty())
        folders().last = QFileInfo(path).absolutePath();
    return path;
}

void setDocumentsFolder(const QString &folder)
{
    folders() = {folder, QString()};
}

} // namespace trevalo
