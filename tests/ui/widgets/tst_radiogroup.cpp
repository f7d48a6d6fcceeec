// The radio group: clamping and notification of the item index, selection by mouse and keyboard,
// the column-by-column layout, fonts and colours, the tab stop and the hint over the items.
#include "ui/widgets/radiogroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

using namespace trevalo;

namespace {

const QStringList Persons{"0", "1", "2", "3", "4", "5+"};
const QStringList Periods{"&Tag", "&Woche", "&Monat"};

QFont arial(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QStringList numbered(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(i);
    return items;
}

QRadioButton *item(const RadioGroup &group, int index)
{
    return group.findChild<QRadioButton *>(group.objectName() + QStringLiteral("_item") +
                                           QString::number(index));
}

// The one checked button's index, or -1 when none is checked.
int checkedItem(const RadioGroup &group)
{
    int checked = -1;
    for (int i = 0; i < group.items().size(); ++i) {
        if (item(group, i)->isChecked()) {
            if (checked >= 0)
                return -2; // two checked: never right
            checked = i;
        }
    }
    return checked;
}

QPoint onIndicator(QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
        .center();
}

// What the program's click handler would see, recorded as the notifications come.
class Clicks : public QObject
{
public:
    explicit Clicks(const RadioGroup &group)
    {
        connect(&group, &RadioGroup::clicked, this, [this, &group] {
            indexes << group.ItemIndex();
            checked << checkedItem(group);
        });
    }

    QList<int> indexes;
    QList<int> checked;
};

// A window with an edit field before and after the group, so that Tab has somewhere to go.
struct Window {
    explicit Window(const QStringList &items, int columns = 3)
    {
        group->setObjectName(QStringLiteral("Gruppe"));
        group->setCaption(QStringLiteral("Pfändung für"));
        group->setItems(items);
        group->setColumns(columns);
        group->setFont(arial(12, true));
        before->setGeometry(0, 0, 100, 20);
        group->setGeometry(0, 30, 217, 60);
        after->setGeometry(0, 100, 100, 20);
        window.resize(240, 130);
        window.show();
    }

    bool activate()
    {
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    RadioGroup *group = new RadioGroup(&window);
    QLineEdit *after = new QLineEdit(&window);
};

} // namespace

class TestRadioGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingTheItemIndex_data();
    void settingTheItemIndex();
    void selectingByMouse_data();
    void selectingByMouse();
    void selectingByKeyboard_data();
    void selectingByKeyboard();
    void itemsFillColumnByColumn_data();
    void itemsFillColumnByColumn();
    void captionsStandWholeInsideTheFrame_data();
    void captionsStandWholeInsideTheFrame();
    void captionAndItemsFollowTheGroupsFontAndColour();
    void replacingTheItems_data();
    void replacingTheItems();
    void itemNamesFollowTheGroupsName();
    void tagIsTheProgramsOwn();
    void onlyTheSelectedItemIsATabStop_data();
    void onlyTheSelectedItemIsATabStop();
    void itemsShowTheGroupsHint();
};

void TestRadioGroup::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestRadioGroup::settingTheItemIndex_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("clicks");

    QTest::newRow("-5 gives none") << 6 << 2 << -5 << -1 << QList<int>{};
    QTest::newRow("-1 clears silently") << 6 << 2 << -1 << -1 << QList<int>{};
    QTest::newRow("INT_MIN gives none") << 6 << 2 << INT_MIN << -1 << QList<int>{};
    QTest::newRow("none stays none") << 6 << -1 << -1 << -1 << QList<int>{};
    QTest::newRow("first") << 6 << 2 << 0 << 0 << QList<int>{0};
    QTest::newRow("last") << 6 << 2 << 5 << 5 << QList<int>{5};
    QTest::newRow("last+1 gives last") << 6 << 2 << 6 << 5 << QList<int>{5};
    QTest::newRow("1000 gives last") << 6 << 2 << 1000 << 5 << QList<int>{5};
    QTest::newRow("INT_MAX gives last") << 6 << 2 << INT_MAX << 5 << QList<int>{5};
    QTest::newRow("from none") << 6 << -1 << 3 << 3 << QList<int>{3};
    QTest::newRow("same item is silent") << 6 << 2 << 2 << 2 << QList<int>{};
    QTest::newRow("clamped to the selected last is silent") << 6 << 5 << 9 << 5 << QList<int>{};
    QTest::newRow("no items") << 0 << -1 << 3 << -1 << QList<int>{};
}

void TestRadioGroup::settingTheItemIndex()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, index);
    QFETCH(QList<int>, clicks);

    Window w(numbered(count), 6);
    w.group->setItemIndex(start);
    const Clicks seen(*w.group);
    w.group->setItemIndex(set);

    // Recorded before setItemIndex returned, with the new item already selected in the handler.
    QCOMPARE(seen.indexes, clicks);
    QCOMPARE(seen.checked, clicks);
    QCOMPARE(w.group->ItemIndex(), index);
    QCOMPARE(checkedItem(*w.group), index);
}

void TestRadioGroup::selectingByMouse_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("clicks");

    QTest::newRow("another item") << 2 << 4 << QList<int>{4};
    QTest::newRow("the selected item") << 2 << 2 << QList<int>{};
    QTest::newRow("with none selected") << -1 << 0 << QList<int>{0};
    QTest::newRow("the narrow last column") << 0 << 5 << QList<int>{5};
}

void TestRadioGroup::selectingByMouse()
{
    QFETCH(int, start);
    QFETCH(int, clicked);
    QFETCH(QList<int>, clicks);

    // The persons' group at its real size: six items in six narrow columns.
    Window w(Persons, 6);
    w.group->setGeometry(5, 30, 198, 41);
    QVERIFY(w.activate());
    w.group->setItemIndex(start);
    const Clicks seen(*w.group);

    QRadioButton *button = item(*w.group, clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, onIndicator(button));

    QCOMPARE(seen.indexes, clicks);
    QCOMPARE(seen.checked, clicks);
    QCOMPARE(w.group->ItemIndex(), clicked);
}

void TestRadioGroup::selectingByKeyboard_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("clicks");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Down: next") << 0 << 0 << int(Qt::Key_Down) << none << 1 << QList<int>{1};
    QTest::newRow("Right: next") << 0 << 0 << int(Qt::Key_Right) << none << 1 << QList<int>{1};
    QTest::newRow("Up: previous") << 2 << 2 << int(Qt::Key_Up) << none << 1 << QList<int>{1};
    QTest::newRow("Left: previous") << 2 << 2 << int(Qt::Key_Left) << none << 1 << QList<int>{1};
    QTest::newRow("Down wraps") << 2 << 2 << int(Qt::Key_Down) << none << 0 << QList<int>{0};
    QTest::newRow("Up wraps") << 0 << 0 << int(Qt::Key_Up) << none << 2 << QList<int>{2};
    QTest::newRow("arrow with none selected")
        << -1 << 0 << int(Qt::Key_Down) << none << 1 << QList<int>{1};
    QTest::newRow("arrow from an item that is not the selected one")
        << 2 << 0 << int(Qt::Key_Down) << none << 1 << QList<int>{1};
    QTest::newRow("Alt+W") << -1 << 0 << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << 1 << QList<int>{1};
    QTest::newRow("Alt+M") << 0 << 0 << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << 2 << QList<int>{2};
    QTest::newRow("Alt+W on the selected item")
        << 1 << 1 << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << QList<int>{};
    QTest::newRow("Alt+W from outside the group")
        << 0 << -1 << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::AltModifier) << 1
        << QList<int>{1};
}

void TestRadioGroup::selectingByKeyboard()
{
    QFETCH(int, start);
    QFETCH(int, focused);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, index);
    QFETCH(QList<int>, clicks);

    Window w(Periods);
    QVERIFY(w.activate());
    w.group->setItemIndex(start);
    QWidget *focus = focused < 0 ? static_cast<QWidget *>(w.before) : item(*w.group, focused);
    focus->setFocus(Qt::TabFocusReason);
    QVERIFY(focus->hasFocus());
    const Clicks seen(*w.group);

    QTest::keyClick(focus, Qt::Key(key), modifiers);

    // Complete when the key has been handled: nothing follows later.
    QCOMPARE(seen.indexes, clicks);
    QCOMPARE(seen.checked, clicks);
    QCOMPARE(w.group->ItemIndex(), index);
    QCOMPARE(QApplication::focusWidget(), item(*w.group, index));
}

void TestRadioGroup::itemsFillColumnByColumn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QList<int>>("column");
    QTest::addColumn<QList<int>>("row");

    QTest::newRow("tables: 9 in 3 columns, no caption")
        << 9 << 3 << QString() << QSize(217, 89) << 11 << QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}
        << QList<int>{0, 1, 2, 0, 1, 2, 0, 1, 2};
    QTest::newRow("tables at double size")
        << 9 << 3 << QString() << QSize(434, 178) << 22 << QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}
        << QList<int>{0, 1, 2, 0, 1, 2, 0, 1, 2};
    QTest::newRow("persons: 6 in 6 columns")
        << 6 << 6 << QStringLiteral("Unterhaltspflicht für Personen") << QSize(198, 41) << 12
        << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("periods: 3 in 3 columns")
        << 3 << 3 << QStringLiteral("Pfändung für") << QSize(217, 30) << 11 << QList<int>{0, 1, 2}
        << QList<int>{0, 0, 0};
    QTest::newRow("4 in 3 columns: two rows, third column empty")
        << 4 << 3 << QString() << QSize(217, 89) << 11 << QList<int>{0, 0, 1, 1}
        << QList<int>{0, 1, 0, 1};
    QTest::newRow("7 in 3 columns")
        << 7 << 3 << QString() << QSize(217, 89) << 11 << QList<int>{0, 0, 0, 1, 1, 1, 2}
        << QList<int>{0, 1, 2, 0, 1, 2, 0};
    QTest::newRow("columns below 1 count as 1") << 3 << 0 << QString() << QSize(100, 89) << 11
                                                << QList<int>{0, 0, 0} << QList<int>{0, 1, 2};
}

void TestRadioGroup::itemsFillColumnByColumn()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(int, fontPixels);
    QFETCH(QList<int>, column);
    QFETCH(QList<int>, row);

    Window w(numbered(count), columns);
    RadioGroup &group = *w.group;
    group.setCaption(caption);
    group.setFont(arial(fontPixels));
    group.setGeometry(QRect(QPoint(0, 0), size));

    std::set<int> lefts, tops;
    for (int i = 0; i < count; ++i) {
        lefts.insert(item(group, i)->x());
        tops.insert(item(group, i)->y());
    }
    const std::vector<int> columnLefts(lefts.begin(), lefts.end());
    const std::vector<int> rowTops(tops.begin(), tops.end());
    const int usedColumns = *std::max_element(column.begin(), column.end()) + 1;
    const int rows = *std::max_element(row.begin(), row.end()) + 1;
    QCOMPARE(int(columnLefts.size()), usedColumns);
    QCOMPARE(int(rowTops.size()), rows);

    const int band = QFontMetrics(group.font()).height();
    for (int i = 0; i < count; ++i) {
        QRadioButton *button = item(group, i);
        const QRect place = button->geometry();
        QCOMPARE(columnLefts[column[i]], place.x());
        QCOMPARE(rowTops[row[i]], place.y());
        // Equal columns across the whole width, equal rows filling the height below the
        // caption's band; a few pixels go to the frame.
        const int columnWidth = size.width() / std::max(columns, 1);
        QVERIFY2(qAbs(place.x() - column[i] * columnWidth) <= 8, qPrintable(button->objectName()));
        QVERIFY(place.width() >= columnWidth - 8);
        QVERIFY(qAbs(place.height() - (size.height() - band) / rows) <= 2);
        QVERIFY(place.y() >= band);
        QVERIFY(group.rect().contains(place));
        QVERIFY(button->isVisible());
    }
}

void TestRadioGroup::captionsStandWholeInsideTheFrame_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("normal size") << 1;
    QTest::newRow("double size") << 2;
}

// "5+" is wider than its sixth of the persons group: it and its focus rectangle still end
// inside the frame, and no item covers the next.
void TestRadioGroup::captionsStandWholeInsideTheFrame()
{
    QFETCH(int, scale);
    Window w(Persons, 6);
    RadioGroup &group = *w.group;
    group.setCaption(QStringLiteral("Unterhaltspflicht für Personen"));
    group.setFont(arial(12 * scale, true));
    group.setGeometry(0, 0, 198 * scale, 41 * scale);
    const int inside = group.width() - 2; // the etched frame is two lines wide
    for (int i = 0; i < Persons.size(); ++i) {
        QRadioButton *button = item(group, i);
        QVERIFY2(button->x() + button->sizeHint().width() <= inside,
                 qPrintable(button->objectName()));
        QVERIFY(button->geometry().right() < inside);
        if (i > 0)
            QVERIFY(item(group, i - 1)->geometry().right() < button->x());
    }
}

void TestRadioGroup::captionAndItemsFollowTheGroupsFontAndColour()
{
    Window w(Persons, 6);
    RadioGroup &group = *w.group;
    group.setCaption(QStringLiteral("Unterhaltspflicht für Personen"));
    group.setGeometry(0, 0, 198, 41);
    group.setFont(arial(12, true));
    QPalette palette = group.palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    group.setPalette(palette);

    for (int i = 0; i < Persons.size(); ++i) {
        QCOMPARE(item(group, i)->font().pixelSize(), 12);
        QVERIFY(item(group, i)->font().bold());
        QCOMPARE(item(group, i)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    // The caption is drawn in the text colour, in its band above the items.
    const QImage image = group.grab().toImage();
    const int band = item(group, 0)->y();
    bool blueCaption = false;
    for (int y = 0; y < band && !blueCaption; ++y)
        for (int x = 0; x < image.width() && !blueCaption; ++x)
            blueCaption = image.pixelColor(x, y) == QColor(Qt::blue);
    QVERIFY(blueCaption);

    // A larger font widens the caption's band and moves the items down with it.
    group.setFont(arial(22, true));
    QVERIFY(item(group, 0)->y() > band);
    QCOMPARE(item(group, 0)->font().pixelSize(), 22);
}

void TestRadioGroup::replacingTheItems_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");

    QTest::newRow("index still there") << 2 << 9 << 2;
    QTest::newRow("index gone") << 5 << 3 << -1;
    QTest::newRow("none selected") << -1 << 9 << -1;
}

void TestRadioGroup::replacingTheItems()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, index);

    Window w(Persons, 6);
    w.group->setItemIndex(start);
    const Clicks seen(*w.group);
    w.group->setItems(numbered(count));

    QCOMPARE(seen.indexes, QList<int>{});
    QCOMPARE(w.group->ItemIndex(), index);
    QCOMPARE(checkedItem(*w.group), index);
    QCOMPARE(w.group->findChildren<QRadioButton *>().size(), count);
}

void TestRadioGroup::itemNamesFollowTheGroupsName()
{
    RadioGroup named;
    named.setObjectName(QStringLiteral("Tabart"));
    named.setItems(numbered(9));
    QVERIFY(named.findChild<QRadioButton *>(QStringLiteral("Tabart_item8")));

    RadioGroup renamed;
    renamed.setItems(Periods);
    renamed.setObjectName(QStringLiteral("Zeitrahmen"));
    QVERIFY(renamed.findChild<QRadioButton *>(QStringLiteral("Zeitrahmen_item0")));
    QCOMPARE(renamed.findChild<QRadioButton *>(QStringLiteral("Zeitrahmen_item2"))->text(),
             QStringLiteral("&Monat"));
}

void TestRadioGroup::tagIsTheProgramsOwn()
{
    Window w(numbered(9));
    QCOMPARE(w.group->Tag(), 0);
    w.group->setItemIndex(4);
    const Clicks seen(*w.group);
    w.group->setTag(-7);
    QCOMPARE(w.group->Tag(), -7);
    w.group->setTag(8);
    QCOMPARE(w.group->Tag(), 8);
    QCOMPARE(w.group->ItemIndex(), 4);
    QCOMPARE(seen.indexes, QList<int>{});
}

void TestRadioGroup::onlyTheSelectedItemIsATabStop_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("stop");

    QTest::newRow("selected item") << 2 << QString() << 2;
    QTest::newRow("last item selected") << 5 << QString() << 5;
    QTest::newRow("none selected: the first") << -1 << QString() << 0;
    QTest::newRow("cleared by the program") << 3 << "set -1" << 0;
    QTest::newRow("changed by the program") << 2 << "set 4" << 4;
    QTest::newRow("changed by a click") << 2 << "click 4" << 4;
    QTest::newRow("press released elsewhere") << 2 << "press 4" << 2;
}

void TestRadioGroup::onlyTheSelectedItemIsATabStop()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, stop);

    Window w(Persons, 6);
    QVERIFY(w.activate());
    w.group->setItemIndex(start);
    item(*w.group, std::max(start, 0))->setFocus();

    const QStringList words = action.split(' ');
    if (words.first() == "set") {
        w.group->setItemIndex(words.last().toInt());
    } else if (!action.isEmpty()) {
        QRadioButton *button = item(*w.group, words.last().toInt());
        if (words.first() == "click") {
            QTest::mouseClick(button, Qt::LeftButton, {}, onIndicator(button));
        } else {
            QTest::mousePress(button, Qt::LeftButton, {}, onIndicator(button));
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
            QCOMPARE(w.group->ItemIndex(), start);
        }
    }

    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), item(*w.group, stop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.after);
    QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), item(*w.group, stop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.before);
}

void TestRadioGroup::itemsShowTheGroupsHint()
{
    Window w(Periods);
    const QString hint = QStringLiteral("Lohnzahlungs-\nzeitraum");
    w.group->setToolTip(hint);
    QRadioButton *button = item(*w.group, 1);
    const QPoint inside = button->rect().center();
    QHelpEvent event(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QApplication::sendEvent(button, &event);
    QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
}

QTEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
