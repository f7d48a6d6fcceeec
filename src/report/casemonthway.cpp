// The way to one month's split for the file: each step with its paragraph, in the order the
// split takes them (income and table, rank, the orders, each share and its booking, what came
// from earlier months, what the debtor keeps, the stated rules relied on).
#include "casemonthreport.h"
#include "casemonthreport_p.h"

#include "case/casetext.h"

namespace trevalo {

using namespace casereport;

namespace {

// The numbered steps of the way to a month's split, each with its paragraph.
class WaySteps
{
public:
    WaySteps(const Case &theCase, const MonthSplit &split, const Separators &separators)
        : m_case(theCase), m_split(split), m_separators(separators),
          m_lines{QStringLiteral("Rechenweg für %1").arg(utf8(periodName(split.period)))}
    {}

    void incomeAndTable();
    void rank();
    void orders();
    void shares();
    void later();
    void debtorAndRules();
    QStringList lines() const { return m_lines; }

private:
    QString amount(Money value) const { return amountText(value, m_separators); }
    void add(const QString &text, const char *paragraph)
    {
        m_lines
            << QStringLiteral("%1. %2 (%3)").arg(++m_step).arg(text, QString::fromUtf8(paragraph));
    }
    void share(const ClaimShare &share);

    const Case &m_case;
    const MonthSplit &m_split;
    const Separators &m_separators;
    QStringList m_lines;
    int m_step = 0;
};

void WaySteps::incomeAndTable()
{
    const CaseMonth &month = monthOf(m_case, m_split);
    const TablePeriod &period = *findTablePeriod(m_split.table);
    add(QStringLiteral("Nettoeinkommen: %1").arg(amount(m_split.netIncome)), "§ 850e Nr. 1 ZPO");
    if (!m_split.openToMaintenance.isZero())
        add(QStringLiteral("Für Unterhalt offen: die Hälfte der unpfändbaren Teile, %1")
                .arg(amount(m_split.openToMaintenance)),
            "§ 850a Nr. 1, 2, 4 mit § 850d Abs. 1 S. 2 ZPO");
    add(QStringLiteral("Fällig am %1: Tabelle %2 (%3, %4)")
            .arg(utf8(germanDay(month.due)), QString::fromStdString(period.validity),
                 QString::fromStdString(period.name), QString::fromStdString(period.gazette)),
        "§ 20 Abs. 1 S. 1, Abs. 3 EGZPO; § 850c Abs. 4 ZPO");
    add(QStringLiteral("Pfändbar nach der Tabelle bei %1 Unterhaltspflichten: %2")
            .arg(m_split.persons)
            .arg(amount(m_split.tableBand)),
        "§ 850c Abs. 1 bis 3, 5 ZPO");
}

void WaySteps::rank()
{
    QStringList rank;
    for (const ClaimShare &share : m_split.shares) {
        const Claim &claim = claimOf(m_case, share.claim);
        rank << QStringLiteral("%1. %2 (%3 %4)")
                    .arg(share.rankPlace)
                    .arg(claimName(claim),
                         claim.kind == ClaimKind::Assignment ? QStringLiteral("abgetreten am")
                         : claim.preliminaryServed && share.rank == *claim.preliminaryServed
                             ? QStringLiteral("vorgepfändet am")
                             : QStringLiteral("zugestellt am"),
                         utf8(germanMoment(share.rank)));
    }
    if (!rank.isEmpty())
        add(QStringLiteral("Rang: ") + rank.join(QStringLiteral("; ")),
            "§ 804 Abs. 3, § 829 Abs. 3, § 845 Abs. 2 ZPO; § 398 BGB");
}

// What each order makes attachable for its creditor, where it differs from the table.
void WaySteps::orders()
{
    for (const ClaimShare &share : m_split.shares) {
        const Claim &claim = claimOf(m_case, share.claim);
        const QString name = claimName(claim);
        if (claim.isPrivileged()) {
            add(QStringLiteral(
                    "%1: dem Schuldner bleiben nach dem Beschluss %2, höchstens was § 850c "
                    "ließe; erreichbar %3, davon Vorrechtsbereich %4")
                    .arg(name, amount(share.leftByOrder), amount(share.reach),
                         amount(positivePart(share.reach - m_split.tableBand))),
                claim.kind == ClaimKind::Maintenance ? "§ 850d Abs. 1 S. 2, 3 ZPO"
                                                     : "§ 850f Abs. 2 ZPO");
        } else if (share.ceiling != m_split.tableBand) {
            const char *paragraph = claim.addedIncome && claim.persons
                                        ? "§ 850c Abs. 6, § 850e Nr. 2, § 850f Abs. 1 ZPO"
                                    : claim.addedIncome ? "§ 850e Nr. 2, 2a ZPO"
                                    : claim.persons     ? "§ 850c Abs. 6 ZPO"
                                                        : "§ 850f Abs. 1 ZPO";
            add(QStringLiteral(
                    "%1: pfändbar nach dem Beschluss für diesen Gläubiger %2 (%3 Personen)")
                    .arg(name, amount(share.ceiling))
                    .arg(share.persons),
                paragraph);
        }
        if (claim.monthlyLimit)
            add(QStringLiteral("%1: höchstens %2 %3")
                    .arg(name, amount(*claim.monthlyLimit),
                         m_split.period.length == PayPeriod::Week  ? QStringLiteral("in der Woche")
                         : m_split.period.length == PayPeriod::Day ? QStringLiteral("am Tag")
                                                                   : QStringLiteral("im Monat")),
                "Beschluss bzw. Abtretung");
    }
}

void WaySteps::share(const ClaimShare &share)
{
    const Claim &claim = claimOf(m_case, share.claim);
    const QString name = claimName(claim);
    if (share.status == ClaimStatus::KeptBack) {
        add(QStringLiteral(
                "%1: %2 einbehalten, bis die Pfändung zugestellt ist oder die Frist endet")
                .arg(name, amount(share.keptBack)),
            "§ 845 Abs. 2 ZPO");
        return;
    }
    if (!share.fromPrivileged.isZero())
        add(QStringLiteral("%1: aus dem Vorrechtsbereich %2")
                .arg(name, amount(share.fromPrivileged)),
            claim.kind == ClaimKind::Maintenance ? "§ 850e Nr. 4 ZPO: zuerst der Vorrechtsbereich"
                                                 : "§ 850f Abs. 2 ZPO");
    add(QStringLiteral("%1: aus dem Tabellenbereich im Rang %2").arg(name, amount(share.fromTable)),
        "§ 804 Abs. 3, § 832 ZPO");
    const QString booked = bookingText(shownBooking(claim, share.booked), m_separators);
    add(QStringLiteral("%1: verbucht auf %2; Rest %3")
            .arg(name, booked.isEmpty() ? QStringLiteral("nichts") : booked, amount(share.balance)),
        claim.kind == ClaimKind::Maintenance ? "§ 367 Abs. 1 BGB; laufender Unterhalt zuerst"
        : claim.consumerLoan                 ? "§ 497 Abs. 3 BGB"
                                             : "§ 367 Abs. 1 BGB");
}

void WaySteps::shares()
{
    for (const ClaimShare &each : m_split.shares)
        share(each);
}

void WaySteps::later()
{
    for (const LaterPayment &payment : m_split.later) {
        const QString who = payment.claim < 0 ? QStringLiteral("Schuldner")
                                              : claimName(claimOf(m_case, payment.claim));
        add(QStringLiteral("%1: %2 an %3").arg(laterText(payment), amount(payment.amount), who),
            payment.from == LaterPayment::Source::BackPay
                ? "§ 850e ZPO, für den Monat, für den gezahlt"
                : "§ 845 Abs. 2, § 804 Abs. 3 ZPO");
    }
}

void WaySteps::debtorAndRules()
{
    add(QStringLiteral("Dem Schuldner verbleiben %1").arg(amount(m_split.debtorReceives())),
        "§ 850c ZPO");
    for (CaseRule rule : m_split.rules)
        m_lines << QStringLiteral("Hinweis: %1").arg(QString::fromUtf8(caseRuleText(rule)));
}

} // namespace

QStringList caseMonthWay(const Case &theCase, const MonthSplit &split, const Separators &separators)
{
    WaySteps way(theCase, split, separators);
    way.incomeAndTable();
    way.rank();
    way.orders();
    way.shares();
    way.later();
    way.debtorAndRules();
    return way.lines();
}

} // namespace trevalo
