#include "x11.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace trevalo::test {

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char *name)
{
    const auto reply = own(xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

QByteArray atomName(xcb_atom_t atom)
{
    const auto reply =
        own(xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), atom), nullptr));
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()),
                              xcb_get_atom_name_name_length(reply.get()))
                 : QByteArray();
}

// A 32-bit list property of a window.
QList<quint32> property(xcb_window_t window, const char *name, xcb_atom_t type)
{
    const auto reply = own(xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, atom(name), type, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + reply->value_len);
}

xcb_window_t clientWindow(const QWidget *window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// The window's ancestor that is a child of the root window: the frame, where there is one.
xcb_window_t topAncestor(xcb_window_t window)
{
    for (;;) {
        const auto tree =
            own(xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

} // namespace

QRect managedFrame(const QWidget *window)
{
    const xcb_window_t frame = topAncestor(clientWindow(window));
    const auto geometry =
        own(xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), frame), nullptr));
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

bool isFramed(const QWidget *window)
{
    return topAncestor(clientWindow(window)) != clientWindow(window);
}

QList<quintptr> stackingOrder()
{
    QList<quintptr> order;
    for (const quint32 window : property(root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW))
        order << window;
    return order;
}

QByteArrayList windowStates(const QWidget *window)
{
    QByteArrayList names;
    for (const quint32 state : property(clientWindow(window), "_NET_WM_STATE", XCB_ATOM_ATOM))
        names << atomName(state);
    return names;
}

bool isTransient(const QWidget *window)
{
    return !property(clientWindow(window), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).isEmpty();
}

namespace {

// A request about a client window to the window manager, as EWMH has pagers and task bars send it.
void requestOfWindowManager(const QWidget *window, const char *type, quint32 first, quint32 second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = clientWindow(window);
    message.type = atom(type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection());
}

// The source of a request: a pager or task bar, acting for the user.
constexpr quint32 UserSource = 2;

} // namespace

void activateFromTaskBar(const QWidget *window)
{
    requestOfWindowManager(window, "_NET_ACTIVE_WINDOW", UserSource, XCB_CURRENT_TIME);
}

void closeFromTaskBar(const QWidget *window)
{
    requestOfWindowManager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, UserSource);
}

} // namespace trevalo::test
