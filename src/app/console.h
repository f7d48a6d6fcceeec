// Where the command line's answer goes: standard output and standard error, wherever the command
// led them. console_posix.cpp writes the bytes; console_win.cpp first finds the console that a
// program of the GUI subsystem is not given.
#pragma once

#include <QByteArray>

namespace trevalo {

// Writes output to standard output and errors to standard error, each UTF-8 text (or a CSV file)
// as it stands. A Windows console takes them as characters, which it shows whatever its code page
// (the euro sign is missing from the usual ones); a file or pipe gets the bytes.
void printAnswer(const QByteArray &output, const QByteArray &errors);

} // namespace trevalo
