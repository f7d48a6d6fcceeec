#include "analogclockaccessible.h"

#include "analogclock.h"

#include <QLocale>

namespace trevalo {

AnalogClockAccessible::AnalogClockAccessible(AnalogClock *clock)
    : QAccessibleWidget(clock, QAccessible::Clock)
{}

QString AnalogClockAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QLocale().toString(static_cast<const AnalogClock *>(widget())->time(),
                                  QLocale::ShortFormat);
    return QAccessibleWidget::text(t);
}

} // namespace trevalo
