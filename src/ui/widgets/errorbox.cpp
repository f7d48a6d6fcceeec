#include "errorbox.h"

#include "screencentre.h"

#include <QApplication>
#include <QMessageBox>

namespace trevalo {

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    errorBoxText(message), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // the text may quote the settings file
    box.setWindowModality(Qt::ApplicationModal);
    centreOnPrimaryScreenWhenShown(&box);
    box.exec();
}

} // namespace trevalo
