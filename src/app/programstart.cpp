#include "app/programstart.h"

#include "app/activationrecord.h"
#include "app/appinfo.h"
#include "app/localization.h"
#include "ui/look/fonts.h"
#include "ui/look/programstyle.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/widgets/errorbox.h"
#include "ui/workspace/calculatornetincome.h"
#include "ui/workspace/caseworkspace.h"

#include <QApplication>

namespace trevalo {

ProgramStart::ProgramStart()
{
    describeApplication();
    localize();
    installFontSubstitutes();
    QApplication::setStyle(ProgramStyle::forApplication());

    // Made first, so it is the main window. Qt gives every window without a parent a task-bar
    // entry of its own and none to windows that have one, so the side windows and the boxes, all
    // parented to it, stay off the task bar, and minimising and restoring act on this window
    // alone.
    m_hauptForm = std::make_unique<THauptForm>();
    m_form2 = std::make_unique<QWidget>();
    m_form2->setObjectName(QStringLiteral("Form2"));
    m_form2->setWindowTitle(QStringLiteral("Form2"));
    m_activation = std::make_unique<ActivationRecord>(m_hauptForm.get(),
                                                      [this] { m_hauptForm->FormActivate(); });
    QObject::connect(m_hauptForm.get(), &THauptForm::casesRequested, m_hauptForm.get(),
                     [this] { showCases(); });
}

// The window of the cases first, then the record, then the windows in the reverse order of their
// making.
ProgramStart::~ProgramStart()
{
    m_cases.reset();
    m_store.reset();
    m_activation.reset();
}

void ProgramStart::showMainWindow()
{
    m_activation->showMainWindow();
}

} // namespace trevalo

namespace trevalo {

bool ProgramStart::showCases()
{
    if (!m_cases) {
        auto opened = CaseStore::open(CaseDatabase::defaultPath());
        if (const auto *error = std::get_if<StoreError>(&opened)) {
            showErrorBox(error->message);
            return false;
        }
        m_store = std::get<std::unique_ptr<CaseStore>>(std::move(opened));
        m_netIncome = std::make_unique<CalculatorNetIncome>(*m_hauptForm, [this] {
            if (!m_hauptForm->isVisible())
                showMainWindow();
        });
        m_cases = std::make_unique<CaseWorkspace>(*m_store, m_netIncome.get());
    }
    m_cases->show();
    m_cases->raise();
    m_cases->activateWindow();
    return true;
}

} // namespace trevalo
