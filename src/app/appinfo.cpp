#include "appinfo.h"

#include <QCoreApplication>

namespace trevalo {

void nameApplication()
{
    // Only the name, not the display name: Qt would append a display name to every caption.
    QCoreApplication::setApplicationName(QString::fromUtf8(ProductName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProductVersion));
    QCoreApplication::setOrganizationName(QString::fromUtf8(CompanyName));
}

} // namespace trevalo
