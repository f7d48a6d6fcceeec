#include "transferlist.h"

#include "casemonthreport_p.h"
#include "csvfield.h"

#include "case/casetext.h"

#include <QStringList>

namespace trevalo {

using namespace casereport;

namespace {

QString oneLine(const std::string &text)
{
    QString line = utf8(text);
    for (QChar &character : line)
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    return line.simplified();
}

// text cut to at most length UTF-16 units, never inside a surrogate pair.
QString cut(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length).trimmed();
}

// Characters as the scheme counts them: code points.
qsizetype characters(const QString &text)
{
    return static_cast<qsizetype>(text.toUcs4().size());
}

} // namespace

std::string transferReference(const Case &theCase, const Claim &claim, const PeriodKey &period)
{
    const QString month = QStringLiteral(", ") + utf8(periodTitle(period));
    QString reference = claim.fileReference.empty()
                            ? QString()
                            : QStringLiteral("Az. ") + oneLine(claim.fileReference);
    const QString debtor = oneLine(theCase.debtor);
    if (!debtor.isEmpty())
        reference += (reference.isEmpty() ? QString() : QStringLiteral(", ")) + debtor;
    // Cut by UTF-16 units until the code points fit: the same where every character is in the
    // basic plane, as German text is.
    const qsizetype room = ReferenceLimit - characters(month);
    qsizetype length = reference.size();
    while (characters(cut(reference, length)) > room)
        --length;
    reference = cut(reference, length);
    if (reference.isEmpty())
        return month.mid(2).toStdString();
    return (reference + month).toStdString();
}

std::vector<TransferRow> monthTransfers(const Case &theCase, const MonthSplit &split)
{
    std::vector<TransferRow> rows;
    std::vector<int> claims; // by row
    auto add = [&](int claim, Money amount) {
        if (amount.isZero())
            return;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (claims[row] == claim) {
                rows[row].amount += amount;
                return;
            }
        const Claim &paid = claimOf(theCase, claim);
        rows.push_back({theCase.staffNumber, paid.creditor, paid.fileReference, amount,
                        transferReference(theCase, paid, split.period)});
        claims.push_back(claim);
    };
    for (const ClaimShare &share : split.shares)
        if (share.status != ClaimStatus::KeptBack)
            add(share.claim, share.share());
    for (const LaterPayment &payment : split.later)
        if (payment.claim >= 0)
            add(payment.claim, payment.amount);
    return rows;
}

QByteArray transferListCsv(const std::vector<TransferRow> &rows)
{
    // Decimal comma and no grouping, whatever the user's region, as the annex CSV.
    const Separators german{QLatin1Char(','), QChar()};
    QStringList lines{
        QStringLiteral("Personalnummer;Gläubiger;Aktenzeichen;Betrag;Verwendungszweck")};
    for (const TransferRow &row : rows)
        lines << QStringList{csvTextField(utf8(row.staffNumber)), csvTextField(utf8(row.creditor)),
                             csvTextField(utf8(row.fileReference)),
                             groupedAmountText(row.amount.euros(), german),
                             csvTextField(utf8(row.reference))}
                     .join(QLatin1Char(';'));
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

Paper transferListPaper(const PeriodKey &period, const std::vector<TransferRow> &rows,
                        const Separators &separators)
{
    Paper paper;
    paper.title =
        QStringLiteral("Überweisungen aus Lohnpfändungen, %1").arg(utf8(periodTitle(period)));
    Money total;
    int number = 0;
    for (const TransferRow &row : rows) {
        total += row.amount;
        QString who = row.creditor.empty() ? QStringLiteral("(Gläubiger nicht angegeben)")
                                           : utf8(row.creditor);
        if (!row.fileReference.empty())
            who += QStringLiteral(" (Az. %1)").arg(utf8(row.fileReference));
        paper.heading(QStringLiteral("%1. %2: %3")
                          .arg(++number)
                          .arg(who, amountText(row.amount, separators)));
        paper.line(QStringLiteral("Personalnummer %1").arg(utf8(row.staffNumber)), 1);
        paper.line(QStringLiteral("Verwendungszweck: %1").arg(utf8(row.reference)), 1);
    }
    if (rows.empty())
        paper.line(QStringLiteral("Keine Überweisungen in diesem Monat."));
    paper.gap();
    paper.heading(QStringLiteral("Anzahl der Überweisungen: %1").arg(rows.size()));
    paper.heading(QStringLiteral("Summe: %1").arg(amountText(total, separators)));
    return paper;
}

} // namespace trevalo
