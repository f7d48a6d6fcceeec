// The texts of the help and about boxes.
#pragma once

#include <QString>

namespace trevalo {

// Lines joined by a single line feed, none after the last line.
QString helpText();
QString aboutText();

} // namespace trevalo
