// Who makes a change: the system user the program runs as, as every change to the cases records.
#pragma once

#include <QString>

namespace trevalo {

QString systemUserName();

} // namespace trevalo
