// A month's split in one line, as the case files under cases/ state the figures they expect:
// "G 6,50 T [H 6,50] Rest 493,50; Kind 593,50 V [lfd 350,00 R 243,50] Rest 1.856,50; Schuldner
// 2.100,00", claims in rank, then what is paid on from earlier months.
#pragma once

#include "case/casesplit.h"
#include "case/casetext.h"

#include <string>

namespace trevalo::test {

// Renders a split month as one line of text that can be compared as a string. summaryOf goes
// through the shares in the order the split holds them, has bookingText append how each was
// booked, and ends with what the debtor keeps and the later payments. Parts of zero are left out
// of a booking, and one without parts gives an empty string, so no empty brackets appear.
inline std::string bookingText(const Claim &claim, const Booking &booking)
{
    std::string text;
    auto part = [&](const char *name, Money amount) {
        if (amount.isZero())
            return;
        text += (text.empty() ? "" : " ") + std::string(name) + " " + germanAmount(amount);
    };
    const bool maintenance = claim.kind == ClaimKind::Maintenance;
    part("lfd", booking.currentMaintenance);
    part("K", booking.costs);
    part("Z", booking.interest);
    part(maintenance ? "R" : "H", booking.principal);
    part("RA", booking.ordinaryArrears);
    return text.empty() ? text : " [" + text + "]";
}

// The split must have been made from this very case, as shares and payments name their claims by
// index into theCase.claims.
inline std::string summaryOf(const Case &theCase, const MonthSplit &split)
{
    std::string text;
    auto add = [&text](const std::string &token) { text += (text.empty() ? "" : "; ") + token; };
    for (const ClaimShare &share : split.shares) {
        const Claim &claim = theCase.claims[static_cast<std::size_t>(share.claim)];
        // Money kept back has no band or booking to show, only the amount held and the balance.
        if (share.status == ClaimStatus::KeptBack) {
            add(claim.creditor + " einbehalten " + germanAmount(share.keptBack) + " Rest " +
                germanAmount(share.balance));
            continue;
        }
        // V+T for a share from both bands, a dash for a share of nothing.
        const char *band = !share.fromPrivileged.isZero() && !share.fromTable.isZero() ? "V+T"
                           : !share.fromPrivileged.isZero()                            ? "V"
                           : !share.fromTable.isZero()                                 ? "T"
                                                                                       : "-";
        add(claim.creditor + " " + germanAmount(share.share()) + " " + band +
            bookingText(claim, share.booked) + " Rest " + germanAmount(share.balance));
    }
    add("Schuldner " + germanAmount(split.debtorKeeps));
    for (const LaterPayment &payment : split.later) {
        // A negative claim index marks a payment to the debtor and must not be used as an index.
        const std::string who =
            payment.claim < 0 ? "Schuldner"
                              : theCase.claims[static_cast<std::size_t>(payment.claim)].creditor;
        add(who + " aus " + periodName(payment.period) + " " + germanAmount(payment.amount));
    }
    return text;
}

} // namespace trevalo::test
