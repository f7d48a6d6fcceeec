// [Forderung N]: a claim's kind, creditor, moments of rank, amounts and the court's orders, and
// the checks of which keys belong to which kind of claim.
#include "casetextsections.h"

#include "casedates.h"
#include "casetextentries.h"
#include "casetextkeys.h"
#include "casetextvalues.h"

#include <algorithm>

namespace trevalo::casefile {

namespace {

// "Pfändung, Unterhalt, Unerlaubte Handlung und Abtretung", with last before the last name.
std::string kindNames(std::string_view last)
{
    std::vector<std::string_view> names;
    names.reserve(std::size(ClaimKindNames));
    for (const auto &[name, kind] : ClaimKindNames)
        names.push_back(name);
    return joinNames(names, last);
}

ClaimKind kindOf(const Entry &entry)
{
    const auto kind = std::find_if(ClaimKindNames.begin(), ClaimKindNames.end(),
                                   [&](const auto &name) { return entry.Value == name.first; });
    if (kind == ClaimKindNames.end())
        fail(entry.Line, entry.Key,
             "Die Art " + quoted(entry.Value) + " gibt es nicht: erlaubt sind " +
                 kindNames(" und ") + ".");
    return kind->second;
}

// § 850c Abs. 6 ZPO: "Nicht berücksichtigt=N" (wholly), or "Teilweise berücksichtigt=" in one
// of its three forms.
void readPersonOrder(const Entry &entry, bool wholly, Claim &claim)
{
    if (claim.Persons)
        fail(entry.Line, entry.Key,
             "Eine Forderung hat höchstens eine Anordnung nach § 850c Abs. 6 ZPO.");
    PersonOrder order;
    const std::vector<std::string_view> fields = splitFields(entry.Value);
    const auto persons = readNumber(fields.front(), 1);
    if (!persons || *persons < 1 || *persons > 5)
        fail(entry.Line, entry.Key,
             "Die Zahl der nicht berücksichtigten Personen " + quoted(fields.front()) +
                 " ist keine Zahl von 1 bis 5.");
    order.Persons = *persons;
    const std::string forms = "erwartet ist 'N; P %; " + std::string(AllowancesShareWord) +
                              "', 'N; P %; " + std::string(DifferenceShareWord) +
                              "' oder 'N; 120,00 €'";
    if (wholly) {
        if (fields.size() != 1)
            fail(entry.Line, entry.Key, "Erwartet ist die Zahl der Personen, etwa 1.");
    } else if (fields.size() == 3 &&
               (fields[2] == AllowancesShareWord || fields[2] == DifferenceShareWord)) {
        const std::optional<int> percent = readPercent(fields[1]);
        if (!percent)
            fail(entry.Line, entry.Key,
                 "Der Anteil " + quoted(fields[1]) + " ist kein Prozentsatz von 0 bis 100.");
        order.Kind = fields[2] == AllowancesShareWord ? PersonOrder::Form::AllowancesShare
                                                      : PersonOrder::Form::DifferenceShare;
        order.Percent = *percent;
    } else if (fields.size() == 2 && fields[1].find('%') == std::string_view::npos) {
        order.Kind = PersonOrder::Form::FixedExempt;
        order.Amount = amountOf({entry.Key, std::string(fields[1]), entry.Line});
    } else {
        fail(entry.Line, entry.Key, "Die Anordnung ist unvollständig: " + forms + ".");
    }
    claim.Persons = order;
}

// "Vom Mehrbetrag unpfändbar=2/3".
void readExcessShare(const Entry &entry, Claim &claim)
{
    const std::size_t slash = entry.Value.find('/');
    const auto numerator = readNumber(trimmed(std::string_view(entry.Value).substr(0, slash)), 2);
    const auto denominator =
        slash == std::string::npos
            ? std::nullopt
            : readNumber(trimmed(std::string_view(entry.Value).substr(slash + 1)), 2);
    if (!numerator || !denominator || *denominator == 0 || *numerator > *denominator)
        fail(entry.Line, entry.Key,
             "Der Anteil " + quoted(entry.Value) + " ist kein Bruch wie 2/3 von höchstens 1.");
    // 0/3 is no share: held as 0/1, as a case without the key.
    claim.ExcessExemptNumerator = *numerator;
    claim.ExcessExemptDenominator = *numerator == 0 ? 1 : *denominator;
}

int maintenanceRankOf(const Entry &entry)
{
    const auto rank = readNumber(entry.Value, 1);
    if (!rank || *rank < 1 || *rank > 7)
        fail(entry.Line, entry.Key,
             "Den Rang " + quoted(entry.Value) +
                 " gibt es nicht: § 1609 BGB kennt die Ränge 1 bis 7.");
    return *rank;
}

AddedIncomeOrder addedIncomeOf(const Entry &entry)
{
    if (entry.Value != ExemptFromThisPayWord && entry.Value != ExemptFromOtherIncomeWord)
        fail(entry.Line, entry.Key,
             "Erlaubt sind '" + std::string(ExemptFromThisPayWord) + "' und '" +
                 std::string(ExemptFromOtherIncomeWord) + "', nicht " + quoted(entry.Value) + ".");
    return AddedIncomeOrder{entry.Value == ExemptFromThisPayWord};
}

KeyReaders claimReaders(Claim &claim, bool &hasKind)
{
    auto amount = [&claim](Money Claim::*field) {
        return [&claim, field](const Entry &e) { claim.*field = amountOf(e); };
    };
    return {
        {"Art",
         [&](const Entry &e) {
             claim.Kind = kindOf(e);
             hasKind = true;
         }},
        {"Gläubiger", [&](const Entry &e) { claim.Creditor = e.Value; }},
        {"Aktenzeichen", [&](const Entry &e) { claim.FileReference = e.Value; }},
        {"Zugestellt", [&](const Entry &e) { claim.Served = momentOf(e); }},
        {"Vorpfändung zugestellt", [&](const Entry &e) { claim.PreliminaryServed = momentOf(e); }},
        {"Vereinbart", [&](const Entry &e) { claim.Agreed = dayOf(e); }},
        {"Bekannt seit", [&](const Entry &e) { claim.KnownSince = dayOf(e); }},
        {"Kosten", amount(&Claim::Costs)},
        {"Zinsen", amount(&Claim::Interest)},
        {"Zinsen bis", [&](const Entry &e) { claim.InterestUntil = dayOf(e); }},
        {"Hauptforderung", amount(&Claim::Principal)},
        {"Verbraucherdarlehen", [&](const Entry &e) { claim.ConsumerLoan = flagOf(e); }},
        {"Sichert", [&](const Entry &e) { claim.Secures = amountOf(e); }},
        {"Monatlich", [&](const Entry &e) { claim.MonthlyLimit = amountOf(e); }},
        {"Laufender Unterhalt", amount(&Claim::CurrentMaintenance)},
        {"Rang nach § 1609", [&](const Entry &e) { claim.MaintenanceRank = maintenanceRankOf(e); }},
        {"Rückstand bevorrechtigt", amount(&Claim::PrivilegedArrears)},
        {"Rückstand", amount(&Claim::OrdinaryArrears)},
        {"Pfandfrei", amount(&Claim::ExemptAmount)},
        {"Vom Mehrbetrag unpfändbar", [&](const Entry &e) { readExcessShare(e, claim); }},
        {"Nicht berücksichtigt", [&](const Entry &e) { readPersonOrder(e, true, claim); }},
        {"Teilweise berücksichtigt", [&](const Entry &e) { readPersonOrder(e, false, claim); }},
        {"Zusammenrechnung", [&](const Entry &e) { claim.AddedIncome = addedIncomeOf(e); }},
        {"Zusätzlich belassen", amount(&Claim::ExtraExempt)},
    };
}

// A fault in the section of one claim: at the key's line where it has one, else the section's.
class ClaimChecks
{
public:
    ClaimChecks(const Section &section, const Claim &claim) : m_section(section), m_claim(claim) {}

    void checkMoments() const;
    void checkKeysOfKind() const;
    void checkOrders(int persons) const;

private:
    [[noreturn]] void refuse(std::string_view key, const std::string &message) const
    {
        const Entry *entry = findEntry(m_section, key);
        fail(entry ? entry->Line : m_section.Line, std::string(key), message);
    }
    void only(std::string_view key, bool allowed, const char *kinds) const
    {
        if (findEntry(m_section, key) && !allowed)
            refuse(key, std::string("Der Schlüssel gilt nur für ") + kinds + ".");
    }

    const Section &m_section;
    const Claim &m_claim;
};

// An assignment has its contract and the day the employer learnt of it; a garnishment is served.
void ClaimChecks::checkMoments() const
{
    if (m_claim.Kind == ClaimKind::Assignment) {
        if (!m_claim.Agreed)
            refuse("Vereinbart",
                   "Die Abtretung hat keinen Tag des Vertrags (Vereinbart=T.M.JJJJ).");
        if (!m_claim.KnownSince)
            refuse("Bekannt seit", "Die Abtretung hat keinen Tag, seit dem sie dem Arbeitgeber "
                                   "bekannt ist (Bekannt seit=T.M.JJJJ).");
        if (*m_claim.KnownSince < *m_claim.Agreed)
            refuse("Bekannt seit", "Die Abtretung ist bekannt, bevor sie vereinbart ist.");
    } else if (!m_claim.Served && !m_claim.PreliminaryServed) {
        refuse("Zugestellt",
               "Die Forderung hat keinen Tag der Zustellung (Zugestellt=T.M.JJJJ HH:MM).");
    }
}

void ClaimChecks::checkKeysOfKind() const
{
    const bool assignment = m_claim.Kind == ClaimKind::Assignment;
    const bool maintenance = m_claim.Kind == ClaimKind::Maintenance;
    only("Vereinbart", assignment, "Art=Abtretung");
    only("Bekannt seit", assignment, "Art=Abtretung");
    only("Sichert", assignment, "Art=Abtretung");
    only("Hauptforderung", !maintenance,
         "Forderungen, die nicht Art=Unterhalt sind (dort: Rückstand bevorrechtigt)");
    if (m_claim.Secures)
        for (const char *key : {"Kosten", "Zinsen", "Hauptforderung"})
            only(key, false,
                 "Forderungen ohne 'Sichert=': der gesicherte Betrag ist der ganze Betrag");
    only("Zugestellt", !assignment, "Pfändungen");
    only("Vorpfändung zugestellt", !assignment, "Pfändungen");
    for (const char *key :
         {"Laufender Unterhalt", "Rückstand bevorrechtigt", "Rückstand", "Rang nach § 1609"})
        only(key, maintenance, "Art=Unterhalt");
    for (const char *key : {"Pfandfrei", "Vom Mehrbetrag unpfändbar"})
        only(key, m_claim.isPrivileged(), "Art=Unterhalt und Art=Unerlaubte Handlung");
    for (const char *key : {"Nicht berücksichtigt", "Teilweise berücksichtigt", "Zusammenrechnung"})
        only(key, !m_claim.isPrivileged(), "Art=Pfändung und Art=Abtretung");
}

void ClaimChecks::checkOrders(int persons) const
{
    if (m_claim.isPrivileged() && !findEntry(m_section, "Pfandfrei"))
        refuse("Pfandfrei", "Die Forderung hat keinen Betrag, den der Beschluss dem Schuldner "
                            "belässt (Pfandfrei=); ein Unterhaltsgläubiger, der nur nach § 850c "
                            "ZPO pfändet, ist Art=Pfändung.");
    if (m_claim.Served && m_claim.PreliminaryServed &&
        compareMoments(*m_claim.Served, *m_claim.PreliminaryServed) == MomentOrder::Earlier)
        refuse("Vorpfändung zugestellt", "Die Vorpfändung ist nach der Pfändung zugestellt.");
    if (m_claim.Persons && m_claim.Persons->Persons > persons)
        refuse(m_claim.Persons->Kind == PersonOrder::Form::Wholly ? "Nicht berücksichtigt"
                                                                  : "Teilweise berücksichtigt",
               "Der Fall hat nur " + std::to_string(persons) + " Unterhaltspflichten.");
}

} // namespace

Claim readClaimSection(const Section &section, int persons)
{
    Claim claim;
    claim.Number = section.Number;
    bool hasKind = false;
    const KeyReaders readers = claimReaders(claim, hasKind);
    readEntries(section, readers, keyList(readers));
    if (!hasKind)
        fail(section.Line, "Art", "Die Forderung hat keine Art (" + kindNames(" oder ") + ").");
    const ClaimChecks checks(section, claim);
    checks.checkMoments();
    checks.checkKeysOfKind();
    checks.checkOrders(persons);
    return claim;
}

} // namespace trevalo::casefile
