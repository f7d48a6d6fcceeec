// Puts a window, frame included, in the middle of the primary screen.
#pragma once

class QWidget;

namespace trevalo {

// Moves the window so that its outer frame stands centred in the primary screen's free area.
// Before the window manager has framed it, the frame is taken to be that of the window's parent
// window, which the same window manager framed alike.
void centreOnPrimaryScreen(QWidget *window);

// Centres the window each time it is shown, and again when it changes its size while shown.
// For parented boxes, which Qt centres over their parent: a box keeps its parent, so it gets no
// task-bar entry of its own, and still stands where the user expects a box, mid-screen.
void centreOnPrimaryScreenWhenShown(QWidget *window);

} // namespace trevalo
