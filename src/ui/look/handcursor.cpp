#include "ui/look/handcursor.h"

#include <QPixmap>

namespace trevalo {

namespace {
// The image is compiled in, so the cursor needs no resource file at run time.
#include "resources/CURSOR_1.xpm"
} // namespace

const QCursor &handCursor()
{
    // Hot spot at the tip of the index finger.
    static const QCursor cursor(QPixmap(CURSOR_1), 7, 0);
    return cursor;
}

} // namespace trevalo
