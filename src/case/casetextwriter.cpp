// A case written as text, in the order and the words its reader reads back to the same case;
// amounts that are zero and keys at their default are left out.
#include "casetext.h"

#include "casetextkeys.h"

#include <algorithm>

namespace trevalo {

using namespace casefile;

namespace {

class CaseWriter
{
public:
    void section(const std::string &name)
    {
        m_text += (m_text.empty() ? "[" : "\n[") + name + "]\n";
    }
    void line(std::string_view key, const std::string &value)
    {
        m_text += std::string(key) + "=" + value + "\n";
    }
    void lineIfSet(std::string_view key, const std::string &value)
    {
        if (!value.empty())
            line(key, value);
    }
    void amountLine(std::string_view key, Money amount)
    {
        if (!amount.isZero())
            line(key, germanAmount(amount));
    }
    void writeCase(const Case &theCase);
    void writeClaim(const Claim &claim);
    void writeMaintenance(const Claim &claim);
    void writePersonOrder(const PersonOrder &order);
    void writeMonth(const CaseMonth &month);
    std::string text() && { return std::move(m_text); }

private:
    std::string m_text;
};

void CaseWriter::writeCase(const Case &theCase)
{
    section("Fall");
    lineIfSet("Schuldner", theCase.debtor);
    lineIfSet("Personalnummer", theCase.staffNumber);
    line("Unterhaltspflichten", std::to_string(theCase.persons));
    line("Zeitraum", std::string(payPeriodName(theCase.period)));
}

void CaseWriter::writeClaim(const Claim &claim)
{
    section("Forderung " + std::to_string(claim.number));
    line("Art", std::string(claimKindName(claim.kind)));
    lineIfSet("Gläubiger", claim.creditor);
    lineIfSet("Aktenzeichen", claim.fileReference);
    if (claim.preliminaryServed)
        line("Vorpfändung zugestellt", germanMoment(*claim.preliminaryServed));
    if (claim.served)
        line("Zugestellt", germanMoment(*claim.served));
    if (claim.agreed)
        line("Vereinbart", germanDay(*claim.agreed));
    if (claim.knownSince)
        line("Bekannt seit", germanDay(*claim.knownSince));
    amountLine("Kosten", claim.costs);
    amountLine("Zinsen", claim.interest);
    if (claim.interestUntil)
        line("Zinsen bis", germanDay(*claim.interestUntil));
    amountLine("Hauptforderung", claim.principal);
    if (claim.consumerLoan)
        line("Verbraucherdarlehen", "1");
    if (claim.secures)
        line("Sichert", germanAmount(*claim.secures));
    if (claim.monthlyLimit)
        line("Monatlich", germanAmount(*claim.monthlyLimit));
    writeMaintenance(claim);
    if (claim.persons)
        writePersonOrder(*claim.persons);
    if (claim.addedIncome)
        line("Zusammenrechnung",
             std::string(claim.addedIncome->exemptFromThisPay ? ExemptFromThisPayWord
                                                              : ExemptFromOtherIncomeWord));
    amountLine("Zusätzlich belassen", claim.extraExempt);
}

// What a maintenance or tort creditor's order states.
void CaseWriter::writeMaintenance(const Claim &claim)
{
    if (claim.maintenanceRank != 1)
        line("Rang nach § 1609", std::to_string(claim.maintenanceRank));
    amountLine("Laufender Unterhalt", claim.currentMaintenance);
    amountLine("Rückstand bevorrechtigt", claim.privilegedArrears);
    amountLine("Rückstand", claim.ordinaryArrears);
    if (claim.isPrivileged())
        line("Pfandfrei", germanAmount(claim.exemptAmount));
    if (claim.excessExemptNumerator > 0)
        line("Vom Mehrbetrag unpfändbar", std::to_string(claim.excessExemptNumerator) + "/" +
                                              std::to_string(claim.excessExemptDenominator));
}

void CaseWriter::writePersonOrder(const PersonOrder &order)
{
    const std::string persons = std::to_string(order.persons);
    switch (order.kind) {
    case PersonOrder::Form::Wholly:
        line("Nicht berücksichtigt", persons);
        break;
    case PersonOrder::Form::AllowancesShare:
    case PersonOrder::Form::DifferenceShare:
        line("Teilweise berücksichtigt",
             persons + "; " + std::to_string(order.percent) + " %; " +
                 std::string(order.kind == PersonOrder::Form::AllowancesShare
                                 ? AllowancesShareWord
                                 : DifferenceShareWord));
        break;
    case PersonOrder::Form::FixedExempt:
        line("Teilweise berücksichtigt", persons + "; " + germanAmount(order.amount) + " €");
        break;
    }
}

void CaseWriter::writeMonth(const CaseMonth &month)
{
    section(periodTitle(month.period));
    if (month.payslip) {
        const PayslipFigures &slip = *month.payslip;
        // The gross always, as it marks the month as one of a payslip.
        line(PayslipKeys.front().key, germanAmount(slip.*PayslipKeys.front().figure));
        for (auto key = PayslipKeys.begin() + 1; key != PayslipKeys.end(); ++key)
            amountLine(key->key, slip.*key->figure);
    } else {
        line("Nettoeinkommen", germanAmount(month.netIncome));
    }
    line("Fällig", germanDay(month.due));
    line("Ausgezahlt", germanDay(month.paid));
    if (!month.payslip) {
        amountLine("Weihnachtsgeld", month.christmasBonus);
        amountLine("Mehrarbeit", month.overtime);
        amountLine("Urlaubsgeld", month.holidayPay);
    }
    amountLine("Anderes Einkommen", month.otherIncome);
    if (month.persons)
        line("Unterhaltspflichten", std::to_string(*month.persons));
    for (const BackPay &backPay : month.backPays)
        line(std::string(BackPayKey) + periodName(backPay.period), germanAmount(backPay.amount));
}

} // namespace

std::string_view claimKindName(ClaimKind kind)
{
    const auto name = std::find_if(ClaimKindNames.begin(), ClaimKindNames.end(),
                                   [kind](const auto &entry) { return entry.second == kind; });
    return name == ClaimKindNames.end() ? std::string_view() : name->first;
}

std::string writeCaseText(const Case &theCase)
{
    CaseWriter writer;
    writer.writeCase(theCase);
    for (const Claim &claim : theCase.claims)
        writer.writeClaim(claim);
    for (const CaseMonth &month : theCase.months)
        writer.writeMonth(month);
    return std::move(writer).text();
}

} // namespace trevalo
