// What the case's month report and the way to a month share: names, amounts and the words of
// bookings and later payments. Not for users of the report library.
#pragma once

#include "case/casesplit.h"
#include "report/amountformat.h"

#include <QString>

#include <string>

namespace trevalo::casereport {

QString utf8(const std::string &text);
QString amountText(Money amount, const Separators &separators);
const Claim &claimOf(const Case &theCase, int index);
// "Bank (1 M 100/26)"
QString claimName(const Claim &claim);
// "laufender Unterhalt 400,00, Kosten 30,00"
QString bookingText(const Booking &booking, const Separators &separators);
// A maintenance claim's privileged arrears are its "principal" in the booking; shown as arrears.
Booking shownBooking(const Claim &claim, Booking booking);
const CaseMonth &monthOf(const Case &theCase, const MonthSplit &split);
// The band a share came from: "Tabelle", "Vorrecht", "Vorrecht und Tabelle", "einbehalten".
QString bandText(const ClaimShare &share);
// "Nachzahlung für 2026-05", "Einbehalt aus 2026-06"
QString laterText(const LaterPayment &payment);

} // namespace trevalo::casereport
