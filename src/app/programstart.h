// The program's windows as it starts them once the QApplication exists.
#pragma once

#include <QtGlobal>

#include <memory>

class QWidget;

namespace trevalo {

class ActivationRecord;
class CaseStore;
class CaseWorkspace;
class CalculatorNetIncome;
class THauptForm;

// Describes, localises and styles the application, then makes the main window, hidden at its
// design place, with the record of its activations. The windows live as long as this.
class ProgramStart
{
public:
    ProgramStart();
    ~ProgramStart();
    Q_DISABLE_COPY_MOVE(ProgramStart)

    THauptForm &mainWindow() const { return *m_hauptForm; }

    // Shows the main window; its first activation runs once the window is on the screen.
    void showMainWindow();
    // Shows the window of the cases, made now where it never was, and brings it to the front.
    // The case file is opened then; where it cannot be (open in another Trevalo, made by a newer
    // program, its folder not to be made), the error box says why and no window opens: false.
    bool showCases();
    // The window of the cases; nullptr until it is first shown.
    CaseWorkspace *cases() const { return m_cases.get(); }

private:
    std::unique_ptr<THauptForm> m_hauptForm;
    std::unique_ptr<QWidget> m_form2;
    std::unique_ptr<ActivationRecord> m_activation;
    std::unique_ptr<CaseStore> m_store;
    std::unique_ptr<CalculatorNetIncome> m_netIncome;
    std::unique_ptr<CaseWorkspace> m_cases;
};

} // namespace trevalo
