// The names and descriptions by which screen readers present the main window's controls.
#pragma once

#include <QString>

namespace trevalo {

class THauptForm;

// A text of several lines as one line to be read out: a word broken after a hyphen is joined
// again ("Lohnzahlungs-" + "zeitraum"), any other line break becomes a blank.
QString spokenText(const QString &text);

// Gives the window's controls their accessible names and descriptions. The income field and the
// panel button are named after texts that change, so the window calls this again after changing
// them.
void describeControls(THauptForm &form);

} // namespace trevalo
