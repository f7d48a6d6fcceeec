// The program speaks German whatever the system language, and reads and shows numbers with the
// user's regional settings.
#pragma once

namespace trevalo {

// Call once the application object exists (a QCoreApplication is enough: the command line is
// read before QApplication) and before any text is made; the translation lives as long as that
// object. On Linux takes the numeric locale (the decimal and thousands separators) from the
// environment (LC_ALL, LC_NUMERIC, LANG; Windows keeps them in the regional settings) and installs
// Qt's own German translation for the texts Qt supplies: the command line's usage and errors, the
// standard context menus of text fields, key names in shortcuts, the buttons of standard dialogs.
// Returns false, after a warning, where that translation is not installed; Qt's texts then stay
// English.
bool localize();

} // namespace trevalo
