// An entry's value read as an amount, day, moment, flag or persons, refused with its line and
// key; the readers of a section's keys and the lists of allowed keys in the messages.
#include "casetextentries.h"

#include "calc/netincome.h"
#include "casetextvalues.h"

#include <algorithm>

namespace trevalo::casefile {

namespace {

// The bound of every amount of a case: that of a payslip figure.
constexpr Money MaxAmount = Money::fromCents(MaxPayslipCents);

} // namespace

Money amountOf(const Entry &entry)
{
    const std::optional<Money> amount = readGermanAmount(entry.value);
    if (!amount)
        fail(entry.line, entry.key,
             "Der Betrag " + quoted(entry.value) +
                 " ist kein Betrag in Euro wie 1.234,56 (höchstens zwei "
                 "Nachkommastellen).");
    if (*amount > MaxAmount)
        fail(entry.line, entry.key,
             "Der Betrag " + quoted(entry.value) + " passt nicht: erlaubt sind 0,00 bis " +
                 germanAmount(MaxAmount) + " €.");
    return *amount;
}

CalendarDate dayOf(const Entry &entry)
{
    const std::optional<CalendarDate> day = readDay(entry.value);
    if (!day)
        fail(entry.line, entry.key,
             "Den Tag " + quoted(entry.value) + " gibt es nicht: erwartet ist T.M.JJJJ.");
    return *day;
}

Moment momentOf(const Entry &entry)
{
    const std::optional<Moment> moment = readMoment(entry.value);
    if (!moment)
        fail(entry.line, entry.key,
             "Den Zeitpunkt " + quoted(entry.value) +
                 " gibt es nicht: erwartet ist T.M.JJJJ oder T.M.JJJJ HH:MM.");
    return *moment;
}

bool flagOf(const Entry &entry)
{
    if (entry.value != "0" && entry.value != "1")
        fail(entry.line, entry.key, "Erlaubt sind 0 und 1, nicht " + quoted(entry.value) + ".");
    return entry.value == "1";
}

int personsOf(const Entry &entry)
{
    const auto persons = readNumber(entry.value, 1);
    if (!persons || *persons > 5)
        fail(entry.line, entry.key,
             "Unterhaltspflicht für " + quoted(entry.value) +
                 " Personen gibt es nicht: erlaubt sind 0 bis 5 (5 für 5 und mehr).");
    return *persons;
}

std::string joinNames(const std::vector<std::string_view> &names, std::string_view last)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            joined += i + 1 == names.size() ? last : std::string_view(", ");
        joined += names[i];
    }
    return joined;
}

std::string keyList(const KeyReaders &readers)
{
    std::vector<std::string_view> keys;
    for (const auto &[key, reader] : readers)
        keys.push_back(key);
    return joinNames(keys, " und ");
}

void readEntries(const Section &section, const KeyReaders &readers, std::string_view allowed)
{
    for (const Entry &entry : section.entries) {
        const auto reader =
            std::find_if(readers.begin(), readers.end(),
                         [&](const auto &keyReader) { return keyReader.first == entry.key; });
        if (reader == readers.end())
            fail(entry.line, entry.key,
                 "Den Schlüssel gibt es hier nicht; erlaubt sind " + std::string(allowed) + ".");
        reader->second(entry);
    }
}

const Entry *findEntry(const Section &section, std::string_view key)
{
    for (const Entry &entry : section.entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

} // namespace trevalo::casefile
