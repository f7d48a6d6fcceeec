// The window system's part of a side window.
#pragma once

class QWidget;

namespace trevalo {

// Makes the window a window of its own for the window manager, without a task-bar entry.
void standBesideMainWindow(QWidget *window);

} // namespace trevalo
