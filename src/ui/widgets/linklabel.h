// A label that stands for a web link. It looks and behaves as any label; whoever shows it handles
// its clicks. Screen readers see a link, and activating it there clicks the label.
#pragma once

#include <QLabel>

namespace trevalo {

class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // A left click in the middle of the label, as the mouse would give it.
    void click();
};

} // namespace trevalo
