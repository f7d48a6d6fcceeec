// The headings follow the template in common use (Drittschuldnererklärung nach § 840 Abs. 1 ZPO,
// points 1 to 8); Nr. 4 and 5 of § 840 Abs. 1 concern accounts and are left out for pay. ZPO as
// announced 5.12.2005 (BGBl. I S. 3202).
#include "declarationdraft.h"

#include "casemonthreport_p.h"

#include "case/caserank.h"
#include "case/casesplit.h"
#include "case/casetext.h"

namespace trevalo {

using namespace casereport;

namespace {

// Stands wherever the case has no answer, so that the printed draft keeps a line to write on
// instead of an empty or invented value.
const QString Blank = QStringLiteral("______________________");

QString day(CalendarDate date)
{
    return utf8(germanDay(date));
}

// Names the parts of a claim in one line, such as principal, interest and costs. With a principal
// of 1200, no interest and costs of 35, only the principal and the costs appear, joined by a
// comma.
QString claimAmounts(const Claim &claim, const Separators &separators)
{
    QStringList parts;
    // A zero amount is dropped rather than printed as 0, so a part that was never entered does not
    // read as a statement that nothing is owed.
    auto part = [&](const char *name, Money amount) {
        if (!amount.isZero())
            parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(name),
                                                 amountText(amount, separators));
    };
    if (claim.kind == ClaimKind::Maintenance) {
        part("laufender Unterhalt monatlich", claim.currentMaintenance);
        // Both kinds of arrears go into one figure: 400 privileged and 250 ordinary read as
        // arrears of 650. The principal is not shown for maintenance.
        part("Rückstand", claim.privilegedArrears + claim.ordinaryArrears);
    } else {
        part("Hauptforderung", claim.principal);
    }
    part("Zinsen", claim.interest);
    part("Kosten", claim.costs);
    // When every part is zero the amount is unknown to the case, and the blank takes the place of
    // the whole list.
    return parts.isEmpty() ? Blank : parts.join(QStringLiteral(", "));
}

// The moment that gives claim its rank against a garnishment served on served (§ 804 Abs. 3,
// § 845 Abs. 2 ZPO, §§ 398, 407 BGB), as the month's split ranks it.
std::optional<Moment> rankMoment(const Claim &claim, CalendarDate served)
{
    std::vector<CaseRule> rules;
    // Asking the same function as the split keeps the ranks in the draft in step with the amounts
    // paid. The rules it takes a list for are not needed here and are dropped.
    const monthsplit::Standing standing = monthsplit::standingOn(claim, served, rules);
    if (!standing.reaches)
        return std::nullopt;
    return standing.rank;
}

// Writes headings 1 to 6 for one claim of the case. Each method appends its own heading and lines
// to the paper it is given and changes nothing in the writer; the gaps between the sections are
// left to the caller. The case and the separators are held by reference and must outlive the
// writer.
class DraftWriter
{
public:
    // The index must be below the number of claims, since it is used unchecked. The whole case is
    // split, not just this claim, because what one creditor gets depends on the others.
    DraftWriter(const Case &theCase, std::size_t claim, const Separators &separators)
        : m_case(theCase), m_claim(theCase.claims[claim]), m_index(claim), m_separators(separators),
          m_splits(splitCase(theCase))
    {}

    void order(Paper &paper) const;
    void parties(Paper &paper, const Employer &employer) const;
    void acknowledgement(Paper &paper) const;
    void otherClaims(Paper &paper) const;
    void priorGarnishments(Paper &paper) const;
    void insolvencyAndMaintenance(Paper &paper) const;

private:
    QString amount(Money value) const { return amountText(value, m_separators); }
    // Finds what this claim gets in one month, or nullptr where the month has no share for it. The
    // pointer leads into the split passed in and is good only as long as that split lives.
    const ClaimShare *shareIn(const MonthSplit &split) const
    {
        for (const ClaimShare &share : split.shares)
            if (share.claim == static_cast<int>(m_index))
                return &share;
        return nullptr;
    }

    const Case &m_case;
    const Claim &m_claim;
    // Kept beside m_claim because shares refer to a claim by its index, and because it is how the
    // loops over all claims leave out the declared one.
    std::size_t m_index;
    const Separators &m_separators;
    // Worked out once in the constructor, since both the basis of the calculation and the search
    // for the first payment read it.
    std::vector<MonthSplit> m_splits;
};

void DraftWriter::order(Paper &paper) const
{
    paper.heading(QStringLiteral("1. Pfändungsbeschluss"));
    paper.line(QStringLiteral("Gericht: %1").arg(Blank), 1);
    paper.line(QStringLiteral("Aktenzeichen: %1")
                   .arg(m_claim.fileReference.empty() ? Blank : utf8(m_claim.fileReference)),
               1);
    paper.line(QStringLiteral("Datum: %1").arg(Blank), 1);
    paper.line(QStringLiteral("Zugestellt am: %1")
                   .arg(m_claim.served ? utf8(germanMoment(*m_claim.served)) : Blank),
               1);
}

void DraftWriter::parties(Paper &paper, const Employer &employer) const
{
    paper.heading(QStringLiteral("2. Gläubiger, Schuldner, Arbeitsverhältnis"));
    paper.line(QStringLiteral("Gläubiger: %1")
                   .arg(m_claim.creditor.empty() ? Blank : utf8(m_claim.creditor)),
               1);
    // The staff number is appended even when the name is blank, so that the employer can still
    // tell whose pay is meant.
    QString debtor = m_case.debtor.empty() ? Blank : utf8(m_case.debtor);
    if (!m_case.staffNumber.empty())
        debtor += QStringLiteral(" (Personalnummer %1)").arg(utf8(m_case.staffNumber));
    paper.line(QStringLiteral("Schuldner: %1").arg(debtor), 1);
    paper.line(QStringLiteral("Drittschuldner (Arbeitgeber): %1").arg(employerLine(employer)), 1);
    paper.line(QStringLiteral("Arbeitsverhältnis seit: %1").arg(Blank), 1);
    paper.line(QStringLiteral("Befristet / gekündigt: %1").arg(Blank), 1);
    // Whatever is neither weekly nor daily is written as monthly.
    const QString period = m_case.period == PayPeriod::Week  ? QStringLiteral("wöchentlich")
                           : m_case.period == PayPeriod::Day ? QStringLiteral("täglich")
                                                             : QStringLiteral("monatlich");
    paper.line(QStringLiteral("Auszahlungszeitraum: %1").arg(period), 1);
}

// Takes the basis of the calculation from the last month of the split, but the start of payment
// from the first month that yields this creditor anything. The two lines may therefore name
// different months.
void DraftWriter::acknowledgement(Paper &paper) const
{
    paper.heading(
        QStringLiteral("3. Anerkennung und Zahlungsbereitschaft (§ 840 Abs. 1 Nr. 1 ZPO)"));
    paper.line(
        QStringLiteral("Die Forderung des Schuldners auf Arbeitseinkommen wird als begründet "
                       "anerkannt, soweit sie pfändbar ist; der pfändbare Betrag wird nach "
                       "dem Rang der Pfändungen an den Gläubiger gezahlt."),
        1);
    // The early return also protects the call of back() below, which needs at least one month.
    if (m_splits.empty()) {
        // No month entered yet, as is usual within the two weeks.
        paper.line(QStringLiteral("Berechnungsgrundlage: %1").arg(Blank), 1);
        paper.line(QStringLiteral("Voraussichtlicher Zahlungsbeginn: %1").arg(Blank), 1);
        return;
    }
    const MonthSplit &last = m_splits.back();
    // The first arg call fills %1 and %2 together; the following ones each take the lowest number
    // still open, so persons lands in %3 and the table amount in %4. Their order must match the
    // text.
    paper.line(QStringLiteral("Berechnungsgrundlage (%1): Nettoeinkommen %2, %3 "
                              "Unterhaltspflichten, pfändbar nach der Tabelle %4")
                   .arg(utf8(periodName(last.period)), amount(last.netIncome))
                   .arg(last.persons)
                   .arg(amount(last.tableBand)),
               1);
    // A month without a share for this claim is reported as an amount of zero, not as a blank: the
    // split has been made and gives the creditor nothing.
    const ClaimShare *lastShare = shareIn(last);
    paper.line(QStringLiteral("Davon für diesen Gläubiger: %1")
                   .arg(amount(lastShare ? lastShare->share() : Money())),
               1);
    // Stops at the first month with a share above nothing. With shares of 0, 0 and 120 the third
    // month is named, together with the day its pay is paid out.
    for (const MonthSplit &split : m_splits)
        if (const ClaimShare *share = shareIn(split); share && !share->share().isZero()) {
            paper.line(QStringLiteral("Voraussichtlicher Zahlungsbeginn: mit dem Arbeitseinkommen "
                                      "für %1, ausgezahlt am %2")
                           .arg(utf8(periodName(split.period)), day(monthOf(m_case, split).paid)),
                       1);
            return;
        }
    // Reached only when no month entered gives this claim anything; the blank leaves room for the
    // reason.
    paper.line(QStringLiteral("Voraussichtlicher Zahlungsbeginn: derzeit fällt für diesen "
                              "Gläubiger kein pfändbarer Betrag an (%1)")
                   .arg(Blank),
               1);
}

void DraftWriter::otherClaims(Paper &paper) const
{
    paper.heading(QStringLiteral("4. Ansprüche anderer Personen (§ 840 Abs. 1 Nr. 2 ZPO)"));
    bool assigned = false;
    for (const Claim &claim : m_case.claims)
        if (claim.kind == ClaimKind::Assignment) {
            assigned = true;
            // All four places are filled in a single arg call, so a creditor's name that happens
            // to contain %2 is printed as typed and not taken for a place to fill.
            paper.line(QStringLiteral("Abtretung an %1, vereinbart am %2, bekannt seit %3: %4")
                           .arg(claim.creditor.empty() ? Blank : utf8(claim.creditor),
                                claim.agreed ? day(*claim.agreed) : Blank,
                                claim.knownSince ? day(*claim.knownSince) : Blank,
                                claimAmounts(claim, m_separators)),
                       1);
        }
    if (!assigned)
        paper.line(QStringLiteral("Abtretungen: keine bekannt"), 1);
    paper.line(QStringLiteral("Verpfändungen: %1").arg(Blank), 1);
    paper.line(QStringLiteral("Aufrechnung, Arbeitgeberdarlehen: %1").arg(Blank), 1);
}

// Lists the other garnishments that rank before the declared one or equal to it, each with the
// moment its rank rests on. Assignments are left out here because heading 4 names them.
void DraftWriter::priorGarnishments(Paper &paper) const
{
    paper.heading(QStringLiteral("5. Vorrangige Pfändungen (§ 840 Abs. 1 Nr. 3 ZPO)"));
    const CalendarDate served = m_claim.served ? m_claim.served->day : CalendarDate{};
    // Its own rank and those of the others are all taken for the same day, the one on which the
    // declared claim was served; otherwise they could not be compared.
    const std::optional<Moment> own = rankMoment(m_claim, served);
    bool prior = false;
    bool preliminary = false;
    for (std::size_t index = 0; index < m_case.claims.size(); ++index) {
        const Claim &other = m_case.claims[index];
        if (index == m_index || other.kind == ClaimKind::Assignment)
            continue;
        const std::optional<Moment> rank = rankMoment(other, served);
        if (!rank || !own)
            continue;
        const MomentOrder order = compareMoments(*rank, *own);
        // Only a later rank drops out. Whatever is neither later nor earlier stays in the list and
        // is called equal in rank.
        if (order == MomentOrder::Later)
            continue;
        prior = true;
        const QString standing = order == MomentOrder::Earlier ? QStringLiteral("vorrangig")
                                                               : QStringLiteral("gleichrangig");
        // A rank equal to the moment of the Vorpfändung shows that the claim owes its place to it.
        // Served in advance on 2 March and by the order on 20 March, with a rank of 2 March, it is
        // listed with both dates, the earlier one first.
        const bool byPreliminary = other.preliminaryServed && *rank == *other.preliminaryServed;
        preliminary = preliminary || byPreliminary;
        QString when = byPreliminary
                           ? QStringLiteral("vorgepfändet am %1").arg(utf8(germanMoment(*rank)))
                           : QStringLiteral("zugestellt am %1").arg(utf8(germanMoment(*rank)));
        if (byPreliminary && other.served)
            when += QStringLiteral(", Pfändungsbeschluss zugestellt am %1")
                        .arg(utf8(germanMoment(*other.served)));
        paper.line(QStringLiteral("%1: %2, Gericht %3, Aktenzeichen %4, %5, Forderung %6")
                       .arg(standing, other.creditor.empty() ? Blank : utf8(other.creditor), Blank,
                            other.fileReference.empty() ? Blank : utf8(other.fileReference), when,
                            claimAmounts(other, m_separators)),
                   1);
    }
    if (!prior)
        paper.line(QStringLiteral("Keine"), 1);
    // Speaks of the claims listed above, hence the flag gathered in the loop: one of them ranking
    // by its Vorpfändung is enough for the first wording.
    paper.line(preliminary ? QStringLiteral("Vorpfändungen (§ 845 ZPO): wie oben angegeben, Rang "
                                            "ab der Vorpfändung (§ 845 Abs. 2 ZPO)")
                           : QStringLiteral("Vorpfändungen (§ 845 ZPO): keine"),
               1);
}

void DraftWriter::insolvencyAndMaintenance(Paper &paper) const
{
    paper.heading(
        QStringLiteral("6. Insolvenz, Einstellung, Unterhaltspfändungen (Vorrechtsbereich)"));
    paper.line(QStringLiteral("Insolvenzverfahren über das Vermögen des Schuldners: %1").arg(Blank),
               1);
    paper.line(QStringLiteral("Einstellung der Zwangsvollstreckung: %1").arg(Blank), 1);
    bool privileged = false;
    for (std::size_t index = 0; index < m_case.claims.size(); ++index) {
        const Claim &other = m_case.claims[index];
        // Unlike under heading 5, rank plays no part: a privileged claim served later than the
        // declared one is listed too.
        if (index == m_index || !other.isPrivileged())
            continue;
        privileged = true;
        paper.line(QStringLiteral("%1 (%2, § 850d bzw. § 850f Abs. 2 ZPO), zugestellt am %3")
                       .arg(claimName(other), QString::fromUtf8(claimKindName(other.kind)),
                            other.served ? utf8(germanMoment(*other.served)) : Blank),
                   1);
    }
    if (!privileged)
        paper.line(QStringLiteral("Pfändungen im Vorrechtsbereich: keine"), 1);
}

} // namespace

std::optional<DeclarationDue> claimDeclarationDue(const Claim &claim, CalendarDate today)
{
    // Only the day of service counts for the deadline; the time of day that the moment may carry
    // is left behind.
    if (claim.kind == ClaimKind::Assignment || !claim.served)
        return std::nullopt;
    return declarationDue(claim.served->day, today);
}

QString declarationDueText(const DeclarationDue &due)
{
    const QString deadline =
        QStringLiteral("Erklärung nach § 840 ZPO bis %1").arg(day(due.deadline));
    // Returns before the days left are read, so a passed deadline never shows a count.
    if (due.passed)
        return deadline + QStringLiteral(" – Frist abgelaufen");
    // Zero and one have wordings of their own, as the plural would be wrong for them. One day left
    // and due soon gives "noch 1 Tag – bald fällig".
    const QString left = due.daysLeft == 0   ? QStringLiteral("heute")
                         : due.daysLeft == 1 ? QStringLiteral("noch 1 Tag")
                                             : QStringLiteral("noch %1 Tage").arg(due.daysLeft);
    return QStringLiteral("%1, %2%3")
        .arg(deadline, left, due.soon ? QStringLiteral(" – bald fällig") : QString());
}

// Puts the draft together from top to bottom: deadline, addresses, the writer's six sections, then
// the notice and the signature. The order of the calls is the order on paper and must follow the
// numbers in the headings. The claim index must be valid; today affects the deadline alone.
Paper declarationDraft(const Employer &employer, const Case &theCase, std::size_t claim,
                       CalendarDate today, const Separators &separators)
{
    const Claim &declared = theCase.claims[claim];
    Paper paper;
    paper.title = QStringLiteral("Drittschuldnererklärung nach § 840 Abs. 1 ZPO");
    paper.mark = QStringLiteral("ENTWURF – vor dem Absenden prüfen, ergänzen und unterschreiben");
    // The heading with the deadline and the sentence that there is none exclude each other, and
    // claimDeclarationDue alone decides between them, so the paper agrees with what it returns
    // elsewhere.
    if (const std::optional<DeclarationDue> due = claimDeclarationDue(declared, today)) {
        paper.heading(declarationDueText(*due));
        paper.line(QStringLiteral("Binnen zwei Wochen ab der Zustellung (§ 840 Abs. 1 ZPO; "
                                  "§ 222 ZPO, §§ 187, 188 BGB): Die Erklärung muss dem "
                                  "Gläubiger bis dahin zugegangen sein. Fällt das Fristende auf "
                                  "einen Samstag, Sonntag oder bundesweiten Feiertag, endet die "
                                  "Frist am nächsten Werktag (§ 222 Abs. 2 ZPO); Feiertage nur "
                                  "eines Landes berücksichtigt das Programm nicht."),
                   1);
    } else {
        paper.line(QStringLiteral("Keine Frist: Ohne zugestellten Pfändungsbeschluss (eine "
                                  "Vorpfändung, eine Abtretung) ist keine Erklärung nach § 840 "
                                  "ZPO geschuldet."));
    }
    paper.line(QStringLiteral("Geschuldet nur, wenn die Zustellungsurkunde zur Erklärung "
                              "auffordert (§ 840 Abs. 2 S. 1 ZPO); der Drittschuldner haftet für "
                              "den Schaden aus einer fehlenden, verspäteten oder falschen "
                              "Erklärung (§ 840 Abs. 2 S. 2 ZPO)."),
               1);
    paper.gap();
    paper.line(
        QStringLiteral("An: %1").arg(declared.creditor.empty() ? Blank : utf8(declared.creditor)));
    paper.line(QStringLiteral("Von: %1").arg(employerLine(employer)));
    paper.gap();
    // Built once for all six sections, so that the case is split a single time.
    const DraftWriter writer(theCase, claim, separators);
    writer.order(paper);
    paper.gap();
    writer.parties(paper, employer);
    paper.gap();
    writer.acknowledgement(paper);
    paper.gap();
    writer.otherClaims(paper);
    paper.gap();
    writer.priorGarnishments(paper);
    paper.gap();
    writer.insolvencyAndMaintenance(paper);
    paper.gap();
    paper.heading(QStringLiteral("7. Hinweis"));
    paper.line(QStringLiteral("Diese Erklärung ist kein Schuldanerkenntnis; sie gibt allein "
                              "die Auskunft nach § 840 Abs. 1 ZPO."),
               1);
    paper.gap();
    paper.heading(QStringLiteral("8. Ort, Datum, Unterschrift"));
    paper.line(QStringLiteral("Ort, Datum: %1").arg(Blank), 1);
    paper.line(QStringLiteral("Unterschrift: %1").arg(Blank), 1);
    return paper;
}

} // namespace trevalo
