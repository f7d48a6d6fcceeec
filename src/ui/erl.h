// The explanations window: a fixed, editable text on the garnishment table beside the main window.
#pragma once

#include <QDialog>

class QFrame;
class QPlainTextEdit;
class QPushButton;

class QKeyEvent;

namespace trevalo {

// Created hidden with the main window and kept until the program ends: OK, Escape and any close
// request only hide it, so edits in the text stay until the program ends. Not modal, never on top.
class TErl : public QDialog
{
    Q_OBJECT

public:
    explicit TErl(QWidget *mainWindow);

    // Shows the window, centred on the screen the first time and where it was left afterwards,
    // and brings it to the front. A window already shown is only brought to the front (and
    // restored, where the window manager let the user minimise it).
    void showExplanations();

    QFrame *Bevel1;
    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;

protected:
    // Escape is no way out: only OK and a close request hide the window.
    void keyPressEvent(QKeyEvent *event) override;
    // Hidden while it has the focus, it hands the focus to the main window, as the platform
    // hands it to an owner window: the window manager need not, as this window is no transient.
    void hideEvent(QHideEvent *event) override;

private:
    void OKBtnClick();

    bool m_placed = false;
};

} // namespace trevalo
