#include "app/commandline.h"
#include "app/programstart.h"
#include "app/windowsystem.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    // Answered before QApplication exists, which without a display would end the program.
    if (const std::optional<int> status = trevalo::answerCommandLine(argc, argv))
        return *status;
    std::optional<trevalo::WindowSystemStart> windowSystem(std::in_place);
    QApplication app(argc, argv);
    windowSystem.reset();
    trevalo::ProgramStart program;
    if (trevalo::casesWindowAsked(QCoreApplication::arguments())) {
        // Where the case file cannot be opened, the box has said why: nothing else is shown.
        if (!program.showCases())
            return 1;
    } else {
        program.showMainWindow();
    }
    return app.exec();
}
