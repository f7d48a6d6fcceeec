#include "ui/workspace/casedialogs.h"

#include "case/casedates.h"
#include "case/casesplit.h"
#include "case/casetext.h"
#include "report/amountformat.h"
#include "report/casemonthreport.h"
#include "settings/casesettings.h"
#include "store/casestore.h"
#include "ui/workspace/workspacefields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trevalo {

namespace {

using Fault = std::pair<QWidget *, QString>;

QDialogButtonBox *addButtons(QDialog *dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

// Says what is wrong and puts the user into the field at fault.
void refuse(QLabel *problemLine, const Fault &fault)
{
    showProblem(problemLine, fault.second);
    if (fault.first) {
        fault.first->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(fault.first))
            edit->selectAll();
    }
}

QString notAnAmount(const QString &field)
{
    return QStringLiteral("%1: Das ist kein Betrag von 0,00 € an.").arg(field);
}

QString notADay(const QString &field, bool withTime)
{
    return withTime ? QStringLiteral("%1: Erwartet ist ein Tag wie 2.7.2026, mit oder ohne Uhrzeit "
                                     "wie 2.7.2026 09:30.")
                          .arg(field)
                    : QStringLiteral("%1: Erwartet ist ein Tag wie 2.7.2026.").arg(field);
}

// The field's value, or the fault that names it by its accessible name.
std::optional<Fault> readMoney(const MoneyEdit *edit, Money &into)
{
    const std::optional<Money> amount = edit->money();
    if (!amount)
        return Fault{const_cast<MoneyEdit *>(edit), notAnAmount(edit->accessibleName())};
    into = *amount;
    return std::nullopt;
}

std::optional<Fault> readMoment(const MomentEdit *edit, std::optional<Moment> &into)
{
    if (!edit->readMoment(into))
        return Fault{const_cast<MomentEdit *>(edit), notADay(edit->accessibleName(), true)};
    return std::nullopt;
}

std::optional<Fault> readDay(const MomentEdit *edit, std::optional<CalendarDate> &into)
{
    if (!edit->readDay(into))
        return Fault{const_cast<MomentEdit *>(edit), notADay(edit->accessibleName(), false)};
    return std::nullopt;
}

QDate qdate(CalendarDate day)
{
    return QDate(day.year, day.month, day.day);
}

CalendarDate calendarDate(QDate day)
{
    return {day.year(), day.month(), day.day()};
}

QGroupBox *addGroup(QVBoxLayout *layout, const QString &title, QFormLayout *&form)
{
    auto *group = new QGroupBox(title);
    form = new QFormLayout(group);
    layout->addWidget(group);
    return group;
}

} // namespace

// The case.

CaseDialog::CaseDialog(const Case &header, bool isNew, QWidget *parent)
    : QDialog(parent), m_header(header)
{
    setObjectName(QStringLiteral("caseDialog"));
    setWindowTitle(isNew ? QStringLiteral("Neuer Fall") : QStringLiteral("Fall bearbeiten"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_debtor = new QLineEdit(QString::fromStdString(header.debtor), this);
    m_debtor->setObjectName(QStringLiteral("debtor"));
    addFormRow(form, QStringLiteral("&Schuldner (Name):"), m_debtor);
    m_staffNumber = new QLineEdit(QString::fromStdString(header.staffNumber), this);
    m_staffNumber->setObjectName(QStringLiteral("staffNumber"));
    addFormRow(form, QStringLiteral("&Personalnummer:"), m_staffNumber);
    m_persons = new QSpinBox(this);
    m_persons->setObjectName(QStringLiteral("persons"));
    m_persons->setRange(0, 5);
    m_persons->setValue(header.persons);
    addFormRow(form,
               QStringLiteral("&Unterhaltspflichten (§ 850c Abs. 2 ZPO; 5 für fünf und mehr):"),
               m_persons);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("period"));
    for (PayPeriod length : {PayPeriod::Month, PayPeriod::Week, PayPeriod::Day}) {
        const std::string_view name = payPeriodName(length);
        m_period->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())), int(length));
    }
    m_period->setCurrentIndex(m_period->findData(int(header.period)));
    addFormRow(form, QStringLiteral("&Lohnzeitraum:"), m_period);
    m_problem = makeProblemLine(this);
    layout->addWidget(m_problem);
    addButtons(this, layout);
}

void CaseDialog::accept()
{
    Case header = m_header;
    header.debtor = m_debtor->text().trimmed().toStdString();
    header.staffNumber = m_staffNumber->text().trimmed().toStdString();
    header.persons = m_persons->value();
    header.period = static_cast<PayPeriod>(m_period->currentData().toInt());
    if (header.debtor.empty())
        return refuse(m_problem,
                      {m_debtor, QStringLiteral("Der Fall braucht den Namen des Schuldners.")});
    if (const std::optional<QString> problem = caseProblem(header))
        return refuse(m_problem, {header.staffNumber.empty() ? m_staffNumber : m_debtor, *problem});
    m_header = header;
    QDialog::accept();
}

// A claim.

ClaimDialog::ClaimDialog(const Case &theCase, int index, QWidget *parent)
    : QDialog(parent), m_case(theCase), m_index(index)
{
    setObjectName(QStringLiteral("claimDialog"));
    setWindowTitle(index < 0 ? QStringLiteral("Neue Forderung")
                             : QStringLiteral("Forderung bearbeiten"));
    if (index >= 0)
        m_claim = theCase.claims[std::size_t(index)];
    const Claim &c = m_claim;

    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *inner = new QWidget;
    auto *layout = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    outer->addWidget(scroll);

    QFormLayout *form = nullptr;
    addGroup(layout, QStringLiteral("Gläubiger und Rang"), form);
    m_kind = new QComboBox(inner);
    m_kind->setObjectName(QStringLiteral("kind"));
    for (ClaimKind kind :
         {ClaimKind::Ordinary, ClaimKind::Maintenance, ClaimKind::Tort, ClaimKind::Assignment}) {
        const std::string_view name = claimKindName(kind);
        m_kind->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())), int(kind));
    }
    m_kind->setCurrentIndex(m_kind->findData(int(c.kind)));
    m_kind->setItemData(0, QStringLiteral("Pfändung nach § 850c ZPO"), Qt::ToolTipRole);
    m_kind->setItemData(1, QStringLiteral("Unterhalt, § 850d ZPO"), Qt::ToolTipRole);
    m_kind->setItemData(
        2, QStringLiteral("vorsätzlich begangene unerlaubte Handlung, § 850f Abs. 2 ZPO"),
        Qt::ToolTipRole);
    m_kind->setItemData(3, QStringLiteral("Abtretung, §§ 398, 400 BGB"), Qt::ToolTipRole);
    addFormRow(form, QStringLiteral("&Art:"), m_kind);
    m_creditor = new QLineEdit(QString::fromStdString(c.creditor), inner);
    m_creditor->setObjectName(QStringLiteral("creditor"));
    addFormRow(form, QStringLiteral("&Gläubiger:"), m_creditor);
    m_fileReference = new QLineEdit(QString::fromStdString(c.fileReference), inner);
    m_fileReference->setObjectName(QStringLiteral("fileReference"));
    addFormRow(form, QStringLiteral("A&ktenzeichen:"), m_fileReference);
    m_served = new MomentEdit(true, inner);
    m_served->setObjectName(QStringLiteral("served"));
    m_served->setMoment(c.served);
    addFormRow(form,
               QStringLiteral("Pfändungs- und Überweisungsbeschluss &zugestellt (§ 829 Abs. 3, "
                              "§ 804 Abs. 3 ZPO):"),
               m_served);
    m_preliminary = new MomentEdit(true, inner);
    m_preliminary->setObjectName(QStringLiteral("preliminaryServed"));
    m_preliminary->setMoment(c.preliminaryServed);
    addFormRow(form, QStringLiteral("&Vorpfändung zugestellt (§ 845 ZPO):"), m_preliminary);
    m_agreed = new MomentEdit(false, inner);
    m_agreed->setObjectName(QStringLiteral("agreed"));
    m_agreed->setDay(c.agreed);
    addFormRow(form, QStringLiteral("Abtretung &vereinbart (§ 398 BGB):"), m_agreed);
    m_knownSince = new MomentEdit(false, inner);
    m_knownSince->setObjectName(QStringLiteral("knownSince"));
    m_knownSince->setDay(c.knownSince);
    addFormRow(form, QStringLiteral("Dem Arbeitgeber &bekannt seit (§ 407 BGB):"), m_knownSince);

    addGroup(layout, QStringLiteral("Forderung"), form);
    m_costs = new MoneyEdit(inner);
    m_costs->setObjectName(QStringLiteral("costs"));
    m_costs->setMoney(c.costs);
    addFormRow(form, QStringLiteral("K&osten:"), m_costs);
    m_interest = new MoneyEdit(inner);
    m_interest->setObjectName(QStringLiteral("interest"));
    m_interest->setMoney(c.interest);
    addFormRow(form, QStringLiteral("Z&insen:"), m_interest);
    m_interestUntil = new MomentEdit(false, inner);
    m_interestUntil->setObjectName(QStringLiteral("interestUntil"));
    m_interestUntil->setDay(c.interestUntil);
    addFormRow(form, QStringLiteral("Zinsen &bis:"), m_interestUntil);
    m_principal = new MoneyEdit(inner);
    m_principal->setObjectName(QStringLiteral("principal"));
    m_principal->setMoney(c.principal);
    addFormRow(form, QStringLiteral("&Hauptforderung:"), m_principal);
    m_consumerLoan = new QCheckBox(QStringLiteral("Verbraucherdarlehen: Kosten, Hauptforderung, "
                                                  "Zinsen (§ 497 Abs. 3 BGB)"),
                                   inner);
    m_consumerLoan->setObjectName(QStringLiteral("consumerLoan"));
    m_consumerLoan->setChecked(c.consumerLoan);
    form->addRow(m_consumerLoan);
    m_secures = new MoneyEdit(inner);
    m_secures->setObjectName(QStringLiteral("secures"));
    if (c.secures)
        m_secures->setMoney(*c.secures);
    addFormRow(form, QStringLiteral("Sicherungsabtretung, &gesicherter Betrag:"), m_secures);
    m_monthlyLimit = new MoneyEdit(inner);
    m_monthlyLimit->setObjectName(QStringLiteral("monthlyLimit"));
    if (c.monthlyLimit)
        m_monthlyLimit->setMoney(*c.monthlyLimit);
    addFormRow(form, QStringLiteral("Beschränkt auf &monatlich:"), m_monthlyLimit);

    addGroup(layout,
             QStringLiteral("Unterhalt (§ 850d ZPO) und unerlaubte Handlung (§ 850f Abs. 2 ZPO)"),
             form);
    m_maintenanceRank = new QSpinBox(inner);
    m_maintenanceRank->setObjectName(QStringLiteral("maintenanceRank"));
    m_maintenanceRank->setRange(1, 7);
    m_maintenanceRank->setValue(c.maintenanceRank);
    addFormRow(form, QStringLiteral("&Rang nach § 1609 BGB (§ 850d Abs. 2 ZPO):"),
               m_maintenanceRank);
    m_currentMaintenance = new MoneyEdit(inner);
    m_currentMaintenance->setObjectName(QStringLiteral("currentMaintenance"));
    m_currentMaintenance->setMoney(c.currentMaintenance);
    addFormRow(form, QStringLiteral("&Laufender Unterhalt:"), m_currentMaintenance);
    m_privilegedArrears = new MoneyEdit(inner);
    m_privilegedArrears->setObjectName(QStringLiteral("privilegedArrears"));
    m_privilegedArrears->setMoney(c.privilegedArrears);
    addFormRow(form, QStringLiteral("Rückstand &bevorrechtigt (§ 850d Abs. 1 S. 1 ZPO):"),
               m_privilegedArrears);
    m_ordinaryArrears = new MoneyEdit(inner);
    m_ordinaryArrears->setObjectName(QStringLiteral("ordinaryArrears"));
    m_ordinaryArrears->setMoney(c.ordinaryArrears);
    addFormRow(form,
               QStringLiteral("Rückstand älter als ein Jahr, nur nach § 850c (§ 850d Abs. 1 S. 4 "
                              "ZPO):"),
               m_ordinaryArrears);
    m_exempt = new MoneyEdit(inner);
    m_exempt->setObjectName(QStringLiteral("exemptAmount"));
    m_exempt->setMoney(c.exemptAmount);
    addFormRow(form, QStringLiteral("&Pfandfrei (dem Schuldner belassen):"), m_exempt);
    auto *excess = new QWidget(inner);
    auto *excessLayout = new QHBoxLayout(excess);
    excessLayout->setContentsMargins(0, 0, 0, 0);
    m_excessNumerator = new QSpinBox(excess);
    m_excessNumerator->setObjectName(QStringLiteral("excessNumerator"));
    m_excessNumerator->setRange(0, 99);
    m_excessNumerator->setValue(c.excessExemptNumerator);
    m_excessNumerator->setAccessibleName(QStringLiteral("Vom Mehrbetrag unpfändbar, Zähler"));
    m_excessDenominator = new QSpinBox(excess);
    m_excessDenominator->setObjectName(QStringLiteral("excessDenominator"));
    m_excessDenominator->setRange(1, 99);
    m_excessDenominator->setValue(c.excessExemptDenominator);
    m_excessDenominator->setAccessibleName(QStringLiteral("Vom Mehrbetrag unpfändbar, Nenner"));
    excessLayout->addWidget(m_excessNumerator);
    excessLayout->addWidget(new QLabel(QStringLiteral("/"), excess));
    excessLayout->addWidget(m_excessDenominator);
    excessLayout->addStretch();
    auto *excessCaption = new QLabel(QStringLiteral("Vom &Mehrbetrag unpfändbar:"), inner);
    excessCaption->setBuddy(m_excessNumerator);
    form->addRow(excessCaption, excess);

    addGroup(layout, QStringLiteral("Anordnungen des Gerichts"), form);
    m_personOrder = new QComboBox(inner);
    m_personOrder->setObjectName(QStringLiteral("personOrder"));
    m_personOrder->addItem(QStringLiteral("keine"));
    m_personOrder->addItem(QStringLiteral("Nicht berücksichtigt"));
    m_personOrder->addItem(QStringLiteral("Teilweise berücksichtigt: Anteil der Freibeträge"));
    m_personOrder->addItem(
        QStringLiteral("Teilweise berücksichtigt: Anteil des Unterschieds der Stufen"));
    m_personOrder->addItem(QStringLiteral("Teilweise berücksichtigt: fester unpfändbarer Betrag"));
    m_personOrder->setCurrentIndex(c.persons ? int(c.persons->kind) + 1 : 0);
    addFormRow(form,
               QStringLiteral("Unterhaltsberechtigte mit eigenem Einkommen (§ 850c Abs. &6 ZPO):"),
               m_personOrder);
    m_orderPersons = new QSpinBox(inner);
    m_orderPersons->setObjectName(QStringLiteral("orderPersons"));
    m_orderPersons->setRange(1, 5);
    m_orderPersons->setValue(c.persons ? c.persons->persons : 1);
    addFormRow(form, QStringLiteral("Pe&rsonen der Anordnung:"), m_orderPersons);
    m_orderPercent = new QSpinBox(inner);
    m_orderPercent->setObjectName(QStringLiteral("orderPercent"));
    m_orderPercent->setRange(0, 100);
    m_orderPercent->setSuffix(QStringLiteral(" %"));
    m_orderPercent->setValue(c.persons ? c.persons->percent : 0);
    addFormRow(form, QStringLiteral("An&teil:"), m_orderPercent);
    m_orderAmount = new MoneyEdit(inner);
    m_orderAmount->setObjectName(QStringLiteral("orderAmount"));
    if (c.persons)
        m_orderAmount->setMoney(c.persons->amount);
    addFormRow(form, QStringLiteral("Fester unpfändbarer &Betrag:"), m_orderAmount);
    m_addedIncome = new QComboBox(inner);
    m_addedIncome->setObjectName(QStringLiteral("addedIncome"));
    m_addedIncome->addItem(QStringLiteral("keine"));
    m_addedIncome->addItem(QStringLiteral("Grundbetrag zuerst aus diesem Arbeitseinkommen"));
    m_addedIncome->addItem(QStringLiteral("Grundbetrag zuerst aus dem anderen Einkommen"));
    m_addedIncome->setCurrentIndex(!c.addedIncome ? 0 : c.addedIncome->exemptFromThisPay ? 1 : 2);
    addFormRow(form, QStringLiteral("&Zusammenrechnung (§ 850e Nr. 2, 2a ZPO):"), m_addedIncome);
    m_extraExempt = new MoneyEdit(inner);
    m_extraExempt->setObjectName(QStringLiteral("extraExempt"));
    m_extraExempt->setMoney(c.extraExempt);
    addFormRow(form, QStringLiteral("Zusätzlich &belassen (§ 850f Abs. 1 ZPO):"), m_extraExempt);
    layout->addStretch();

    m_problem = makeProblemLine(this);
    outer->addWidget(m_problem);
    addButtons(this, outer);
    // The kind decides which fields apply: the user starts there.
    m_kind->setFocus(Qt::OtherFocusReason);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &ClaimDialog::showKind);
    connect(m_personOrder, &QComboBox::currentIndexChanged, this, &ClaimDialog::showKind);
    showKind();
    resize(680, 640);
}

void ClaimDialog::showKind()
{
    const auto kind = static_cast<ClaimKind>(m_kind->currentData().toInt());
    const bool assignment = kind == ClaimKind::Assignment;
    const bool maintenance = kind == ClaimKind::Maintenance;
    const bool privileged = maintenance || kind == ClaimKind::Tort;
    m_served->setEnabled(!assignment);
    m_preliminary->setEnabled(!assignment);
    m_agreed->setEnabled(assignment);
    m_knownSince->setEnabled(assignment);
    m_secures->setEnabled(assignment);
    m_principal->setEnabled(!maintenance);
    for (QWidget *field : std::initializer_list<QWidget *>{m_maintenanceRank, m_currentMaintenance,
                                                           m_privilegedArrears, m_ordinaryArrears})
        field->setEnabled(maintenance);
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_exempt, m_excessNumerator, m_excessDenominator})
        field->setEnabled(privileged);
    m_personOrder->setEnabled(!privileged);
    m_addedIncome->setEnabled(!privileged);
    const int form = privileged ? 0 : m_personOrder->currentIndex();
    m_orderPersons->setEnabled(form != 0);
    m_orderPercent->setEnabled(form == 2 || form == 3);
    m_orderAmount->setEnabled(form == 4);
}

std::variant<Claim, Fault> ClaimDialog::read() const
{
    Claim claim = m_claim;
    claim.kind = static_cast<ClaimKind>(m_kind->currentData().toInt());
    const bool assignment = claim.kind == ClaimKind::Assignment;
    const bool maintenance = claim.kind == ClaimKind::Maintenance;
    const bool privileged = claim.isPrivileged();
    claim.creditor = m_creditor->text().trimmed().toStdString();
    claim.fileReference = m_fileReference->text().trimmed().toStdString();
    if (claim.creditor.empty())
        return Fault{m_creditor, QStringLiteral("Die Forderung braucht ihren Gläubiger.")};
    // Only what the kind has is taken: a greyed field is not the claim's.
    std::optional<Fault> fault;
    claim.served.reset();
    claim.preliminaryServed.reset();
    claim.agreed.reset();
    claim.knownSince.reset();
    claim.secures.reset();
    if (!assignment) {
        if ((fault = readMoment(m_served, claim.served)) ||
            (fault = readMoment(m_preliminary, claim.preliminaryServed)))
            return *fault;
    } else {
        if ((fault = readDay(m_agreed, claim.agreed)) ||
            (fault = readDay(m_knownSince, claim.knownSince)))
            return *fault;
        Money secured;
        if ((fault = readMoney(m_secures, secured)))
            return *fault;
        if (!secured.isZero())
            claim.secures = secured;
    }
    if ((fault = readMoney(m_costs, claim.costs)) ||
        (fault = readMoney(m_interest, claim.interest)) ||
        (fault = readDay(m_interestUntil, claim.interestUntil)) ||
        (fault = readMoney(m_extraExempt, claim.extraExempt)))
        return *fault;
    claim.principal = Money();
    if (!maintenance && (fault = readMoney(m_principal, claim.principal)))
        return *fault;
    claim.consumerLoan = m_consumerLoan->isChecked();
    Money limit;
    if ((fault = readMoney(m_monthlyLimit, limit)))
        return *fault;
    claim.monthlyLimit = limit.isZero() ? std::nullopt : std::optional<Money>(limit);

    claim.maintenanceRank = maintenance ? m_maintenanceRank->value() : 1;
    claim.currentMaintenance = claim.privilegedArrears = claim.ordinaryArrears = Money();
    if (maintenance && ((fault = readMoney(m_currentMaintenance, claim.currentMaintenance)) ||
                        (fault = readMoney(m_privilegedArrears, claim.privilegedArrears)) ||
                        (fault = readMoney(m_ordinaryArrears, claim.ordinaryArrears))))
        return *fault;
    claim.exemptAmount = Money();
    claim.excessExemptNumerator = 0;
    claim.excessExemptDenominator = 1;
    if (privileged) {
        // The order always states what it leaves the debtor; an empty field is not 0,00.
        if (m_exempt->text().trimmed().isEmpty())
            return Fault{m_exempt, QStringLiteral("Pfandfrei: Der Betrag, den der Beschluss dem "
                                                  "Schuldner belässt, fehlt.")};
        if ((fault = readMoney(m_exempt, claim.exemptAmount)))
            return *fault;
        claim.excessExemptNumerator = m_excessNumerator->value();
        claim.excessExemptDenominator = m_excessDenominator->value();
    }
    claim.persons.reset();
    claim.addedIncome.reset();
    if (!privileged) {
        if (const int form = m_personOrder->currentIndex(); form > 0) {
            PersonOrder order;
            order.kind = static_cast<PersonOrder::Form>(form - 1);
            order.persons = m_orderPersons->value();
            if (form == 2 || form == 3)
                order.percent = m_orderPercent->value();
            if (form == 4 && (fault = readMoney(m_orderAmount, order.amount)))
                return *fault;
            claim.persons = order;
        }
        if (const int added = m_addedIncome->currentIndex(); added > 0)
            claim.addedIncome = AddedIncomeOrder{added == 1};
    }
    return claim;
}

void ClaimDialog::accept()
{
    const std::variant<Claim, Fault> read = this->read();
    if (const Fault *fault = std::get_if<Fault>(&read))
        return refuse(m_problem, *fault);
    Case checked = m_case;
    Claim claim = std::get<Claim>(read);
    if (m_index < 0) {
        // Numbered as the store numbers it, so that the case text names it.
        int number = 0;
        for (const Claim &other : checked.claims)
            number = std::max(number, other.number);
        claim.number = number + 1;
        checked.claims.push_back(claim);
    } else {
        checked.claims[std::size_t(m_index)] = claim;
    }
    if (const std::optional<QString> problem = caseProblem(checked))
        return refuse(m_problem, {m_kind, *problem});
    m_claim = claim;
    QDialog::accept();
}

// A reversal.

ReversalDialog::ReversalDialog(const QString &monthName, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reversalDialog"));
    setWindowTitle(QStringLiteral("Buchung stornieren"));
    auto *layout = new QVBoxLayout(this);
    auto *text =
        new QLabel(QStringLiteral("Die Buchung des Monats %1 wird storniert; sie bleibt mit "
                                  "der Stornierung und ihrem Grund erhalten.")
                       .arg(monthName),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_reason = new QLineEdit(this);
    m_reason->setObjectName(QStringLiteral("reason"));
    addFormRow(form, QStringLiteral("&Grund:"), m_reason);
    m_problem = makeProblemLine(this);
    layout->addWidget(m_problem);
    QDialogButtonBox *buttons = addButtons(this, layout);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Stornieren"));
}

QString ReversalDialog::reason() const
{
    return m_reason->text().trimmed();
}

void ReversalDialog::accept()
{
    if (reason().isEmpty())
        return refuse(m_problem,
                      {m_reason, QStringLiteral("Eine Stornierung braucht ihren Grund.")});
    QDialog::accept();
}

// The employer.

EmployerDialog::EmployerDialog(const QString &name, const QStringList &address, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("employerDialog"));
    setWindowTitle(QStringLiteral("Arbeitgeber"));
    auto *layout = new QVBoxLayout(this);
    auto *text =
        new QLabel(QStringLiteral("Der Arbeitgeber, den Monatsnachweis, Überweisungsliste "
                                  "und Drittschuldnererklärung als Drittschuldner nennen."),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("employerName"));
    addFormRow(form, QStringLiteral("&Name:"), m_name);
    m_address = new QPlainTextEdit(address.join(u'\n'), this);
    m_address->setObjectName(QStringLiteral("employerAddress"));
    m_address->setTabChangesFocus(true);
    m_address->setFixedHeight(m_address->fontMetrics().lineSpacing() * (EmployerAddressLines + 1));
    addFormRow(form, QStringLiteral("&Anschrift:"), m_address);
    m_problem = makeProblemLine(this);
    layout->addWidget(m_problem);
    addButtons(this, layout);
}

QString EmployerDialog::name() const
{
    return m_name->text().trimmed();
}

QStringList EmployerDialog::address() const
{
    QStringList lines;
    for (const QString &line : m_address->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

void EmployerDialog::accept()
{
    if (name().isEmpty())
        return refuse(m_problem, {m_name, QStringLiteral("Der Arbeitgeber braucht seinen Namen.")});
    if (address().size() > EmployerAddressLines)
        return refuse(
            m_problem,
            {m_address,
             QStringLiteral("Die Anschrift hat höchstens %1 Zeilen.").arg(EmployerAddressLines)});
    QDialog::accept();
}

// A month.

MonthDialog::MonthDialog(const Case &theCase, int index, NetIncomeSource *netIncome,
                         MonthPreviewer preview, QWidget *parent)
    : QDialog(parent), m_case(theCase), m_index(index), m_source(netIncome),
      m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("monthDialog"));
    const bool monthly = theCase.period == PayPeriod::Month;
    const std::string_view length = payPeriodName(theCase.period);
    const QString lengthName = QString::fromUtf8(length.data(), qsizetype(length.size()));
    setWindowTitle(index < 0 ? QStringLiteral("%1 eingeben").arg(lengthName)
                             : QStringLiteral("%1 bearbeiten").arg(lengthName));
    if (index >= 0) {
        m_month = theCase.months[std::size_t(index)];
        m_daysTyped = true;
    } else if (!theCase.months.empty()) {
        m_month.period = theCase.months.back().period;
        m_month.period.first = nextDay(lastDayOf(m_month.period));
    } else {
        const QDate today = QDate::currentDate();
        m_month.period = {{today.year(), today.month(), monthly ? 1 : today.day()}, theCase.period};
    }
    m_month.period.length = theCase.period;

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_period = new QDateEdit(qdate(m_month.period.first), this);
    m_period->setObjectName(QStringLiteral("period"));
    m_period->setDisplayFormat(monthly ? QStringLiteral("MM.yyyy") : QStringLiteral("dd.MM.yyyy"));
    m_period->setEnabled(index < 0);
    addFormRow(form,
               monthly ? QStringLiteral("&Monat:") : QStringLiteral("&Erster Tag des Zeitraums:"),
               m_period);

    auto *net = new QWidget(this);
    auto *netLayout = new QHBoxLayout(net);
    netLayout->setContentsMargins(0, 0, 0, 0);
    m_netIncome = new MoneyEdit(net);
    m_netIncome->setObjectName(QStringLiteral("netIncome"));
    m_netIncome->setMoney(m_month.netIncome);
    m_takeNetIncome = new QPushButton(QStringLiteral("Aus F&8 übernehmen"), net);
    m_takeNetIncome->setObjectName(QStringLiteral("takeNetIncome"));
    m_takeNetIncome->setAccessibleName(QStringLiteral(
        "Nettoeinkommen aus dem Fenster Nettoeinkommen aus der Lohnabrechnung übernehmen"));
    m_takeNetIncome->setEnabled(m_source != nullptr && !m_month.payslip);
    m_takeNetIncome->setAutoDefault(false);
    netLayout->addWidget(m_netIncome, 1);
    netLayout->addWidget(m_takeNetIncome);
    auto *netCaption = new QLabel(
        QStringLiteral("&Nettoeinkommen (§ 850e Nr. 1 ZPO, ohne die Teile des § 850a ZPO):"), this);
    netCaption->setBuddy(m_netIncome);
    m_netIncome->setAccessibleName(QStringLiteral("Nettoeinkommen"));
    m_netIncome->setMinimumWidth(m_netIncome->fontMetrics().averageCharWidth() * 16);
    form->addRow(netCaption, net);
    if (m_month.payslip) {
        // The case gives the payslip: the net income follows from it.
        m_netIncome->setReadOnly(true);
        m_netIncome->setToolTip(QStringLiteral("Aus der Lohnabrechnung des Monats"));
    }
    m_christmasBonus = new MoneyEdit(this);
    m_christmasBonus->setObjectName(QStringLiteral("christmasBonus"));
    m_christmasBonus->setMoney(m_month.christmasBonus);
    addFormRow(form, QStringLiteral("&Weihnachtsvergütung, unpfändbarer Teil (§ 850a Nr. 4 ZPO):"),
               m_christmasBonus);
    m_overtime = new MoneyEdit(this);
    m_overtime->setObjectName(QStringLiteral("overtime"));
    m_overtime->setMoney(m_month.overtime);
    addFormRow(form, QStringLiteral("Mehrar&beit, unpfändbarer Teil (§ 850a Nr. 1 ZPO):"),
               m_overtime);
    m_holidayPay = new MoneyEdit(this);
    m_holidayPay->setObjectName(QStringLiteral("holidayPay"));
    m_holidayPay->setMoney(m_month.holidayPay);
    addFormRow(form, QStringLiteral("&Urlaubsgeld, unpfändbarer Teil (§ 850a Nr. 2 ZPO):"),
               m_holidayPay);
    m_otherIncome = new MoneyEdit(this);
    m_otherIncome->setObjectName(QStringLiteral("otherIncome"));
    m_otherIncome->setMoney(m_month.otherIncome);
    addFormRow(form, QStringLiteral("An&deres Einkommen (§ 850e Nr. 2, 2a ZPO):"), m_otherIncome);
    m_persons = new QSpinBox(this);
    m_persons->setObjectName(QStringLiteral("monthPersons"));
    m_persons->setRange(-1, 5);
    m_persons->setSpecialValueText(QStringLiteral("wie im Fall (%1)").arg(theCase.persons));
    m_persons->setValue(m_month.persons.value_or(-1));
    addFormRow(form, QStringLiteral("Unterhaltspflichten in diesem &Zeitraum:"), m_persons);
    m_due = new MomentEdit(false, this);
    m_due->setObjectName(QStringLiteral("due"));
    addFormRow(form, QStringLiteral("&Fällig am:"), m_due);
    m_paid = new MomentEdit(false, this);
    m_paid->setObjectName(QStringLiteral("paid"));
    addFormRow(form, QStringLiteral("&Ausgezahlt am:"), m_paid);
    if (m_daysTyped) {
        m_due->setDay(m_month.due);
        m_paid->setDay(m_month.paid);
    } else {
        proposeDays();
    }

    m_problem = makeProblemLine(this);
    layout->addWidget(m_problem);
    m_split = new QPlainTextEdit(this);
    m_split->setObjectName(QStringLiteral("split"));
    m_split->setReadOnly(true);
    m_split->setAccessibleName(QStringLiteral("Aufteilung"));
    m_split->setMinimumHeight(160);
    m_split->setTabChangesFocus(true);
    layout->addWidget(m_split, 1);
    m_buttons = addButtons(this, layout);

    // The period comes proposed: the user starts with the pay.
    m_netIncome->setFocus(Qt::OtherFocusReason);
    connect(m_period, &QDateEdit::dateChanged, this, [this] {
        proposeDays();
        showSplit();
    });
    for (MomentEdit *day : {m_due, m_paid})
        connect(day, &QLineEdit::textEdited, this, [this] {
            m_daysTyped = true;
            showSplit();
        });
    for (MoneyEdit *amount :
         {m_netIncome, m_christmasBonus, m_overtime, m_holidayPay, m_otherIncome})
        connect(amount, &QLineEdit::textChanged, this, &MonthDialog::showSplit);
    connect(m_persons, &QSpinBox::valueChanged, this, &MonthDialog::showSplit);
    connect(m_takeNetIncome, &QPushButton::clicked, this, &MonthDialog::takeNetIncome);
    showSplit();
    resize(620, 620);
}

PeriodKey MonthDialog::period() const
{
    QDate first = m_period->date();
    if (m_case.period == PayPeriod::Month)
        first = QDate(first.year(), first.month(), 1);
    return {calendarDate(first), m_case.period};
}

void MonthDialog::proposeDays()
{
    if (m_daysTyped)
        return;
    // Pay falls due when the period it is for has passed (§ 614 S. 2 BGB, BGBl. 2002 I S. 42).
    const CalendarDate last = lastDayOf(period());
    m_due->setDay(last);
    m_paid->setDay(last);
}

void MonthDialog::takeNetIncome()
{
    const std::variant<Money, QString> taken = m_source->netIncome(m_case.period);
    if (const QString *why = std::get_if<QString>(&taken)) {
        showProblem(m_problem, *why);
        m_source->open();
        return;
    }
    m_netIncome->setMoney(std::get<Money>(taken));
    m_netIncome->setFocus(Qt::OtherFocusReason);
}

std::variant<CaseMonth, Fault> MonthDialog::read() const
{
    CaseMonth month = m_month;
    month.period = period();
    std::optional<Fault> fault;
    if ((!m_month.payslip && (fault = readMoney(m_netIncome, month.netIncome))) ||
        (fault = readMoney(m_christmasBonus, month.christmasBonus)) ||
        (fault = readMoney(m_overtime, month.overtime)) ||
        (fault = readMoney(m_holidayPay, month.holidayPay)) ||
        (fault = readMoney(m_otherIncome, month.otherIncome)))
        return *fault;
    month.persons = m_persons->value() < 0 ? std::nullopt : std::optional<int>(m_persons->value());
    std::optional<CalendarDate> due;
    std::optional<CalendarDate> paid;
    if ((fault = readDay(m_due, due)) || (fault = readDay(m_paid, paid)))
        return *fault;
    if (!due)
        return Fault{m_due, QStringLiteral("Fällig am: Der Tag fehlt.")};
    month.due = *due;
    month.paid = paid.value_or(*due);
    if (m_index < 0)
        for (const CaseMonth &other : m_case.months)
            if (other.period == month.period)
                return Fault{m_period, QStringLiteral("Den Zeitraum %1 hat der Fall schon.")
                                           .arg(QString::fromStdString(periodName(month.period)))};
    return month;
}

void MonthDialog::showSplit()
{
    const std::variant<CaseMonth, Fault> read = this->read();
    if (const Fault *fault = std::get_if<Fault>(&read)) {
        m_split->clear();
        showProblem(m_problem, fault->second);
        return;
    }
    const StoreResult<MonthPreview> preview = m_preview(std::get<CaseMonth>(read));
    if (const StoreError *error = std::get_if<StoreError>(&preview)) {
        m_split->clear();
        showProblem(m_problem, error->message);
        return;
    }
    showProblem(m_problem, QString());
    const auto &shown = std::get<MonthPreview>(preview);
    m_split->setPlainText(
        caseMonthWay(shown.theCase, shown.split, Separators::regional()).join(u'\n'));
}

void MonthDialog::showBooked()
{
    setWindowTitle(
        QStringLiteral("%1 (gebucht)").arg(QString::fromStdString(periodTitle(m_month.period))));
    m_booked = true;
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->setReadOnly(true);
    for (QAbstractSpinBox *field : findChildren<QAbstractSpinBox *>())
        field->setReadOnly(true);
    m_takeNetIncome->setEnabled(false);
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    m_buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    showProblem(m_problem, QStringLiteral("Gebucht: unveränderlich; eine Korrektur ist eine "
                                          "Stornierung und eine neue Buchung."));
}

void MonthDialog::accept()
{
    if (m_booked)
        return QDialog::reject();
    const std::variant<CaseMonth, Fault> read = this->read();
    if (const Fault *fault = std::get_if<Fault>(&read))
        return refuse(m_problem, *fault);
    // What the case file refuses of the month is refused here, before the dialog closes.
    const StoreResult<MonthPreview> preview = m_preview(std::get<CaseMonth>(read));
    if (const StoreError *error = std::get_if<StoreError>(&preview))
        return refuse(m_problem, {m_netIncome, error->message});
    m_month = std::get<CaseMonth>(read);
    QDialog::accept();
}

} // namespace trevalo
