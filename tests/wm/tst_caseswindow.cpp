// The window "Pfändungsfälle" under a window manager: opened from the calculator's context menu
// it gets the focus, and after each of its dialogs and boxes the focus comes back to where the
// user was in it, not to the calculator, which has a task-bar entry too.
#include "answerdialog.h"
#include "app/programstart.h"
#include "numericlocale.h"
#include "settledboxes.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/workspace/casedialogs.h"
#include "ui/workspace/caseworkspace.h"
#include "x11.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;

class TestCasesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openedFromTheCalculatorKeepsTheFocus();

private:
    QTemporaryDir m_config;
};

void TestCasesWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The case file too, new for each run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_config.path()));
}

void TestCasesWindow::openedFromTheCalculatorKeepsTheFocus()
{
    ProgramStart program;
    program.showMainWindow();
    THauptForm &calculator = program.mainWindow();
    QTRY_VERIFY_WITH_TIMEOUT(isFramed(&calculator), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &calculator, Patience);

    // F5 opens the context menu; its item "Pfändungs&fälle …" is chosen by its letter.
    QTimer choose;
    choose.callOnTimeout([&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            choose.stop();
            QTest::keyClick(menu, Qt::Key_F);
        }
    });
    choose.start(10);
    // The menu runs its own loop until an item is chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(program.cases() != nullptr, Patience);
    CaseWorkspace *cases = program.cases();
    QTRY_VERIFY_WITH_TIMEOUT(isFramed(cases), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), cases, Patience);

    // A new case: the dialog closed, the user goes on in the claims of the case.
    {
        AnswerDialog<CaseDialog> answer([](CaseDialog *dialog) {
            typeInto(dialog, "debtor", QStringLiteral("Erika Muster"));
            typeInto(dialog, "staffNumber", QStringLiteral("4711"));
        });
        QTest::keySequence(cases, QKeySequence::New);
        QVERIFY(answer.answered());
        QCOMPARE(answer.refusal(), QString());
    }
    auto *claims = control<QTableView>(cases, "claimList");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), cases, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), claims, Patience);

    // A dialog cancelled with Escape: back in the list the user left.
    auto *months = control<QTableView>(cases, "monthList");
    months->setFocus();
    // Escape once the dialog is on the screen. Its activation is not waited for: under load
    // openbox at times leaves the month dialog opened by these keys without the focus, even when
    // it is asked for by the task bar's request; the cause is not found yet. Within Patience,
    // else the dialog is closed and the test fails instead of waiting forever.
    QTimer escape;
    QElapsedTimer waited;
    bool escaped = false;
    escape.callOnTimeout([&] {
        auto *dialog = qobject_cast<MonthDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (dialog->windowHandle() != nullptr && dialog->windowHandle()->isExposed()) {
            escape.stop();
            escaped = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (waited.elapsed() >= Patience) {
            escape.stop();
            dialog->reject();
        }
    });
    waited.start();
    escape.start(10);
    QTest::keySequence(cases, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QVERIFY2(escaped, "the month dialog was never shown");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), cases, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), months, Patience);

    // The error box of a file that cannot be read: closed, the window is active again.
    SettledBoxes boxes;
    QVERIFY(!cases->importCaseFile(m_config.filePath(QStringLiteral("fehlt.txt"))));
    QCOMPARE(boxes.texts().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), cases, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), months, Patience);
}

QTEST_MAIN(TestCasesWindow)
#include "tst_caseswindow.moc"
