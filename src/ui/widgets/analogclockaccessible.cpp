#include "analogclockaccessible.h"

#include "analogclock.h"

namespace trevalo {

AnalogClockAccessible::AnalogClockAccessible(AnalogClock *clock)
    : QAccessibleWidget(clock, QAccessible::Clock)
{}

QString AnalogClockAccessible::text(QAccessible::Text t) const
{
    // German like every text of the program, whatever language the system speaks.
    QString time =
        static_cast<const AnalogClock *>(widget())->time().toString(QStringLiteral("HH:mm"));
    if (t == QAccessible::Value)
        return time;
    // The Linux accessibility bus carries no text value: there the description tells the time.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return time + QStringLiteral(" Uhr");
    return QAccessibleWidget::text(t);
}

} // namespace trevalo
