#include "transferlist.h"

#include "amountformat.h"

#include "case/casetext.h"

#include <QString>
#include <QStringList>

namespace trevalo {

std::vector<TransferRow> monthTransfers(const Case &theCase, const MonthSplit &split)
{
    // What the employer pays over this month, by claim: its share of the month's pay (not what
    // a Vorpfändung keeps back) and amounts paid on from earlier months.
    std::vector<Money> paid(theCase.Claims.size());
    for (const ClaimShare &share : split.Shares)
        if (share.Status != ClaimStatus::KeptBack)
            paid[std::size_t(share.Claim)] = paid[std::size_t(share.Claim)] + share.share();
    for (const LaterPayment &later : split.Later)
        if (later.Claim >= 0)
            paid[std::size_t(later.Claim)] = paid[std::size_t(later.Claim)] + later.Amount;
    std::vector<TransferRow> rows;
    for (std::size_t index = 0; index < paid.size(); ++index) {
        if (paid[index] <= Money())
            continue;
        const Claim &claim = theCase.Claims[index];
        rows.push_back(
            {theCase.StaffNumber, claim.Creditor, claim.FileReference, paid[index],
             claim.FileReference + " " + theCase.Debtor + " Lohn " + periodName(split.Period)});
    }
    return rows;
}

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QByteArray transferListCsv(const std::vector<TransferRow> &rows)
{
    // As the program's other CSV files: UTF-8 with its mark, semicolons, a decimal comma without
    // grouping, lines ended by CR LF.
    const Separators german{QLatin1Char(','), QChar()};
    QString text =
        QStringLiteral("Personalnummer;Gläubiger;Aktenzeichen;Betrag;Verwendungszweck\r\n");
    for (const TransferRow &row : rows)
        text += QStringList{csvField(QString::fromStdString(row.staffNumber)),
                            csvField(QString::fromStdString(row.creditor)),
                            csvField(QString::fromStdString(row.fileReference)),
                            groupedAmountText(row.amount.euros(), german),
                            csvField(QString::fromStdString(row.reference))}
                    .join(QLatin1Char(';')) +
                QStringLiteral("\r\n");
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace trevalo
