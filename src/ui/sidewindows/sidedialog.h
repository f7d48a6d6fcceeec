// A window of the program beside the main window, made once and then only shown and hidden.
#pragma once

#include <QDialog>

class QHideEvent;

namespace trevalo {

// Not modal, never kept on top and without a task-bar entry of its own (makeSideWindow); the
// main window stays usable beside it.
class SideDialog : public QDialog
{
    Q_OBJECT

public:
    SideDialog(QWidget *mainWindow, Qt::WindowFlags flags);

    // Shows the window, centred on the screen the first time and where it was left afterwards,
    // and brings it to the front. A window already shown is only brought to the front (and
    // restored, where the window manager let the user minimise it).
    void showInFront();

    // Hidden while it has the focus, it hands the focus to the main window, as the platform
    // hands it to an owner window: the window manager need not, as this window is no transient.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_placed = false;
    // While first shown: centred again as the window manager frames it.
    bool m_centring = false;
};

} // namespace trevalo
