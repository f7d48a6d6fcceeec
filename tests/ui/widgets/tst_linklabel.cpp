// The link label: which mouse gestures make a click.
#include "ui/widgets/linklabel.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace trevalo;

namespace {

// Events go directly to the widget, which allows sequences QTest::mouseClick does not give, such
// as a release without a press or one outside the widget.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // Qt reports the buttons still held after the event, so a release no longer includes its own
    // button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

using Gesture = std::function<void(LinkLabel *)>;
Q_DECLARE_METATYPE(Gesture)

class TestLinkLabel : public QObject
{
    Q_OBJECT

private slots:
    void gestures_data();
    void gestures();
};

// The gestures are only stored here and run later in gestures(), so the lambdas capture the point
// by value.
void TestLinkLabel::gestures_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("clicks");
    const QPoint inside(5, 5);
    QTest::newRow("left click") << Gesture([](LinkLabel *label) {
        QTest::mouseClick(label, Qt::LeftButton);
    }) << 1;
    QTest::newRow("click as a screen reader gives it")
        << Gesture([](LinkLabel *label) { label->click(); }) << 1;
    // Qt sends the second press of a double-click as its own event type. Two releases arrive, yet
    // only the first may count.
    QTest::newRow("double-click is one click") << Gesture([inside](LinkLabel *label) {
        sendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, inside);
        sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
        sendMouse(label, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
        sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
    }) << 1;
    // The press arms the label, but the release at (-20, -20) lies outside it and must cancel the
    // click.
    QTest::newRow("released beside the label") << Gesture([inside](LinkLabel *label) {
        sendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, inside);
        sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-20, -20));
    }) << 0;
    QTest::newRow("right click") << Gesture([](LinkLabel *label) {
        QTest::mouseClick(label, Qt::RightButton);
    }) << 0;
    QTest::newRow("release without a press") << Gesture([inside](LinkLabel *label) {
        sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
    }) << 0;
}

void TestLinkLabel::gestures()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);
    LinkLabel label(QStringLiteral("www.example.org"));
    // The fixed size guarantees that the point (5, 5) is inside and (-20, -20) outside.
    label.resize(120, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Connected before the gesture runs, so that each click is counted.
    QSignalSpy clicked(&label, &LinkLabel::clicked);
    gesture(&label);
    QCOMPARE(clicked.size(), clicks);
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
