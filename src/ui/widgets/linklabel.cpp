#include "linklabel.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace trevalo {

void LinkLabel::click()
{
    const QPointF centre = QRectF(rect()).center();
    const QPointF global = mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, centre, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
}

} // namespace trevalo
