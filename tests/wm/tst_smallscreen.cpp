// On a screen of 320x240, too small for the calculator under or over its field and for some boxes
// in its middle: the pop-ups and boxes keep within the screen, a box taller than the screen
// standing at its top, and each side window fits the screen with every button in reach. Runs
// under Xvfb with openbox on a screen of that size.
#include "app/activationrecord.h"
#include "numericlocale.h"
#include "settledboxes.h"
#include "startprogram.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/state.h"
#include "ui/sidewindows/erl.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/calculatorpopup.h"
#include "ui/widgets/errorbox.h"
#include "x11.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

using Opening = std::function<void(THauptForm *)>;

QString describe(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Within the screen's free area; where larger than it, at its top or left edge.
bool keptOnScreen(const QRect &frame, const QRect &screen)
{
    const bool across = frame.width() <= screen.width()
                            ? frame.left() >= screen.left() && frame.right() <= screen.right()
                            : frame.left() == screen.left();
    const bool down = frame.height() <= screen.height()
                          ? frame.top() >= screen.top() && frame.bottom() <= screen.bottom()
                          : frame.top() == screen.top();
    return across && down;
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculatorKeepsWithinTheScreen_data();
    void calculatorKeepsWithinTheScreen();
    void boxesKeepWithinTheScreen_data();
    void boxesKeepWithinTheScreen();
    void sideWindowsFitTheScreen_data();
    void sideWindowsFitTheScreen();

private:
    void start(const QByteArray &settings);

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<THauptForm> m_form;
    std::unique_ptr<ActivationRecord> m_record;
    int m_activations = 0;
};

void TestSmallScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(320, 240));
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
}

void TestSmallScreen::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    CurrentPeriod = 0;
    CurrentPersons = 0;
}

void TestSmallScreen::cleanup()
{
    m_record.reset();
    m_form.reset();
    m_config.reset();
}

// As the program starts with these settings, up to the window manager handing it the focus.
void TestSmallScreen::start(const QByteArray &settings)
{
    const QString folder = m_config->filePath(QStringLiteral("Valdorin-Software/trevalo"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/trevalo.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    startProgram(m_form, m_record, m_activations);
}

void TestSmallScreen::calculatorKeepsWithinTheScreen_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("doubleSize");
    QTest::newRow("window at the top") << QByteArray("[Lage]\nlinks=0\noben=0\n") << false;
    QTest::newRow("window in the middle") << QByteArray("[Lage]\nlinks=50\noben=50\n") << false;
    QTest::newRow("window at the bottom") << QByteArray("[Lage]\nlinks=100\noben=100\n") << false;
    QTest::newRow("double size") << QByteArray("[Lage]\nlinks=0\noben=0\n") << true;
}

void TestSmallScreen::calculatorKeepsWithinTheScreen()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, doubleSize);
    start(settings);
    if (doubleSize)
        m_form->controls().gross->trigger();
    m_form->controls().Edit1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), m_form->controls().Edit1, Patience);
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_Down, Qt::AltModifier);
    CalculatorPopup *calculator = m_form->controls().Edit1->calculator();
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A pop-up has no frame: what the X server has is all of it.
    const QRect shown = managedFrame(calculator);
    QVERIFY2(keptOnScreen(shown, screen), qPrintable(describe(shown)));
    QTest::keyClick(calculator, Qt::Key_Escape);
}

void TestSmallScreen::boxesKeepWithinTheScreen_data()
{
    QTest::addColumn<Opening>("open");
    QTest::newRow("help") << Opening([](THauptForm *form) { form->controls().Hilfe1->trigger(); });
    QTest::newRow("about") << Opening([](THauptForm *form) { form->controls().ber1->trigger(); });
    QTest::newRow("error") << Opening([](THauptForm *) {
        showErrorBox(QStringLiteral("In /home/anwender/.config/Valdorin-Software/trevalo/"
                                    "trevalo.ini kann nicht geschrieben werden"));
    });
    QTest::newRow("explanations") << Opening([](THauptForm *form) {
        form->controls().Erluterungen1->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(isFramed(form->sideWindows().erl()), Patience);
    });
}

// Where the window manager framed the box, once it has come to rest.
void TestSmallScreen::boxesKeepWithinTheScreen()
{
    QFETCH(Opening, open);
    start(QByteArray());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto kept = [screen](const QRect &frame) { return keptOnScreen(frame, screen); };
    SettledBoxes boxes(kept);
    open(m_form.get());
    QRect frame = boxes.frame();
    if (TErl *erl = m_form->sideWindows().erl(); erl != nullptr && erl->isVisible()) {
        // No modal box: wait for the window itself to rest.
        QTRY_VERIFY_WITH_TIMEOUT(kept(managedFrame(erl)), Patience);
        frame = managedFrame(erl);
    } else {
        QCOMPARE(boxes.texts().size(), 1);
    }
    QVERIFY2(kept(frame), qPrintable(describe(frame)));
}

void TestSmallScreen::sideWindowsFitTheScreen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("explanations") << "Erluterungen1"
                                  << "Erl" << false;
    QTest::newRow("calculation") << "calculationItem"
                                 << "Rechenweg" << false;
    QTest::newRow("table") << "tableItem"
                           << "Pfaendungstabelle" << false;
    QTest::newRow("table maximised") << "tableItem"
                                     << "Pfaendungstabelle" << true;
    QTest::newRow("net income") << "netIncomeItem"
                                << "Nettoeinkommen" << false;
    QTest::newRow("P-Konto") << "pkontoItem"
                             << "PKonto" << false;
    QTest::newRow("new table") << "newTableItem"
                               << "NewTable" << false;
}

// The window, frame included, stands within the screen, and Tab brings each of its buttons into
// sight whole, where the window's contents scroll.
void TestSmallScreen::sideWindowsFitTheScreen()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, maximised);
    start(QByteArray());
    m_form->findChild<QAction *>(item)->trigger();
    auto *side = m_form->findChild<SideDialog *>(window);
    QVERIFY(side);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), side, Patience);
    if (maximised) {
        side->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(windowStates(side).contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
                                 Patience);
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(managedFrame(side)),
                              qPrintable(describe(managedFrame(side))), Patience);

    const QList<QPushButton *> buttons = side->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        for (int step = 0; step < 40 && QApplication::focusWidget() != button; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        const auto onScreen = [button] {
            return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        };
        // Where Qt has the window once the window manager has told it.
        QTRY_VERIFY2_WITH_TIMEOUT(
            screen.contains(onScreen()),
            qPrintable(button->objectName() + QLatin1Char(' ') + describe(onScreen())), Patience);
        // Neither cut off at the window's edge nor scrolled out of sight.
        QVERIFY2(button->visibleRegion() == QRegion(button->rect()),
                 qPrintable(button->objectName() + QLatin1Char(' ') +
                            describe(button->visibleRegion().boundingRect())));
    }
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
