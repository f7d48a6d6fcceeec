#include "screencentre.h"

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
        if (event->type() == QEvent::Show ||
            (event->type() == QEvent::Resize && window->isVisible()))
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
    window->winId(); // creates the system window, so that move() below goes to it
    const QMargins frame = expectedFrame(window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft = keptInside(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                               window->size().grownBy(frame), area),
                                           area)
                                    .topLeft();
    // move() takes the frame's place as far as Qt knows the frame, and the client area's where
    // it does not yet; the window manager then puts the frame around the client area.
    const QMargins known = knownFrame(window);
    window->move(frameTopLeft + QPoint(frame.left() - known.left(), frame.top() - known.top()));
}

void centreOnPrimaryScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenCentring(window));
}

} // namespace trevalo
