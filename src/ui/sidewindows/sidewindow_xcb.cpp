#include "sidewindow_p.h"

#include "ui/widgets/x11atom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace trevalo {

namespace {

// Sets the EWMH state on the window before it is mapped (X11 only; elsewhere nothing): the window
// manager reads it when it maps the window, and Qt keeps the states it does not manage itself.
void skipTaskBar(QWidget *window)
{
    // The offscreen platform answers for X11 too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> present(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr),
        &std::free);
    if (present && present->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(present.get()));
        const auto *end = atoms + present->value_len;
        if (std::find(atoms, end, skip) != end)
            return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

class SideWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            window->windowHandle()->setTransientParent(nullptr);
            skipTaskBar(window);
        }
        return false;
    }
};

} // namespace

void standBesideMainWindow(QWidget *window)
{
    window->installEventFilter(new SideWindow(window));
}

} // namespace trevalo
