// The main window, its boxes and the explanations window under a real window manager: where
// frames, stacking and the handing-over of the focus are the window manager's, which the
// offscreen tests cannot see. Runs under Xvfb with openbox (with-window-manager.sh).
#include "app/activationrecord.h"
#include "closewhenup.h"
#include "filebytes.h"
#include "numericlocale.h"
#include "settings/settings.h"
#include "settledboxes.h"
#include "startprogram.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/state.h"
#include "ui/sidewindows/erl.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/errorbox.h"
#include "ui/widgets/radiogroup.h"
#include "x11.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

enum class Explanations { NeverOpened, Shown, Minimised, HiddenAgain };

} // namespace

Q_DECLARE_METATYPE(Explanations)

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startAndCloseKeepTheStoredPosition_data();
    void startAndCloseKeepTheStoredPosition();
    void activationLeavesTheIncomeField();
    void activationEndsAtAnUnreadableIncome();
    void badValueLeavesTheWindowOnTheScreen();
    void boxesStandCentredOnTheScreen_data();
    void boxesStandCentredOnTheScreen();
    void sideWindowsStandBesideTheMainWindow_data();
    void sideWindowsStandBesideTheMainWindow();
    void escapeHandsTheFocusBack_data();
    void escapeHandsTheFocusBack();
    void dialogsHandTheFocusBackToTheirWindow_data();
    void dialogsHandTheFocusBackToTheirWindow();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();

private:
    void writeSettings(const QByteArray &content);
    void start();
    void stop();
    void openExplanations();
    void typeIncome(const QString &keys);

    std::unique_ptr<QTemporaryDir> m_config;
    QString m_file;
    std::unique_ptr<THauptForm> m_form;
    std::unique_ptr<ActivationRecord> m_record;
    int m_activations = 0;
};

void TestWindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    // The print dialog prints into a PDF file here, printer or none.
    setPrinterAvailability([] { return true; });
}

void TestWindowManager::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_file = SettingsFile();
    CurrentPeriod = 0;
    CurrentPersons = 0;
}

void TestWindowManager::cleanup()
{
    stop();
    m_config.reset();
}

void TestWindowManager::writeSettings(const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    writeBytes(m_file, content);
}

// As the program starts, up to the window manager handing the new window the focus.
void TestWindowManager::start()
{
    startProgram(m_form, m_record, m_activations);
}

void TestWindowManager::stop()
{
    m_record.reset();
    m_form.reset();
}

// F2, and the window manager gives the explanations window the focus.
void TestWindowManager::openExplanations()
{
    m_form->controls().Erluterungen1->trigger();
    QVERIFY(m_form->sideWindows().erl());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form->sideWindows().erl(), Patience);
}

void TestWindowManager::typeIncome(const QString &keys)
{
    m_form->controls().Edit1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), m_form->controls().Edit1, Patience);
    QTest::keyClicks(m_form->controls().Edit1, keys);
}

void TestWindowManager::startAndCloseKeepTheStoredPosition_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("no file") << QByteArray() << QPoint(290, 180);
    QTest::newRow("stored 400/300")
        << QByteArray("[Lage]\nlinks=400\noben=300\n") << QPoint(400, 300);
}

// The stored position is the frame's; each start puts the frame there, and returning from the
// explanations window leaves an unmoved window where it stands.
void TestWindowManager::startAndCloseKeepTheStoredPosition()
{
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, place);
    if (!settings.isEmpty())
        writeSettings(settings);
    for (int run = 0; run < 3; ++run) {
        start();
        QTRY_COMPARE_WITH_TIMEOUT(managedFrame(m_form.get()).topLeft(), place, Patience);
        QCOMPARE(m_form->frameGeometry().topLeft(), place);

        openExplanations();
        m_form->sideWindows().erl()->OKBtn->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_activations, 2, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(managedFrame(m_form.get()).topLeft(), place, Patience);

        QVERIFY(m_form->close());
        SettingsRecord stored{};
        QString error;
        QVERIFY2(ReadSettings(GetSpecialFolderPath(), 0, stored, error), qPrintable(error));
        QCOMPARE(QPoint(stored.left, stored.top), place);
        stop();
    }
}

// Coming back from the explanations window moves the focus to the persons selector, which
// leaves the income field as any move of the focus does: the field shows the amount.
void TestWindowManager::activationLeavesTheIncomeField()
{
    start();
    typeIncome(QStringLiteral("2500"));
    openExplanations();
    QVERIFY(m_form->controls().Edit1->isEditing()); // the keyboard went to another window only
    m_form->sideWindows().erl()->OKBtn->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_activations, 2, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form.get(), Patience);

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                              m_form->controls().RadioGroup1->focusProxy(), Patience);
    QVERIFY(!m_form->controls().Edit1->isEditing());
    QCOMPARE(m_form->controls().Edit1->shownText(), QStringLiteral("2.500,00 €"));
    QCOMPARE(m_form->controls().Edit1->text(), QStringLiteral("2500"));

    // Entering the field again selects its text.
    m_form->controls().Edit1->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_form->controls().Edit1->selectedText(), QStringLiteral("2500"));
}

// An income that cannot be read: leaving the field shows the conversion error, the focus stays
// in the field and the activation ends there, without recalculating.
void TestWindowManager::activationEndsAtAnUnreadableIncome()
{
    start();
    typeIncome(QStringLiteral("1,5"));
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_Backspace);
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_Home);
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_Delete);
    QCOMPARE(m_form->controls().Edit1->text(), QStringLiteral(","));
    m_form->controls().Edit4->setValue(12345); // a recalculation would overwrite it
    openExplanations();

    SettledBoxes boxes;
    m_form->sideWindows().erl()->OKBtn->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
    QCOMPARE(boxes.texts()[0], QStringLiteral("',' ist kein gültiger Gleitkommawert."));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), m_form->controls().Edit1, Patience);
    QVERIFY(m_form->controls().Edit1->isEditing());
    QCOMPARE(m_form->controls().Edit1->selectedText(), QStringLiteral(","));
    QCOMPARE(m_form->controls().Edit4->value(), 12345.0L);
    QCOMPARE(m_activations, 2); // closing the box is no activation
}

// A bad stored value shows its box, and the window then takes its place on the screen all the
// same, with the valid values around the bad one; a close stores what the window shows.
void TestWindowManager::badValueLeavesTheWindowOnTheScreen()
{
    writeSettings("[Tab]\nZeitraum=2\nGeltung=12\nPersonen=3\n[Lage]\nlinks=400\noben=abc\n");
    SettledBoxes boxes;
    start();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
    QCOMPARE(boxes.texts()[0], QStringLiteral("'abc' ist kein gültiger Integerwert."));
    QTRY_COMPARE_WITH_TIMEOUT(managedFrame(m_form.get()).topLeft(), QPoint(400, 180), Patience);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 3);
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 12);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo (Monat)"));
    QCOMPARE(m_activations, 1);

    QVERIFY(m_form->close());
    SettingsRecord stored{};
    QString error;
    QVERIFY2(ReadSettings(GetSpecialFolderPath(), 0, stored, error), qPrintable(error));
    QCOMPARE(stored.period, 2);
    QCOMPARE(stored.table, 12);
    QCOMPARE(stored.persons, 3);
    QCOMPARE(QPoint(stored.left, stored.top), QPoint(400, 180));
}

void TestWindowManager::boxesStandCentredOnTheScreen_data()
{
    QTest::addColumn<std::function<void(THauptForm *)>>("open");
    QTest::newRow("help") << std::function<void(THauptForm *)>(
        [](THauptForm *form) { form->controls().Hilfe1->trigger(); });
    QTest::newRow("about") << std::function<void(THauptForm *)>(
        [](THauptForm *form) { form->controls().ber1->trigger(); });
    QTest::newRow("error") << std::function<void(THauptForm *)>(
        [](THauptForm *) { showErrorBox(QStringLiteral("In /x kann nicht geschrieben werden")); });
}

void TestWindowManager::boxesStandCentredOnTheScreen()
{
    QFETCH(std::function<void(THauptForm *)>, open);
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto centred = [screen](const QRect &frame) {
        const QPoint offCentre = frame.center() - screen.center();
        return std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1;
    };
    // On a busy machine the window manager may show the box at its first size before it moves
    // it to the middle: what counts is where it comes to rest.
    SettledBoxes boxes(centred);
    open(m_form.get());
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(centred(boxes.frame()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(boxes.frame().x())
                            .arg(boxes.frame().y())
                            .arg(boxes.frame().width())
                            .arg(boxes.frame().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QCOMPARE(m_activations, 1);
}

void TestWindowManager::sideWindowsStandBesideTheMainWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("activations");
    QTest::newRow("explanations") << "Erluterungen1"
                                  << "Erl" << 2;
    QTest::newRow("calculation") << "calculationItem"
                                 << "Rechenweg" << 1;
    QTest::newRow("table") << "tableItem"
                           << "Pfaendungstabelle" << 1;
}

// The explanations, calculation and table windows are windows of their own: centred on the
// screen when first shown, the main window comes to the front when it is activated, is
// minimised alone, and the program keeps one task-bar entry. Coming back from the explanations
// puts the stored settings back in force; from the calculation or the table it does not.
void TestWindowManager::sideWindowsStandBesideTheMainWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(int, activations);
    start();
    m_form->findChild<QAction *>(item)->trigger();
    auto *side = m_form->findChild<SideDialog *>(window);
    QVERIFY(side);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), side, Patience);
    QVERIFY(!isTransient(side));
    QTRY_VERIFY_WITH_TIMEOUT(windowStates(side).contains("_NET_WM_STATE_SKIP_TASKBAR"), Patience);
    QVERIFY(!windowStates(m_form.get()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QTRY_VERIFY2_WITH_TIMEOUT((managedFrame(side).center() - screenCentre).manhattanLength() <= 2,
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4, Qt's %5,%6 %7x%8")
                                             .arg(managedFrame(side).x())
                                             .arg(managedFrame(side).y())
                                             .arg(managedFrame(side).width())
                                             .arg(managedFrame(side).height())
                                             .arg(side->frameGeometry().x())
                                             .arg(side->frameGeometry().y())
                                             .arg(side->frameGeometry().width())
                                             .arg(side->frameGeometry().height())),
                              Patience);
    const auto above = [this, side] {
        const QList<quintptr> order = stackingOrder();
        return order.indexOf(m_form->winId()) > order.indexOf(side->winId());
    };
    QTRY_VERIFY_WITH_TIMEOUT(!above(), Patience);

    activateFromTaskBar(m_form.get());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form.get(), Patience);
    QTRY_VERIFY_WITH_TIMEOUT(above(), Patience);
    QCOMPARE(m_activations, activations);
    QVERIFY(side->isVisible());

    m_form->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(windowStates(m_form.get()).contains("_NET_WM_STATE_HIDDEN"), Patience);
    QVERIFY(!windowStates(side).contains("_NET_WM_STATE_HIDDEN"));
    QVERIFY(side->isVisible());
}

// Escape puts the calculation and table windows away, and the main window gets the focus back.
void TestWindowManager::escapeHandsTheFocusBack_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("calculation") << "calculationItem"
                                 << "Rechenweg";
    QTest::newRow("table") << "tableItem"
                           << "Pfaendungstabelle";
}

void TestWindowManager::escapeHandsTheFocusBack()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    start();
    m_form->findChild<QAction *>(item)->trigger();
    auto *side = m_form->findChild<SideDialog *>(window);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), side, Patience);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(side->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form.get(), Patience);
}

void TestWindowManager::dialogsHandTheFocusBackToTheirWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("writeFails"); // the error box follows the dialog
    QTest::newRow("calculation, print") << "calculationItem"
                                        << "Rechenweg"
                                        << "printButton" << false;
    QTest::newRow("table, print") << "tableItem"
                                  << "Pfaendungstabelle"
                                  << "printButton" << false;
    QTest::newRow("table, PDF") << "tableItem"
                                << "Pfaendungstabelle"
                                << "pdfButton" << false;
    QTest::newRow("table, CSV") << "tableItem"
                                << "Pfaendungstabelle"
                                << "csvButton" << false;
    QTest::newRow("table, CSV, error box") << "tableItem"
                                           << "Pfaendungstabelle"
                                           << "csvButton" << true;
}

// Once a dialog that a side window opened is closed, that window has the focus again, not the
// main window: openbox hands the focus of a closed dialog to the last window in its focus order
// that has a task-bar entry, which a side window has not.
void TestWindowManager::dialogsHandTheFocusBackToTheirWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(bool, writeFails);
    start();
    m_form->findChild<QAction *>(item)->trigger();
    auto *side = m_form->findChild<SideDialog *>(window);
    QVERIFY(side);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), side, Patience);

    const QString folder = m_config->filePath(QStringLiteral("Ablage"));
    if (writeFails)
        writeBytes(folder, "eine Datei, kein Ordner\n");
    else
        QVERIFY(QDir().mkpath(folder));
    CloseWhenUp boxes(CloseWhenUp::ModalBoxes, [&folder](QWidget *up) {
        if (auto *dialog = qobject_cast<QFileDialog *>(up))
            dialog->selectFile(folder + QStringLiteral("/Tabelle"));
        if (auto *dialog = qobject_cast<QPrintDialog *>(up)) {
            const QString path = folder + QStringLiteral("/Druck.pdf");
            if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                fileName->setText(path);
            dialog->printer()->setOutputFileName(path);
        }
    });
    // Closed only once the window manager has given it the focus, which it then hands on.
    boxes.setReady([](QWidget *box) { return box->isActiveWindow(); });
    QTest::mouseClick(side->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), writeFails ? 2 : 1);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), side, Patience);
    QVERIFY(m_form->isVisible());
}

void TestWindowManager::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<Explanations>("explanations");
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("explanations never opened") << Explanations::NeverOpened << false;
    QTest::newRow("explanations shown") << Explanations::Shown << false;
    QTest::newRow("explanations minimised") << Explanations::Minimised << false;
    QTest::newRow("explanations hidden again") << Explanations::HiddenAgain << false;
    QTest::newRow("a failed write keeps both windows") << Explanations::Minimised << true;
}

// F2, back to the main window, Alt+F4: once the settings are written the program ends, also
// while the explanations window, which has no task-bar entry, is still there. A write that fails
// keeps everything open; the next close that succeeds ends the program.
void TestWindowManager::closingTheMainWindowEndsTheProgram()
{
    QFETCH(Explanations, explanations);
    QFETCH(bool, writeFails);
    start();
    if (explanations != Explanations::NeverOpened)
        openExplanations();
    TErl *erl = m_form->sideWindows().erl();
    QCOMPARE(erl == nullptr, explanations == Explanations::NeverOpened);
    if (explanations == Explanations::Minimised) {
        erl->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(windowStates(erl).contains("_NET_WM_STATE_HIDDEN"), Patience);
    }
    if (explanations == Explanations::HiddenAgain)
        erl->OKBtn->click();
    if (explanations != Explanations::NeverOpened) {
        activateFromTaskBar(m_form.get());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form.get(), Patience);
    }
    const auto erlShown = [erl] { return erl != nullptr && erl->isVisible(); };
    const bool shownBeforeClose = erlShown();
    if (writeFails)
        QVERIFY(QDir().mkpath(m_file)); // a folder where the file belongs

    SettledBoxes boxes;
    bool keptOpen = false;
    QTimer::singleShot(0, m_form.get(), [&] {
        closeFromTaskBar(m_form.get());
        if (!writeFails)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
        keptOpen = m_form->isVisible() && erlShown() == shownBeforeClose;
        QVERIFY(QDir(m_file).removeRecursively());
        closeFromTaskBar(m_form.get());
    });
    // Should the program live on, this ends the test instead of the time limit.
    QTimer livesOn;
    livesOn.setSingleShot(true);
    livesOn.callOnTimeout(qApp, [] { QCoreApplication::exit(1); });
    livesOn.start(Patience);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(QFileInfo(m_file).isFile());
    QCOMPARE(keptOpen, writeFails);
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
