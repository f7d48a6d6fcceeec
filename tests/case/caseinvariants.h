// What every split month must keep, whatever the case: each claim within what the law makes
// attachable for it, the parts adding up to what the month pays out, no balance below zero, and
// the debtor keeping at least what the orders leave him. Returns what is broken, or nothing.
#pragma once

#include "calc/calc.h"
#include "case/casesplit.h"
#include "case/casetext.h"

#include <string>

namespace trevalo::test {

inline std::string brokenInvariant(const Case &theCase, const MonthSplit &split)
{
    const std::string month = periodName(split.period) + ": ";
    const CaseMonth *input = nullptr;
    for (const CaseMonth &candidate : theCase.months)
        if (candidate.period == split.period)
            input = &candidate;
    if (!input)
        return month + "no such month";
    const Money paidOut = input->netIncome - input->inKind + input->christmasBonus +
                          input->overtime + input->holidayPay + input->otherExempt;
    if (split.paidOut != paidOut)
        return month + "paid out differs from the month's pay";
    // Recomputed here: the table band of the case's persons.
    const double band = CalcAttachable(
        static_cast<std::int16_t>(split.table), static_cast<std::int16_t>(split.persons),
        split.period.length, static_cast<double>(input->netIncome.euros()));
    if (split.tableBand != Money::fromEuros(band))
        return month + "table band differs from the table";
    Money taken;
    Money widestReach = split.tableBand;
    for (const ClaimShare &share : split.shares) {
        const Claim &claim = theCase.claims[static_cast<std::size_t>(share.claim)];
        const std::string who = month + claim.creditor + ": ";
        if (share.fromTable.isNegative() || share.fromPrivileged.isNegative() ||
            share.keptBack.isNegative())
            return who + "negative share";
        if (share.balance.isNegative())
            return who + "balance below zero";
        if (share.fromTable + share.keptBack > max(share.ceiling, share.reach))
            return who + "more than its table band";
        if (!claim.isPrivileged() && !share.fromPrivileged.isZero())
            return who + "an ordinary claim in the privileged band";
        if (!claim.persons && !claim.addedIncome && claim.extraExempt.isZero() &&
            share.ceiling != split.tableBand)
            return who + "a ceiling other than the table's without an order";
        if (share.share() + share.keptBack > share.reach)
            return who + "more than its order reaches";
        if (claim.monthlyLimit && share.share() + share.keptBack > *claim.monthlyLimit)
            return who + "more than its monthly limit";
        if (claim.isPrivileged()) {
            // § 850d Abs. 1 S. 3 ZPO: the debtor keeps no more than against an ordinary creditor.
            if (share.leftByOrder > input->netIncome - split.tableBand)
                return who + "leaves more than § 850c would";
        }
        widestReach = max(widestReach, share.reach);
        taken += share.share() + share.keptBack;
    }
    if (taken + split.debtorKeeps != paidOut)
        return month + "shares and what the debtor keeps do not add up to the pay";
    if (split.debtorKeeps < paidOut - widestReach)
        return month + "the debtor keeps less than the widest order leaves him";
    Money backPaid;
    for (const LaterPayment &payment : split.later) {
        if (payment.amount.isNegative() || payment.amount.isZero())
            return month + "a later payment of nothing";
        if (payment.from == LaterPayment::Source::BackPay)
            backPaid += payment.amount;
        if (payment.claim >= 0 && payment.booked.total() != payment.amount)
            return month + "a later payment not booked whole";
    }
    Money backPay;
    for (const BackPay &pay : input->backPays)
        backPay += pay.amount;
    if (backPaid != backPay || split.backPay != backPay)
        return month + "back pay not paid out whole";
    return {};
}

} // namespace trevalo::test
