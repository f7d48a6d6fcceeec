#include "screencentre.h"

#include "framewatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace trevalo {

namespace {

// The frame as Qt knows it: none until the window manager has put one around the window.
QMargins knownFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The window's frame, or before it has one, the frame of the nearest parent window that has.
QMargins expectedFrame(const QWidget *window)
{
    const QMargins known = knownFrame(window);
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
        if (event->type() == QEvent::Show)
            watchFrame(window);
        // A box gets its final size only in its own show event, after this one, and on a busy
        // machine the window system may report an earlier size or frame after the final ones: the
        // last size and the window manager's frame decide where the box stands.
        if (event->type() == QEvent::Show ||
            ((event->type() == QEvent::Resize || event->type() == frameChangedEvent()) &&
             window->isVisible()))
            centreOnPrimaryScreen(window);
        return false;
    }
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

void centreOnPrimaryScreen(QWidget *window)
{
    const QMargins frame = expectedFrame(window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft = keptInside(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                               window->size().grownBy(frame), area),
                                           area)
                                    .topLeft();
    // The client area's place, which the window manager frames where it stands. move() would
    // take the frame's place, but reckons it with the frame that the widget last took in, which
    // on a busy machine can lag behind the window's own (seen: a box 20 px too high).
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void centreOnPrimaryScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenCentring(window));
}

} // namespace trevalo
