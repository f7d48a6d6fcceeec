#include "ui/mainwindow/sidewindows.h"

#include "calc/money.h"
#include "report/selectionfeed.h"
#include "ui/look/scalewindow.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/annexwindow.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/sidewindows/erl.h"
#include "ui/sidewindows/netincomewindow.h"
#include "ui/sidewindows/newtablewindow.h"
#include "ui/sidewindows/pkontowindow.h"
#include "ui/widgets/screencentre.h"
#include "ui/widgets/windowscale.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace trevalo {

SideWindows::SideWindows(THauptForm *mainWindow, const QAction *doubleSize)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_selections(new SelectionFeed(this))
{
    connect(mainWindow, &THauptForm::recalculated, this, &SideWindows::follow);
    connect(doubleSize, &QAction::toggled, this, &SideWindows::followSize);
}

// The explanations window keeps its design size. A window made smaller to fit the screen at
// double size gets its normal size back whole.
void SideWindows::followSize(bool doubled)
{
    for (QWidget *view : std::initializer_list<QWidget *>{m_calculationWindow, m_annexWindow,
                                                          m_netIncomeWindow, m_pkontoWindow}) {
        if (view == nullptr)
            continue;
        const QSize normal = view->size();
        scaleWindow(view, doubled ? 2.0 : 0.5);
        if (doubled) {
            m_normalSizes.insert(view, normal);
            if (view->isVisible()) {
                fitOnPrimaryScreen(view);
                view->move(keptInside(view->frameGeometry(),
                                      QGuiApplication::primaryScreen()->availableGeometry())
                               .topLeft());
            }
        } else if (m_normalSizes.contains(view)) {
            view->resize(m_normalSizes.take(view));
        }
    }
}

void SideWindows::follow(const Selection &selection)
{
    // The way of an adopted net income first, so that the calculation window shows the new
    // selection once, with it or without it. A hidden window only takes note; it catches up
    // when shown.
    if (m_calculationWindow != nullptr) {
        const bool adopted = computesFromAdopted(selection);
        m_calculationWindow->setPrecedingWay(adopted ? m_adopted.way : QStringList(),
                                             adopted ? &m_adopted.netIncome : nullptr);
    }
    m_selections->publish(selection);
}

bool SideWindows::computesFromAdopted(const Selection &selection) const
{
    return m_adopted.netIncome.status == NetIncomeStatus::Ok &&
           m_adopted.selection.table == selection.table &&
           m_adopted.selection.period == selection.period &&
           Money::fromEuros(selection.income) == Money::fromCents(m_adopted.netIncome.netCents);
}

void SideWindows::adoptNetIncome(const NetIncome &netIncome)
{
    m_adopted = {netIncome, m_netIncomeWindow->selection(), m_netIncomeWindow->wayLines()};
    m_mainWindow->adoptIncome(netIncome, m_adopted.selection);
    // The income may have been in the field already, which recalculates nothing.
    follow(m_selections->current());
}

void SideWindows::showExplanations()
{
    if (Erl == nullptr)
        Erl = new TErl(m_mainWindow);
    Erl->showInFront();
}

template <typename View> void SideWindows::showView(View *&view)
{
    if (view == nullptr) {
        view = new View(m_mainWindow, *m_selections);
        // At the main window's size: fitted to the screen as it is first shown.
        if (const qreal scale = windowScale(m_mainWindow); scale != 1)
            scaleWindow(view, scale);
        // The calculation window's share of an adopted net income.
        follow(m_selections->current());
    }
    view->showInFront();
}

void SideWindows::showCalculation()
{
    showView(m_calculationWindow);
}

void SideWindows::showAnnex()
{
    showView(m_annexWindow);
}

void SideWindows::showNetIncome()
{
    const bool made = m_netIncomeWindow != nullptr;
    showView(m_netIncomeWindow);
    if (!made)
        connect(m_netIncomeWindow, &NetIncomeWindow::adopted, this, &SideWindows::adoptNetIncome);
}

void SideWindows::showPKonto()
{
    showView(m_pkontoWindow);
}

void SideWindows::showNewTable()
{
    if (m_newTableWindow == nullptr) {
        m_newTableWindow = new NewTableWindow(m_mainWindow);
        connect(m_newTableWindow, &NewTableWindow::added, m_mainWindow,
                &THauptForm::tablePeriodsChanged);
    }
    m_newTableWindow->showInFront();
}

} // namespace trevalo
