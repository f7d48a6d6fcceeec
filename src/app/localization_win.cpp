#include "localization_p.h"

namespace trevalo {

// The separators come from the user's regional settings, and the amounts are converted in the C
// library's plain C numeric locale: it stays as it is.
void takeRegionalNumbers()
{}

QString qtTranslationsFolder()
{
    // The static Qt has no translations folder: its German texts are compiled into the program.
    return QStringLiteral(":/trevalo/translations");
}

} // namespace trevalo
