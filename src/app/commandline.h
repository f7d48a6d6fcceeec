// The command line: --help and --version, and the calculation of an amount (--rechenweg) and a
// whole table (--pfaendungstabelle) printed without a window; the program takes nothing else.
#pragma once

#include "calc/tables.h"
#include "report/amountformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace trevalo {

// The exit status of a command line that the program refuses.
inline constexpr int UsageErrorStatus = 2;
// The exit status of an answer that could not be written whole: a full disk, a closed standard
// output, a pipe whose reader has gone.
inline constexpr int OutputErrorStatus = 3;

// What the program answers instead of opening its window.
struct CommandLineAnswer {
    int exitStatus = 0;
    QByteArray output; // for standard output as it stands: UTF-8 text, or a CSV file
    QString errors;    // for standard error
};

// Reads the arguments (the program's path first). Qt's own options (-platform xcb, -style=Fusion,
// -reverse, ...) are left to QApplication; one that lacks its value is refused. Help, version,
// the calculation and the table are answered on standard output with status 0; an unknown
// option, an option without its command or any argument with the message and the usage on
// standard error and UsageErrorStatus; a bad amount, persons count, pay period or table with a
// message naming it, alone. No answer: the window is to open. today chooses the table when none
// is named; amounts are read and shown with separators. Needs the application object for the
// program's name and version, and the German translation installed for the texts that Qt's
// parser supplies.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments, CalendarDate today,
                                                 const Separators &separators);

// Whether the arguments, which readCommandLine let open a window, ask for the window of the cases
// (--faelle) in place of the calculator.
bool casesWindowAsked(const QStringList &arguments);

// Before QApplication exists, so that no answer needs a display: reads the command line in German
// and prints the answer, output first. Returns the exit status if the program ends here: the
// answer's own, or OutputErrorStatus where the output could not be written whole, with a German
// message naming the cause on standard error (quietly where a pipe's reader has gone: nobody is
// left to read it). Takes argc by reference, as QCoreApplication may take arguments out of argv.
std::optional<int> answerCommandLine(int &argc, char *argv[]);

} // namespace trevalo
