#include "sidedialog.h"

#include "sidewindow.h"
#include "widgets/screencentre.h"

#include <QHideEvent>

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
    }
    // Minimised by a button that the window manager drew: without a task-bar entry, this is
    // the way back.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void SideDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && isActiveWindow() && parentWidget() != nullptr)
        parentWidget()->window()->activateWindow();
}

} // namespace trevalo
