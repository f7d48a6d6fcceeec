#include "appinfo.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace trevalo {

void describeApplication()
{
    nameApplication();
    // The desktop groups the windows under the entry of this name (on Wayland it is the app id).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ApplicationId));
    // Every size rendered at build time, so the window system picks a drawn one, not a scaled one.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/trevalo/icon"), QDir::Files);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
}

} // namespace trevalo
