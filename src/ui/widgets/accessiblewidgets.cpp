#include "accessiblewidgets.h"

#include "analogclock.h"
#include "analogclockaccessible.h"
#include "linklabel.h"
#include "linklabelaccessible.h"
#include "radiogroup.h"
#include "radiogroupaccessible.h"

#include <QAccessible>

namespace trevalo {

namespace {

// Qt asks with the name of each class from the object's own upwards, so subclasses of ours get
// these interfaces too.
QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    if (className == QLatin1String(RadioGroup::staticMetaObject.className()))
        return new RadioGroupAccessible(static_cast<RadioGroup *>(object));
    if (className == QLatin1String(AnalogClock::staticMetaObject.className()))
        return new AnalogClockAccessible(static_cast<AnalogClock *>(object));
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    // Qt presents a window built on a plain QWidget as an anonymous pane, not as a window.
    if (className == QLatin1String("QWidget")) {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip)
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace trevalo
