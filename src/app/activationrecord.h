// Decides when the main window's activation sequence runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace trevalo {

// Keeps the program's record of its last focused window, fed by Qt's window activations. The
// sequence runs when the main window gets the focus while the record names another window of
// the program, or none (at start). Message boxes, modal dialogs, menus and other pop-ups never
// change the record, so closing one returns to the main window without the sequence; nor do the
// calculation and table windows, which follow the main window's choices; nor is another
// program seen, so coming back from it, or restoring from the task bar, does not run it either.
class ActivationRecord : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the application; onActivate is the main window's sequence.
    ActivationRecord(QWidget *mainWindow, std::function<void()> onActivate);
    ~ActivationRecord() override;

    // Shows the main window and asks for the focus for it. The first activation runs once the
    // window is on the screen, so that it places a window whose frame the window manager has
    // made: placed before, the client area would stand where the frame belongs. Where the
    // window manager hands over the focus, that comes later and finds the record set.
    void showMainWindow();

    // One of the program's windows got the focus.
    void windowActivated(QWidget *window);

    // Boxes, modal dialogs, pop-ups and the calculation and table windows, which leave the
    // record alone.
    static bool isPassing(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_mainWindow;
    std::function<void()> m_onActivate;
    QPointer<QWidget> m_lastFocused;
    bool m_awaitingFirstShow = false;
};

} // namespace trevalo
