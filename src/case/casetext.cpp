// A case as text, read: the line reader (casetextlines) gives the sections, each section's keys
// are read into the case (casetextsections.h), and what needs the whole case is checked here
// (the months of back pay, ranks that the moments cannot decide). The writer is
// casetextwriter.cpp, the values casetextvalues.cpp.
#include "casetext.h"

#include "casedates.h"
#include "casetextentries.h"
#include "casetextkeys.h"
#include "casetextsections.h"
#include "casetextvalues.h"

#include <algorithm>

namespace trevalo {

namespace casefile {

// Keys that are not given leave their fields as the Case was constructed. This has to run before
// the claims and periods are read, since persons and period are needed to check those.
void readCaseSection(const Section &section, Case &theCase)
{
    const KeyReaders readers{
        {"Schuldner", [&](const Entry &e) { theCase.debtor = e.value; }},
        {"Personalnummer", [&](const Entry &e) { theCase.staffNumber = e.value; }},
        {"Unterhaltspflichten", [&](const Entry &e) { theCase.persons = personsOf(e); }},
        {"Zeitraum", [&](const Entry &e) {
             // The value must equal one of the names exactly: 'Woche' sets PayPeriod::Week, while
             // 'woche' runs through the loop to the fault. The return leaves only this reader.
             for (const PayPeriod length : {PayPeriod::Month, PayPeriod::Week, PayPeriod::Day})
                 if (e.value == payPeriodName(length)) {
                     theCase.period = length;
                     return;
                 }
             fail(e.line, e.key,
                  "Den Zeitraum " + quoted(e.value) +
                      " gibt es nicht: erlaubt sind Monat, Woche und Tag.");
         }}};
    readEntries(section, readers, keyList(readers));
}

namespace {

// A rank that the moments cannot decide: on one day a service without a minute beside two with
// different minutes.
void checkRanks(const std::vector<Section> &sections, const std::vector<Claim> &claims)
{
    struct Dated {
        Moment moment;
        int claimNumber;
    };
    // A claim with both a Zustellung and a Vorpfändung adds two moments; a contract day goes in
    // without a minute.
    std::vector<Dated> moments;
    for (const Claim &claim : claims) {
        for (const auto &moment : {claim.served, claim.preliminaryServed})
            if (moment)
                moments.push_back({*moment, claim.number});
        if (claim.agreed)
            moments.push_back({{*claim.agreed, std::nullopt}, claim.number});
    }
    // Only the day is compared, to bring each day's moments together; the order within a day is
    // left open, and whether the day is refused does not depend on it.
    std::sort(moments.begin(), moments.end(),
              [](const Dated &a, const Dated &b) { return a.moment.day < b.moment.day; });
    // Each round takes one day: end runs to the first moment of the next day, and first then jumps
    // there. With 09:00, 10:00 and one moment without a minute, minute holds one time, the other
    // sets differentMinutes, and the text is refused. With 09:00 twice, the moment without a
    // minute is let through.
    for (std::size_t first = 0; first < moments.size();) {
        std::size_t end = first;
        std::optional<int> minute;
        bool differentMinutes = false;
        const Dated *untimed = nullptr;
        for (; end < moments.size() && moments[end].moment.day == moments[first].moment.day;
             ++end) {
            const std::optional<int> &at = moments[end].moment.minute;
            if (!at)
                untimed = &moments[end];
            else if (minute && *minute != *at)
                differentMinutes = true;
            else
                minute = at;
        }
        if (untimed && differentMinutes) {
            // A moment carries just its claim's number, so the section is looked up again for the
            // line to report.
            for (const Section &section : sections)
                if (section.type == Section::Kind::Claim && section.number == untimed->claimNumber)
                    fail(section.line, {},
                         "Der Rang ist nicht zu bestimmen: am " + germanDay(untimed->moment.day) +
                             " sind Forderungen zu verschiedenen Uhrzeiten zugestellt, diese ohne "
                             "Uhrzeit.");
        }
        first = end;
    }
}

// Each period's section is one of the case's pay period, and no two weeks overlap.
void checkPeriods(const std::vector<Section> &sections, const Case &theCase)
{
    std::vector<const Section *> periods;
    for (const Section &section : sections) {
        if (section.type != Section::Kind::Month)
            continue;
        // Refused before the sorting, so that the overlap test below deals with periods of one
        // length and need only compare neighbours.
        if (section.period.length != theCase.period)
            fail(section.line, {},
                 "Der Abschnitt [" + periodTitle(section.period) +
                     "] passt nicht zu Zeitraum=" + std::string(payPeriodName(theCase.period)) +
                     ": erwartet ist [" + (theCase.period == PayPeriod::Month ? "Monat " : "") +
                     std::string(periodPattern(theCase.period)) + "].");
        periods.push_back(&section);
    }
    std::sort(periods.begin(), periods.end(),
              [](const Section *a, const Section *b) { return a->period < b->period; });
    // Both days are inclusive: after the week 6.7.-12.7. the next may start on 13.7., but not on
    // 12.7. A period given twice is caught here too, as its last day is not before its own first.
    for (std::size_t k = 1; k < periods.size(); ++k)
        if (lastDayOf(periods[k - 1]->period) >= periods[k]->period.first)
            fail(periods[k]->line, {},
                 "Die " + periodName(periods[k]->period) + " überschneidet sich mit der " +
                     periodName(periods[k - 1]->period) + " in Zeile " +
                     std::to_string(periods[k - 1]->line) + ".");
}

// Back pay is worked out with the income of the month it is paid for: that month must be in the
// case.
void checkBackPayMonths(const std::vector<Section> &sections, const Case &theCase)
{
    // Walks the sections and not the months already read, because the entries hold the line to
    // report. theCase.months must be filled by now.
    for (const Section &section : sections) {
        if (section.type != Section::Kind::Month)
            continue;
        for (const Entry &entry : section.entries) {
            // Searching from position 0 can match only at the start, so this is a prefix test; the
            // rest of the key names the period.
            if (entry.key.rfind(BackPayKey, 0) != 0)
                continue;
            const auto of = readPeriodName(trimmed(entry.key.substr(BackPayKey.size())));
            const bool known = std::any_of(theCase.months.begin(), theCase.months.end(),
                                           [&](const CaseMonth &m) { return m.period == *of; });
            if (!known)
                fail(entry.line, entry.key,
                     std::string(of->length == PayPeriod::Month ? "Der Monat" : "Der Zeitraum") +
                         " der Nachzahlung fehlt im Fall: die Nachzahlung wird mit seinem "
                         "Nettoeinkommen gerechnet.");
        }
    }
}

} // namespace

} // namespace casefile

using namespace casefile;

std::variant<Case, CaseTextError> readCaseText(std::string_view text)
{
    try {
        const std::vector<Section> sections = sectionsOf(text);
        Case theCase;
        // A pass of its own, so that the case's persons and period are known to the claims and
        // periods wherever its section stands in the text.
        for (const Section &section : sections)
            if (section.type == Section::Kind::Case)
                readCaseSection(section, theCase);
        checkPeriods(sections, theCase);
        for (const Section &section : sections) {
            if (section.type == Section::Kind::Claim)
                theCase.claims.push_back(readClaimSection(section, theCase.persons));
            else if (section.type == Section::Kind::Month)
                theCase.months.push_back(readMonthSection(section));
        }
        // Calendar order, whatever the order in the text, because the split carries the balances
        // from one month index to the next. Claims keep the order of the text.
        std::sort(theCase.months.begin(), theCase.months.end(),
                  [](const CaseMonth &a, const CaseMonth &b) { return a.period < b.period; });
        checkBackPayMonths(sections, theCase);
        checkRanks(sections, theCase.claims);
        return theCase;
    } catch (const Fault &fault) {
        // The first fault ends the reading: the half-built case is dropped and only this error is
        // returned.
        return fault.error;
    }
}

std::string describeCaseTextError(std::string_view fileName, const CaseTextError &error)
{
    std::string text(fileName);
    if (error.line > 0)
        text += ", Zeile " + std::to_string(error.line);
    if (!error.key.empty())
        text += ", Schlüssel '" + error.key + "'";
    return text + ": " + error.message;
}

} // namespace trevalo
