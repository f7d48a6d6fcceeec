// The analog clock widget: what it paints, and that it keeps redrawing only while shown.
#include "ui/widgets/analogclock.h"

#include <QImage>
#include <QTest>

using namespace trevalo;

namespace {

bool isBlack(const QImage &image, QPoint pixel)
{
    return image.pixel(pixel) == qRgb(0, 0, 0);
}

QString describe(const QImage &image, QPoint pixel)
{
    return QStringLiteral("pixel (%1, %2) is %3")
        .arg(pixel.x())
        .arg(pixel.y())
        .arg(image.pixelColor(pixel).name());
}

QTimer *redrawTimer(const AnalogClock &clock)
{
    return clock.findChild<QTimer *>();
}

} // namespace

class TestAnalogClock : public QObject
{
    Q_OBJECT

private slots:
    void paints_data();
    void paints();
    void redrawsEveryTenthOfASecondOnlyWhileShown();
    void repaintsWithTheNewTime();
};

void TestAnalogClock::paints_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("hourSide"); // +1: the hour hand points to 3, -1: to 9
    QTest::newRow("normal size, 3 o'clock") << QSize(137, 97) << QTime(3, 0) << 1;
    QTest::newRow("normal size, 21 o'clock") << QSize(137, 97) << QTime(21, 0) << -1;
    QTest::newRow("double size, 15 o'clock") << QSize(274, 194) << QTime(15, 0) << 1;
    QTest::newRow("double size, 9 o'clock") << QSize(274, 194) << QTime(9, 0) << -1;
}

void TestAnalogClock::paints()
{
    QFETCH(QSize, size);
    QFETCH(QTime, time);
    QFETCH(int, hourSide);
    AnalogClock clock;
    clock.resize(size);
    clock.setTimeSource([time] { return time; });
    const QImage image = clock.grab().toImage();
    QCOMPARE(image.size(), size);

    const QPoint centre(size.width() / 2, size.height() / 2);
    const QPoint alongHourHand(size.width() / 8 * hourSide, 0);
    const QPoint rightEdge(size.width() - 4, centre.y()); // the 3 o'clock mark, inside the bevels
    const QPoint faceCorner(5, 5);                        // outside the oval
    for (QPoint black : {centre, centre + alongHourHand, rightEdge})
        QVERIFY2(isBlack(image, black), qPrintable(describe(image, black)));
    const QPoint oppositeHourHand = centre - alongHourHand;
    QVERIFY2(!isBlack(image, oppositeHourHand), qPrintable(describe(image, oppositeHourHand)));
    QCOMPARE(image.pixel(faceCorner), clock.palette().color(QPalette::Button).rgb());

    // Lowered outer bevel, raised inner bevel.
    const QRgb light = clock.palette().color(QPalette::Light).rgb();
    const QRgb dark = clock.palette().color(QPalette::Dark).rgb();
    const QPoint bottomRight(size.width() - 1, size.height() - 1);
    QCOMPARE(image.pixel(0, 0), dark);
    QCOMPARE(image.pixel(1, 1), light);
    QCOMPARE(image.pixel(bottomRight), light);
    QCOMPARE(image.pixel(bottomRight - QPoint(1, 1)), dark);
}

void TestAnalogClock::redrawsEveryTenthOfASecondOnlyWhileShown()
{
    QWidget page; // stands for the tab page that holds the clock
    auto *clock = new AnalogClock(&page);
    QTimer *timer = redrawTimer(*clock);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());

    page.show();
    QVERIFY(timer->isActive());
    page.hide(); // another page chosen: the clock is not hidden itself, only its page
    QVERIFY(!timer->isActive());
    page.show();
    QVERIFY(timer->isActive());
    clock->hide();
    QVERIFY(!timer->isActive());
}

void TestAnalogClock::repaintsWithTheNewTime()
{
    AnalogClock clock;
    clock.resize(137, 97);
    clock.setTimeSource([] { return QTime(3, 0); });
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));

    // Nothing but the redraw timer paints the clock from here on.
    bool asked = false;
    clock.setTimeSource([&asked] {
        asked = true;
        return QTime(9, 0);
    });
    QTRY_VERIFY(asked);
}

QTEST_MAIN(TestAnalogClock)
#include "tst_analogclock.moc"
