// Where the clock's hands point and where its marks lie on the oval face.
#include "ui/widgets/clockgeometry.h"

#include <QTest>

#include <cmath>

using namespace trevalo;

namespace {

// An absolute bound, used for degrees, pixels and normalised lengths alike.
constexpr qreal Tolerance = 1e-9;

// The difference is absolute because many rows expect exactly 0, where a relative comparison such
// as qFuzzyCompare does not work.
bool near(qreal a, qreal b)
{
    return std::abs(a - b) < Tolerance;
}

bool near(QPointF a, QPointF b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// The point relative to the centre in units of the face's radii: on the oval it has length 1.
QPointF normalised(const QRectF &face, QPointF point)
{
    const QPointF d = point - face.center();
    return {d.x() / (face.width() / 2), d.y() / (face.height() / 2)};
}

// The squared length of the normalised point: 1 on the oval, and f*f for a point at the fraction f
// of the way from the centre to the edge.
qreal ovalValue(const QRectF &face, QPointF point)
{
    const QPointF n = normalised(face, point);
    return n.x() * n.x() + n.y() * n.y();
}

// Clockwise from 12 o'clock, in [0, 360).
qreal directionDegrees(const QRectF &face, QPointF point)
{
    const QPointF n = normalised(face, point);
    // The arguments are swapped against the usual atan2(y, x) so that 0 lies at the top and angles
    // grow clockwise; y is negated because it grows downwards on the screen. At 3 o'clock the
    // point (1, 0) gives 90.
    const qreal degrees = qRadiansToDegrees(std::atan2(n.x(), -n.y()));
    // atan2 yields -180 to 180, so the left half is shifted: 9 o'clock goes from -90 to 270.
    // Rounding noise just below 0 is taken as 0, otherwise the mark at 12 could come out near 360
    // and miss its expected 0.
    return degrees < -Tolerance ? degrees + 360 : std::abs(degrees);
}

enum class Hand { Hour, Minute, Second };

} // namespace

// Needed for the Hand column, since QtTest stores row values in QVariant.
Q_DECLARE_METATYPE(Hand)

class TestClockGeometry : public QObject
{
    Q_OBJECT

private slots:
    void angles_data();
    void angles();
    void handTips_data();
    void handTips();
    void marksLieOnTheOval_data();
    void marksLieOnTheOval();
    void cardinalMarksTouchTheEdges_data();
    void cardinalMarksTouchTheEdges();
};

void TestClockGeometry::angles_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qreal>("hour");
    QTest::addColumn<qreal>("minute");
    QTest::addColumn<qreal>("second");
    QTest::newRow("12:00:00") << QTime(12, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("3:00:00") << QTime(3, 0, 0) << 90.0 << 0.0 << 0.0;
    // The hour wraps at twelve and moves with the minutes: 3*30 + 30*0.5 = 105.
    QTest::newRow("15:30:00, hour hand halfway to 4") << QTime(15, 30) << 105.0 << 180.0 << 0.0;
    QTest::newRow("6:30:00") << QTime(6, 30, 0) << 195.0 << 180.0 << 0.0;
    // The minute hand stands at 45*6 + 30*0.1 = 273. The hour hand takes only the minutes, 9*30 +
    // 45*0.5 = 292.5; counting the 30 seconds as well would add 0.25.
    QTest::newRow("9:45:30, minute hand moves with the seconds")
        << QTime(9, 45, 30) << 292.5 << 273.0 << 180.0;
    // Just before the wrap all three stay below 360: 11*30 + 59*0.5, 59*6 + 59*0.1 and 59*6.
    QTest::newRow("23:59:59") << QTime(23, 59, 59) << 359.5 << 359.9 << 354.0;
    // The second hand jumps in whole seconds: 10*6 = 60, although almost another second has
    // passed.
    QTest::newRow("milliseconds do not move the second hand")
        << QTime(10, 10, 10, 999) << 305.0 << 61.0 << 60.0;
}

void TestClockGeometry::angles()
{
    QFETCH(QTime, time);
    QFETCH(qreal, hour);
    QFETCH(qreal, minute);
    QFETCH(qreal, second);
    const HandAngles angles = handAngles(time);
    QVERIFY2(near(angles.hour, hour), qPrintable(QString::number(angles.hour)));
    QVERIFY2(near(angles.minute, minute), qPrintable(QString::number(angles.minute)));
    QVERIFY2(near(angles.second, second), qPrintable(QString::number(angles.second)));
}

// A face twice as wide as high: centre (100, 50), radii 100 and 50.
void TestClockGeometry::handTips_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPointF>("tip");
    // Sine and cosine of 45 degrees.
    const qreal diagonal = std::sqrt(0.5);
    QTest::newRow("hour at 12") << Hand::Hour << QTime(0, 0) << QPointF(100, 50 - 0.55 * 50);
    QTest::newRow("hour at 3") << Hand::Hour << QTime(3, 0) << QPointF(100 + 0.55 * 100, 50);
    QTest::newRow("hour at 6") << Hand::Hour << QTime(18, 0) << QPointF(100, 50 + 0.55 * 50);
    QTest::newRow("hour at 9") << Hand::Hour << QTime(9, 0) << QPointF(100 - 0.55 * 100, 50);
    // The minute hand reaches 0.8 of the radius in its direction: 50 + 0.8*50 = 90 downwards here,
    // 100 - 0.8*100 = 20 to the left in the next row.
    QTest::newRow("minute at half past") << Hand::Minute << QTime(4, 30) << QPointF(100, 90);
    QTest::newRow("minute at quarter to") << Hand::Minute << QTime(4, 45) << QPointF(20, 50);
    // 7.5 minutes at 6 degrees each make 45. Each axis is scaled by its own radius, so the tip
    // lies near (156.6, 21.7) and the line drawn is flatter than 45 degrees. A single radius for
    // both axes would fail here.
    QTest::newRow("minute at 45°, radii differ")
        << Hand::Minute << QTime(1, 7, 30)
        << QPointF(100 + 0.8 * 100 * diagonal, 50 - 0.8 * 50 * diagonal);
    // The second hand reaches 0.9 of the radius: 100 + 0.9*100 = 190.
    QTest::newRow("second at 15") << Hand::Second << QTime(8, 0, 15) << QPointF(190, 50);
    QTest::newRow("second at 45") << Hand::Second << QTime(8, 0, 45) << QPointF(10, 50);
}

void TestClockGeometry::handTips()
{
    QFETCH(Hand, hand);
    QFETCH(QTime, time);
    QFETCH(QPointF, tip);
    const ClockFace face = clockFace(QRectF(0, 0, 200, 100), time);
    const QLineF line = hand == Hand::Hour     ? face.hourHand
                        : hand == Hand::Minute ? face.minuteHand
                                               : face.secondHand;
    // Each hand starts at the centre, so p2 is the tip.
    QCOMPARE(line.p1(), QPointF(100, 50));
    QVERIFY2(near(line.p2(), tip),
             qPrintable(QStringLiteral("%1, %2").arg(line.p2().x()).arg(line.p2().y())));
}

void TestClockGeometry::marksLieOnTheOval_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("clock face, wider than high") << QRectF(2, 2, 133, 93);
    QTest::newRow("double size") << QRectF(2, 2, 270, 190);
    // The centre is (-10, 75) with radii 20 and 60, which catches a calculation that assumes an
    // origin at 0 or a wide face.
    QTest::newRow("higher than wide, off the origin") << QRectF(-30, 15, 40, 120);
}

void TestClockGeometry::marksLieOnTheOval()
{
    QFETCH(QRectF, rect);
    const ClockFace face = clockFace(rect, QTime(7, 23, 41));
    struct Mark {
        QLineF line;
        int minute;
        // The fraction of the radius at which the mark ends towards the centre.
        qreal inner;
    };
    QList<Mark> marks;
    for (int hour = 0; hour < 12; ++hour)
        marks.append({face.hourMarks[hour], hour * 5, HourMarkInner});
    // The 48 minute marks leave out the multiples of 5, which belong to the hour marks. The
    // formula skips them: i = 3 gives 4, i = 4 gives 6 and i = 47 gives 59.
    for (int i = 0; i < 48; ++i)
        marks.append({face.minuteMarks[i], i + i / 4 + 1, MinuteMarkInner});

    for (const Mark &mark : marks) {
        const QByteArray where = "mark at minute " + QByteArray::number(mark.minute);
        QVERIFY2(near(ovalValue(rect, mark.line.p1()), 1.0), where);
        // ovalValue is a squared length, so the inner fraction is squared too.
        QVERIFY2(near(ovalValue(rect, mark.line.p2()), mark.inner * mark.inner), where);
        QVERIFY2(near(directionDegrees(rect, mark.line.p1()), mark.minute * 6.0), where);
        // Both ends must lie in the same direction, which makes the mark point at the centre.
        QVERIFY2(near(directionDegrees(rect, mark.line.p2()), mark.minute * 6.0), where);
    }
}

void TestClockGeometry::cardinalMarksTouchTheEdges_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QPointF>("outerEnd");
    // Must be the same rectangle as in the test function. QRectF::right() is left plus width, 135
    // here, without the one pixel less that QRect has.
    const QRectF rect(2, 2, 133, 93);
    QTest::newRow("12") << 0 << QPointF(rect.center().x(), rect.top());
    QTest::newRow("3") << 3 << QPointF(rect.right(), rect.center().y());
    QTest::newRow("6") << 6 << QPointF(rect.center().x(), rect.bottom());
    QTest::newRow("9") << 9 << QPointF(rect.left(), rect.center().y());
}

void TestClockGeometry::cardinalMarksTouchTheEdges()
{
    QFETCH(int, hour);
    QFETCH(QPointF, outerEnd);
    const ClockFace face = clockFace(QRectF(2, 2, 133, 93), QTime(0, 0));
    const QPointF end = face.hourMarks[hour].p1();
    QVERIFY2(near(end, outerEnd), qPrintable(QStringLiteral("%1, %2").arg(end.x()).arg(end.y())));
}

// Only values are calculated, so the test does without an application object.
QTEST_APPLESS_MAIN(TestClockGeometry)
#include "tst_clockgeometry.moc"
