// The main window: the income, the three selectors, the attachable amount, the panel with the
// table period, the clock and the info page, and the window's context menu. Built in
// hauptformcontrols.cpp; its handlers are in hauptform.cpp, its context menu's commands in
// hauptformmenu.cpp.
// The controls keep the names of the original design: hauptformcontrols.h says what each one is.
#pragma once

#include "report/selection.h"
#include "ui/mainwindow/hauptformcontrols.h"
#include "ui/mainwindow/sidewindows.h"
#include "ui/mainwindow/tablevalidity.h"

#include <QWidget>

#include <cstdint>

class QKeyEvent;

namespace trevalo {

class THauptForm : public QWidget
{
    Q_OBJECT

public:
    explicit THauptForm(QWidget *parent = nullptr);

    // Puts the stored settings back in force: runs whenever the window gets the focus back from
    // another window of the program, and at start.
    void FormActivate();
    // Moves the window to a stored position, brought back onto the primary screen.
    void PlaceWindow(std::int16_t left, std::int16_t top);

    // The income caption and the window caption for CurrentPeriod; each step can run alone.
    void ShowPeriodTexts();
    void showIncomeCaption();
    void showWindowCaption();
    // Label4 shows the validity of table period index, struck through when it does not cover
    // today; any other index leaves it as it is.
    void ShowTableRange(int index);
    void Recalculate();

    // Gives the table selector an item for every period known, after one was added; the chosen
    // one stays chosen.
    void tablePeriodsChanged();

    // Puts the net income of a payslip, worked out for a table and pay period, into the income
    // field, which computes from it as from a typed one; while the field holds it for them, the
    // attachable amount is bounded by the money paid (§ 850e Nr. 3 S. 2 ZPO).
    void adoptIncome(const NetIncome &netIncome, const Selection &workedOutFor);

    // The table period in force; kept in the Tag of Tabart.
    int CurrentTable() const;

    // Makes the panel's controls where they are not yet made: the window makes them when the
    // panel first opens or a command first needs them (double size, a screen reader).
    void makePanel();

    // Where the window takes today's date from: the local calendar unless a test sets a day.
    void setToday(TodaySource today);

    // The controls and menu items under their design names, for the tests; the panel's are made
    // first where they are not yet. The window alone changes them.
    const HauptFormControls &controls()
    {
        makePanel();
        return m_ui;
    }
    // The explanations, calculation and table windows, each made when first opened.
    const SideWindows &sideWindows() const { return *m_sideWindows; }

    // Shows the net income window (F8), made now where it never was.
    void openNetIncome();

signals:
    // "Pfändungsfälle …": the program opens its window of the cases, which lives above this one.
    void casesRequested();
    // After every recalculation, so that the windows showing the calculation follow it.
    void recalculated(const trevalo::Selection &selection);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // FormClose: stores the settings; the window stays open when that fails. A window closed
    // before its first activation put the stored ones in force stores nothing.
    void closeEvent(QCloseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Construction, control by control in tab order.
    void createCompactArea();
    void createPanel();
    void createTablePage();
    void createClockPage();
    void createInfoPage();
    void createAmountFields();
    void createMenus();
    // Captions cut by a font wider than the design's get a smaller one (captionfit.h).
    void fitCompactCaptions();
    // Label2's text for a pay period.
    static QString incomeCaption(std::int16_t period);

    // Handlers.
    void FormCreate();
    void ZeitrahmenClick();
    void RadioGroup1Click();
    void TabartClick();
    void Edit1Change();
    void Edit1Enter();
    void SpeedButton1Click();
    void grossClick();
    void Ontop1Click();
    void Tooltips1Click();
    void FormKeyDown(const QKeyEvent *event);
    void rausClick();
    void Hilfe1Click();
    void ber1Click();
    void Erluterungen1Click();
    void openCalculation();
    void openTable();
    void openPKonto();
    void openNewTable();
    void Label8Click();

    void showPanel(bool open);
    // The items the panel's selectors show, also before the panel is made; setting one to
    // another item runs its click handler, as the selector would.
    int shownPeriod() const;
    int shownTable() const;
    void showPeriod(int index);
    void showTable(int index);
    void setTableTag(int tag);
    void openMenuAtAnchor();
    void setClientSize(int width, int height);

    HauptFormControls m_ui;
    // What the panel's selectors show until the panel is made, which hands it to them.
    struct PanelSelection {
        int period = -1;
        int table = 8;
        int tableTag = 0;
    } m_unmadePanel;
    SideWindows *m_sideWindows;
    // Whether an activation has put the stored settings in force: until then the selectors hold
    // the design's state, not the user's choices.
    bool m_settingsShown = false;
    TodaySource m_today = [] { return QDate::currentDate(); };
    // The payslip last adopted, for the table and pay period it was worked out for.
    NetIncome m_adoptedNetIncome;
    Selection m_adoptedFor;
};

} // namespace trevalo
