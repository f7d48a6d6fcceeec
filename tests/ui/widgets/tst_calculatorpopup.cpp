// The pop-up calculator on its own: its reckoning by keys, its result and where it opens.
#include "ui/widgets/calculatorpopup.h"

#include "numericlocale.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <memory>

using namespace trevalo;

namespace {

// The two names differ in the decimal separator the rows expect: a comma for German, a point for
// English.
const QByteArray German("de_DE.UTF-8");
const QByteArray English("en_US.UTF-8");

// A window with a field and its button, as the calculator finds them.
struct Field {
    Field()
    {
        window.setGeometry(100, 100, 200, 60);
        field->setGeometry(10, 10, 140, 25);
        toggle->setGeometry(130, 12, 18, 21);
    }

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QToolButton *toggle = new QToolButton(field);
    CalculatorPopup popup{field, toggle};
};

// Names the outcome a placement row expects; placement() picks its edge checks by it.
enum class Place { Below, Above, Top, LeftEdge };

} // namespace

// QtTest keeps column values in QVariant, so the enum must be a declared metatype before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(Place)

class TestCalculatorPopup : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each data row, so a row that switches to another locale leaves
    // nothing behind for the next one.
    void init() { SET_NUMERIC_LOCALE(German); }

    void reckoning_data();
    void reckoning();
    void enterTakesTheResult_data();
    void enterTakesTheResult();
    void decimalKeyFollowsTheRegionalSettings_data();
    void decimalKeyFollowsTheRegionalSettings();
    void placement_data();
    void placement();
};

void TestCalculatorPopup::reckoning_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("shows the start") << 2500.0 << ""
                                     << "2500";
    QTest::newRow("a digit replaces the start") << 2500.0 << "7"
                                                << "7";
    QTest::newRow("an operator works on the start") << 10.0 << "+5="
                                                    << "15";
    // The pending 2+3 is worked out as soon as * arrives, giving 5, and 5*4 makes 20. Operator
    // precedence would give 14.
    QTest::newRow("left to right, like a pocket calculator") << 0.0 << "2+3*4="
                                                             << "20";
    QTest::newRow("an operator shows the sum so far") << 0.0 << "2+3*"
                                                      << "5";
    // Only the last operator counts: 5-3 is 2, and the + leaves no trace.
    QTest::newRow("a second operator replaces the first") << 5.0 << "+-3="
                                                          << "2";
    // The first = gives 5+3=8 and uses up the addition. Repeating it on the second = would show
    // 11.
    QTest::newRow("= again changes nothing") << 5.0 << "+3=="
                                             << "8";
    QTest::newRow("divide") << 7.0 << "/2="
                            << "3,5";
    QTest::newRow("comma key") << 0.0 << "1,5*2="
                               << "3";
    QTest::newRow("point key types the separator too") << 0.0 << "1.5*2="
                                                       << "3";
    // The second comma is dropped but the digit after it still counts, so 1,2,5 reads as 1,25.
    QTest::newRow("one separator per number") << 0.0 << "1,2,5"
                                              << "1,25";
    // In binary doubles 0.1+0.2 comes to 0.30000000000000004; rounded to fifteen significant
    // digits it is 0.3 again.
    QTest::newRow("fifteen significant digits hide binary noise") << 0.0 << "0,1+0,2="
                                                                  << "0,3";
    QTest::newRow("at most fifteen digits typed") << 0.0 << "1234567890123456"
                                                  << "123456789012345";
    // QTest::keyClicks turns \b into the Backspace key.
    QTest::newRow("backspace") << 0.0 << "123\b"
                               << "12";
    QTest::newRow("backspace to nothing leaves 0") << 0.0 << "5\b"
                                                   << "0";
    // Backspace edits a number being typed. After = the display holds a result, so 15 must not
    // shrink to 1.
    QTest::newRow("backspace leaves a result alone") << 10.0 << "+5=\b"
                                                     << "15";
    // C must drop the start value and the waiting + together; were they kept, 3= would show 13.
    QTest::newRow("C clears the sum") << 10.0 << "+5c3="
                                      << "3";
    QTest::newRow("no negative zero") << 5.0 << "-5="
                                      << "0";
    QTest::newRow("division by zero") << 1.0 << "/0="
                                      << "Fehler";
    QTest::newRow("an operator after an error is refused") << 1.0 << "/0=+"
                                                           << "Fehler";
    QTest::newRow("a digit after an error starts afresh") << 1.0 << "/0=7+1="
                                                          << "8";
    // What the calculation cannot take is no number for the field.
    QTest::newRow("beyond the double range") << 1e300 << "*1000000000="
                                             << "Fehler";
    // With no second number typed, *= multiplies the display by itself. From about 1e15 the five
    // rounds go to 1e30, 1e60, 1e120, 1e240 and 1e480, and only the last exceeds the double range
    // of about 1.8e308.
    QTest::newRow("squared beyond the double range") << 0.0 << "999999999999999*=*=*=*=*="
                                                     << "Fehler";
    // Here fifteen digits are not enough: 1.79769313486232E+308 is rounded up past the largest
    // double and could not be read back as a finite number. The row therefore expects all
    // seventeen.
    QTest::newRow("the largest double in all its digits")
        << std::numeric_limits<double>::max() << "*1="
        << "1,7976931348623157E+308";
}

void TestCalculatorPopup::reckoning()
{
    QFETCH(double, start);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    Field field;
    field.window.show();
    field.popup.open(start);
    // The keys go straight to the popup, so the outcome does not hang on which widget has the
    // focus. No Enter is sent, as that would close the popup on a good result.
    QTest::keyClicks(&field.popup, keys);
    QCOMPARE(field.popup.displayText(), display);
}

// When taken is false no signal is expected, so the number column stays a null string and is not
// compared.
void TestCalculatorPopup::enterTakesTheResult_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("lastKey"); // before Enter; 0 for none
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("number");

    // No = is typed: Enter itself must work out the waiting 7/2 before handing over 3,5.
    QTest::newRow("finishes the sum") << German << "7/2" << 0 << true << "3,5";
    QTest::newRow("en_US point") << English << "12.5" << 0 << true << "12.5";
    QTest::newRow("Delete clears to 0") << German << "5" << int(Qt::Key_Delete) << true << "0";
    QTest::newRow("an error stays open") << German << "1/0" << 0 << false << QString();
    // Four *= rounds reach about 1e240, which still fits. The last * is left waiting, so it is
    // Enter that overflows, and the popup must then refuse to close.
    QTest::newRow("beyond the double range stays open")
        << German << "999999999999999*=*=*=*=*" << 0 << false << QString();
}

void TestCalculatorPopup::enterTakesTheResult()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, keys);
    QFETCH(int, lastKey);
    QFETCH(bool, taken);
    QFETCH(QString, number);
    SET_NUMERIC_LOCALE(locale);
    Field field;
    field.window.show();
    // The spy has to be connected before Enter is pressed, as it records only signals sent after
    // it was made.
    QSignalSpy accepted(&field.popup, &CalculatorPopup::accepted);
    field.popup.open(0);
    QTest::keyClicks(&field.popup, keys);
    if (lastKey != 0)
        QTest::keyClick(&field.popup, Qt::Key(lastKey));
    QTest::keyClick(&field.popup, Qt::Key_Return);
    // Closing and signalling go together: a taken result hides the popup and sends accepted once,
    // an error does neither.
    QCOMPARE(field.popup.isVisible(), !taken);
    QCOMPARE(accepted.count(), taken ? 1 : 0);
    // Without a signal the spy is empty and first() would have nothing to return, so the text is
    // read for taken results only.
    if (taken)
        QCOMPARE(accepted.first().first().toString(), number);
}

// Language alone does not settle the separator: three rows are German, yet de_CH expects a point.
void TestCalculatorPopup::decimalKeyFollowsTheRegionalSettings_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("de_DE") << German << ",";
    QTest::newRow("de_AT") << QByteArray("de_AT.UTF-8") << ",";
    QTest::newRow("de_CH") << QByteArray("de_CH.UTF-8") << ".";
    QTest::newRow("en_US") << English << ".";
}

void TestCalculatorPopup::decimalKeyFollowsTheRegionalSettings()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, separator);
    // The popup is built while the German locale from init() still holds. A separator fixed at
    // construction would thus fail the de_CH and en_US rows.
    Field field;
    field.window.show();
    SET_NUMERIC_LOCALE(locale); // the calculator asks again at each opening
    field.popup.open(0);
    QToolButton *decimalKey = nullptr;
    // The key is found by its label, as either separator may be on it. If neither is there the
    // pointer stays null and QVERIFY ends the test before it is used.
    for (QToolButton *key : field.popup.findChildren<QToolButton *>()) {
        if (key->text() == QLatin1String(",") || key->text() == QLatin1String("."))
            decimalKey = key;
    }
    QVERIFY(decimalKey);
    QCOMPARE(decimalKey->text(), separator);
    QTest::keyClick(&field.popup, Qt::Key_1);
    // Clicking the key between two typed digits shows that it enters the same character as its
    // label, for example 1.5 under de_CH.
    QTest::mouseClick(decimalKey, Qt::LeftButton);
    QTest::keyClick(&field.popup, Qt::Key_5);
    QCOMPARE(field.popup.displayText(), QStringLiteral("1") + separator + QStringLiteral("5"));
}

// Two values are signals rather than measures: a negative y offset puts the window at the screen's
// bottom, and a field height of 0 stands for nearly the full screen height, which is known only at
// run time.
void TestCalculatorPopup::placement_data()
{
    QTest::addColumn<QPoint>("offset"); // of the window from the screen's top left corner
    QTest::addColumn<int>("fieldHeight");
    QTest::addColumn<Place>("place");
    QTest::newRow("room below: under the field") << QPoint(200, 100) << 25 << Place::Below;
    QTest::newRow("no room below: above the field") << QPoint(200, -1) << 25 << Place::Above;
    // A field taller than the screen leaves room neither below nor above it.
    QTest::newRow("no room at all: at the screen's top") << QPoint(200, 0) << 0 << Place::Top;
    // The field's right edge ends up about 50 pixels into the screen (-100+10+140). A wider popup
    // aligned to that edge would stick out on the left and must be pushed back.
    QTest::newRow("at the screen's left edge: kept on the screen")
        << QPoint(-100, 100) << 25 << Place::LeftEdge;
}

void TestCalculatorPopup::placement()
{
    QFETCH(QPoint, offset);
    QFETCH(int, fieldHeight);
    QFETCH(Place, place);
    Field field;
    // The available geometry leaves out areas reserved for panels and task bars, and the popup has
    // to stay within it.
    const QRect screen = field.window.screen()->availableGeometry();
    if (fieldHeight == 0)
        fieldHeight = screen.height() - 20;
    // The extra 20 keep the field's 10 pixel margins above and below. With the tall field the
    // window is as high as the screen, leaving about 10 pixels on either side of the field.
    field.window.resize(200, fieldHeight + 20);
    field.field->resize(140, fieldHeight);
    field.window.move(screen.left() + offset.x(), offset.y() < 0
                                                      ? screen.bottom() - field.window.height()
                                                      : screen.top() + offset.y());
    field.window.show();
    // The popup is placed from global positions, so the window must have reached its place on the
    // screen before open() is called.
    QVERIFY(QTest::qWaitForWindowExposed(&field.window));
#ifdef _WIN32
    if (place == Place::LeftEdge && field.window.frameGeometry().left() >= screen.left())
        QSKIP("Wine leaves a window's place to the X window manager, and openbox keeps the window "
              "on the screen; Windows leaves it past the edge");
#endif
    field.popup.open(0);

    const QRect shown = field.popup.frameGeometry();
    // The field's rectangle is mapped to global coordinates to be comparable with the popup's
    // frame.
    const QRect at(field.field->mapToGlobal(QPoint(0, 0)), field.field->size());
    QVERIFY(screen.contains(shown));
    switch (place) {
    case Place::Below:
        QCOMPARE(shown.right(), at.right());
        // QRect::bottom() is the last row inside the rectangle, so touching without overlap means
        // one more: a field at top 100 with height 25 has bottom 124, and the popup starts at 125.
        QCOMPARE(shown.top(), at.bottom() + 1);
        break;
    case Place::Above:
        QCOMPARE(shown.right(), at.right());
        QCOMPARE(shown.bottom(), at.top() - 1);
        break;
    case Place::Top:
        // With no free side the popup may cover the field, but it keeps the alignment to the
        // field's right edge.
        QCOMPARE(shown.right(), at.right());
        QCOMPARE(shown.top(), screen.top());
        break;
    case Place::LeftEdge:
        // The screen's edge takes precedence over right alignment here, while the vertical place
        // remains the one below the field.
        QCOMPARE(shown.left(), screen.left());
        QCOMPARE(shown.top(), at.bottom() + 1);
        break;
    }
}

QTEST_MAIN(TestCalculatorPopup)
#include "tst_calculatorpopup.moc"
