#include "ui/export/printdialog.h"

#include "ui/export/wholefile.h"
#include "ui/widgets/errorbox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>

namespace trevalo {

PrintDialog::PrintDialog(QPrinter *printer, QWidget *parent) : QPrintDialog(printer, parent)
{
    // OK runs Qt's check of the dialog's fields, the output file among them, which then accepts
    // the dialog: our check comes first. The platform's own dialog has no such buttons.
    auto *buttons = findChild<QDialogButtonBox *>();
    if (buttons != nullptr && disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
        connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::confirm);
}

void PrintDialog::confirm()
{
    // The output file's field, enabled where the print goes into a file. Qt's check opens the
    // name as it stands; the print writes a relative one in the home folder.
    const auto *file = findChild<QLineEdit *>(QStringLiteral("filename"));
    if (file != nullptr && file->isEnabled() && !file->text().isEmpty()) {
        const QString name = file->text();
        QString error;
        if (isRefusedTarget(name, error) ||
            (QDir::isRelativePath(name) && isRefusedTarget(QDir::home().filePath(name), error))) {
            showErrorBox(error);
            return;
        }
    }
    QMetaObject::invokeMethod(this, "_q_checkFields");
}

} // namespace trevalo
