#include "screencentre.h"

#include "framewatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace trevalo {

namespace {

// The window's frame, or before it has one, the frame of the nearest parent window that has.
QMargins expectedFrame(const QWidget *window)
{
    const QMargins known = windowFrame(window);
    const QWidget *parent = window->parentWidget();
    return known.isNull() && parent != nullptr ? expectedFrame(parent->window()) : known;
}

class ScreenCentring : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            watchFrame(window);
            m_placing = true;
            centreOnPrimaryScreen(window);
            break;
        case QEvent::Paint:
            m_placing = false;
            break;
        case QEvent::Move:
            // The window manager may place the box itself, and on a busy machine report it only
            // after the box was centred: until the box is first painted, a move is the window
            // manager's, and the box goes back to the middle. After that it is the user's.
            if (m_placing && window->isVisible())
                centreOnPrimaryScreen(window);
            break;
        default:
            // A box gets its final size only in its own show event, after this one, and on a
            // busy machine the window system may report an earlier size or frame after the final
            // ones: the box's own size and the window manager's frame decide where it stands.
            if ((event->type() == QEvent::Resize || event->type() == frameChangedEvent()) &&
                window->isVisible())
                centreOnPrimaryScreen(window);
        }
        return false;
    }

private:
    bool m_placing = false;
};

} // namespace

QRect keptInside(QRect rect, const QRect &area)
{
    rect.moveRight(std::min(rect.right(), area.right()));
    rect.moveBottom(std::min(rect.bottom(), area.bottom()));
    rect.moveLeft(std::max(rect.left(), area.left()));
    rect.moveTop(std::max(rect.top(), area.top()));
    return rect;
}

void fitOnPrimaryScreen(QWidget *window)
{
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(
        expectedFrame(window));
    const bool fixed = window->minimumSize() == window->maximumSize();
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    if (fixed)
        window->setMaximumSize(window->minimumSize());
    window->resize(window->size().boundedTo(room));
}

void centreOnPrimaryScreen(QWidget *window)
{
    const QMargins frame = expectedFrame(window);
    // A window of fixed size is centred on that size, not on a size that the window system
    // reports late (seen: a box centred on the 100x30 it was made with).
    const QSize size =
        window->size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft =
        keptInside(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), area),
                   area)
            .topLeft();
    // The client area's place, which the window manager frames where it stands. move() would
    // take the frame's place, but reckons it with the frame that the widget last took in, which
    // on a busy machine can lag behind the window's own (seen: a box 20 px too high).
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size));
}

void centreOnPrimaryScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenCentring(window));
}

} // namespace trevalo
