// The line reader of a case file: its bytes as sections of key=value entries, each with its line,
// and the one way a fault leaves the reader (fail, caught by readCaseText).
#pragma once

#include "casetext.h"

#include <string>
#include <string_view>
#include <vector>

namespace trevalo::casefile {

struct Entry {
    std::string key;
    std::string value;
    int line = 0;
};

struct Section {
    enum class Kind { Case, Claim, Month } type = Kind::Case;
    int line = 0;
    int number = 0;   // claim number
    PeriodKey period; // a period's section: [Monat …], [Woche …], [Tag …]
    std::vector<Entry> entries;
};

struct Fault {
    CaseTextError error;
};

[[noreturn]] void fail(int line, std::string key, std::string message);

// "'text'", as the messages name what they refuse.
std::string quoted(std::string_view text);

// The sections of a UTF-8 text (a byte order mark allowed), each once, each key once within its
// section; comments (# or ;) and empty lines skipped.
std::vector<Section> sectionsOf(std::string_view text);

} // namespace trevalo::casefile
