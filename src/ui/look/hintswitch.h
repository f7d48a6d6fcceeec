// The switch for the hints of one window: while it is off, no control of the window shows a hint.
#pragma once

#include <QObject>

class QAction;
class QHelpEvent;
class QWidget;

namespace trevalo {

// The check mark of a menu item is the switch. While it is on, a control without a hint of its
// own shows the nearest one among the controls that contain it, up to the window, for
// HintShowMilliseconds. Watches the application's hint requests for as long as it lives.
class HintSwitch : public QObject
{
    Q_OBJECT

public:
    HintSwitch(QWidget *window, const QAction *switchItem);
    ~HintSwitch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showHint(QHelpEvent *event, QWidget *control) const;

    QWidget *m_window;
    const QAction *m_switchItem;
};

} // namespace trevalo
