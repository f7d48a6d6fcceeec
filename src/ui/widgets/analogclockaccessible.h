// What screen readers see of an AnalogClock: a clock whose value is the time it shows.
#pragma once

#include <QAccessibleWidget>

namespace trevalo {

class AnalogClock;

class AnalogClockAccessible : public QAccessibleWidget
{
public:
    explicit AnalogClockAccessible(AnalogClock *clock);

    // The value is the shown time as hours and minutes, in the region's short time format; the
    // description, unless the program gave one, says the same followed by "Uhr".
    QString text(QAccessible::Text t) const override;
};

} // namespace trevalo
