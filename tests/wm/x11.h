// What the window manager made of the program's windows, read from the X server.
#pragma once

#include <QByteArrayList>
#include <QList>
#include <QRect>

class QWidget;

namespace trevalo::test {

// The window's outer frame as the window manager placed it on the root window; the client
// area's geometry where the window has no frame (yet).
QRect managedFrame(const QWidget *window);

// Whether the window manager has put a frame around the window.
bool isFramed(const QWidget *window);

// The window manager's stacking order of its client windows, bottom first.
QList<quintptr> stackingOrder();

// The window's states as the window manager keeps them (_NET_WM_STATE atom names).
QByteArrayList windowStates(const QWidget *window);

// Whether the window is transient for another window (WM_TRANSIENT_FOR).
bool isTransient(const QWidget *window);

// Asks the window manager to activate the window as a task bar or pager does for a click on
// the window's entry: the user's own request, which no focus-stealing rule holds back.
void activateFromTaskBar(const QWidget *window);

// Asks the window manager to close the window, as its close button or Alt+F4 does: it sends the
// window the close request of the window system (WM_DELETE_WINDOW).
void closeFromTaskBar(const QWidget *window);

} // namespace trevalo::test
