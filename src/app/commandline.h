// The command line: --help and --version; the program takes nothing else.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trevalo {

// The exit status of a command line that the program refuses.
inline constexpr int UsageErrorStatus = 2;

// What the program answers instead of opening its window.
struct CommandLineAnswer {
    int exitStatus = 0;
    QString output; // for standard output
    QString errors; // for standard error
};

// Reads the arguments (the program's path first). Help and version are answered on standard
// output with status 0; an unknown option or any argument with the message and the usage on
// standard error and UsageErrorStatus. No answer: the window is to open. Needs the application
// object for the program's name and version.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments);

// Before QApplication exists: answers --help and --version when the command line holds nothing
// else, so that they work without a display. Anything else waits for answerCommandLine, as it
// may be Qt's own options. Returns the exit status if the program ends here.
std::optional<int> answerHelpOrVersion(int argc, char *argv[]);

// Once QApplication has taken out its own options (-platform, -session, ...): answers the rest.
// Returns the exit status if the program ends here.
std::optional<int> answerCommandLine(const QStringList &arguments);

} // namespace trevalo
