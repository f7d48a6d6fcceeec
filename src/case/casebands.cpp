// What each order makes attachable in a month: the table (§ 850c ZPO), the formula where a person
// counts only in part (§ 850c Abs. 6 Hs. 2), a creditor's own base, a privileged creditor's reach.
#include "casebands.h"

#include "calc/calc.h"

#include <algorithm>

namespace trevalo::monthsplit {

Money tableAmount(int table, PayPeriod period, int persons, Money income)
{
    const double attachable =
        CalcAttachable(static_cast<std::int16_t>(table), static_cast<std::int16_t>(persons), period,
                       static_cast<double>(income.euros()));
    return Money::fromEuros(attachable).value_or(Money());
}

namespace {

// § 850c Abs. 1 to 3 and Abs. 5 S. 1 ZPO worked out from the period's amounts without the table,
// as Abs. 6 Hs. 2 asks where a person counts only in part: full persons count with their
// allowance and tenths, the partial ones after them with percent of both.
Money formulaAmount(int table, PayPeriod period, int fullPersons, int partialPersons, int percent,
                    Money income)
{
    const TablePeriod &tablePeriod = *findTablePeriod(table);
    const GazettedAmounts &amounts = tablePeriod.amounts[period];
    auto cents = [](double euros) { return Money::fromEuros(euros).value_or(Money()).cents(); };
    // The steps of § 850c Abs. 5 S. 1 ZPO: 10 euros a month, 2,50 a week, 0,50 a day.
    const std::int64_t step = cents(tablePeriod.params[period].StepWidth);
    std::int64_t exemptHundredths = cents(amounts.basic) * 100;
    std::int64_t exemptThousandths = 300; // three tenths of the excess stay exempt
    const int persons = std::min(fullPersons + partialPersons, PersonsCount - 1);
    for (int person = 0; person < persons; ++person) {
        const std::int64_t weight = person < fullPersons ? 100 : percent;
        const std::int64_t allowance =
            cents(person == 0 ? amounts.firstPerson : amounts.furtherPerson);
        exemptHundredths += allowance * weight;
        exemptThousandths += (person == 0 ? 2 : 1) * weight;
    }
    const Money exempt = Money::fromCents(exemptHundredths).scaled(1, 100);
    const Money cap = Money::fromCents(cents(amounts.Cap));
    const Money stepped = Money::fromCents(min(income, cap).cents() / step * step);
    const Money fromSteps =
        stepped > exempt ? (stepped - exempt).scaled(1000 - exemptThousandths, 1000) : Money();
    return fromSteps + positivePart(income - cap);
}

// What a creditor's order makes attachable for it in the table band, with its base: § 850c with
// an order under Abs. 6, § 850e Nr. 2, 2a, less § 850f Abs. 1.
Money tableCeiling(const Claim &claim, int table, PayPeriod period, int persons, Money netIncome,
                   Money otherIncome, std::vector<CaseRule> &rules, int &personsUsed)
{
    const Money income = claim.addedIncome ? netIncome + otherIncome : netIncome;
    personsUsed = persons;
    Money ceiling = tableAmount(table, period, persons, income);
    if (claim.persons && !claim.isPrivileged()) {
        const PersonOrder &order = *claim.persons;
        const int named = std::min(order.persons, persons);
        const int counted = persons - named;
        personsUsed = counted;
        switch (order.kind) {
        case PersonOrder::Form::Wholly:
            ceiling = tableAmount(table, period, counted, income);
            break;
        case PersonOrder::Form::AllowancesShare:
            ceiling = formulaAmount(table, period, counted, named, order.percent, income);
            addRule(rules, CaseRule::SharesRoundedHalfUp);
            break;
        case PersonOrder::Form::DifferenceShare: {
            const Money fewer = tableAmount(table, period, counted, income);
            ceiling = ceiling + (fewer - ceiling).scaled(order.percent, 100);
            addRule(rules, CaseRule::SharesRoundedHalfUp);
            break;
        }
        case PersonOrder::Form::FixedExempt:
            ceiling =
                positivePart(formulaAmount(table, period, counted, 0, 0, income) - order.amount);
            break;
        }
    }
    if (claim.addedIncome) {
        // § 850e Nr. 2 S. 2, Nr. 2a S. 2: the exempt amount of the sum, from the named income
        // first.
        const Money exempt = income - ceiling;
        const Money exemptHere = claim.addedIncome->exemptFromThisPay
                                     ? min(netIncome, exempt)
                                     : positivePart(exempt - otherIncome);
        ceiling = netIncome - exemptHere;
    }
    return positivePart(ceiling - claim.extraExempt);
}

// What a privileged creditor's order leaves the debtor (F, with § 850f Abs. 1), capped by
// § 850d Abs. 1 S. 3 ZPO at what § 850c would leave him.
Money leftByPrivilegedOrder(const Claim &claim, Money netIncome, Money tableBand,
                            std::vector<CaseRule> &rules)
{
    Money left = claim.exemptAmount + claim.extraExempt;
    if (claim.excessExemptNumerator > 0) {
        const Money excess = positivePart(netIncome - claim.exemptAmount);
        if (excess.cents() * claim.excessExemptNumerator % claim.excessExemptDenominator != 0)
            addRule(rules, CaseRule::SharesRoundedHalfUp);
        left += excess.scaled(claim.excessExemptNumerator, claim.excessExemptDenominator);
    }
    return min(left, netIncome - tableBand);
}

} // namespace

// The participants' ceilings and reach for one income.
void setCeilings(const Case &theCase, std::vector<Participant> &participants, const Pools &pools,
                 std::vector<CaseRule> &rules)
{
    for (Participant &participant : participants) {
        const Claim &claim = theCase.claims[participant.claim];
        if (claim.isPrivileged()) {
            participant.persons = pools.persons;
            participant.ceiling = pools.tableBand;
            participant.leftByOrder =
                leftByPrivilegedOrder(claim, pools.netIncome, pools.tableBand, rules);
            const Money open =
                claim.kind == ClaimKind::Maintenance ? pools.openToMaintenance : Money();
            participant.reach = max(pools.tableBand,
                                    positivePart(pools.netIncome + open - participant.leftByOrder));
        } else {
            participant.ceiling =
                tableCeiling(claim, pools.table, pools.period, pools.persons, pools.netIncome,
                             pools.otherIncome, rules, participant.persons);
            participant.reach = participant.ceiling;
        }
    }
}

} // namespace trevalo::monthsplit
