#include "appinfo.h"

#include <QApplication>
#include <QIcon>

namespace trevalo {

void describeApplication()
{
    // Only the name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QString::fromUtf8(ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(ProductVersion));
    QApplication::setOrganizationName(QString::fromUtf8(CompanyName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/trevalo/MAINICON.png")));
}

} // namespace trevalo
