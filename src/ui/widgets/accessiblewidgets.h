// Makes screen readers see our own widgets as what they are (a group of radio buttons, a clock,
// a link), and windows built on a plain QWidget as windows, instead of as anonymous panes.
#pragma once

namespace trevalo {

// Registers the accessible interfaces of our widgets with Qt; once is enough, more is harmless.
void installAccessibleWidgets();

} // namespace trevalo
