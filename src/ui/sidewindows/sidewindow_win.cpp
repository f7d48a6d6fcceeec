#include "sidewindow_p.h"

namespace trevalo {

// Windows keeps a window off the task bar by its owner, the main window, which Qt makes the
// parent widget's window: nothing more to do.
void standBesideMainWindow(QWidget *)
{}

} // namespace trevalo
