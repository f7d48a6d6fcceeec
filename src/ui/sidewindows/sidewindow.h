// A window of the program that stands beside the main window rather than above it.
#pragma once

class QWidget;

namespace trevalo {

// The window keeps its parent widget, which owns it, but each time it is shown it is made a
// window of its own for the window manager: not transient for the main window, so a click on
// the main window brings that to the front and minimising the main window leaves this one
// alone, and without a task-bar entry (the skip-task-bar state), so the program keeps its
// single entry. Where the platform knows no such state, only the stacking is changed. On Windows
// the window stays owned by the main window, which is how Windows keeps a window off the task
// bar: it then stands above the main window, as the platform places owned windows.
// Shown or minimised, it does not keep the program running once the main window has closed.
void makeSideWindow(QWidget *window);

} // namespace trevalo
