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

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Qt hands the second press of a double-click here too, as a double-click event.
    m_pressed = event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool releasedOnTheLabel = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (releasedOnTheLabel)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace trevalo
