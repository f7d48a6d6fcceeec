// The table file: one table period in a small UTF-8 text, as a team shares it, bytes in and bytes
// out, with no file access; and the German words for what stands against a period.
//
//   [Tabelle]
//   Name=Pfändungsfreigrenzenbekanntmachung 2027
//   Fundstelle=BGBl. 2027 I Nr. 99
//   Gilt ab=1.7.2027
//   Gilt bis=30.6.2028
//   [Monat]                      (and [Woche], [Tag] with the same keys)
//   Grundbetrag=1.619,80
//   Erste Person=609,61
//   Weitere Person=339,62
//   Höchstbetrag=4.965,61
//   Prüfung 1=1.620,00;0;0,14    (first income of a printed row; persons 0 to 5; amount printed)
//
// Blank lines and lines starting with "#" or ";" are ignored; lines end in LF or CR LF; a UTF-8
// byte-order mark is skipped. Amounts are written with a decimal comma and at most two decimals,
// with or without the thousands dots.
#pragma once

#include "calc/tabledraft.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <variant>
#include <vector>

namespace trevalo {

// A larger file is no table file: it is refused unread.
inline constexpr qsizetype MaxTableFileSize = 64 * 1024;
// More rows of one pay period are refused: no one types more, and each costs a calculation.
inline constexpr int MaxCheckRows = 100;

// The line (from 1) on which each value of a file stands, so that a message can name it.
struct TableFileLines {
    int name = 0;
    int gazette = 0;
    int first = 0;
    int last = 0;
    std::array<std::array<int, AmountFieldCount>, PayPeriodCount> amounts{};
    std::array<std::vector<int>, PayPeriodCount> checks;
};

struct TableFileProblem {
    int line = 0; // 0 where it concerns the whole file
    QString message;
};

struct TableFileReading {
    TableDraft draft;
    TableFileLines lines;
    // Whether the text was read completely; if not, Problems holds its first fault and Draft is
    // incomplete and unchecked.
    bool complete = false;
    std::vector<TableFileProblem> problems;
};

// Reads the text of a table file. A text that cannot be read completely gives its first fault;
// one that can be read gives the problems checkTableDraft finds, each on the line of the value
// it concerns. Neither throws nor takes longer than the text is long.
TableFileReading readTableFileText(QByteArrayView bytes);

// The problems of a draft read from the text, or typed in, against the periods known now, on the
// lines of lines.
std::vector<TableFileProblem> tableDraftProblems(const TableDraft &draft,
                                                 const TableFileLines &lines);

// The table file of a draft: what readTableFileText reads back as the same draft; UTF-8, LF.
QByteArray tableFileText(const TableDraft &draft);

// "Monat", "Woche", "Tag": the section of a pay period, and how the words name it.
QString payPeriodSection(int period);
// "Grundbetrag", "Erste Person", "Weitere Person", "Höchstbetrag".
QString amountFieldName(AmountField field);

// A sentence for what stands against a draft, in German, without its line.
QString draftProblemText(const DraftProblem &problem, const TableDraft &draft);

// An amount of a table file in whole cents as it writes them: "1.619,80".
QString tableAmountText(std::int64_t cents);

// An amount as a table file writes it ("1.619,80", "1619,8", "1619"), in cents, or why the text
// is none ("hat mehr als zwei Nachkommastellen").
std::variant<std::int64_t, QString> readTableAmount(const QString &text);

// "1.7.2027".
QString tableDayText(const CalendarDate &day);

} // namespace trevalo
