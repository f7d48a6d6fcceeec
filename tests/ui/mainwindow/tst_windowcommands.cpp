// The window commands: panel, double size, stay on top, tooltips, the context menu by key and
// double-click, exit, the help and about boxes, the explanations window and the web link.
#include "app/activationrecord.h"
#include "app/appinfo.h"
#include "closewhenup.h"
#include "settings/settings.h"
#include "ui/look/fonts.h"
#include "ui/look/programstyle.h"
#include "ui/look/stayontop.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/infotexts.h"
#include "ui/mainwindow/maker.h"
#include "ui/mainwindow/state.h"
#include "ui/sidewindows/erl.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"
#include "urlcatcher.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#endif
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <functional>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;

class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelOpensAndCloses();
    void doubleSizeAndBack();
    void stayOnTopSwitchesInPlace();
    void boxesSuspendStayOnTop_data();
    void boxesSuspendStayOnTop();
    void boxTexts();
    void tooltipsFollowTheirSwitch_data();
    void tooltipsFollowTheirSwitch();
    void f5OpensTheMenuAtTheWindowAnchor_data();
    void f5OpensTheMenuAtTheWindowAnchor();
    void doubleClickOpensTheMenu_data();
    void doubleClickOpensTheMenu();
    void exitStoresNothingWhileCloseStores();
    void explanationsWindowIsOneAndKeepsItsState();
    void returningFromExplanationsRestoresTheStoredSelections();
    void webLinkOpensTheMakersPage();

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<THauptForm> m_form;
    std::unique_ptr<ActivationRecord> m_record;
    int m_activations = 0;
};

void TestWindowCommands::initTestCase()
{
    nameApplication(); // as the program does at its start
    installFontSubstitutes();
    QApplication::setStyle(new ProgramStyle);
}

void TestWindowCommands::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_activations = 0;
    m_form = std::make_unique<THauptForm>();
    m_record = std::make_unique<ActivationRecord>(m_form.get(), [this] {
        ++m_activations;
        m_form->FormActivate();
    });
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QCOMPARE(m_activations, 1);
}

void TestWindowCommands::cleanup()
{
    m_record.reset();
    m_form.reset();
    m_config.reset();
}

void TestWindowCommands::panelOpensAndCloses()
{
    QCOMPARE(m_form->size(), QSize(207, 131));
    QCOMPARE(m_form->controls().SpeedButton1->text(), QStringLiteral(">"));
    QVERIFY(!m_form->controls().PageControl1->isVisible()); // out of the tab order while closed
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    QCOMPARE(m_form->size(), QSize(435, 131));
    QCOMPARE(m_form->controls().SpeedButton1->text(), QStringLiteral("<"));
    QCOMPARE(QApplication::focusWidget(), m_form->controls().Edit1);
    QVERIFY(m_form->controls().PageControl1->isVisible());
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    QCOMPARE(m_form->size(), QSize(207, 131));
    QCOMPARE(m_form->controls().SpeedButton1->text(), QStringLiteral(">"));
    QVERIFY(!m_form->controls().PageControl1->isVisible());
    QVERIFY(!m_form->controls().SpeedButton2->isVisible());
}

void TestWindowCommands::doubleSizeAndBack()
{
    const QPoint topLeft = m_form->pos();
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    m_form->controls().gross->trigger();
    QVERIFY(m_form->controls().gross->isChecked());
    QCOMPARE(m_form->size(), QSize(870, 262));
    QCOMPARE(m_form->pos(), topLeft);
    QCOMPARE(m_form->controls().Edit1->font().pointSize(), 26);
    QCOMPARE(m_form->controls().Edit4->font().pointSize(), 26);
    QCOMPARE(m_form->controls().Label2->font().pixelSize(), 24);
    QCOMPARE(m_form->controls().RadioGroup1->geometry(), QRect(10, 88, 396, 82));
    QCOMPARE(m_form->controls().PageControl1->tabBar()->tabRect(0).height(),
             40); // tabs grow with their font

    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton); // collapse at double size
    QCOMPARE(m_form->size(), QSize(414, 262));

    m_form->controls().gross->trigger();
    QVERIFY(!m_form->controls().gross->isChecked());
    QCOMPARE(m_form->size(), QSize(207, 131));
    QCOMPARE(m_form->pos(), topLeft);
    QCOMPARE(m_form->controls().Edit1->font().pointSize(), 12); // not the design's 15 px
    QCOMPARE(m_form->controls().Edit4->font().pointSize(), 12);
    QCOMPARE(m_form->controls().Label2->font().pixelSize(), 12);
    QCOMPARE(m_form->controls().RadioGroup1->geometry(), QRect(5, 44, 198, 41));
    QCOMPARE(m_form->controls().PageControl1->tabBar()->tabRect(0).height(), 20);
    QCOMPARE(m_form->controls().SpeedButton1->text(), QStringLiteral(">"));
}

#ifdef _WIN32
// Whether Windows itself keeps the window above the others.
static bool isTopmost(QWidget *window)
{
    return GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_EXSTYLE) & WS_EX_TOPMOST;
}
#endif

void TestWindowCommands::stayOnTopSwitchesInPlace()
{
    m_form->controls().RadioGroup1->setItemIndex(4);
    m_form->move(40, 30);
    const QRect before = m_form->geometry();
    m_form->controls().Ontop1->trigger();
    QVERIFY(staysOnTop(m_form.get()));
    QVERIFY(m_form->controls().Ontop1->isChecked());
#ifdef _WIN32
    QVERIFY(isTopmost(m_form.get()));
#endif
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->geometry(), before);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 4);
    QApplication::setActiveWindow(m_form.get());
    QCOMPARE(m_activations, 1); // switching is no return from another window
    // A side window opened meanwhile stands beside the main window, not kept on top with it.
    m_form->controls().Erluterungen1->trigger();
    TErl *erl = m_form->sideWindows().erl();
    QVERIFY(!erl->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m_form->controls().Ontop1->trigger();
    QVERIFY(!staysOnTop(m_form.get()));
    QVERIFY(!m_form->controls().Ontop1->isChecked());
#ifdef _WIN32
    QVERIFY(!isTopmost(m_form.get()));
#endif
    QCOMPARE(m_form->geometry(), before);
    QVERIFY(!erl->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestWindowCommands::boxesSuspendStayOnTop_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("help, on top") << "Hilfe1" << true;
    QTest::newRow("about, on top") << "ber1" << true;
    QTest::newRow("help, normal") << "Hilfe1" << false;
}

void TestWindowCommands::boxesSuspendStayOnTop()
{
    QFETCH(QString, item);
    QFETCH(bool, onTop);
    if (onTop)
        m_form->controls().Ontop1->trigger();
    bool onTopWhileOpen = true;
    bool checkedWhileOpen = false;
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *) {
        onTopWhileOpen = staysOnTop(m_form.get());
        checkedWhileOpen = m_form->controls().Ontop1->isChecked();
    });
    m_form->findChild<QAction *>(item)->trigger();
    QVERIFY(!onTopWhileOpen);
    QCOMPARE(checkedWhileOpen, onTop);
    QCOMPARE(staysOnTop(m_form.get()), onTop);
    QCOMPARE(m_form->controls().Ontop1->isChecked(), onTop);
    QCOMPARE(m_activations, 1);
}

void TestWindowCommands::boxTexts()
{
    // The state of the law is the newest table period's, not a date written in by hand.
    const QStringList lawState = {"Stand: Pfändungsfreigrenzenbekanntmachung 2026,",
                                  "Tabellen bis 30.6.2027"};
    const QStringList help = helpText().split(QLatin1Char('\n'));
    QCOMPARE(help,
             QStringList(
                 {"Bedienung:", "Menüs mit F5 oder rechter Maus", "oder Doppelklick aufs Formular,",
                  "Auswahl über markierte Tasten,", "ShortCuts, Tabulator.", "",
                  "Angaben ohne Gewähr und unter", "Ausschluss jeglicher Haftung!", "",
                  "Jeden 1. Juli gilt eine neue Tabelle:", "mit einer neuen Programmversion",
                  "oder über „Neue Tabelle eintragen …“.", ""}) +
                 lawState);
    const QStringList about = aboutText().split(QLatin1Char('\n'));
    QCOMPARE(about.size(), 12);
    // The version the package, the version record and --version carry.
    QCOMPARE(about[1], QStringLiteral("Version ") + QString::fromUtf8(ProductVersion));
    QCOMPARE(about.mid(2, 2), lawState);
    QCOMPARE(about[4], QString());
    QCOMPARE(about.filter(QStringLiteral("\t")).size(), 2); // telephone and e-mail
    QVERIFY(aboutText().contains(QString::fromUtf8(MakerWebAddressShown)));
    QVERIFY(!helpText().contains(QLatin1Char('\r')) && !helpText().endsWith(QLatin1Char('\n')));

    CloseWhenUp closer;
    m_form->controls().Hilfe1->trigger();
    QCOMPARE(closer.boxes().size(), 1);
    const SeenBox &box = closer.boxes().first();
    QCOMPARE(box.caption, QStringLiteral("Informationen"));
    QCOMPARE(box.text, helpText());
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.format, Qt::PlainText);
}

void TestWindowCommands::tooltipsFollowTheirSwitch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("income field shows the window's hint")
        << "Edit1" << QString::fromUtf8("Menüs mit\r\nrechter Maus!");
    QTest::newRow("label shows the window's hint")
        << "Label1" << QString::fromUtf8("Menüs mit\r\nrechter Maus!");
    QTest::newRow("pay period has its own")
        << "Zeitrahmen_item0" << QString::fromUtf8("Lohnzahlungs-\r\nzeitraum");
}

void TestWindowCommands::tooltipsFollowTheirSwitch()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton); // the panel in view
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    auto askForHint = [&] {
        QToolTip::hideText(); // fades out; wait until it is gone
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &help);
    };
    askForHint();
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible()); // off at start

    m_form->controls().Tooltips1->trigger();
    QVERIFY(m_form->controls().Tooltips1->isChecked());
    askForHint();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);

    m_form->controls().Tooltips1->trigger();
    askForHint();
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

void TestWindowCommands::f5OpensTheMenuAtTheWindowAnchor_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("F5") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F5") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F5") << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestWindowCommands::f5OpensTheMenuAtTheWindowAnchor()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_form->move(100, 60);
    m_form->controls().Edit1->setFocus();
    QPoint menuAt;
    QWidget *menu = nullptr;
    CloseWhenUp closer(CloseWhenUp::AlsoPopups, [&](QWidget *up) {
        menu = up;
        menuAt = up->pos();
    });
    // The window sees the key first; it goes on to the focused control once the menu has closed.
    int keysReachingTheField = 0;
    bool menuCameFirst = false;
    struct Counter : QObject {
        std::function<void()> onF5;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5)
                onF5();
            return false;
        }
    } counter;
    counter.onF5 = [&] {
        ++keysReachingTheField;
        menuCameFirst = menu != nullptr;
    };
    m_form->controls().Edit1->installEventFilter(&counter);
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_F5, modifiers);
    QCOMPARE(menu, m_form->controls().PopupMenu2);
    QCOMPARE(menuAt, m_form->pos() + QPoint(10, 40));
    QCOMPARE(keysReachingTheField, 1);
    QVERIFY(menuCameFirst);
}

void TestWindowCommands::doubleClickOpensTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Label1") << "Label1" << true;
    QTest::newRow("Label2") << "Label2" << true;
    QTest::newRow("free area") << "HauptForm" << true;
    QTest::newRow("Label4") << "Label4" << false;
}

void TestWindowCommands::doubleClickOpensTheMenu()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QWidget *target =
        name == QLatin1String("HauptForm") ? m_form.get() : m_form->findChild<QWidget *>(name);
    QVERIFY(target);
    // A point of the target that no field covers: Label2's first line, Label1's left end, the
    // strip below the persons selector.
    const QPoint at = name == QLatin1String("HauptForm") ? QPoint(100, 86) : QPoint(3, 3);
    bool opened = false;
    CloseWhenUp closer(CloseWhenUp::AlsoPopups,
                       [&](QWidget *up) { opened = up == m_form->controls().PopupMenu2; });
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::qWait(100);
    QCOMPARE(opened, opens);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TestWindowCommands::exitStoresNothingWhileCloseStores()
{
    const QString file = SettingsFile();
    QVERIFY(!QFile::exists(file));
    m_form->move(77, 66);
    QTimer::singleShot(0, m_form->controls().raus, &QAction::trigger);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!QFile::exists(file)); // exit wrote nothing
    QVERIFY(m_form->isVisible());  // and ran no close handler

    QVERIFY(m_form->close()); // the window's close request, as Alt+F4 sends it
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    QVERIFY(content.contains("links=77\r\n"));
    QVERIFY(content.contains("oben=66\r\n"));
}

void TestWindowCommands::explanationsWindowIsOneAndKeepsItsState()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<TErl *>(window) && window->isVisible();
    QCOMPARE(shown, 1);
    QCOMPARE(m_form->findChildren<TErl *>().size(), 1); // made once
    TErl *erl = m_form->sideWindows().erl();
    QVERIFY(erl->isVisible());
    QCOMPARE(erl->parentWidget(), m_form.get()); // transient: no task-bar entry of its own

    auto *memo = erl->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    memo->appendPlainText(QStringLiteral("Notiz"));
    erl->move(30, 20);
    QTest::mouseClick(erl->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    QVERIFY(!erl->isVisible());
    m_form->controls().Erluterungen1->trigger();
    QVERIFY(erl->isVisible());
    QCOMPARE(erl->pos(), QPoint(30, 20));
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Notiz")));
}

void TestWindowCommands::returningFromExplanationsRestoresTheStoredSelections()
{
    m_form->controls().RadioGroup1->setItemIndex(3);
    m_form->controls().Erluterungen1->trigger();
    TErl *erl = m_form->sideWindows().erl();
    QApplication::setActiveWindow(erl); // the window system activates it
    QTest::mouseClick(erl->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    QApplication::setActiveWindow(m_form.get()); // and gives the focus back
    QCOMPARE(m_activations, 2);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 0);

    // After the help box the choice stays.
    m_form->controls().RadioGroup1->setItemIndex(3);
    CloseWhenUp closer;
    m_form->controls().Hilfe1->trigger();
    QApplication::setActiveWindow(m_form.get());
    QCOMPARE(m_activations, 2);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 3);
}

void TestWindowCommands::webLinkOpensTheMakersPage()
{
    UrlCatcher catcher;
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton); // the panel in view
    m_form->controls().PageControl1->setCurrentIndex(2);
    QCOMPARE(m_form->controls().Label8->text(), QString::fromUtf8(MakerWebAddressShown));
    QTest::mouseClick(m_form->controls().Label8, Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl(QString::fromUtf8(MakerWebAddress))}));
    // A double-click is one click: press, release, then the second press comes as a
    // double-click and its release opens nothing more. A press released beside the link is none.
    QTest::mouseClick(m_form->controls().Label8, Qt::LeftButton);
    const QPointF inside(5, 5);
    QMouseEvent second(QEvent::MouseButtonDblClick, inside,
                       m_form->controls().Label8->mapToGlobal(inside), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form->controls().Label8, &second);
    QTest::mouseRelease(m_form->controls().Label8, Qt::LeftButton, {}, inside.toPoint());
    QCOMPARE(catcher.opened.size(), 2);
    QTest::mousePress(m_form->controls().Label8, Qt::LeftButton);
    QTest::mouseRelease(m_form->controls().Label8, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(catcher.opened.size(), 2);
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
