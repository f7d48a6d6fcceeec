#include "monthrecord.h"

#include "casemonthreport_p.h"
#include "casereports.h"

#include "case/casetext.h"

#include <optional>

namespace trevalo {

using namespace casereport;

namespace {

// The rule a claim's payments are booked by, for the line of its booking.
const char *bookingRule(const Claim &claim)
{
    if (claim.kind == ClaimKind::Maintenance)
        return nullptr; // current maintenance first: a stated rule of its own where it applies
    return claim.consumerLoan ? "§ 497 Abs. 3 BGB" : "§ 367 Abs. 1 BGB";
}

QString employeeLine(const Case &theCase)
{
    QString line =
        theCase.debtor.empty() ? QStringLiteral("(Name nicht angegeben)") : utf8(theCase.debtor);
    if (!theCase.staffNumber.empty())
        line += QStringLiteral(", Personalnummer %1").arg(utf8(theCase.staffNumber));
    return line;
}

class RecordWriter
{
public:
    RecordWriter(const Case &theCase, const MonthSplit &split, const Separators &separators)
        : m_case(theCase), m_split(split), m_month(monthOf(theCase, split)),
          m_separators(separators)
    {}

    void netIncome(Paper &paper) const;
    void claims(Paper &paper) const;
    void later(Paper &paper) const;

private:
    QString amount(Money value) const { return amountText(value, m_separators); }
    void booking(Paper &paper, const Claim &claim, const Booking &booked) const
    {
        const QString text = bookingText(shownBooking(claim, booked), m_separators);
        if (text.isEmpty())
            return;
        const char *rule = bookingRule(claim);
        paper.line(rule ? QStringLiteral("Verrechnet (%1): %2").arg(QString::fromUtf8(rule), text)
                        : QStringLiteral("Verrechnet: %1").arg(text),
                   2);
    }

    const Case &m_case;
    const MonthSplit &m_split;
    const CaseMonth &m_month;
    const Separators &m_separators;
};

void RecordWriter::netIncome(Paper &paper) const
{
    paper.heading(QStringLiteral("Nettoeinkommen"));
    const std::optional<NetIncome> fromPayslip =
        m_month.payslip ? std::optional(payslipNetIncome(*m_month.payslip, m_month)) : std::nullopt;
    if (fromPayslip && fromPayslip->status == NetIncomeStatus::Ok) {
        const NetIncome &net = *fromPayslip;
        paper.line(netIncomeHeading(static_cast<std::int16_t>(m_split.table),
                                    static_cast<std::int16_t>(m_split.period.length)));
        for (const QString &wayLine : netIncomeLines(net, m_separators)) {
            qsizetype text = 0;
            while (text < wayLine.size() && wayLine[text].isSpace())
                ++text;
            paper.line(wayLine.mid(text), 1 + int(text) / 2);
        }
    } else {
        // A payslip the reader would refuse (a case from elsewhere): why, beside the amount held.
        if (fromPayslip)
            paper.line(netIncomeProblem(fromPayslip->status));
        paper.line(QStringLiteral("Pfändbares Nettoeinkommen (§ 850e Nr. 1 ZPO)%1: %2")
                       .arg(fromPayslip ? QString() : QStringLiteral(", wie eingegeben"),
                            amount(m_split.netIncome)));
        QStringList exempt;
        auto part = [&](const char *name, Money value) {
            if (!value.isZero())
                exempt << QStringLiteral("%1 %2").arg(QString::fromUtf8(name), amount(value));
        };
        part("Mehrarbeit", m_month.overtime);
        part("Urlaubsgeld", m_month.holidayPay);
        part("Weihnachtsvergütung", m_month.christmasBonus);
        if (!exempt.isEmpty())
            paper.line(QStringLiteral("Unpfändbar, nicht darin (§ 850a Nr. 1, 2, 4 ZPO): %1")
                           .arg(exempt.join(QStringLiteral(", "))),
                       1);
    }
    if (!m_split.openToMaintenance.isZero())
        paper.line(QStringLiteral("Für Unterhalt offen (§ 850d Abs. 1 S. 2 ZPO): %1")
                       .arg(amount(m_split.openToMaintenance)),
                   1);
    if (!m_split.backPay.isZero())
        paper.line(QStringLiteral("Mit diesem Monat gezahlte Nachzahlung: %1")
                       .arg(amount(m_split.backPay)),
                   1);
    paper.gap();
    const TablePeriod &table = *findTablePeriod(m_split.table);
    paper.heading(QStringLiteral("Pfändungstabelle"));
    paper.line(QStringLiteral("Tabelle %1 (%2, %3), nach dem Fälligkeitstag %4 "
                              "(§ 20 Abs. 1 S. 1, Abs. 3 EGZPO)")
                   .arg(QString::fromStdString(table.validity), QString::fromStdString(table.name),
                        QString::fromStdString(table.gazette), utf8(germanDay(m_month.due))));
    paper.line(QStringLiteral("Unterhaltspflichten (§ 850c Abs. 2 ZPO): %1").arg(m_split.persons));
    paper.line(QStringLiteral("Pfändbar nach der Tabelle (§ 850c ZPO): %1")
                   .arg(amount(m_split.tableBand)));
}

void RecordWriter::claims(Paper &paper) const
{
    paper.heading(QStringLiteral("Forderungen in ihrem Rang"));
    if (m_split.shares.empty())
        paper.line(QStringLiteral("Keine Forderung erreicht das Einkommen dieses Monats."));
    for (const ClaimShare &share : m_split.shares) {
        const Claim &claim = claimOf(m_case, share.claim);
        paper.line(QStringLiteral("%1. %2, %3")
                       .arg(share.rankPlace)
                       .arg(claimName(claim), QString::fromUtf8(claimKindName(claim.kind))),
                   1);
        if (share.status == ClaimStatus::KeptBack) {
            paper.line(QStringLiteral("Einbehalten (Vorpfändung, § 845 Abs. 2 ZPO): %1")
                           .arg(amount(share.keptBack)),
                       2);
        } else {
            const QString band = bandText(share);
            paper.line(
                QStringLiteral("Anteil: %1%2")
                    .arg(amount(share.share()),
                         band.isEmpty() ? QString() : QStringLiteral(" (Bereich: %1)").arg(band)),
                2);
            booking(paper, claim, share.booked);
        }
        paper.line(QStringLiteral("Rest: %1%2")
                       .arg(amount(share.balance), share.status == ClaimStatus::PaidOff
                                                       ? QStringLiteral(", erledigt")
                                                       : QString()),
                   2);
    }
}

void RecordWriter::later(Paper &paper) const
{
    if (m_split.later.empty())
        return;
    paper.gap();
    paper.heading(QStringLiteral("Aus früheren Monaten"));
    for (const LaterPayment &payment : m_split.later) {
        const QString who = payment.claim < 0 ? QStringLiteral("Arbeitnehmer")
                                              : claimName(claimOf(m_case, payment.claim));
        paper.line(
            QStringLiteral("%1: %2 an %3").arg(laterText(payment), amount(payment.amount), who), 1);
        if (payment.claim >= 0)
            booking(paper, claimOf(m_case, payment.claim), payment.booked);
    }
}

} // namespace

Paper monthRecord(const Employer &employer, const Case &theCase, const MonthSplit &split,
                  const Separators &separators)
{
    const CaseMonth &month = monthOf(theCase, split);
    Paper paper;
    paper.title =
        QStringLiteral("Monatsnachweis Lohnpfändung, %1").arg(utf8(periodTitle(split.period)));
    paper.line(QStringLiteral("Arbeitgeber (Drittschuldner): %1").arg(employerLine(employer)));
    paper.line(QStringLiteral("Arbeitnehmer (Schuldner): %1").arg(employeeLine(theCase)));
    paper.line(QStringLiteral("Abrechnungszeitraum: %1, fällig am %2, ausgezahlt am %3")
                   .arg(utf8(periodName(split.period)), utf8(germanDay(month.due)),
                        utf8(germanDay(month.paid))));
    paper.gap();
    const RecordWriter writer(theCase, split, separators);
    writer.netIncome(paper);
    paper.gap();
    writer.claims(paper);
    writer.later(paper);
    paper.gap();
    paper.heading(QStringLiteral("Dem Arbeitnehmer verbleiben: %1")
                      .arg(amountText(split.debtorReceives(), separators)));
    if (!split.rules.empty()) {
        paper.gap();
        paper.heading(QStringLiteral("Hinweise (Regeln des Programms, wo das Gesetz offen ist)"));
        for (CaseRule rule : split.rules)
            paper.line(QString::fromUtf8(caseRuleText(rule)), 1);
    }
    return paper;
}

} // namespace trevalo
