// The pointing-hand cursor of the panel buttons and the web link.
#pragma once

#include <QCursor>

namespace trevalo {

// Built from the program's own image on first use and kept for the life of the program.
const QCursor &handCursor();

} // namespace trevalo
