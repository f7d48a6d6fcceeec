#include "framewatch.h"

#include "x11atom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

namespace trevalo {

namespace {

// The window manager announces a frame by reparenting the window into it and by setting
// _NET_FRAME_EXTENTS on it (EWMH); Qt takes in both, but tells the widgets of neither.
class FrameWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit FrameWatch(xcb_connection_t *connection)
        : QObject(qApp), m_extents(internAtom(connection, "_NET_FRAME_EXTENTS"))
    {
        qApp->installNativeEventFilter(this);
    }

    void watch(QWidget *window)
    {
        m_windows.insert(static_cast<xcb_window_t>(window->winId()), window);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & ~0x80) {
        case XCB_REPARENT_NOTIFY:
            window = reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->atom == m_extents)
                window = change->window;
            break;
        }
        default:
            return false;
        }
        const auto watched = m_windows.find(window);
        if (watched == m_windows.end())
            return false;
        if (watched->isNull()) { // the widget is gone, and the id may come again
            m_windows.erase(watched);
            return false;
        }
        // Posted, so that it arrives after Qt has handled the event itself.
        QCoreApplication::postEvent(watched->data(), new QEvent(frameChangedEvent()));
        return false;
    }

private:
    xcb_atom_t m_extents;
    QHash<xcb_window_t, QPointer<QWidget>> m_windows;
};

} // namespace

void watchFrame(QWidget *window)
{
    // The offscreen platform answers for X11 too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    static QPointer<FrameWatch> frameWatch;
    if (frameWatch.isNull())
        frameWatch = new FrameWatch(connection);
    frameWatch->watch(window);
}

} // namespace trevalo
