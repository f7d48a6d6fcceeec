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
    if (trevalo::casesWindowAsked(QCoreApplication::arguments()))
        program.showCases();
    else
        program.showMainWindow();
    return app.exec();
}
