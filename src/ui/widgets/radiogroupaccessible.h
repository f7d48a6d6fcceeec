// What screen readers see of a RadioGroup: a group named by its caption, holding its items as
// radio buttons that report which one is checked.
#pragma once

#include <QAccessibleWidget>

namespace trevalo {

class RadioGroup;

class RadioGroupAccessible : public QAccessibleWidget
{
public:
    explicit RadioGroupAccessible(RadioGroup *group);

    // The accessible name the program gave, else its caption.
    QString text(QAccessible::Text t) const override;
};

} // namespace trevalo
