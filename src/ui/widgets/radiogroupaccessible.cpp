#include "radiogroupaccessible.h"

#include "radiogroup.h"

namespace trevalo {

RadioGroupAccessible::RadioGroupAccessible(RadioGroup *group)
    : QAccessibleWidget(group, QAccessible::Grouping)
{}

QString RadioGroupAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const RadioGroup *>(widget())->caption();
    return QAccessibleWidget::text(t);
}

} // namespace trevalo
