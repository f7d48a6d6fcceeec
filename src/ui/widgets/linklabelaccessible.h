// What screen readers see of a LinkLabel: a link named by its text, with the press action.
#pragma once

#include <QAccessibleWidget>

namespace trevalo {

class LinkLabel;

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

} // namespace trevalo
