#include "sidedialog.h"

#include "sidewindow.h"
#include "widgets/screencentre.h"

#include <QHideEvent>
#include <QWindow>

namespace trevalo {

SideDialog::SideDialog(QWidget *mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow, flags | Qt::Window)
{
    // A window of its own beside the main window: a dialog would be kept above it.
    makeSideWindow(this);
}

void SideDialog::showInFront()
{
    if (!m_placed) {
        centreOnPrimaryScreen(this);
        m_placed = true;
        m_centring = true;
    }
    // Minimised by a button that the window manager drew: without a task-bar entry, this is
    // the way back.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool SideDialog::event(QEvent *event)
{
    // Centred at first with the main window's frame, which the window manager may not give this
    // window (openbox adds a grip below a window that can be resized): centred again on its own
    // frame as the window manager puts that around it.
    if (m_centring &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::WindowActivate) &&
        windowHandle() != nullptr) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull() && frame != m_centredFrame) {
            m_centredFrame = frame;
            centreOnPrimaryScreen(this);
        }
    }
    return QDialog::event(event);
}

void SideDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_centring = false;
    if (!event->spontaneous() && isActiveWindow() && parentWidget() != nullptr)
        parentWidget()->window()->activateWindow();
}

} // namespace trevalo
