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
    return theCase.claims[static_cast<std::size_t>(index)];
}

// "Bank (1 M 100/26)"
QString claimName(const Claim &claim)
{
    QString name = claim.creditor.empty() ? QStringLiteral("Forderung %1").arg(claim.number)
                                          : utf8(claim.creditor);
    if (!claim.fileReference.empty())
        name += QStringLiteral(" (%1)").arg(utf8(claim.fileReference));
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
    part("laufender Unterhalt", booking.currentMaintenance);
    part("Kosten", booking.costs);
    part("Zinsen", booking.interest);
    part("Hauptforderung", booking.principal);
    part("Rückstand", booking.ordinaryArrears);
    return parts.join(QStringLiteral(", "));
}

// A maintenance claim's privileged arrears are its "principal" in the booking; shown as arrears.
Booking shownBooking(const Claim &claim, Booking booking)
{
    if (claim.kind == ClaimKind::Maintenance) {
        booking.ordinaryArrears += booking.principal;
        booking.principal = Money();
    }
    return booking;
}

const CaseMonth &monthOf(const Case &theCase, const MonthSplit &split)
{
    for (const CaseMonth &month : theCase.months)
        if (month.period == split.period)
            return month;
    return theCase.months.front();
}

QString laterText(const LaterPayment &payment)
{
    return payment.from == LaterPayment::Source::BackPay
               ? QStringLiteral("Nachzahlung für %1").arg(utf8(periodName(payment.period)))
               : QStringLiteral("Einbehalt aus %1").arg(utf8(periodName(payment.period)));
}

QString bandText(const ClaimShare &share)
{
    if (share.status == ClaimStatus::KeptBack)
        return QStringLiteral("einbehalten");
    if (!share.fromPrivileged.isZero() && !share.fromTable.isZero())
        return QStringLiteral("Vorrecht und Tabelle");
    if (!share.fromPrivileged.isZero())
        return QStringLiteral("Vorrecht");
    if (!share.fromTable.isZero())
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
        .arg(utf8(periodTitle(split.period)), utf8(germanDay(month.due)),
             utf8(germanDay(month.paid)),
             QString::fromStdString(findTablePeriod(split.table)->itemCaption))
        .arg(split.persons);
}

} // namespace

QString caseMonthsText(const Case &theCase, const std::vector<MonthSplit> &splits,
                       const Separators &separators)
{
    QStringList lines;
    QString debtor = theCase.debtor.empty() ? QStringLiteral("Schuldner") : utf8(theCase.debtor);
    if (!theCase.staffNumber.empty())
        debtor += QStringLiteral(" (Personalnummer %1)").arg(utf8(theCase.staffNumber));
    const QString periods = theCase.period == PayPeriod::Week  ? QStringLiteral("Wochen")
                            : theCase.period == PayPeriod::Day ? QStringLiteral("Tage")
                                                               : QStringLiteral("Monate");
    lines << QStringLiteral("Fall: %1, %2 Forderungen, %3 %4")
                 .arg(debtor)
                 .arg(theCase.claims.size())
                 .arg(splits.size())
                 .arg(periods);
    for (const MonthSplit &split : splits) {
        lines << QString() << monthHeading(monthOf(theCase, split), split);
        lines
            << QStringLiteral("  Nettoeinkommen %1").arg(amountText(split.netIncome, separators)) +
                   (split.openToMaintenance.isZero()
                        ? QString()
                        : QStringLiteral(", für Unterhalt offen aus § 850a ZPO %1")
                              .arg(amountText(split.openToMaintenance, separators)));
        for (const ClaimShare &share : split.shares) {
            const Claim &claim = claimOf(theCase, share.claim);
            QString line = QStringLiteral("  %1. %2, %3: ")
                               .arg(share.rankPlace)
                               .arg(claimName(claim), kindText(claim.kind));
            if (share.status == ClaimStatus::KeptBack) {
                line += QStringLiteral("%1 einbehalten (Vorpfändung, § 845 ZPO)")
                            .arg(amountText(share.keptBack, separators));
            } else {
                line += amountText(share.share(), separators);
                const QString band = bandText(share);
                if (!band.isEmpty())
                    line += QStringLiteral(" aus %1").arg(
                        band == QLatin1String("Tabelle") ? QStringLiteral("dem Tabellenbereich")
                        : band == QLatin1String("Vorrecht")
                            ? QStringLiteral("dem Vorrechtsbereich")
                            : QStringLiteral("Vorrechts- und Tabellenbereich"));
                const QString booked = bookingText(shownBooking(claim, share.booked), separators);
                if (!booked.isEmpty())
                    line += QStringLiteral(" (%1)").arg(booked);
            }
            line += QStringLiteral("; Rest %1").arg(amountText(share.balance, separators));
            if (share.status == ClaimStatus::PaidOff)
                line += QStringLiteral(", erledigt");
            lines << line;
        }
        for (const LaterPayment &payment : split.later) {
            const QString who = payment.claim < 0 ? QStringLiteral("Schuldner")
                                                  : claimName(claimOf(theCase, payment.claim));
            QString line =
                QStringLiteral("  %1: %2 an %3")
                    .arg(laterText(payment), amountText(payment.amount, separators), who);
            if (payment.claim >= 0) {
                const QString booked = bookingText(
                    shownBooking(claimOf(theCase, payment.claim), payment.booked), separators);
                if (!booked.isEmpty())
                    line += QStringLiteral(" (%1)").arg(booked);
            }
            lines << line;
        }
        lines << QStringLiteral("  Schuldner: %1")
                     .arg(amountText(split.debtorReceives(), separators));
        for (CaseRule rule : split.rules)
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
            csvTextField(claim ? utf8(claim->creditor) : QStringLiteral("Schuldner")),
            csvTextField(claim ? utf8(claim->fileReference) : QString()),
            csvTextField(claim ? kindText(claim->kind) : QString()),
            number(amount),
            csvTextField(band),
            number(booking.costs),
            number(booking.interest),
            number(booking.principal),
            number(booking.currentMaintenance),
            number(booking.ordinaryArrears),
            number(kept),
            rest};
        rows << fields.join(QLatin1Char(';'));
    };
    for (const MonthSplit &split : splits) {
        const QString month = utf8(periodName(split.period));
        for (const ClaimShare &share : split.shares) {
            const Claim &claim = claimOf(theCase, share.claim);
            row(month, &claim, share.share(), bandText(share), shownBooking(claim, share.booked),
                share.keptBack, number(share.balance));
        }
        for (const LaterPayment &payment : split.later) {
            if (payment.claim < 0)
                continue; // in the debtor's row
            const Claim &claim = claimOf(theCase, payment.claim);
            Money rest;
            for (const ClaimShare &share : split.shares)
                if (share.claim == payment.claim)
                    rest = share.balance;
            row(month, &claim, payment.amount, laterText(payment),
                shownBooking(claim, payment.booked), Money(), number(rest));
        }
        row(month, nullptr, split.debtorReceives(), QString(), Booking(), Money(), QString());
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace trevalo
