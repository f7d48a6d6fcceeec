#include "ui/sidewindows/netincomewindow.h"

#include "calc/money.h"
#include "report/amountformat.h"
#include "report/casereports.h"
#include "ui/export/printout.h"
#include "ui/sidewindows/amountform.h"
#include "ui/sidewindows/reportpane.h"
#include "ui/sidewindows/sidebutton.h"
#include "ui/widgets/calcedit.h"

#include "report/periodtext.h"
#include "report/reports.h"
#include "ui/widgets/errorbox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace trevalo {

namespace {

// The table period in which § 850a Nr. 4 ZPO changed: the bonus paid up to 31.12.2021 falls
// under the old bound, from 1.1.2022 under the new (Gesetz vom 7.5.2021, BGBl. I S. 850).
constexpr int TableOfTheBonusChange = 7;
constexpr CalendarDate LastDayOfTheOldBound{2021, 12, 31};
constexpr CalendarDate FirstDayOfTheNewBound{2022, 1, 1};

QString adoptDescription()
{
    return QStringLiteral("Setzt das pfändbare Nettoeinkommen in das Hauptfenster ein");
}

} // namespace

NetIncomeWindow::NetIncomeWindow(QWidget *mainWindow, const SelectionFeed &selections)
    : SideDialog(mainWindow, DocumentWindowFlags),
      m_follower(new SelectionFollower(this, selections, [this] { showSelection(); })),
      m_form(new AmountForm(contents())),
      m_pane(new ReportPane(
          this, QStringLiteral("Rechenweg"), QStringLiteral("Pfändbares Nettoeinkommen"),
          [this] {
              return documentName(QStringLiteral("Nettoeinkommen"), selection().table,
                                  selection().period);
          },
          ReportPane::Copy::NotOffered))
{
    setObjectName(QStringLiteral("Nettoeinkommen"));
    setWindowTitle(QStringLiteral("Pfändbares Nettoeinkommen"));

    static const char *const names[] = {"grossEdit",
                                        "overtimeEdit",
                                        "holidayEdit",
                                        "allowancesEdit",
                                        "christmasBonusEdit",
                                        "fullyExemptEdit",
                                        "deductionsEdit",
                                        "payslipDeductionsEdit",
                                        "continuedInsuranceEdit",
                                        "privateInsuranceEdit",
                                        "benefitsInKindEdit"};
    static_assert(std::size(names) == PayslipFields.size());
    for (std::size_t i = 0; i < PayslipFields.size(); ++i)
        m_fields[i] =
            m_form->addAmountField(QString::fromUtf8(PayslipFields[i].label),
                                   QString::fromLatin1(names[i]), fieldNote(PayslipFields[i]));

    m_bonusPaid = new QComboBox(m_form);
    m_bonusPaid->setObjectName(QStringLiteral("bonusPaidBox"));
    m_bonusPaid->addItems({QStringLiteral("nicht angegeben"), QStringLiteral("bis 31.12.2021"),
                           QStringLiteral("ab 1.1.2022")});
    m_bonusPaid->setAccessibleName(QStringLiteral("Weihnachtsvergütung gezahlt"));
    connect(m_bonusPaid, &QComboBox::currentIndexChanged, this, [this] { showSelection(); });
    m_form->addField(
        QStringLiteral("Weihnachtsvergütung gezahlt (§ 850a Nr. 4 ZPO ist zum 1.1.2022 "
                       "geändert)"),
        m_bonusPaid);
    m_monthlyIncome = m_form->addAmountField(QStringLiteral("monatliches Arbeitseinkommen, das die "
                                                            "Weihnachtsvergütung vor 2022 begrenzt "
                                                            "(§ 850a Nr. 4 ZPO a. F.)"),
                                             QStringLiteral("monthlyIncomeEdit"), QString());

    m_adoptButton =
        makeSideButton(contents(), QStringLiteral("Ü&bernehmen"), QStringLiteral("adoptButton"),
                       QStringLiteral("Übernehmen"), adoptDescription(), [this] { adopt(); });
    m_adoptNote = new QLabel(
        QStringLiteral("Übernehmen nicht möglich: Das Einkommensfeld nimmt höchstens %1 auf.")
            .arg(displayAmountText(MaxIncome, Separators::regional())),
        contents());
    m_adoptNote->setObjectName(QStringLiteral("adoptNote"));
    m_adoptNote->setWordWrap(true);
    m_adoptNote->hide();
    m_pane->buttonRow()->insertWidget(0, m_adoptNote, 1);
    m_pane->buttonRow()->insertWidget(2, m_adoptButton);
    connect(m_form, &AmountForm::changed, this, [this] { showSelection(); });
    auto *layout = new QVBoxLayout(contents());
    layout->addWidget(m_form);
    layout->addWidget(m_pane, 1);
    m_fields.front()->setFocus();
    resize(780, 800);
}

Payslip NetIncomeWindow::payslip() const
{
    Payslip payslip;
    for (std::size_t i = 0; i < PayslipFields.size(); ++i)
        payslip.*PayslipFields[i].cents = AmountForm::cents(m_fields[i]);
    if (m_bonusPaid->isEnabled() && m_bonusPaid->currentIndex() > 0)
        payslip.christmasBonusPaidOn =
            m_bonusPaid->currentIndex() == 1 ? LastDayOfTheOldBound : FirstDayOfTheNewBound;
    if (m_monthlyIncome->isEnabled() && AmountForm::cents(m_monthlyIncome) > 0)
        payslip.monthlyIncomeCents = AmountForm::cents(m_monthlyIncome);
    return payslip;
}

void NetIncomeWindow::adopt()
{
    // A figure on the payslip's deductions is too low: the user takes it over knowingly.
    if (m_netIncome.wholeGrossDeductionsUsed) {
        QMessageBox::StandardButton answer = QMessageBox::No;
        withDialogs([this, &answer] {
            answer = QMessageBox::question(
                this, QStringLiteral("Trevalo"),
                wholeGrossDeductionsWarning() +
                    QStringLiteral("\n\nDas Nettoeinkommen trotzdem übernehmen?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        });
        if (answer != QMessageBox::Yes)
            return;
    }
    emit adopted(m_netIncome);
}

void NetIncomeWindow::showSelection()
{
    const Selection &shown = selection();
    // The pay period, the persons and the table are the main window's: said here, changed there.
    m_form->showMainWindowChoices(
        QStringLiteral("Aus dem Hauptfenster (dort zu ändern): Nettoeinkommen "
                       "%1, Unterhaltspflicht für %2, %3")
            .arg(PeriodText(shown.period, 0), personsPhrase(shown.persons),
                 tableValidityLine(shown.table)));
    m_bonusPaid->setEnabled(shown.table == TableOfTheBonusChange);
    // As the command line refuses --monatseinkommen where it cannot apply.
    m_monthlyIncome->setEnabled(
        shown.period != Month &&
        formerChristmasBoundMayApply(shown.table,
                                     m_bonusPaid->isEnabled() && m_bonusPaid->currentIndex() == 2
                                         ? std::optional<CalendarDate>(FirstDayOfTheNewBound)
                                         : std::nullopt));
    m_netIncome = calcNetIncome(shown.table, shown.period, payslip());
    // Taken over only what the income field takes as an income; a larger figure is shown only,
    // with the reason beside the button.
    const bool fits = m_netIncome.status == NetIncomeStatus::Ok;
    const bool taken = incomeFromValue(Money::fromCents(m_netIncome.netCents).euros()).has_value();
    m_adoptButton->setEnabled(fits && taken);
    m_adoptNote->setVisible(fits && !taken);
    m_adoptButton->setAccessibleDescription(fits && !taken ? m_adoptNote->text()
                                                           : adoptDescription());
    QStringList lines = netIncomeLines(m_netIncome, Separators::regional());
    // What the table attaches of it, bounded by the money where part is paid in kind.
    lines << payslipAttachableLines(
        m_netIncome, calcPayslipAttachable(shown.table, shown.persons, shown.period, m_netIncome),
        shown.persons, Separators::regional());
    m_pane->showWay(netIncomeHeading(shown.table, shown.period), lines,
                    netIncomeProblem(m_netIncome.status));
}

QStringList NetIncomeWindow::wayLines() const
{
    const Selection &shown = selection();
    return QStringList{netIncomeHeading(shown.table, shown.period)}
           << netIncomeLines(m_netIncome, Separators::regional());
}

bool NetIncomeWindow::printTo(QPrinter &printer)
{
    return m_pane->printFlow().printTo(printer);
}

} // namespace trevalo
