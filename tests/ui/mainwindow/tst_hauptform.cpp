// The main window: its controls and menus, the selection state, the texts that follow it and
// the recalculation after every change.
#include "calc/calc.h"
#include "calc/tables.h"
#include "closewhenup.h"
#include "mainwindowfixture.h"
#include "numericlocale.h"
#include "report/periodtext.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/state.h"
#include "ui/widgets/analogclock.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/calculatorpopup.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

const char German[] = "de_DE.UTF-8";

QString crlf(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestHauptForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void fontsAndColours_data();
    void fontsAndColours();
    void startsCompactWithDesignTexts();
    void menusCarryTheirItems();
    void shortcutsActFromAnyControl_data();
    void shortcutsActFromAnyControl();
    void tabOrder_data();
    void tabOrder();
    void closedPanelTakesNoKeys_data();
    void closedPanelTakesNoKeys();
    void controlsWithoutHintShowTheEnclosingHint_data();
    void controlsWithoutHintShowTheEnclosingHint();
    void tablePeriodsAreLegible_data();
    void tablePeriodsAreLegible();

    void periodText_data();
    void periodText();
    void periodTextsFollowThePeriod_data();
    void periodTextsFollowThePeriod();
    void tableRangeIgnoresUnknownIndexes();
    void validityLabelSaysWhetherTheTableAppliesToday_data();
    void validityLabelSaysWhetherTheTableAppliesToday();
    void validityLabelAnnouncesTheNextTableInJune_data();
    void validityLabelAnnouncesTheNextTableInJune();
    void flaggedValidityKeepsItsPlace_data();
    void flaggedValidityKeepsItsPlace();
    void choosingATablePeriod();
    void choosingAPayPeriod();
    void choosingPersons();
    void choosingTheSelectedItemDoesNotRecompute();
    void incomeIsRecomputedAtEachKeystroke();
    void leavingTheIncomeReckonsWithTheAmountShown_data();
    void leavingTheIncomeReckonsWithTheAmountShown();
    void amountsFollowTheRegionalSettings_data();
    void amountsFollowTheRegionalSettings();
    void outOfRangeStateShowsWhatTheRuleGives();

private:
    void openPanel();
    QString focusOwner() const;

    std::unique_ptr<THauptForm> m_form;
};

void TestHauptForm::initTestCase()
{
    installFontSubstitutes();
}

void TestHauptForm::init()
{
    SET_NUMERIC_LOCALE(German);
    CurrentPeriod = 0;
    CurrentPersons = 0;
    showMainWindow(m_form);
}

void TestHauptForm::cleanup()
{
    m_form.reset();
}

void TestHauptForm::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    const QString window = QStringLiteral("HauptForm");
    QTest::newRow("Label2") << "Label2" << window << QRect(2, 1, 199, 38);
    QTest::newRow("Edit1") << "Edit1" << window << QRect(64, 16, 140, 25);
    QTest::newRow("RadioGroup1") << "RadioGroup1" << window << QRect(5, 44, 198, 41);
    QTest::newRow("Label1") << "Label1" << window << QRect(2, 91, 71, 18);
    QTest::newRow("Edit4") << "Edit4" << window << QRect(64, 88, 140, 25);
    QTest::newRow("Label4") << "Label4" << window << QRect(0, 112, 193, 25);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << window << QRect(194, 118, 13, 13);
    QTest::newRow("SpeedButton2") << "SpeedButton2" << window << QRect(422, 120, 13, 13);
    QTest::newRow("PageControl1") << "PageControl1" << window << QRect(208, 1, 225, 129);
    QTest::newRow("Tabart") << "Tabart"
                            << "TabSheet1" << QRect(0, 17, 217, 89);
    QTest::newRow("Zeitrahmen") << "Zeitrahmen"
                                << "TabSheet1" << QRect(0, -1, 217, 30);
    QTest::newRow("JvAnalogClock1") << "JvAnalogClock1"
                                    << "TabSheet2" << QRect(40, 0, 137, 97);
    QTest::newRow("Label7") << "Label7"
                            << "TabSheet3" << QRect(0, 0, 217, 45);
    QTest::newRow("Label8") << "Label8"
                            << "TabSheet3" << QRect(0, 45, 217, 19);
    QTest::newRow("Label9") << "Label9"
                            << "TabSheet3" << QRect(24, 72, 77, 17);
}

void TestHauptForm::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    openPanel(); // its controls are made when it first opens
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), geometry);
}

void TestHauptForm::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Label2") << "Label2"
                            << "Arial" << 12 << true << QColor(Qt::red);
    QTest::newRow("RadioGroup1") << "RadioGroup1"
                                 << "Arial" << 12 << true << QColor(Qt::blue);
    QTest::newRow("Label1") << "Label1"
                            << "Arial" << 12 << true << QColor(Qt::black);
    QTest::newRow("Label4") << "Label4"
                            << "@Arial Unicode MS" << 12 << true << QColor(Qt::red);
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Arial" << 13 << true << QColor(Qt::black);
    QTest::newRow("Tabart") << "Tabart"
                            << "Arial" << 11 << false << QColor(Qt::black);
    QTest::newRow("Zeitrahmen") << "Zeitrahmen"
                                << "Arial" << 11 << false << QColor(Qt::black);
    QTest::newRow("Label8") << "Label8"
                            << "Arial" << 11 << false << QColor(Qt::blue);
}

void TestHauptForm::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    openPanel(); // its controls are made when it first opens
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    // The design families resolve to an installed font, not to whatever fontconfig picks; on
    // Windows to Arial itself (in the test's Wine prefix, Liberation Sans under that name).
#ifdef _WIN32
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Arial"));
#else
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
#endif
}

void TestHauptForm::startsCompactWithDesignTexts()
{
    QCOMPARE(m_form->size(), QSize(207, 131));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize()); // the user cannot resize it
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo"));
    QCOMPARE(m_form->controls().Label2->text(), crlf("Das Nettoeinkommen im Monat\r\nbeträgt:"));
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1995 bis 2001"));
    QCOMPARE(m_form->controls().Label1->text(), QStringLiteral("pfändbar:"));
    QCOMPARE(m_form->controls().Label7->text(),
             crlf("Bitte beachten Sie den\r\nGültigkeitsbereich\r\nder Tabellen!"));
    QCOMPARE(m_form->controls().Label9->text(), QStringLiteral("Freeware"));
    QCOMPARE(m_form->controls().SpeedButton1->text(), QStringLiteral(">"));
    QVERIFY(m_form->controls().SpeedButton1->isVisible());
    QVERIFY(!m_form->controls().SpeedButton2->isVisible());
    QCOMPARE(m_form->controls().SpeedButton1->focusPolicy(), Qt::NoFocus);
    // The panel lies beyond the compact client area.
    QVERIFY(m_form->controls().PageControl1->geometry().left() >= m_form->width());

    QCOMPARE(m_form->controls().RadioGroup1->caption(),
             QStringLiteral("Unterhaltspflicht für Personen"));
    QCOMPARE(m_form->controls().RadioGroup1->items(), QStringList({"0", "1", "2", "3", "4", "5+"}));
    QCOMPARE(m_form->controls().RadioGroup1->columns(), 6);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 2);
    QCOMPARE(m_form->controls().Tabart->items(),
             QStringList({"1.02-6.05", "7.05-6.11", "7.11-6.13", "7.13-6.15", "7.15-6.17",
                          "7.17-6.19", "7.19-6.21", "7.21-6.22", "7.22-6.23", "7.23-6.24",
                          "7.24-6.25", "7.25-6.26", "7.26-6.27"}));
    QCOMPARE(m_form->controls().Tabart->columns(), 3);
    QCOMPARE(m_form->controls().Tabart->caption(), QString());
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 8);
    QCOMPARE(m_form->controls().Zeitrahmen->caption(), QStringLiteral("Pfändung für"));
    QCOMPARE(m_form->controls().Zeitrahmen->items(), QStringList({"&Tag", "&Woche", "&Monat"}));
    QCOMPARE(m_form->controls().Zeitrahmen->ItemIndex(), -1);
    // The state is separate from the selectors and starts at 0.
    QCOMPARE(CurrentPeriod, 0);
    QCOMPARE(CurrentPersons, 0);
    QCOMPARE(m_form->CurrentTable(), 0);

    QCOMPARE(m_form->controls().Edit1->text(), QString());
    QVERIFY(!m_form->controls().Edit1->isReadOnly());
    QVERIFY(m_form->controls().Edit4->isReadOnly());

    QCOMPARE(m_form->controls().PageControl1->tabPosition(), QTabWidget::South);
    QCOMPARE(m_form->controls().PageControl1->count(), 3);
    QCOMPARE(m_form->controls().PageControl1->tabText(0), QStringLiteral("Jahr"));
    QCOMPARE(m_form->controls().PageControl1->tabText(1), QStringLiteral("Uhr"));
    QCOMPARE(m_form->controls().PageControl1->tabText(2), QStringLiteral("Info"));
    QCOMPARE(m_form->controls().PageControl1->currentIndex(), 0);
    QCOMPARE(m_form->controls().PageControl1->tabBar()->tabRect(0).height(), 20);
    QVERIFY(!m_form->controls().PageControl1->tabBar()->expanding());
    // Zeitrahmen lies in front of Tabart.
    const QObjectList pageChildren = m_form->controls().TabSheet1->children();
    QVERIFY(pageChildren.indexOf(m_form->controls().Zeitrahmen) >
            pageChildren.indexOf(m_form->controls().Tabart));
}

void TestHauptForm::menusCarryTheirItems()
{
    struct Item {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"Hilfe1", "&Hilfe", Qt::Key_F1},
        {"Ontop1", "&immer sichtbar", Qt::Key_F7},
        {"Tooltips1", "&Tooltips", Qt::Key_F9},
        {"gross", "&doppelte Größe", Qt::Key_F12},
        {"leere", "", {}},
        {"Erluterungen1", "&Erläuterungen", Qt::Key_F2},
        {"calculationItem", "&Rechenweg", Qt::Key_F3},
        {"tableItem", "&Pfändungstabelle", Qt::Key_F4},
        {"netIncomeItem", "&Nettoeinkommen aus der Lohnabrechnung", Qt::Key_F8},
        {"pkontoItem", "P-&Konto", Qt::Key_F11},
        {"newTableItem", "Neue Ta&belle eintragen …", {}},
        {"casesItem", "Pfändungs&fälle …", {}},
        {"N3", "", {}},
        {"ber1", "&über", Qt::Key_F6},
        {"N1", "", {}},
        {"raus", "Sch&ließen\tAlt+F4", {}},
    };
    const QList<QAction *> actions = m_form->controls().PopupMenu2->actions();
    QCOMPARE(actions.size(), int(std::size(items)));
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i];
        QCOMPARE(action->objectName(), QString::fromLatin1(items[i].name));
        QCOMPARE(action->isSeparator(), !*items[i].caption);
        QCOMPARE(action->text(), QString::fromUtf8(items[i].caption));
        QCOMPARE(action->shortcut(), items[i].shortcut);
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isChecked());
    }
    const QList<QAction *> unreachable = m_form->controls().PopupMenu1->actions();
    QCOMPARE(unreachable.size(), 2);
    QCOMPARE(unreachable[0]->objectName(), QStringLiteral("Merken1"));
    QCOMPARE(unreachable[0]->text(), QStringLiteral("&Kopieren"));
    QCOMPARE(unreachable[1]->objectName(), QStringLiteral("Einfgen1"));
    QCOMPARE(unreachable[1]->text(), QStringLiteral("&Einfügen"));
}

void TestHauptForm::shortcutsActFromAnyControl_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("income field") << "Edit1";
    QTest::newRow("persons selector") << "RadioGroup1";
    QTest::newRow("pay period selector") << "Zeitrahmen";
    QTest::newRow("result field") << "Edit4";
}

void TestHauptForm::shortcutsActFromAnyControl()
{
    QFETCH(QString, focused);
    m_form->controls().Zeitrahmen->setItemIndex(2);
    auto *control = m_form->findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus();
    QWidget *focusWidget = QApplication::focusWidget();
    QVERIFY(focusWidget == control || control->isAncestorOf(focusWidget));

    // F2, F3 and F4 last: the windows they open may take the focus.
    const std::pair<QAction *, Qt::Key> shortcuts[] = {
        {m_form->controls().Hilfe1, Qt::Key_F1},
        {m_form->controls().Ontop1, Qt::Key_F7},
        {m_form->controls().Tooltips1, Qt::Key_F9},
        {m_form->controls().gross, Qt::Key_F12},
        {m_form->controls().ber1, Qt::Key_F6},
        {m_form->controls().Erluterungen1, Qt::Key_F2},
        {m_form->controls().calculationItem, Qt::Key_F3},
        {m_form->controls().tableItem, Qt::Key_F4},
    };
    // The help and about boxes are modal: close each as soon as it is up.
    CloseWhenUp boxCloser;
    for (auto [action, key] : shortcuts) {
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(focusWidget, key);
        QVERIFY2(triggered.size() == 1, qPrintable(action->objectName()));
        // The window system gives the focus back when a box closes; offscreen, the test does.
        QApplication::setActiveWindow(m_form.get());
    }
    // Ctrl+C in a field is the field's own copy: nothing of the unreachable menu runs.
    QSignalSpy copied(m_form->controls().Merken1, &QAction::triggered);
    QTest::keyClick(focusWidget, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.size(), 0);
}

void TestHauptForm::openPanel()
{
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    QVERIFY(m_form->controls().PageControl1->isVisible());
}

// The control of the tab order that has the focus, or holds the control that has it.
QString TestHauptForm::focusOwner() const
{
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name == "RadioGroup1" || name == "PageControl1" || name == "Zeitrahmen" ||
            name == "Tabart" || name == "Edit1" || name == "Edit4")
            return name;
    }
    return focus ? focus->objectName() : QString();
}

void TestHauptForm::tabOrder_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("compact: the closed panel is left out")
        << false << QStringList({"Edit1", "Edit4", "RadioGroup1", "Edit1", "Edit4", "RadioGroup1"});
    QTest::newRow("expanded") << true
                              << QStringList({"PageControl1", "Zeitrahmen", "Tabart", "Edit1",
                                              "Edit4", "RadioGroup1"});
}

void TestHauptForm::tabOrder()
{
    QFETCH(bool, panelOpen);
    QFETCH(QStringList, order);
    if (panelOpen)
        openPanel();
    m_form->controls().Zeitrahmen->setItemIndex(1);
    m_form->controls().RadioGroup1->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioGroup1_item2"));
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focusOwner();
    }
    QCOMPARE(reached, order);
}

void TestHauptForm::closedPanelTakesNoKeys_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QString>("before"); // the control that Shift+Tab reaches from the income
    QTest::addColumn<int>("table");      // after Down there
    QTest::addColumn<int>("period");     // after Alt+W
    QTest::newRow("compact") << false << "RadioGroup1" << 1 << 2;
    QTest::newRow("expanded") << true << "Tabart" << 2 << 1;
}

// Controls beyond the edge of the compact window would change the result unseen.
void TestHauptForm::closedPanelTakesNoKeys()
{
    QFETCH(bool, panelOpen);
    QFETCH(QString, before);
    QFETCH(int, table);
    QFETCH(int, period);
    m_form->controls().Tabart->setItemIndex(1);
    m_form->controls().Zeitrahmen->setItemIndex(2);
    if (panelOpen)
        openPanel();
    m_form->controls().Edit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusOwner(), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), table);
    QCOMPARE(m_form->CurrentTable(), table);

    m_form->controls().Edit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_W, Qt::AltModifier);
    QCOMPARE(m_form->controls().Zeitrahmen->ItemIndex(), period);
    QCOMPARE(int(CurrentPeriod), period);
}

void TestHauptForm::controlsWithoutHintShowTheEnclosingHint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    const QString windowHint = crlf("Menüs mit\r\nrechter Maus!");
    QTest::newRow("Label1") << "Label1" << windowHint;
    QTest::newRow("Edit1") << "Edit1" << windowHint;
    QTest::newRow("Edit4") << "Edit4" << windowHint;
    QTest::newRow("RadioGroup1") << "RadioGroup1" << windowHint;
    QTest::newRow("SpeedButton1") << "SpeedButton1" << crlf("Fenster\r\naufklappen");
    QTest::newRow("Zeitrahmen") << "Zeitrahmen" << crlf("Lohnzahlungs-\r\nzeitraum");
    QTest::newRow("Tabart") << "Tabart" << crlf("Anzuwendende\r\nPfändungstabelle");
    QTest::newRow("Label8") << "Label8" << crlf("Die Homepage des Autors.\r\nEinen Besuch wert!");
    QTest::newRow("an item of Tabart")
        << "Tabart_item3" << crlf("Anzuwendende\r\nPfändungstabelle");
}

void TestHauptForm::controlsWithoutHintShowTheEnclosingHint()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QCOMPARE(m_form->controls().SpeedButton2->toolTip(), crlf("Fenster wieder\r\nzuklappen"));
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    // Show the page the control is on, so that the tooltip has a visible control to belong to.
    for (QWidget *w = control; w; w = w->parentWidget())
        if (int page = m_form->controls().PageControl1->indexOf(w); page >= 0)
            m_form->controls().PageControl1->setCurrentIndex(page);
    m_form->controls().Tooltips1->trigger(); // hints are off at start
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
}

void TestHauptForm::tablePeriodsAreLegible_data()
{
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<int>("added"); // periods added from table files after the window was made
    QTest::newRow("design size") << false << 0;
    QTest::newRow("double size") << true << 0;
    QTest::newRow("two added") << false << 2;
    QTest::newRow("two added, double size") << true << 2;
}

// Thirteen periods, and two added, in three columns of five: each item shows its whole caption
// and circle, clear of its neighbours, of the pay-period group laid over Tabart's top edge and of
// the page's end.
void TestHauptForm::tablePeriodsAreLegible()
{
    QFETCH(bool, doubled);
    QFETCH(int, added);
    struct Cleanup {
        ~Cleanup() { removeAddedTablePeriods(); }
    } cleanup;
    for (int year = 2027; year < 2027 + added; ++year) {
        TablePeriod next;
        next.amounts = AnnouncedAmounts[12];
        next.days = {{year, 7, 1}, {year + 1, 6, 30}};
        next.name = "Pfändungsfreigrenzenbekanntmachung";
        next.gazette = "BGBl.";
        QVERIFY(addTablePeriod(next) > 0);
    }
    m_form->tablePeriodsChanged();
    if (doubled)
        m_form->controls().gross->trigger();
    RadioGroup *tabart = m_form->controls().Tabart;
    const QRect page = m_form->controls().TabSheet1->rect();
    const int zeitrahmenBottom = m_form->controls().Zeitrahmen->geometry().bottom();
    const auto items = tabart->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), TableCount + added);
    QList<QRect> shown;
    for (QRadioButton *item : items) {
        const QRect place(item->mapTo(m_form->controls().TabSheet1, QPoint(0, 0)), item->size());
        // What the item draws: the style's circle, the spacing and the caption.
        const QStyle *style = item->style();
        const int circle = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item);
        const int drawn = circle +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
                          item->fontMetrics().horizontalAdvance(item->text());
        const QRect used(place.topLeft(), QSize(drawn, place.height()));
        const QByteArray name =
            item->objectName().toUtf8() + " at " + QDebug::toString(used).toUtf8();
        QVERIFY2(place.height() >= std::max(item->fontMetrics().height(), circle), name);
        QVERIFY2(place.top() > zeitrahmenBottom, name);
        QVERIFY2(page.contains(used), name);
        QVERIFY2(tabart->geometry().contains(used.adjusted(0, 0, 2, 2)), name); // inside the frame
        for (const QRect &other : std::as_const(shown))
            QVERIFY2(!other.intersects(used), name);
        shown << used;
    }
}

void TestHauptForm::periodText_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("day phrase") << 0 << 0 << "am Tag";
    QTest::newRow("week phrase") << 1 << 0 << "pro Woche";
    QTest::newRow("month phrase") << 2 << 0 << "im Monat";
    QTest::newRow("day word") << 0 << 1 << "Tag";
    QTest::newRow("week word") << 1 << 1 << "Woche";
    QTest::newRow("month word") << 2 << 1 << "Monat";
    QTest::newRow("period 3") << 3 << 0 << "";
    QTest::newRow("period -1") << -1 << 1 << "";
    QTest::newRow("form 2") << 0 << 2 << "";
    QTest::newRow("form -1") << 2 << -1 << "";
}

void TestHauptForm::periodText()
{
    QFETCH(int, period);
    QFETCH(int, form);
    QFETCH(QString, text);
    QCOMPARE(PeriodText(static_cast<std::int16_t>(period), static_cast<std::int16_t>(form)), text);
}

void TestHauptForm::periodTextsFollowThePeriod_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("incomeCaption");
    QTest::addColumn<QString>("windowCaption");
    QTest::newRow("day") << 0 << crlf("Das Nettoeinkommen am Tag\r\nbeträgt:") << "Trevalo (Tag)";
    QTest::newRow("week") << 1 << crlf("Das Nettoeinkommen pro Woche\r\nbeträgt:")
                          << "Trevalo (Woche)";
    QTest::newRow("month") << 2 << crlf("Das Nettoeinkommen im Monat\r\nbeträgt:")
                           << "Trevalo (Monat)";
    QTest::newRow("stored 5") << 5 << crlf("Das Nettoeinkommen \r\nbeträgt:") << "Trevalo ()";
    QTest::newRow("stored -1") << -1 << crlf("Das Nettoeinkommen \r\nbeträgt:") << "Trevalo ()";
}

void TestHauptForm::periodTextsFollowThePeriod()
{
    QFETCH(int, period);
    QFETCH(QString, incomeCaption);
    QFETCH(QString, windowCaption);
    CurrentPeriod = static_cast<std::int16_t>(period);
    // The two steps run apart: each sets its own text only.
    m_form->showIncomeCaption();
    QCOMPARE(m_form->controls().Label2->text(), incomeCaption);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo"));
    m_form->showWindowCaption();
    QCOMPARE(m_form->windowTitle(), windowCaption);
    m_form->setWindowTitle(QString());
    m_form->ShowPeriodTexts();
    QCOMPARE(m_form->windowTitle(), windowCaption);
}

void TestHauptForm::tableRangeIgnoresUnknownIndexes()
{
    for (int index : {13, -1, 32767, -32768})
        m_form->ShowTableRange(index);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1995 bis 2001"));
    m_form->ShowTableRange(0);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.1.2002-30.6.2005"));
    m_form->ShowTableRange(8);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.7.2022-30.6.2023"));
    m_form->ShowTableRange(12);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.7.2026-30.6.2027"));
}

void TestHauptForm::validityLabelSaysWhetherTheTableAppliesToday_data()
{
    const QString notToday = QStringLiteral("Diese Tabelle gilt nicht für heute, den %1.");
    const QString newestEnded = QStringLiteral(
        "Die neueste Tabelle dieses Programms gilt bis 30.6.2027; für die Zeit danach tragen Sie "
        "die neue Tabelle aus ihrer Bekanntmachung mit „Neue Tabelle eintragen …“ im Kontextmenü "
        "ein, oder eine neue Version bringt sie.");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("note"); // empty: in force
    QTest::newRow("in force") << QDate(2026, 12, 14) << 12 << QString();
    QTest::newRow("older") << QDate(2026, 12, 14) << 1 << notToday.arg("14.12.2026");
    QTest::newRow("last day") << QDate(2026, 6, 30) << 11 << QString();
    QTest::newRow("the day before it starts")
        << QDate(2026, 6, 30) << 12 << notToday.arg("30.6.2026");
    QTest::newRow("newest, after its end") << QDate(2027, 7, 1) << 12 << newestEnded;
    QTest::newRow("older, after the newest") << QDate(2027, 7, 1) << 1 << newestEnded;
    QTest::newRow("before the first") << QDate(2001, 12, 31) << 0 << notToday.arg("31.12.2001");
}

// Struck through, with a hint and a description in words, while it does not apply; plain again
// once a table that applies is chosen.
void TestHauptForm::validityLabelSaysWhetherTheTableAppliesToday()
{
    QFETCH(QDate, today);
    QFETCH(int, table);
    QFETCH(QString, note);
    m_form->setToday([today] { return today; });
    const QFont designFont = m_form->controls().Label4->font();
    m_form->ShowTableRange(table == 0 ? 1 : 0); // a flagged one before
    QVERIFY(m_form->controls().Label4->font().strikeOut());
    QTest::mouseClick(m_form->controls().Tabart->findChild<QRadioButton *>(
                          QStringLiteral("Tabart_item%1").arg(table)),
                      Qt::LeftButton);
    QCOMPARE(m_form->controls().Label4->text(), QString::fromUtf8(TablePeriods[table].validity));
    QCOMPARE(m_form->controls().Label4->font().strikeOut(), !note.isEmpty());
    QCOMPARE(m_form->controls().Label4->font().pixelSize(), designFont.pixelSize());
    QCOMPARE(m_form->controls().Label4->font().bold(), designFont.bold());
    QCOMPARE(m_form->controls().Label4->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(m_form->controls().Label4->toolTip(), note);
    QCOMPARE(m_form->controls().Label4->accessibleDescription(),
             note.isEmpty() ? QStringLiteral("Gültigkeit der Pfändungstabelle")
                            : QStringLiteral("Gültigkeit der Pfändungstabelle. ") + note);
}

void TestHauptForm::validityLabelAnnouncesTheNextTableInJune_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("added"); // the period from 1.7.2027 added from its announcement
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("note");
    const QString coming = QStringLiteral(
        "Ab dem %1 gelten neue Beträge (§ 850c Abs. 4 ZPO) für den Lohn, der danach fällig wird: "
        "Tragen Sie die neue Tabelle aus ihrer Bekanntmachung mit „Neue Tabelle eintragen …“ im "
        "Kontextmenü ein.");
    QTest::newRow("31 May") << QDate(2027, 5, 31) << false << 12 << QString();
    QTest::newRow("1 June") << QDate(2027, 6, 1) << false << 12 << coming.arg("1.7.2027");
    QTest::newRow("30 June") << QDate(2027, 6, 30) << false << 12 << coming.arg("1.7.2027");
    QTest::newRow("June, the next one added") << QDate(2027, 6, 15) << true << 12 << QString();
    QTest::newRow("June a year later") << QDate(2028, 6, 1) << true << 13 << coming.arg("1.7.2028");
}

// Not struck through: the table still applies; the hint and the description say what comes.
void TestHauptForm::validityLabelAnnouncesTheNextTableInJune()
{
    QFETCH(QDate, today);
    QFETCH(bool, added);
    QFETCH(int, table);
    QFETCH(QString, note);
    if (added) {
        TablePeriod next;
        next.amounts = AnnouncedAmounts[12];
        next.days = {{2027, 7, 1}, {2028, 6, 30}};
        next.name = "Pfändungsfreigrenzenbekanntmachung 2027";
        next.gazette = "BGBl. 2027 I Nr. 99";
        QCOMPARE(addTablePeriod(next), 13);
    }
    m_form->setToday([today] { return today; });
    m_form->ShowTableRange(table);
    removeAddedTablePeriods();
    QVERIFY(!m_form->controls().Label4->font().strikeOut());
    QCOMPARE(m_form->controls().Label4->toolTip(), note);
    QCOMPARE(m_form->controls().Label4->accessibleDescription(),
             note.isEmpty() ? QStringLiteral("Gültigkeit der Pfändungstabelle")
                            : QStringLiteral("Gültigkeit der Pfändungstabelle. ") + note);
}

void TestHauptForm::flaggedValidityKeepsItsPlace_data()
{
    QTest::addColumn<bool>("doubled");
    QTest::newRow("design size") << false;
    QTest::newRow("double size") << true;
}

// The flag changes the label's look only: its place, and so every other control's, stays, and
// the longest validity text still fits.
void TestHauptForm::flaggedValidityKeepsItsPlace()
{
    QFETCH(bool, doubled);
    if (doubled)
        m_form->controls().gross->trigger();
    m_form->setToday([] { return QDate(2026, 12, 14); });
    QList<QRect> places;
    const auto controls = m_form->findChildren<QWidget *>();
    for (const QWidget *control : controls)
        places << control->geometry();
    for (int table = 0; table < TableCount; ++table) {
        m_form->ShowTableRange(table);
        QCOMPARE(m_form->controls().Label4->font().strikeOut(), table != 12);
        const QFontMetrics metrics(m_form->controls().Label4->font());
        QVERIFY(metrics.horizontalAdvance(m_form->controls().Label4->text()) <=
                m_form->controls().Label4->width());
    }
    QList<QRect> after;
    for (const QWidget *control : controls)
        after << control->geometry();
    QCOMPARE(after, places);
}

void TestHauptForm::choosingATablePeriod()
{
    CurrentPeriod = 2;
    m_form->controls().Edit1->setText(QStringLiteral("2000"));
    openPanel();
    QTest::mouseClick(m_form->controls().Tabart->findChild<QRadioButton *>("Tabart_item0"),
                      Qt::LeftButton);
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 0);
    QCOMPARE(m_form->CurrentTable(), 0);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.1.2002-30.6.2005"));
    QCOMPARE(m_form->controls().Edit4->text(), QStringLiteral("749")); // table 0, month, 0 persons
}

void TestHauptForm::choosingAPayPeriod()
{
    m_form->controls().Tabart->setItemIndex(0); // table 0, as the state already says
    m_form->controls().Edit1->setText(QStringLiteral("500"));
    openPanel();
    m_form->controls().Zeitrahmen->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QCOMPARE(m_form->controls().Zeitrahmen->ItemIndex(), 1);
    QCOMPARE(CurrentPeriod, 1);
    QCOMPARE(m_form->controls().Label2->text(), crlf("Das Nettoeinkommen pro Woche\r\nbeträgt:"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo (Woche)"));
    // Table 0, week, 0 persons, 500: (500 - 220) / 2.5 = 112 steps.
    QCOMPARE(m_form->controls().Edit4->value(), static_cast<long double>(112 * 1.75 + 1.75));
}

void TestHauptForm::choosingPersons()
{
    CurrentPeriod = 2;
    m_form->controls().Tabart->setItemIndex(0);
    m_form->controls().Edit1->setText(QStringLiteral("2000"));
    QTest::mouseClick(
        m_form->controls().RadioGroup1->findChild<QRadioButton *>("RadioGroup1_item5"),
        Qt::LeftButton);
    QCOMPARE(CurrentPersons, 5);
    QCOMPARE(m_form->controls().Edit4->text(), QString()); // table 0, month, 5 persons: below 2070
    m_form->controls().RadioGroup1->setItemIndex(2);
    QCOMPARE(CurrentPersons, 2);
    QCOMPARE(m_form->controls().Edit4->text(), QStringLiteral("210"));
}

void TestHauptForm::choosingTheSelectedItemDoesNotRecompute()
{
    m_form->controls().Edit1->setText(QStringLiteral("100"));
    // Mark the result so that any recalculation would show.
    m_form->controls().Edit4->setValue(12345);
    QSignalSpy resultChanges(m_form->controls().Edit4, &CalcEdit::changed);
    QTest::mouseClick(m_form->controls().Tabart->findChild<QRadioButton *>("Tabart_item8"),
                      Qt::LeftButton);
    QTest::mouseClick(
        m_form->controls().RadioGroup1->findChild<QRadioButton *>("RadioGroup1_item2"),
        Qt::LeftButton);
    m_form->controls().Zeitrahmen->setItemIndex(-1);
    QCOMPARE(resultChanges.size(), 0);
    QCOMPARE(m_form->controls().Edit4->value(), 12345.0L);
    QCOMPARE(m_form->CurrentTable(), 0); // the Tag is not touched either
}

void TestHauptForm::incomeIsRecomputedAtEachKeystroke()
{
    m_form->controls().Tabart->setItemIndex(7);
    m_form->controls().Tabart->setItemIndex(8);
    m_form->controls().Zeitrahmen->setItemIndex(2);
    m_form->controls().RadioGroup1->setItemIndex(0);
    m_form->controls().Edit1->setFocus();
    QSignalSpy incomeChanges(m_form->controls().Edit1, &CalcEdit::changed);
    QTest::keyClicks(m_form->controls().Edit1, QStringLiteral("5000"));
    QCOMPARE(incomeChanges.size(), 4);
    m_form->controls().RadioGroup1->setFocus();
    QCOMPARE(m_form->controls().Edit4->shownText(), QStringLiteral("2.840,17 €"));
    QCOMPARE(m_form->controls().Edit1->shownText(), QStringLiteral("5.000,00 €"));

    // An income that cannot be read counts as 0.
    m_form->controls().Edit1->setText(QStringLiteral("-"));
    QCOMPARE(m_form->controls().Edit4->value(), 0.0L);
    QCOMPARE(m_form->controls().Edit4->shownText(), QStringLiteral("0,00 €"));
    m_form->controls().Edit1->setText(QString());
    QCOMPARE(m_form->controls().Edit4->shownText(), QStringLiteral("0,00 €"));
}

void TestHauptForm::leavingTheIncomeReckonsWithTheAmountShown_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("calculated"); // the calculator's keys, where nothing is pasted
    QTest::addColumn<int>("chosenTable"); // clicked to leave; -1: the persons selector is entered
    QTest::addColumn<QString>("incomeShown");
    QTest::addColumn<QString>("resultShown");

    // Month, 0 persons.
    QTest::newRow("pasted 989,996, 7.05-6.11") << 1 << "989,996"
                                               << "" << -1 << "990,00 €"
                                               << "3,40 €";
    QTest::newRow("pasted 1339,995, 7.22-6.23") << 8 << "1339,995"
                                                << "" << -1 << "1.340,00 €"
                                                << "6,89 €";
    QTest::newRow("calculated 23879,95/12, then 7.26-6.27 chosen")
        << 1 << ""
        << "23879,95/12" << 12 << "1.990,00 €"
        << "281,82 €";
}

// Leaving the income field rounds it to the cent it shows, and the result follows at once.
void TestHauptForm::leavingTheIncomeReckonsWithTheAmountShown()
{
    QFETCH(int, table);
    QFETCH(QString, pasted);
    QFETCH(QString, calculated);
    QFETCH(int, chosenTable);
    QFETCH(QString, incomeShown);
    QFETCH(QString, resultShown);
    m_form->controls().Tabart->setItemIndex(table == 8 ? 7 : 8);
    m_form->controls().Tabart->setItemIndex(table);
    m_form->controls().Zeitrahmen->setItemIndex(2);
    m_form->controls().RadioGroup1->setItemIndex(0);
    openPanel(); // which puts the focus into the income field

    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(m_form->controls().Edit1, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(m_form->controls().Edit1, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClicks(m_form->controls().Edit1->calculator(), calculated);
        QTest::keyClick(m_form->controls().Edit1->calculator(), Qt::Key_Enter);
    }
    // While the field is being edited, the income is already the cent it is rounded to.
    QCOMPARE(static_cast<double>(m_form->controls().Edit4->value()),
             CalcAttachable(std::int16_t(table), 0, 2,
                            static_cast<double>(m_form->controls().Edit1->value())));

    if (chosenTable < 0)
        m_form->controls().RadioGroup1->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(m_form->controls().Tabart->findChild<QRadioButton *>(
                              QStringLiteral("Tabart_item%1").arg(chosenTable)),
                          Qt::LeftButton);
    QVERIFY(!m_form->controls().Edit1->isEditing());
    QCOMPARE(m_form->controls().Edit1->shownText(), incomeShown);
    QCOMPARE(m_form->controls().Edit4->shownText(), resultShown);
    // What the result shows is the rule applied to the income shown.
    const double income = static_cast<double>(m_form->controls().Edit1->value());
    QCOMPARE(static_cast<double>(m_form->controls().Edit4->value()),
             CalcAttachable(std::int16_t(m_form->CurrentTable()), 0, 2, income));
}

// The system's separators govern reading, typing and showing. Qt's own tables differ for de_AT
// (no-break space grouping, so a typed "." became the decimal comma), where "2.500" was read as
// 2,50.
void TestHauptForm::amountsFollowTheRegionalSettings_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("pasted"); // else typed
    QTest::addColumn<double>("income");
    QTest::addColumn<QString>("incomeShown");
    QTest::addColumn<QString>("resultShown");

    auto row = [](const char *tag, const char *locale, const char *entry, bool pasted,
                  double income, const char *incomeShown, const char *resultShown) {
        QTest::newRow(tag) << QByteArray(locale) << QString::fromUtf8(entry) << pasted << income
                           << QString::fromUtf8(incomeShown) << QString::fromUtf8(resultShown);
    };
    row("de_DE: point groups", "de_DE.UTF-8", "2.500", false, 2500, "2.500,00 €", "818,89 €");
    row("de_AT: point groups", "de_AT.UTF-8", "2.500", false, 2500, "2.500,00 €", "818,89 €");
    row("de_AT: comma decimal", "de_AT.UTF-8", "5000,5", false, 5000.5, "5.000,50 €", "2.840,67 €");
    row("de_AT: grouped paste", "de_AT.UTF-8", "2.500,00", true, 2500, "2.500,00 €", "818,89 €");
    // Here "." is the decimal separator: the third decimal is refused.
    row("de_CH: point is decimal", "de_CH.UTF-8", "2.500", false, 2.5, "2.50 €", "0.00 €");
    row("de_CH: grouping", "de_CH.UTF-8", "5000", false, 5000, "5’000.00 €", "2’840.17 €");
    row("en_US: point is decimal", "en_US.UTF-8", "2.500", false, 2.5, "2.50 €", "0.00 €");
    row("en_US: comma groups", "en_US.UTF-8", "5,000", false, 5000, "5,000.00 €", "2,840.17 €");
}

void TestHauptForm::amountsFollowTheRegionalSettings()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, entry);
    QFETCH(bool, pasted);
    QFETCH(double, income);
    QFETCH(QString, incomeShown);
    QFETCH(QString, resultShown);
    SET_NUMERIC_LOCALE(locale);
    m_form->controls().Tabart->setItemIndex(7);
    m_form->controls().Tabart->setItemIndex(8);
    m_form->controls().Zeitrahmen->setItemIndex(2);
    m_form->controls().RadioGroup1->setItemIndex(0);

    m_form->controls().Edit1->setFocus();
    if (pasted) {
        QGuiApplication::clipboard()->setText(entry);
        QTest::keyClick(m_form->controls().Edit1, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(m_form->controls().Edit1, entry);
    }
    m_form->controls().RadioGroup1->setFocus();
    QCOMPARE(static_cast<double>(m_form->controls().Edit1->value()), income);
    QCOMPARE(m_form->controls().Edit1->shownText(), incomeShown);
    QCOMPARE(static_cast<double>(m_form->controls().Edit4->value()),
             CalcAttachable(8, 0, 2, income));
    QCOMPARE(m_form->controls().Edit4->shownText(), resultShown);
}

void TestHauptForm::outOfRangeStateShowsWhatTheRuleGives()
{
    m_form->controls().Tabart->setTag(13);
    CurrentPeriod = 2;
    m_form->controls().Edit1->setText(QStringLiteral("5000"));
    QCOMPARE(m_form->controls().Edit4->value(), 0.0L);
    m_form->controls().Tabart->setTag(8 + 65536); // only the low 16 bits count
    m_form->Recalculate();
    QCOMPARE(m_form->controls().Edit4->text(), QStringLiteral("2840,17"));
}

QTEST_MAIN(TestHauptForm)
#include "tst_hauptform.moc"
