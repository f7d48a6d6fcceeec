// The main window's controls and menu items under the names of its original design, made by the
// window's construction (hauptformcontrols.cpp) and held by the window alone. What each name is:
//
//   Label2          caption of the income: "Das Nettoeinkommen im Monat beträgt:", after the
//                   pay period
//   Edit1           the net income, typed, pasted or worked out with the field's calculator
//   RadioGroup1     the persons the debtor supports: 0 to 5+
//   Label1          caption of the result: "pfändbar:"
//   Edit4           the result: the attachable amount, read-only
//   Label4          the validity of the table period in force, struck through when it does not
//                   apply today
//   SpeedButton1    opens and closes the panel (">" closed, "<" open)
//   SpeedButton2    never shown: its right edge is that of the window with the panel open
//   PageControl1    the panel beside the compact window, with three pages:
//     TabSheet1     "Jahr": Zeitrahmen, the pay period (day, week, month), and Tabart, the
//                   table period (its Tag holds the period in force)
//     TabSheet2     "Uhr": JvAnalogClock1, the clock
//     TabSheet3     "Info": Label7, a reminder of the tables' validity; Label8, the maker's web
//                   link; Label9, the licence
//   PopupMenu2      the window's context menu (right click, F5, double-click on the free area):
//                   Hilfe1 help box (F1), Ontop1 stay on top (F7), Tooltips1 hints (F9), gross
//                   double size (F12), Erluterungen1 explanations window (F2), ber1 about
//                   box (F6), raus exit without storing; leere, N3 and N1 are its separators.
//                   In Qt's naming: calculationItem the calculation window (F3), tableItem the
//                   table window (F4), netIncomeItem the net income from a payslip (F8),
//                   pkontoItem the P-Konto amount (F11), newTableItem a new table period typed
//                   in from its announcement, casesItem the window "Pfändungsfälle"
//   PopupMenu1      the income field's menu of the design, never opened: Merken1 copy, Einfgen1
//                   paste
//   Erl             the explanations window, made when first opened and held by SideWindows
//                   (sidewindows.h) with the calculation and table windows
#pragma once

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace trevalo {

class AnalogClock;
class CalcEdit;
class PageControl;
class RadioGroup;

struct HauptFormControls {
    QLabel *Label2 = nullptr;
    CalcEdit *Edit1 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QLabel *Label1 = nullptr;
    CalcEdit *Edit4 = nullptr;
    QLabel *Label4 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    PageControl *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr;
    RadioGroup *Tabart = nullptr;
    RadioGroup *Zeitrahmen = nullptr;
    AnalogClock *JvAnalogClock1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;

    QMenu *PopupMenu2 = nullptr;
    QAction *Hilfe1 = nullptr;
    QAction *Ontop1 = nullptr;
    QAction *Tooltips1 = nullptr;
    QAction *gross = nullptr;
    QAction *leere = nullptr;
    QAction *Erluterungen1 = nullptr;
    QAction *calculationItem = nullptr;
    QAction *tableItem = nullptr;
    QAction *netIncomeItem = nullptr;
    QAction *pkontoItem = nullptr;
    QAction *newTableItem = nullptr;
    QAction *casesItem = nullptr;
    QAction *N3 = nullptr;
    QAction *ber1 = nullptr;
    QAction *N1 = nullptr;
    QAction *raus = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *Merken1 = nullptr;
    QAction *Einfgen1 = nullptr;
};

} // namespace trevalo
