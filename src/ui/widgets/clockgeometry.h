// Where the hands and marks of the analog clock lie: pure geometry, no painting.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QTime>

#include <array>

namespace trevalo {

// Hand angles in degrees, clockwise from 12 o'clock. The hour hand moves on with the minutes,
// the minute hand with the seconds; the second hand jumps in whole seconds (milliseconds are
// ignored), like a ticking clock.
struct HandAngles {
    qreal hour = 0;
    qreal minute = 0;
    qreal second = 0;
};

HandAngles handAngles(QTime time);

// Hand lengths and the inner ends of the marks, as fractions of the face's radii in their
// direction: on the oval face a hand pointing at 3 is longer than one pointing at 12.
inline constexpr qreal HourHandLength = 0.55;
inline constexpr qreal MinuteHandLength = 0.8;
inline constexpr qreal SecondHandLength = 0.9;
inline constexpr qreal HourMarkInner = 0.85;
inline constexpr qreal MinuteMarkInner = 0.93;

// The point at `degrees` (clockwise from 12) and `fraction` of the way from the centre to the
// oval that touches the four edges of `face`: x = cx + fraction·rx·sin a, y = cy − fraction·ry·cos
// a.
QPointF facePoint(const QRectF &face, qreal degrees, qreal fraction);

// Everything the clock draws for one moment. Each line runs from the centre (hands) or from the
// oval inwards (marks); hourMarks[0] is at 12, minuteMarks[0] at one minute past.
struct ClockFace {
    QPointF centre;
    HandAngles angles;
    QLineF hourHand;
    QLineF minuteHand;
    QLineF secondHand;
    std::array<QLineF, 12> hourMarks;
    std::array<QLineF, 48> minuteMarks;
};

ClockFace clockFace(const QRectF &face, QTime time);

} // namespace trevalo
