// What screen readers find in the main window, its side windows and the calculator: roles, names
// and descriptions, the checked radio items, the link's action and the announced result.
#include "mainwindowfixture.h"
#include "numericlocale.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/maker.h"
#include "ui/mainwindow/state.h"
#include "ui/widgets/analogclock.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/calculatorpopup.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"
#include "urlcatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

const char German[] = "de_DE.UTF-8";
const char English[] = "en_US.UTF-8";

struct SeenEvent {
    QAccessible::Event type;
    QObject *object;
    QVariant value;
};

QList<SeenEvent> seenEvents;

void recordEvent(QAccessibleEvent *event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    seenEvents << SeenEvent{event->type(), event->object(), value};
}

bool seen(QAccessible::Event type, QObject *object)
{
    return std::any_of(seenEvents.cbegin(), seenEvents.cend(), [&](const SeenEvent &event) {
        return event.type == type && event.object == object;
    });
}

// The objects a screen reader reaches by walking down from root.
void collectTree(QAccessibleInterface *root, QSet<QObject *> &reached)
{
    if (root->object())
        reached.insert(root->object());
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *child = root->child(i))
            collectTree(child, reached);
    }
}

// An object below root by a path of object names, "Edit1/calculatorButton"; "" is root itself.
QObject *objectAt(QObject *root, const QString &path)
{
    QObject *object = root;
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        object = object->findChild<QObject *>(name);
        if (!object)
            return nullptr;
    }
    return object;
}

QAccessibleInterface *accessibleAt(QObject *root, const QString &path)
{
    QObject *object = objectAt(root, path);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowTree_data();
    void mainWindowTree();
    void descriptions_data();
    void descriptions();
    void namesFollowTheirTexts();
    void sideWindowControlsAreNamed_data();
    void sideWindowControlsAreNamed();
    void radioGroupsReportTheCheckedItem();
    void clockTellsTheTime();
    void linkOpensByItsAction();
    void calculatorKeys_data();
    void calculatorKeys();
    void resultAnnouncesItsValue();
    void activationFocusIsAnnounced();
    void closedPanelIsInTheTree_data();
    void closedPanelIsInTheTree();

private:
    std::unique_ptr<THauptForm> m_form;
};

void TestAccessibility::initTestCase()
{
    installFontSubstitutes();
    QAccessible::installUpdateHandler(recordEvent);
    // Qt passes on accessibility events only while a client listens. No public call stands in
    // for one, so the test throws the platform's switch, as Qt's own tests do.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
}

void TestAccessibility::init()
{
    SET_NUMERIC_LOCALE(German);
    CurrentPeriod = 2;
    CurrentPersons = 0;
    showMainWindow(m_form);
    seenEvents.clear();
}

void TestAccessibility::cleanup()
{
    m_form.reset();
    seenEvents.clear();
}

void TestAccessibility::mainWindowTree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    using A = QAccessible;
    QTest::newRow("window") << "" << A::Window << "Trevalo";
    QTest::newRow("Label2") << "Label2" << A::StaticText
                            << QString::fromUtf8("Das Nettoeinkommen im Monat beträgt:");
    QTest::newRow("Edit1") << "Edit1" << A::EditableText
                           << QString::fromUtf8("Das Nettoeinkommen im Monat beträgt:");
    QTest::newRow("Edit1 calculator") << "Edit1/calculatorButton" << A::Button << "Rechner";
    QTest::newRow("RadioGroup1") << "RadioGroup1" << A::Grouping
                                 << QString::fromUtf8("Unterhaltspflicht für Personen");
    QTest::newRow("persons 0") << "RadioGroup1_item0" << A::RadioButton << "0";
    QTest::newRow("persons 5+") << "RadioGroup1_item5" << A::RadioButton << "5 oder mehr";
    QTest::newRow("Label1") << "Label1" << A::StaticText << QString::fromUtf8("pfändbar:");
    QTest::newRow("Edit4") << "Edit4" << A::EditableText << QString::fromUtf8("pfändbar:");
    QTest::newRow("Edit4 calculator") << "Edit4/calculatorButton" << A::Button << "Rechner";
    QTest::newRow("Label4") << "Label4" << A::StaticText << "1995 bis 2001";
    QTest::newRow("SpeedButton1") << "SpeedButton1" << A::Button << "Fenster aufklappen";
    QTest::newRow("SpeedButton2") << "SpeedButton2" << A::Button << "Fenster zuklappen";
    QTest::newRow("PageControl1") << "PageControl1" << A::Client << "Zusatzbereich";
    QTest::newRow("scroll left") << "PageControl1/ScrollLeftButton" << A::Button
                                 << QString::fromUtf8("Registerkarten nach links blättern");
    QTest::newRow("scroll right") << "PageControl1/ScrollRightButton" << A::Button
                                  << QString::fromUtf8("Registerkarten nach rechts blättern");
    QTest::newRow("TabSheet1") << "TabSheet1" << A::Client << "Jahr";
    QTest::newRow("Zeitrahmen") << "Zeitrahmen" << A::Grouping << QString::fromUtf8("Pfändung für");
    QTest::newRow("Woche") << "Zeitrahmen_item1" << A::RadioButton << "Woche";
    QTest::newRow("Tabart") << "Tabart" << A::Grouping
                            << QString::fromUtf8("Anzuwendende Pfändungstabelle");
    QTest::newRow("first table") << "Tabart_item0" << A::RadioButton << "1.02-6.05";
    QTest::newRow("TabSheet2") << "TabSheet2" << A::Client << "Uhr";
    QTest::newRow("clock") << "JvAnalogClock1" << A::Clock << "Uhr";
    QTest::newRow("TabSheet3") << "TabSheet3" << A::Client << "Info";
    QTest::newRow("Label7") << "Label7" << A::StaticText
                            << QString::fromUtf8(
                                   "Bitte beachten Sie den Gültigkeitsbereich der Tabellen!");
    QTest::newRow("web link") << "Label8" << A::Link << QString::fromUtf8(MakerWebAddressShown);
    QTest::newRow("Label9") << "Label9" << A::StaticText << "Freeware";
}

void TestAccessibility::mainWindowTree()
{
    QFETCH(QString, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QSet<QObject *> reached;
    collectTree(QAccessible::queryAccessibleInterface(m_form.get()), reached);
    QObject *control = objectAt(m_form.get(), path);
    QVERIFY(control);
    QVERIFY2(reached.contains(control), "not reachable from the window");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestAccessibility::descriptions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("description");
    QTest::newRow("window") << "" << QString::fromUtf8("Menüs mit rechter Maus!");
    QTest::newRow("Zeitrahmen") << "Zeitrahmen"
                                << "Lohnzahlungszeitraum";
    QTest::newRow("first table") << "Tabart_item0"
                                 << "1.1.2002-30.6.2005";
    QTest::newRow("last table") << "Tabart_item8"
                                << "1.7.2022-30.6.2023";
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8("Gültigkeit der Pfändungstabelle");
    QTest::newRow("Tabart") << "Tabart" << QString::fromUtf8("Anzuwendende Pfändungstabelle");
    QTest::newRow("SpeedButton1")
        << "SpeedButton1"
        << QString::fromUtf8(
               "Zeigt oder verbirgt den Zusatzbereich mit Pfändungstabelle, Uhr und Info");
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Fenster wieder zuklappen";
    QTest::newRow("web link") << "Label8"
                              << "Die Homepage des Autors. Einen Besuch wert!";
}

void TestAccessibility::descriptions()
{
    QFETCH(QString, path);
    QFETCH(QString, description);
    QAccessibleInterface *accessible = accessibleAt(m_form.get(), path);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void TestAccessibility::namesFollowTheirTexts()
{
    QAccessibleInterface *income = QAccessible::queryAccessibleInterface(m_form->controls().Edit1);
    m_form->controls().Zeitrahmen->setItemIndex(1);
    QCOMPARE(income->text(QAccessible::Name),
             QString::fromUtf8("Das Nettoeinkommen pro Woche beträgt:"));
    // The label names the field for screen readers that follow the label relation.
    const auto labels = income->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), m_form->controls().Label2);

    QAccessibleInterface *panel =
        QAccessible::queryAccessibleInterface(m_form->controls().SpeedButton1);
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    QCOMPARE(panel->text(QAccessible::Name), "Fenster zuklappen");
    QTest::mouseClick(m_form->controls().SpeedButton1, Qt::LeftButton);
    QCOMPARE(panel->text(QAccessible::Name), "Fenster aufklappen");
}

void TestAccessibility::sideWindowControlsAreNamed_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Erläuterungen (F2)") << int(Qt::Key_F2);
    QTest::newRow("Rechenweg (F3)") << int(Qt::Key_F3);
    QTest::newRow("Pfändungstabelle (F4)") << int(Qt::Key_F4);
    QTest::newRow("Nettoeinkommen (F8)") << int(Qt::Key_F8);
    QTest::newRow("P-Konto (F11)") << int(Qt::Key_F11);
}

// Every control that Tab reaches in a side window has a name for the screen reader to say.
void TestAccessibility::sideWindowControlsAreNamed()
{
    QFETCH(int, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QWidget *window = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate != m_form.get() && candidate->isVisible())
            window = candidate;
    }
    QVERIFY(window);
    QSet<QObject *> reached;
    collectTree(QAccessible::queryAccessibleInterface(window), reached);
    int controls = 0;
    for (QObject *object : std::as_const(reached)) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control || control == window || !(control->focusPolicy() & Qt::TabFocus) ||
            !control->isVisibleTo(window))
            continue;
        ++controls;
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName() + QLatin1Char(' ') +
                            QLatin1String(control->metaObject()->className())));
    }
    QVERIFY(controls > 0);
}

void TestAccessibility::radioGroupsReportTheCheckedItem()
{
    auto checked = [](QObject *item) {
        return QAccessible::queryAccessibleInterface(item)->state().checked;
    };
    RadioGroup *persons = m_form->controls().RadioGroup1;
    QObject *two = objectAt(persons, QStringLiteral("RadioGroup1_item2"));
    QObject *three = objectAt(persons, QStringLiteral("RadioGroup1_item3"));
    QVERIFY(checked(two));
    QVERIFY(!checked(three));

    persons->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(persons->ItemIndex(), 3);
    QVERIFY(!checked(two));
    QVERIFY(checked(three));
    // The move is announced as a focus change and as the new checked state.
    QVERIFY(seen(QAccessible::Focus, three));
    QVERIFY(seen(QAccessible::StateChanged, three));

    // The pay period starts with no item checked.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!checked(
            objectAt(m_form->controls().Zeitrahmen, QStringLiteral("Zeitrahmen_item%1").arg(i))));
}

void TestAccessibility::clockTellsTheTime()
{
    m_form->controls().JvAnalogClock1->setTimeSource([] { return QTime(9, 5, 30); });
    // A system language that writes "9:05 AM" does not reach the spoken time.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QAccessibleInterface *clock =
        QAccessible::queryAccessibleInterface(m_form->controls().JvAnalogClock1);
    QCOMPARE(clock->text(QAccessible::Value), "09:05");
    QCOMPARE(clock->text(QAccessible::Description), "09:05 Uhr");
}

void TestAccessibility::linkOpensByItsAction()
{
    UrlCatcher catcher;
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(m_form->controls().Label8);
    QAccessibleActionInterface *actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl(QString::fromUtf8(MakerWebAddress))}));
}

void TestAccessibility::calculatorKeys_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("clear") << QByteArray(German) << "C" << QString::fromUtf8("Löschen");
    QTest::newRow("erase") << QByteArray(German) << QString::fromUtf8("←")
                           << QString::fromUtf8("Rücktaste");
    QTest::newRow("divide") << QByteArray(German) << QString::fromUtf8("÷") << "Geteilt durch";
    QTest::newRow("multiply") << QByteArray(German) << QString::fromUtf8("×") << "Mal";
    QTest::newRow("subtract") << QByteArray(German) << QString::fromUtf8("−") << "Minus";
    QTest::newRow("add") << QByteArray(German) << "+"
                         << "Plus";
    QTest::newRow("equals") << QByteArray(German) << "="
                            << "Gleich";
    QTest::newRow("accept") << QByteArray(German) << "OK" << QString::fromUtf8("Übernehmen");
    QTest::newRow("digit") << QByteArray(German) << "7"
                           << "7";
    QTest::newRow("comma") << QByteArray(German) << ","
                           << "Komma";
    QTest::newRow("point") << QByteArray(English) << "."
                           << "Punkt";
}

void TestAccessibility::calculatorKeys()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, label);
    QFETCH(QString, name);
    SET_NUMERIC_LOCALE(locale); // the calculator asks again at each opening
    CalculatorPopup *calculator = m_form->controls().Edit1->calculator();
    calculator->open(0);
    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(calculator);
    QCOMPARE(popup->text(QAccessible::Name), "Rechner");
    QSet<QObject *> reached;
    collectTree(popup, reached);
    QToolButton *key = nullptr;
    const auto keys = calculator->findChildren<QToolButton *>();
    for (QToolButton *candidate : keys) {
        if (candidate->text() == label)
            key = candidate;
    }
    QVERIFY(key);
    QVERIFY(reached.contains(key));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(key);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    calculator->close();
}

void TestAccessibility::resultAnnouncesItsValue()
{
    // Table 1.7.2022-30.6.2023, month, no persons.
    m_form->controls().Tabart->setTag(8);
    auto resultChanges = [this] {
        QStringList shown;
        for (const SeenEvent &event : std::as_const(seenEvents)) {
            if (event.type == QAccessible::ValueChanged && event.object == m_form->controls().Edit4)
                shown << event.value.toString();
        }
        return shown;
    };
    m_form->controls().Edit1->setFocus();
    QTest::keyClicks(m_form->controls().Edit1, QStringLiteral("2500"));
    // 2, 25 and 250 are below the threshold: the result stays 0 and is not announced again.
    QCOMPARE(resultChanges(), QStringList{QString::fromUtf8("818,89 €")});
    QCOMPARE(
        QAccessible::queryAccessibleInterface(m_form->controls().Edit4)->text(QAccessible::Value),
        QStringLiteral("818,89"));

    seenEvents.clear();
    QTest::keyClick(m_form->controls().Edit1, Qt::Key_Backspace);
    QCOMPARE(resultChanges(), QStringList{QString::fromUtf8("0,00 €")});
}

void TestAccessibility::activationFocusIsAnnounced()
{
    m_form->controls().Edit1->setFocus();
    seenEvents.clear();
    m_form->FormActivate();
    QWidget *item = QApplication::focusWidget();
    QVERIFY(item);
    QCOMPARE(item->parentWidget(), m_form->controls().RadioGroup1);
    QVERIFY(seen(QAccessible::Focus, item));
    QVERIFY(QAccessible::queryAccessibleInterface(item)->state().checked);
}

void TestAccessibility::closedPanelIsInTheTree_data()
{
    QTest::addColumn<bool>(
        "readerFirst"); // whether the screen reader runs before the window is made
    QTest::newRow("reader running at the start") << true;
    QTest::newRow("reader started later") << false;
}

// The compact window makes its panel when first needed; a screen reader reads the whole window,
// the closed panel as well, with its names.
void TestAccessibility::closedPanelIsInTheTree()
{
    QFETCH(bool, readerFirst);
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    const auto restart = qScopeGuard([platform] { platform->setActive(true); });
    m_form.reset();
    if (!readerFirst)
        platform->setActive(false);
    THauptForm form;
    if (!readerFirst) {
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("PageControl1")));
        platform->setActive(true);
    }
    // Looked up by name, as a screen reader's tools do, not through controls(), which makes it.
    auto *panel = form.findChild<PageControl *>(QStringLiteral("PageControl1"));
    QVERIFY(panel);
    QVERIFY(!panel->isVisibleTo(&form));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window->indexOfChild(QAccessible::queryAccessibleInterface(panel)) >= 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
             QStringLiteral("Zusatzbereich"));
    auto *table = form.findChild<QWidget *>(QStringLiteral("Tabart"));
    QVERIFY(table);
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name),
             QString::fromUtf8("Anzuwendende Pfändungstabelle"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
