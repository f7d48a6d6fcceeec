// A case file's bytes as sections of entries: the headers [Fall], [Forderung N], [Monat JJJJ-MM]
// (or [Woche T.M.JJJJ-T.M.JJJJ], [Tag T.M.JJJJ]), each once, and key=value lines, each key once in
// its section.
#include "casetextlines.h"

#include "casetextvalues.h"

#include <algorithm>
#include <functional>
#include <map>

namespace trevalo::casefile {

namespace {

constexpr int MaxClaimNumber = 9999;

// The section a line "[name]" opens.
Section sectionHeader(std::string_view line, int lineNumber)
{
    if (line.back() != ']')
        fail(lineNumber, {}, "Der Abschnitt " + quoted(line) + " ist nicht mit ']' geschlossen.");
    const std::string_view name = trimmed(line.substr(1, line.size() - 2));
    Section section;
    section.line = lineNumber;
    if (name == "Fall") {
        section.type = Section::Kind::Case;
    } else if (name.substr(0, 10) == "Forderung ") {
        const auto number = readNumber(trimmed(name.substr(10)));
        if (!number || *number < 1 || *number > MaxClaimNumber)
            fail(lineNumber, {},
                 "Die Forderung " + quoted(name.substr(10)) + " hat keine Nummer von 1 bis " +
                     std::to_string(MaxClaimNumber) + ".");
        section.type = Section::Kind::Claim;
        section.number = *number;
    } else if (name.substr(0, 6) == "Monat ") {
        const auto month = readPeriodName(trimmed(name.substr(6)));
        if (!month)
            fail(lineNumber, {},
                 "Den Monat " + quoted(name.substr(6)) + " gibt es nicht: erwartet ist JJJJ-MM.");
        section.type = Section::Kind::Month;
        section.period = *month;
    } else if (name.substr(0, 6) == "Woche " || name.substr(0, 4) == "Tag ") {
        const auto period = readPeriodName(name);
        if (!period)
            fail(lineNumber, {},
                 "Den Zeitraum " + quoted(name) +
                     " gibt es nicht: erwartet ist [Woche T.M.JJJJ-T.M.JJJJ] mit sieben Tagen "
                     "oder [Tag T.M.JJJJ].");
        section.type = Section::Kind::Month;
        section.period = *period;
    } else {
        fail(lineNumber, {},
             "Den Abschnitt " + quoted(line) +
                 " gibt es nicht: erlaubt sind [Fall], [Forderung N] und [Monat JJJJ-MM] (bei "
                 "Lohn je Woche [Woche T.M.JJJJ-T.M.JJJJ], je Tag [Tag T.M.JJJJ]).");
    }
    return section;
}

} // namespace

[[noreturn]] void fail(int line, std::string key, std::string message)
{
    throw Fault{{line, std::move(key), std::move(message)}};
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

std::vector<Section> sectionsOf(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (!isUtf8(text))
        fail(0, {}, "Die Datei ist kein gültiger UTF-8-Text.");
    std::vector<Section> sections;
    std::map<std::tuple<Section::Kind, int, PeriodKey>, int> sectionLines;
    std::map<std::string, int, std::less<>> keyLines; // of the current section
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[') {
            Section section = sectionHeader(line, lineNumber);
            const auto [earlier, isNew] = sectionLines.emplace(
                std::tuple{section.type, section.number, section.period}, lineNumber);
            if (!isNew)
                fail(lineNumber, {},
                     "Den Abschnitt " + quoted(line) + " gibt es schon in Zeile " +
                         std::to_string(earlier->second) + ".");
            sections.push_back(std::move(section));
            keyLines.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            fail(lineNumber, {},
                 "Die Zeile " + quoted(line) + " ist weder ein Abschnitt noch Schlüssel=Wert.");
        const std::string key(trimmed(line.substr(0, equals)));
        if (sections.empty())
            fail(lineNumber, key, "Der Schlüssel steht vor dem ersten Abschnitt.");
        const auto [earlier, isNew] = keyLines.emplace(key, lineNumber);
        if (!isNew)
            fail(lineNumber, key,
                 "Der Schlüssel steht in diesem Abschnitt schon in Zeile " +
                     std::to_string(earlier->second) + ".");
        sections.back().entries.push_back(
            {key, std::string(trimmed(line.substr(equals + 1))), lineNumber});
    }
    return sections;
}

} // namespace trevalo::casefile
