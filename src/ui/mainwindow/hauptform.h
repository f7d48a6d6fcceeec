// The main window: the income, the three selectors, the attachable amount, the panel with the
// table period, the clock and the info page, and the window's context menu. Built in
// hauptformcontrols.cpp; its handlers are in hauptform.cpp.
//
// The controls keep the names of the original design:
//   Label2 the income's caption            Edit1 the income
//   RadioGroup1 the persons owed maintenance
//   Label1 the result's caption ("pfändbar:")  Edit4 the result, the attachable amount
//   Label4 the table period's validity     SpeedButton1/SpeedButton2 open and close the panel
//   PageControl1 the panel, its pages TabSheet1 (Jahr), TabSheet2 (Uhr), TabSheet3 (Info)
//   Zeitrahmen the pay period              Tabart the table period
//   JvAnalogClock1 the clock               Label7, Label8 (web link), Label9 the info page
//   PopupMenu2 the window's context menu: Hilfe1 help, Ontop1 stay on top, Tooltips1 hints,
//     gross double size, Erluterungen1 explanations, Rechenweg1 calculation,
//     Pfaendungstabelle1 whole table, ber1 about, raus exit without saving; leere, N1, N3 lines
//   PopupMenu1 the income field's menu: Merken1 copy, Einfgen1 paste
//   Erl the explanations window
#pragma once

#include "ui/mainwindow/selection.h"
#include "ui/mainwindow/tablevalidity.h"

#include <QWidget>

#include <cstdint>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;

namespace trevalo {

class AnalogClock;
class CalcEdit;
class PageControl;
class RadioGroup;
class TErl;
class AnnexWindow;
class CalculationWindow;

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

    // Whether the window is kept above other windows.
    bool staysOnTop() const;

    // The income caption and the window caption for CurrentPeriod; each step can run alone.
    void ShowPeriodTexts();
    void showIncomeCaption();
    void showWindowCaption();
    // Label4 shows the validity of table period index, struck through when it does not cover
    // today; any other index leaves it as it is.
    void ShowTableRange(int index);
    void Recalculate();

    // The table period in force; kept in the Tag of Tabart.
    int CurrentTable() const;

    // Where the window takes today's date from: the local calendar unless a test sets a day.
    void setToday(TodaySource today);

    // Controls, under the names the rest of the program knows them by.
    QLabel *Label2;
    CalcEdit *Edit1;
    RadioGroup *RadioGroup1;
    QLabel *Label1;
    CalcEdit *Edit4;
    QLabel *Label4;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    PageControl *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;
    RadioGroup *Tabart;
    RadioGroup *Zeitrahmen;
    AnalogClock *JvAnalogClock1;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;

    QMenu *PopupMenu2;
    QAction *Hilfe1;
    QAction *Ontop1;
    QAction *Tooltips1;
    QAction *gross;
    QAction *leere;
    QAction *Erluterungen1;
    QAction *Rechenweg1;
    QAction *Pfaendungstabelle1;
    QAction *N3;
    QAction *ber1;
    QAction *N1;
    QAction *raus;

    QMenu *PopupMenu1;
    QAction *Merken1;
    QAction *Einfgen1;

    // The explanations window, created hidden with this window.
    TErl *Erl;
    // The calculation behind the amount and the whole table, created hidden with this window.
    CalculationWindow *Rechenweg;
    AnnexWindow *Pfaendungstabelle;

signals:
    // After every recalculation, so that the windows showing the calculation follow it.
    void recalculated(const trevalo::Selection &selection);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // FormClose: stores the settings; the window stays open when that fails.
    void closeEvent(QCloseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Key preview: sees every key of this window before the focused control does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction, control by control in tab order.
    void createCompactArea();
    void createPanel();
    void createTablePage();
    void createClockPage();
    void createInfoPage();
    void createAmountFields();
    void createMenus();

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
    void Rechenweg1Click();
    void Pfaendungstabelle1Click();
    void Label8Click();

    void showPanel(bool open);
    void openMenuAtAnchor();
    void setStayOnTop(bool on);
    void showInformation(const QString &text);
    void setClientSize(int width, int height);

    TodaySource m_today = [] { return QDate::currentDate(); };
};

} // namespace trevalo
