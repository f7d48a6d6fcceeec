#include "analogclock.h"

#include "clockgeometry.h"

#include <QPainter>
#include <qdrawutil.h>

#include <chrono>

namespace trevalo {

namespace {

using namespace std::chrono_literals;

constexpr auto RedrawInterval = 100ms;
constexpr int BevelWidth = 1; // each of the two bevels

void drawLines(QPainter &painter, qreal width, const auto &lines)
{
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines.data(), int(lines.size()));
}

void drawHand(QPainter &painter, qreal width, const QLineF &hand)
{
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand);
}

} // namespace

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent), m_redrawTimer(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_redrawTimer.setInterval(RedrawInterval);
    connect(&m_redrawTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void AnalogClock::setTimeSource(TimeSource source)
{
    m_timeSource = std::move(source);
}

void AnalogClock::showEvent(QShowEvent *event)
{
    m_redrawTimer.start();
    QWidget::showEvent(event);
}

// Also arrives when a hidden parent (another page of a tab panel) hides the clock.
void AnalogClock::hideEvent(QHideEvent *event)
{
    m_redrawTimer.stop();
    QWidget::hideEvent(event);
}

QRectF AnalogClock::faceRect() const
{
    const int inset = 2 * BevelWidth;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBevels(painter);
    paintMarksAndHands(painter);
}

void AnalogClock::paintBevels(QPainter &painter) const
{
    const QBrush face = palette().brush(QPalette::Button);
    qDrawShadePanel(&painter, rect(), palette(), true, BevelWidth);
    qDrawShadePanel(&painter, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                    palette(), false, BevelWidth, &face);
}

void AnalogClock::paintMarksAndHands(QPainter &painter) const
{
    const QRectF face = faceRect();
    const ClockFace clock = clockFace(face, m_timeSource());
    painter.setClipRect(face);
    painter.setRenderHint(QPainter::Antialiasing);

    drawLines(painter, 1, clock.minuteMarks);
    drawLines(painter, 2, clock.hourMarks);
    drawHand(painter, 5, clock.hourHand);
    drawHand(painter, 3, clock.minuteHand);
    drawHand(painter, 1, clock.secondHand);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(CenterCol));
    painter.drawEllipse(clock.centre, CenterSize / 2.0, CenterSize / 2.0);
}

} // namespace trevalo
