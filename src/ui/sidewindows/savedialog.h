// The file dialogs in which the windows ask where a file is to be saved, or which to open.
#pragma once

#include <QString>

class QWidget;

namespace trevalo {

// Asks for the file to save, proposing fileName in the folder of the last file saved in this
// run, and before the first in the user's documents folder (not the working folder, which is
// wherever the program was started from). Empty where the user cancelled; a chosen file's folder
// is then the one proposed next.
QString askSaveFileName(QWidget *window, const QString &caption, const QString &fileName,
                        const QString &filter);

// Asks for a file to open, in the same folder as askSaveFileName proposes; a chosen file's folder
// is then the one proposed next. Empty where the user cancelled.
QString askOpenFileName(QWidget *window, const QString &caption, const QString &filter);

// For tests: the documents folder instead of the system's (QStandardPaths), and the folder of the
// last file saved forgotten; an empty folder puts the system's back.
void setDocumentsFolder(const QString &folder);

} // namespace trevalo
