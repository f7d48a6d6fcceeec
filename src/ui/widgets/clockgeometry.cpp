#include "clockgeometry.h"

#include <QtMath>

namespace trevalo {

HandAngles handAngles(QTime time)
{
    const int h = time.hour() % 12;
    const int m = time.minute();
    const int s = time.second();
    return {h * 30 + m * 0.5, m * 6 + s * 0.1, s * 6.0};
}

QPointF facePoint(const QRectF &face, qreal degrees, qreal fraction)
{
    const qreal a = qDegreesToRadians(degrees);
    const QPointF c = face.center();
    return {c.x() + fraction * face.width() / 2 * qSin(a),
            c.y() - fraction * face.height() / 2 * qCos(a)};
}

ClockFace clockFace(const QRectF &face, QTime time)
{
    ClockFace clock;
    clock.centre = face.center();
    clock.angles = handAngles(time);
    const auto hand = [&](qreal degrees, qreal length) {
        return QLineF(clock.centre, facePoint(face, degrees, length));
    };
    clock.hourHand = hand(clock.angles.hour, HourHandLength);
    clock.minuteHand = hand(clock.angles.minute, MinuteHandLength);
    clock.secondHand = hand(clock.angles.second, SecondHandLength);

    const auto mark = [&](int minute, qreal inner) {
        const qreal degrees = minute * 6.0;
        return QLineF(facePoint(face, degrees, 1.0), facePoint(face, degrees, inner));
    };
    auto hourMark = clock.hourMarks.begin();
    auto minuteMark = clock.minuteMarks.begin();
    for (int minute = 0; minute < 60; ++minute) {
        if (minute % 5 == 0)
            *hourMark++ = mark(minute, HourMarkInner);
        else
            *minuteMark++ = mark(minute, MinuteMarkInner);
    }
    return clock;
}

} // namespace trevalo
