// A label that stands for a web link. It looks as any label and reports a click; whoever shows it
// decides what the link opens. Screen readers see a link, and activating it there clicks the label.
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

signals:
    // A left press on the label released on it. The second press of a double-click starts none.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace trevalo
