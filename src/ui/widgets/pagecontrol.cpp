#include "pagecontrol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>
#include <QToolButton>

namespace trevalo {

namespace {

// A style sheet could set the height too, but it would cut the panel off from its parent's font.
class FixedHeightTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    int m_height = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (m_height > 0)
            size.setHeight(m_height);
        return size;
    }
};

} // namespace

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new FixedHeightTabBar(this));
    // The bar's scroll arrows, shown only when the tabs do not fit, come with English names.
    const auto arrows = tabBar()->findChildren<QToolButton *>();
    for (QToolButton *arrow : arrows)
        arrow->setAccessibleName(arrow->objectName() == QLatin1String("ScrollLeftButton")
                                     ? QStringLiteral("Registerkarten nach links blättern")
                                     : QStringLiteral("Registerkarten nach rechts blättern"));
}

int PageControl::tabHeight() const
{
    return static_cast<FixedHeightTabBar *>(tabBar())->m_height;
}

void PageControl::setTabHeight(int height)
{
    static_cast<FixedHeightTabBar *>(tabBar())->m_height = height;
    // The bar caches its tab sizes; a style change makes it measure them again.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(tabBar(), &styleChange);
}

} // namespace trevalo
