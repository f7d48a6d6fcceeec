#include "sidewindow.h"

#include "sidewindow_p.h"

#include <QWidget>

namespace trevalo {

void makeSideWindow(QWidget *window)
{
    // Without a transient parent Qt counts the window as a main window of its own, and the
    // program would only end with the last of them.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    standBesideMainWindow(window);
}

} // namespace trevalo
