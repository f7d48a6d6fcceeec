#include "analogclockaccessible.h"

#include "analogclock.h"

#include <QLocale>

namespace trevalo {

AnalogClockAccessible::AnalogClockAccessible(AnalogClock *clock)
    : QAccessibleWidget(clock, QAccessible::Clock)
{}

QString AnalogClockAccessible::text(QAccessible::Text t) const
{
    const QString time = QLocale().toString(static_cast<const AnalogClock *>(widget())->time(),
                                            QLocale::ShortFormat);
    if (t == QAccessible::Value)
        return time;
    // The Linux accessibility bus carries no text value: there the description tells the time.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return time + QStringLiteral(" Uhr");
    return QAccessibleWidget::text(t);
}

} // namespace trevalo
