#include "framewatch.h"

namespace trevalo {

// Windows draws the frame from the window's style, known when the window is made.
void watchFrame(QWidget *)
{
}

} // namespace trevalo
