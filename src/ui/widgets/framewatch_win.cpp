#include "framewatch.h"

#include <QWidget>
#include <QWindow>

namespace trevalo {

// Windows draws the frame from the window's style, known when the window is made.
void watchFrame(QWidget *)
{}

QMargins windowFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

} // namespace trevalo
