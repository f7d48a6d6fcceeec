#include "casemonthreport.h"

#include "casemonthreport_p.h"
#include "csvfield.h"

#include "case/casetext.h"

namespace trevalo {

namespace casereport {

QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

QString amountText(Money amount, const Separators &separators)
{
    return displayAmountText(amount.euros(), separators);
}

const Claim &claimOf(const Case &theCase, int index)
{
    return theCase.Claims[static_cast<std::size_t>(index)];
}

// "Bank (1 M 100/26)"
QString claimName(const Claim &claim)
{
    QString name = claim.Creditor.empty() ? QStringLiteral("Forderung %1").arg(claim.Number)
                                          : utf8(claim.Creditor);
    if (!claim.FileReference.empty())
        name += QStringLiteral(" (%1)").arg(utf8(claim.FileReference));
    return name;
}

QString bookingText(const Booking &booking, const Separators &separators)
{
    QStringList parts;
    auto part = [&](const char *name, Money amount) {
        if (!amount.isZero())
            parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(name),
                                                 amountText(amount, separators));
    };
    part("laufender Unterhalt", booking.CurrentMaintenance);
    part("Kosten", booking.Costs);
    part("Zinsen", booking.Interest);
    part("Hauptforderung", booking.Principal);
    part("Rückstand", booking.OrdinaryArrears);
    return parts.join(QStringLiteral(", "));
}

// A maintenance claim's privileged arrears are its "principal" in the booking; shown as arrears.
Booking shownBooking(const Claim &claim, Booking booking)
{
    if (claim.Kind == ClaimKind::Maintenance) {
        booking.OrdinaryArrears += booking.Principal;
        booking.Principal = Money();
    }
    return booking;
}

const CaseMonth &monthOf(const Case &theCase, const MonthSplit &split)
{
    for (const CaseMonth &month : theCase.Months)
        if (month.Period == split.Period)
            return month;
    return theCase.Months.front();
}

QString laterText(const LaterPayment &payment)
{
    return payment.From == LaterPayment::Source::BackPay
               ? QStringLiteral("Nachzahlung für %1").arg(utf8(periodName(payment.Period)))
               : QStringLiteral("Einbehalt aus %1").arg(utf8(periodName(payment.Period)));
}

QString bandText(const ClaimShare &share)
{
    if (share.Status == ClaimStatus::KeptBack)
        return QStringLiteral("einbehalten");
    if (!share.FromPrivileged.isZero() && !share.FromTable.isZero())
        return QStringLiteral("Vorrecht und Tabelle");
    if (!share.FromPrivileged.isZero())
        return QStringLiteral("Vorrecht");
    if (!share.FromTable.isZero())
        return QStringLiteral("Tabelle");
    return {};
}

} // namespace casereport

using namespace casereport;

namespace {

QString kindText(ClaimKind kind)
{
    return QString::fromUtf8(claimKindName(kind));
}

QString monthHeading(const CaseMonth &month, const MonthSplit &split)
{
    return QStringLiteral("%1 (fällig %2, ausgezahlt %3; Tabelle %4, %5 Unterhaltspflichten)")
        .arg(utf8(periodTitle(split.Period)), utf8(germanDay(month.Due)),
             utf8(germanDay(month.Paid)),
             QString::fromStdString(findTablePeriod(split.Table)->ItemCaption))
        .arg(split.Persons);
}

} // namespace

QString caseMonthsText(const Case &theCase, const std::vector<MonthSplit> &splits,
                       const Separators &separators)
{
    QStringList lines;
    QString debtor = theCase.Debtor.empty() ? QStringLiteral("Schuldner") : utf8(theCase.Debtor);
    if (!theCase.StaffNumber.empty())
        debtor += QStringLiteral(" (Personalnummer %1)").arg(utf8(theCase.StaffNumber));
    const QString periods = theCase.Period == PayPeriod::Week  ? QStringLiteral("Wochen")
                            : theCase.Period == PayPeriod::Day ? QStringLiteral("Tage")
                                                               : QStringLiteral("Monate");
    lines << QStringLiteral("Fall: %1, %2 Forderungen, %3 %4")
                 .arg(debtor)
                 .arg(theCase.Claims.size())
                 .arg(splits.size())
                 .arg(periods);
    for (const MonthSplit &split : splits) {
        lines << QString() << monthHeading(monthOf(theCase, split), split);
        lines
            << QStringLiteral("  Nettoeinkommen %1").arg(amountText(split.NetIncome, separators)) +
                   (split.OpenToMaintenance.isZero()
                        ? QString()
                        : QStringLiteral(", für Unterhalt offen aus § 850a ZPO %1")
                              .arg(amountText(split.OpenToMaintenance, separators)));
        for (const ClaimShare &share : split.Shares) {
            const Claim &claim = claimOf(theCase, share.Claim);
            QString line = QStringLiteral("  %1. %2, %3: ")
                               .arg(share.RankPlace)
                               .arg(claimName(claim), kindText(claim.Kind));
            if (share.Status == ClaimStatus::KeptBack) {
                line += QStringLiteral("%1 einbehalten (Vorpfändung, § 845 ZPO)")
                            .arg(amountText(share.KeptBack, separators));
            } else {
                line += amountText(share.share(), separators);
                const QString band = bandText(share);
                if (!band.isEmpty())
                    line += QStringLiteral(" aus %1").arg(
                        band == QLatin1String("Tabelle") ? QStringLiteral("dem Tabellenbereich")
                        : band == QLatin1String("Vorrecht")
                            ? QStringLiteral("dem Vorrechtsbereich")
                            : QStringLiteral("Vorrechts- und Tabellenbereich"));
                const QString booked = bookingText(shownBooking(claim, share.Booked), separators);
                if (!booked.isEmpty())
                    line += QStringLiteral(" (%1)").arg(booked);
            }
            line += QStringLiteral("; Rest %1").arg(amountText(share.Balance, separators));
            if (share.Status == ClaimStatus::PaidOff)
                line += QStringLiteral(", erledigt");
            lines << line;
        }
        for (const LaterPayment &payment : split.Later) {
            const QString who = payment.Claim < 0 ? QStringLiteral("Schuldner")
                                                  : claimName(claimOf(theCase, payment.Claim));
            QString line =
                QStringLiteral("  %1: %2 an %3")
                    .arg(laterText(payment), amountText(payment.Amount, separators), who);
            if (payment.Claim >= 0) {
                const QString booked = bookingText(
                    shownBooking(claimOf(theCase, payment.Claim), payment.Booked), separators);
                if (!booked.isEmpty())
                    line += QStringLiteral(" (%1)").arg(booked);
            }
            lines << line;
        }
        lines << QStringLiteral("  Schuldner: %1")
                     .arg(amountText(split.debtorReceives(), separators));
        for (CaseRule rule : split.Rules)
            lines << QStringLiteral("  Hinweis: %1").arg(QString::fromUtf8(caseRuleText(rule)));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray caseMonthsCsv(const Case &theCase, const std::vector<MonthSplit> &splits)
{
    // Decimal comma and no grouping, whatever the user's region, as the annex CSV.
    const Separators german{QLatin1Char(','), QChar()};
    auto number = [&](Money amount) { return groupedAmountText(amount.euros(), german); };
    QStringList rows{
        QStringLiteral("Monat;Gläubiger;Aktenzeichen;Art;Betrag;Bereich;Kosten;Zinsen;"
                       "Hauptforderung;Laufender Unterhalt;Rückstand;Einbehalten;Rest")};
    auto row = [&](const QString &month, const Claim *claim, Money amount, const QString &band,
                   const Booking &booking, Money kept, const QString &rest) {
        // The text fields guarded against formulas; the amounts are numbers as they stand.
        const QStringList fields{
            csvTextField(month),
            csvTextField(claim ? utf8(claim->Creditor) : QStringLiteral("Schuldner")),
            csvTextField(claim ? utf8(claim->FileReference) : QString()),
            csvTextField(claim ? kindText(claim->Kind) : QString()),
            number(amount),
            csvTextField(band),
            number(booking.Costs),
            number(booking.Interest),
            number(booking.Principal),
            number(booking.CurrentMaintenance),
            number(booking.OrdinaryArrears),
            number(kept),
            rest};
        rows << fields.join(QLatin1Char(';'));
    };
    for (const MonthSplit &split : splits) {
        const QString month = utf8(periodName(split.Period));
        for (const ClaimShare &share : split.Shares) {
            const Claim &claim = claimOf(theCase, share.Claim);
            row(month, &claim, share.share(), bandText(share), shownBooking(claim, share.Booked),
                share.KeptBack, number(share.Balance));
        }
        for (const LaterPayment &payment : split.Later) {
            if (payment.Claim < 0)
                continue; // in the debtor's row
            const Claim &claim = claimOf(theCase, payment.Claim);
            Money rest;
            for (const ClaimShare &share : split.Shares)
                if (share.Claim == payment.Claim)
                    rest = share.Balance;
            row(month, &claim, payment.Amount, laterText(payment),
                shownBooking(claim, payment.Booked), Money(), number(rest));
        }
        row(month, nullptr, split.debtorReceives(), QString(), Booking(), Money(), QString());
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace trevalo
