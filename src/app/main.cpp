#include "app/activationrecord.h"
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/localization.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/look/hintstyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Answered before QApplication exists, which without a display would end the program.
    if (const std::optional<int> status = trevalo::answerCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    trevalo::describeApplication();
    trevalo::localize();
    trevalo::installFontSubstitutes();
    QApplication::setStyle(new trevalo::HintStyle);

    // Created first, so it is the main window; it creates its explanations window, hidden. Qt
    // gives every window without a parent a task-bar entry of its own and none to windows that
    // have one, so the explanations window and the boxes, all parented to it, stay off the task
    // bar, and minimising and restoring act on this window alone.
    trevalo::THauptForm HauptForm;
    QWidget Form2;
    Form2.setObjectName(QStringLiteral("Form2"));
    Form2.setWindowTitle(QStringLiteral("Form2"));

    trevalo::ActivationRecord activation(&HauptForm, [&] { HauptForm.FormActivate(); });
    activation.showMainWindow();
    return app.exec();
}
