// What the store asks of the system: who makes a change (the system user the program runs as)
// and the user's data folder, where the case file lives.
#pragma once

#include <QString>

namespace trevalo {

QString systemUserName();

// The folder of the program's data: $XDG_DATA_HOME (else ~/.local/share) on Linux, %APPDATA% on
// Windows, with "/Valdorin-Software/trevalo" as the settings file's folder has it. Empty where
// the system names none.
QString programDataFolder();

} // namespace trevalo
