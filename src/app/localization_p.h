// What localize() leaves to each platform: localization_posix.cpp takes the regional numbers
// from the environment and Qt's translations from where Qt is installed; on Windows
// (localization_win.cpp) the numbers stay in the regional settings and the translations are
// compiled into the program.
#pragma once

#include <QString>

namespace trevalo {

// Makes the C library's numeric locale the user's where the separators are read from it.
void takeRegionalNumbers();

// The folder that holds Qt's German texts, qtbase_de.qm.
QString qtTranslationsFolder();

} // namespace trevalo
