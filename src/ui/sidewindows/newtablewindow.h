// A table period that this version does not know, typed in from its announcement: the twelve
// amounts and the gazette reference, the monthly annex worked out from them at once beside them,
// and three rows of the printed annex per pay period to check them by, which the window chooses
// and the user reads off the gazette. Saved as a table file in the user's table folder only when
// every row agrees.
#pragma once

#include "calc/tabledraft.h"
#include "ui/sidewindows/sidedialog.h"

#include <array>

class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace trevalo {

class AnnexModel;

class NewTableWindow : public SideDialog
{
    Q_OBJECT

public:
    explicit NewTableWindow(QWidget *mainWindow);

    // The period as typed so far, with the check rows the window asks for.
    TableDraft draft() const;
    // What the window says about it: the problems, or that it was saved.
    QString report() const;

signals:
    // A period was saved and added to the tables.
    void added(int table);

private:
    // The parts of the window, made in this order by the constructor.
    QFormLayout *makeHeadFields();
    QGridLayout *makeAmountFields();
    QGridLayout *makeCheckFields();
    void makeAnnexAndReport();
    QHBoxLayout *makeButtons();

    void showAnnex();
    void save();
    // The rows the window asks for: the first for no person, a middle one for two persons and the
    // one below the cap for five and more, of the annex the typed amounts give.
    void chooseCheckRows();

    QLineEdit *m_name;
    QLineEdit *m_gazette;
    QLineEdit *m_firstDay;
    QLabel *m_lastDay;
    std::array<std::array<QLineEdit *, AmountFieldCount>, PayPeriodCount> m_amounts{};
    std::array<std::array<QLabel *, LeastCheckRows>, PayPeriodCount> m_checkLabels{};
    std::array<std::array<QLineEdit *, LeastCheckRows>, PayPeriodCount> m_checkAmounts{};
    std::array<std::array<CheckRow, LeastCheckRows>, PayPeriodCount> m_checkRows{};
    AnnexModel *m_annexModel;
    QTableView *m_annexView;
    QPlainTextEdit *m_report;
    QPushButton *m_save;
};

} // namespace trevalo
