// The main window's context menu: how it opens (right button, F5, a double-click on the free
// surface) and its commands: stay on top, hints, the side windows, help, about, the maker's web
// page and quitting without storing.
#include "ui/mainwindow/hauptform.h"

#include "ui/look/stayontop.h"
#include "ui/mainwindow/informationbox.h"
#include "ui/mainwindow/infotexts.h"
#include "ui/mainwindow/maker.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <QUrl>

namespace trevalo {

void THauptForm::contextMenuEvent(QContextMenuEvent *event)
{
    m_ui.PopupMenu2->popup(event->globalPos());
}

void THauptForm::Ontop1Click()
{
    setStayOnTop(this, !staysOnTop(this));
}

// The check mark of Tooltips1 is the switch that the window's HintSwitch reads for every hint.
void THauptForm::Tooltips1Click()
{
    if (!m_ui.Tooltips1->isChecked())
        QToolTip::hideText();
}

void THauptForm::openMenuAtAnchor()
{
    m_ui.PopupMenu2->exec(pos() + QPoint(10, 40));
}

void THauptForm::FormKeyDown(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) // with any modifiers
        openMenuAtAnchor();
}

// FormDblClick. Controls that do not use a double-click pass it on to the window, so the place
// tells where it came from: the window's free surface, Label1 or Label2 open the menu.
void THauptForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QWidget *target = childAt(at);
    if (rect().contains(at) &&
        (target == nullptr || target == m_ui.Label1 || target == m_ui.Label2))
        openMenuAtAnchor();
}

// Ends the program without the close handler, so nothing is stored.
void THauptForm::rausClick()
{
    QCoreApplication::exit(0);
}

void THauptForm::Hilfe1Click()
{
    showInformation(this, helpText());
}

void THauptForm::ber1Click()
{
    showInformation(this, aboutText());
}

void THauptForm::Erluterungen1Click()
{
    m_sideWindows->showExplanations();
}

void THauptForm::openCalculation()
{
    m_sideWindows->showCalculation();
}

void THauptForm::openTable()
{
    m_sideWindows->showAnnex();
}

void THauptForm::openNetIncome()
{
    m_sideWindows->showNetIncome();
}

void THauptForm::openPKonto()
{
    m_sideWindows->showPKonto();
}

void THauptForm::openNewTable()
{
    m_sideWindows->showNewTable();
}

// A browser that cannot be started shows its own message, if any; the program shows none.
void THauptForm::Label8Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(MakerWebAddress)));
}

} // namespace trevalo
