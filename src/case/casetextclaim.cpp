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
    // Built from the same table that kindOf searches, so the message names just the kinds that are
    // accepted.
    std::vector<std::string_view> names;
    names.reserve(std::size(ClaimKindNames));
    for (const auto &[name, kind] : ClaimKindNames)
        names.push_back(name);
    return joinNames(names, last);
}

// The name must match exactly. fail does not return, so the iterator is valid when the kind is
// taken from it.
ClaimKind kindOf(const Entry &entry)
{
    const auto kind = std::find_if(ClaimKindNames.begin(), ClaimKindNames.end(),
                                   [&](const auto &name) { return entry.value == name.first; });
    if (kind == ClaimKindNames.end())
        fail(entry.line, entry.key,
             "Die Art " + quoted(entry.value) + " gibt es nicht: erlaubt sind " +
                 kindNames(" und ") + ".");
    return kind->second;
}

// § 850c Abs. 6 ZPO: "Nicht berücksichtigt=N" (wholly), or "Teilweise berücksichtigt=" in one
// of its three forms.
void readPersonOrder(const Entry &entry, bool wholly, Claim &claim)
{
    // Both keys write to claim.persons, so whichever is read second is refused, even if the two
    // orders would agree.
    if (claim.persons)
        fail(entry.line, entry.key,
             "Eine Forderung hat höchstens eine Anordnung nach § 850c Abs. 6 ZPO.");
    PersonOrder order;
    const std::vector<std::string_view> fields = splitFields(entry.value);
    // The first field is the number of persons in every form. Only the range 1 to 5 is checked
    // here; whether the case has that many dependants is left to checkOrders.
    const auto persons = readNumber(fields.front(), 1);
    if (!persons || *persons < 1 || *persons > 5)
        fail(entry.line, entry.key,
             "Die Zahl der nicht berücksichtigten Personen " + quoted(fields.front()) +
                 " ist keine Zahl von 1 bis 5.");
    order.persons = *persons;
    const std::string forms = "erwartet ist 'N; P %; " + std::string(AllowancesShareWord) +
                              "', 'N; P %; " + std::string(DifferenceShareWord) +
                              "' oder 'N; 120,00 €'";
    // The kind stays at PersonOrder's default here; checkOrders compares it with Form::Wholly to
    // name the right key in its message.
    if (wholly) {
        if (fields.size() != 1)
            fail(entry.line, entry.key, "Erwartet ist die Zahl der Personen, etwa 1.");
    } else if (fields.size() == 3 &&
               (fields[2] == AllowancesShareWord || fields[2] == DifferenceShareWord)) {
        // Three fields, as in '1; 50 %; ' and one of the two words: the word decides what the
        // percentage is a share of, so a percentage without it is refused as incomplete below.
        const std::optional<int> percent = readPercent(fields[1]);
        if (!percent)
            fail(entry.line, entry.key,
                 "Der Anteil " + quoted(fields[1]) + " ist kein Prozentsatz von 0 bis 100.");
        order.kind = fields[2] == AllowancesShareWord ? PersonOrder::Form::AllowancesShare
                                                      : PersonOrder::Form::DifferenceShare;
        order.percent = *percent;
    } else if (fields.size() == 2 && fields[1].find('%') == std::string_view::npos) {
        // Two fields without a percent sign, as in '1; 120,00 €'. The test for '%' sends '1; 50 %'
        // to the message on the missing part instead of to a fault about a bad amount.
        order.kind = PersonOrder::Form::FixedExempt;
        // amountOf takes an entry, so the field is wrapped in one with the real key and line, and
        // a fault in the amount points to the right place.
        order.amount = amountOf({entry.key, std::string(fields[1]), entry.line});
    } else {
        fail(entry.line, entry.key, "Die Anordnung ist unvollständig: " + forms + ".");
    }
    claim.persons = order;
}

// "Vom Mehrbetrag unpfändbar=2/3".
void readExcessShare(const Entry &entry, Claim &claim)
{
    // Without a slash this is npos: the numerator is then read from the whole value, and the
    // denominator must be ruled out separately. npos + 1 wraps to 0, so without that test a plain
    // '1' would be read as 1/1.
    const std::size_t slash = entry.value.find('/');
    const auto numerator = readNumber(trimmed(std::string_view(entry.value).substr(0, slash)), 2);
    const auto denominator =
        slash == std::string::npos
            ? std::nullopt
            : readNumber(trimmed(std::string_view(entry.value).substr(slash + 1)), 2);
    // 2/3 and 3/3 pass; 3/2, 2/0 and a value without a slash are refused, so later arithmetic has
    // a share from 0 to 1 and a denominator that is not zero.
    if (!numerator || !denominator || *denominator == 0 || *numerator > *denominator)
        fail(entry.line, entry.key,
             "Der Anteil " + quoted(entry.value) + " ist kein Bruch wie 2/3 von höchstens 1.");
    // 0/3 is no share: held as 0/1, as a case without the key.
    claim.excessExemptNumerator = *numerator;
    // Other fractions are kept as written and not reduced: 2/4 stays 2 and 4.
    claim.excessExemptDenominator = *numerator == 0 ? 1 : *denominator;
}

// Accepts 1 to 7 and refuses everything else, such as 0, 8 or a text that is no number.
int maintenanceRankOf(const Entry &entry)
{
    const auto rank = readNumber(entry.value, 1);
    if (!rank || *rank < 1 || *rank > 7)
        fail(entry.line, entry.key,
             "Den Rang " + quoted(entry.value) +
                 " gibt es nicht: § 1609 BGB kennt die Ränge 1 bis 7.");
    return *rank;
}

// The order is held as one bool, true for the first word and false for the second. The check comes
// first because a misspelt word would otherwise count as the second.
AddedIncomeOrder addedIncomeOf(const Entry &entry)
{
    if (entry.value != ExemptFromThisPayWord && entry.value != ExemptFromOtherIncomeWord)
        fail(entry.line, entry.key,
             "Erlaubt sind '" + std::string(ExemptFromThisPayWord) + "' und '" +
                 std::string(ExemptFromOtherIncomeWord) + "', nicht " + quoted(entry.value) + ".");
    return AddedIncomeOrder{entry.value == ExemptFromThisPayWord};
}

// The readers hold references to claim and hasKind, so both must outlive the returned table.
// hasKind is needed because claim.kind has a value even when the key Art is missing.
KeyReaders claimReaders(Claim &claim, bool &hasKind)
{
    // Makes a reader for a plain Money field. The member pointer is captured by value, since the
    // parameter is gone by the time the reader runs.
    auto amount = [&claim](Money Claim::*field) {
        return [&claim, field](const Entry &e) { claim.*field = amountOf(e); };
    };
    return {
        {"Art",
         [&](const Entry &e) {
             claim.kind = kindOf(e);
             hasKind = true;
         }},
        {"Gläubiger", [&](const Entry &e) { claim.creditor = e.value; }},
        {"Aktenzeichen", [&](const Entry &e) { claim.fileReference = e.value; }},
        {"Zugestellt", [&](const Entry &e) { claim.served = momentOf(e); }},
        {"Vorpfändung zugestellt", [&](const Entry &e) { claim.preliminaryServed = momentOf(e); }},
        {"Vereinbart", [&](const Entry &e) { claim.agreed = dayOf(e); }},
        {"Bekannt seit", [&](const Entry &e) { claim.knownSince = dayOf(e); }},
        {"Kosten", amount(&Claim::costs)},
        {"Zinsen", amount(&Claim::interest)},
        {"Zinsen bis", [&](const Entry &e) { claim.interestUntil = dayOf(e); }},
        {"Hauptforderung", amount(&Claim::principal)},
        {"Verbraucherdarlehen", [&](const Entry &e) { claim.consumerLoan = flagOf(e); }},
        {"Sichert", [&](const Entry &e) { claim.secures = amountOf(e); }},
        {"Monatlich", [&](const Entry &e) { claim.monthlyLimit = amountOf(e); }},
        {"Laufender Unterhalt", amount(&Claim::currentMaintenance)},
        {"Rang nach § 1609", [&](const Entry &e) { claim.maintenanceRank = maintenanceRankOf(e); }},
        {"Rückstand bevorrechtigt", amount(&Claim::privilegedArrears)},
        {"Rückstand", amount(&Claim::ordinaryArrears)},
        {"Pfandfrei", amount(&Claim::exemptAmount)},
        {"Vom Mehrbetrag unpfändbar", [&](const Entry &e) { readExcessShare(e, claim); }},
        {"Nicht berücksichtigt", [&](const Entry &e) { readPersonOrder(e, true, claim); }},
        {"Teilweise berücksichtigt", [&](const Entry &e) { readPersonOrder(e, false, claim); }},
        {"Zusammenrechnung", [&](const Entry &e) { claim.addedIncome = addedIncomeOf(e); }},
        {"Zusätzlich belassen", amount(&Claim::extraExempt)},
    };
}

// A fault in the section of one claim: at the key's line where it has one, else the section's.
class ClaimChecks
{
public:
    // Keeps references only, so the section and the claim must outlive the checks. The claim must
    // be read completely first, as the checks compare keys that may stand in any order.
    ClaimChecks(const Section &section, const Claim &claim) : m_section(section), m_claim(claim) {}

    void checkMoments() const;
    void checkKeysOfKind() const;
    void checkOrders(int persons) const;

private:
    // For a missing key there is no entry, so the section's line is reported, but the key is still
    // named to show what to add.
    [[noreturn]] void refuse(std::string_view key, const std::string &message) const
    {
        const Entry *entry = findEntry(m_section, key);
        fail(entry ? entry->line : m_section.line, std::string(key), message);
    }
    // Looks for the entry and not for a value in the claim, so a key that does not belong is
    // refused even when its amount is zero.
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
    // refuse does not return, so both days are present when they are compared. Contract and
    // knowledge on the same day pass.
    if (m_claim.kind == ClaimKind::Assignment) {
        if (!m_claim.agreed)
            refuse("Vereinbart",
                   "Die Abtretung hat keinen Tag des Vertrags (Vereinbart=T.M.JJJJ).");
        if (!m_claim.knownSince)
            refuse("Bekannt seit", "Die Abtretung hat keinen Tag, seit dem sie dem Arbeitgeber "
                                   "bekannt ist (Bekannt seit=T.M.JJJJ).");
        if (*m_claim.knownSince < *m_claim.agreed)
            refuse("Bekannt seit", "Die Abtretung ist bekannt, bevor sie vereinbart ist.");
    } else if (!m_claim.served && !m_claim.preliminaryServed) {
        // One of the two moments is enough: a claim with only a Vorpfändung is accepted.
        refuse("Zugestellt",
               "Die Forderung hat keinen Tag der Zustellung (Zugestellt=T.M.JJJJ HH:MM).");
    }
}

// The first key that does not fit ends the check. For example, 'Rückstand' in a claim with
// Art=Pfändung is refused, as it is read only for maintenance.
void ClaimChecks::checkKeysOfKind() const
{
    const bool assignment = m_claim.kind == ClaimKind::Assignment;
    const bool maintenance = m_claim.kind == ClaimKind::Maintenance;
    only("Vereinbart", assignment, "Art=Abtretung");
    only("Bekannt seit", assignment, "Art=Abtretung");
    only("Sichert", assignment, "Art=Abtretung");
    only("Hauptforderung", !maintenance,
         "Forderungen, die nicht Art=Unterhalt sind (dort: Rückstand bevorrechtigt)");
    // Only an assignment gets here with secures set, since the key was refused for other kinds
    // above. Passing false refuses the three keys whenever they are given.
    if (m_claim.secures)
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
    // The reverse of the pair above: these orders are refused for privileged claims, so no claim
    // passes with both Pfandfrei and an order on persons or added income.
    for (const char *key : {"Nicht berücksichtigt", "Teilweise berücksichtigt", "Zusammenrechnung"})
        only(key, !m_claim.isPrivileged(), "Art=Pfändung und Art=Abtretung");
}

void ClaimChecks::checkOrders(int persons) const
{
    // The entry is looked up because exemptAmount is a plain Money and cannot tell a missing key
    // from an amount of zero.
    if (m_claim.isPrivileged() && !findEntry(m_section, "Pfandfrei"))
        refuse("Pfandfrei", "Die Forderung hat keinen Betrag, den der Beschluss dem Schuldner "
                            "belässt (Pfandfrei=); ein Unterhaltsgläubiger, der nur nach § 850c "
                            "ZPO pfändet, ist Art=Pfändung.");
    // Tested only when both moments are given, and only a clear Earlier is refused: served on 1.7.
    // with a Vorpfändung on 2.7. fails, while any other result of the comparison passes.
    if (m_claim.served && m_claim.preliminaryServed &&
        compareMoments(*m_claim.served, *m_claim.preliminaryServed) == MomentOrder::Earlier)
        refuse("Vorpfändung zugestellt", "Die Vorpfändung ist nach der Pfändung zugestellt.");
    // With 2 dependants in the case, an order that leaves out 3 is refused. The kind decides which
    // of the two keys the fault is reported at.
    if (m_claim.persons && m_claim.persons->persons > persons)
        refuse(m_claim.persons->kind == PersonOrder::Form::Wholly ? "Nicht berücksichtigt"
                                                                  : "Teilweise berücksichtigt",
               "Der Fall hat nur " + std::to_string(persons) + " Unterhaltspflichten.");
}

} // namespace

// Reads all entries first and checks afterwards, so the order of the keys does not matter. persons
// is the case's number of dependants, which must be known by now. The section's number is kept in
// the claim, and checkRanks uses it to find the section again.
Claim readClaimSection(const Section &section, int persons)
{
    Claim claim;
    claim.number = section.number;
    bool hasKind = false;
    const KeyReaders readers = claimReaders(claim, hasKind);
    readEntries(section, readers, keyList(readers));
    // Comes before the other checks because all of them depend on the kind; without Art they would
    // judge the claim by a kind nobody gave.
    if (!hasKind)
        fail(section.line, "Art", "Die Forderung hat keine Art (" + kindNames(" oder ") + ").");
    const ClaimChecks checks(section, claim);
    checks.checkMoments();
    checks.checkKeysOfKind();
    checks.checkOrders(persons);
    return claim;
}

} // namespace trevalo::casefile
