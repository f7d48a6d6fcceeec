// The dialogs of the window "Pfändungsfälle": a case's debtor, a claim with the court orders
// that concern it, a month's pay. Each checks what it holds as the case core does, says what is
// wrong in a line of its own under the fields (no box), and gives back plain case data.
#pragma once

#include "calc/netincome.h"
#include "case/casemodel.h"
#include "store/casestore.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace trevalo {

class MoneyEdit;
class MomentEdit;

class CaseDialog : public QDialog
{
    Q_OBJECT

public:
    // header's debtor, staff number, persons and pay period as the fields start.
    CaseDialog(const Case &header, bool isNew, QWidget *parent);
    Case header() const { return m_header; }

    void accept() override;

private:
    Case m_header;
    QLineEdit *m_debtor;
    QLineEdit *m_staffNumber;
    QSpinBox *m_persons;
    QComboBox *m_period;
    QLabel *m_problem;
};

class ClaimDialog : public QDialog
{
    Q_OBJECT

public:
    // Claim index of theCase, or a new one for -1; the whole case is checked with it.
    ClaimDialog(const Case &theCase, int index, QWidget *parent);
    Claim claim() const { return m_claim; }

    void accept() override;

private:
    // Enables what the kind of claim has; the rest stays in place, greyed.
    void showKind();
    // The claim the fields hold, or the field at fault with why.
    std::variant<Claim, std::pair<QWidget *, QString>> read() const;

    Case m_case;
    int m_index;
    Claim m_claim;
    QComboBox *m_kind;
    QLineEdit *m_creditor;
    QLineEdit *m_fileReference;
    MomentEdit *m_served;
    MomentEdit *m_preliminary;
    MomentEdit *m_agreed;
    MomentEdit *m_knownSince;
    MoneyEdit *m_costs;
    MoneyEdit *m_interest;
    MomentEdit *m_interestUntil;
    MoneyEdit *m_principal;
    QCheckBox *m_consumerLoan;
    MoneyEdit *m_secures;
    QSpinBox *m_maintenanceRank;
    MoneyEdit *m_currentMaintenance;
    MoneyEdit *m_privilegedArrears;
    MoneyEdit *m_ordinaryArrears;
    MoneyEdit *m_exempt;
    QSpinBox *m_excessNumerator;
    QSpinBox *m_excessDenominator;
    MoneyEdit *m_monthlyLimit;
    QComboBox *m_personOrder;
    QSpinBox *m_orderPersons;
    QSpinBox *m_orderPercent;
    MoneyEdit *m_orderAmount;
    QComboBox *m_addedIncome;
    MoneyEdit *m_extraExempt;
    QLabel *m_problem;
};

// "Stornieren": the reason, without which no booking is reversed.
class ReversalDialog : public QDialog
{
    Q_OBJECT

public:
    ReversalDialog(const QString &monthName, QWidget *parent);
    QString reason() const;

    void accept() override;

private:
    QLineEdit *m_reason;
    QLabel *m_problem;
};

// The employer that the papers name as Drittschuldner: its name and address, as the settings
// file keeps them.
class EmployerDialog : public QDialog
{
    Q_OBJECT

public:
    EmployerDialog(const QString &name, const QStringList &address, QWidget *parent);
    QString name() const;
    // The address's lines, the empty ones left out.
    QStringList address() const;

    void accept() override;

private:
    QLineEdit *m_name;
    QPlainTextEdit *m_address;
    QLabel *m_problem;
};

// Where a month's net income can be taken from: the calculator's net income window (F8).
class NetIncomeSource
{
public:
    virtual ~NetIncomeSource() = default;
    // The net income last worked out there for the pay period length, or why there is none.
    virtual std::variant<Money, QString> netIncome(PayPeriod length) const = 0;
    // Shows that window, so that the user works the figure out.
    virtual void open() = 0;
};

class MonthDialog : public QDialog
{
    Q_OBJECT

public:
    // The split of the month as typed, as the case file computes it, or why the file refuses it.
    using MonthPreviewer = std::function<StoreResult<MonthPreview>(const CaseMonth &)>;

    // Month index of theCase, or a new one (after the last) for -1; netIncome may be nullptr.
    MonthDialog(const Case &theCase, int index, NetIncomeSource *netIncome, MonthPreviewer preview,
                QWidget *parent);
    CaseMonth month() const { return m_month; }
    // Shows a booked month: every field read-only, "Schließen" in place of OK and Abbrechen.
    void showBooked();

    void accept() override;

private:
    PeriodKey period() const;
    // Due and paid proposed from the period while the user has not changed them.
    void proposeDays();
    void takeNetIncome();
    std::variant<CaseMonth, std::pair<QWidget *, QString>> read() const;
    // The month's split as the case with this month gives it, with the core's notes, under the
    // fields; or what is wrong.
    void showSplit();

    Case m_case;
    int m_index;
    NetIncomeSource *m_source;
    MonthPreviewer m_preview;
    CaseMonth m_month;
    QDateEdit *m_period;
    MoneyEdit *m_netIncome;
    QPushButton *m_takeNetIncome;
    MoneyEdit *m_christmasBonus;
    MoneyEdit *m_overtime;
    MoneyEdit *m_holidayPay;
    MoneyEdit *m_otherIncome;
    QSpinBox *m_persons;
    MomentEdit *m_due;
    MomentEdit *m_paid;
    bool m_daysTyped = false;
    bool m_booked = false;
    QDialogButtonBox *m_buttons;
    QPlainTextEdit *m_split;
    QLabel *m_problem;
};

} // namespace trevalo
