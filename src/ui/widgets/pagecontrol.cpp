#include "pagecontrol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace trevalo {

namespace {

// A style sheet could set the height too, but it would cut the panel off from its parent's font.
class FixedHeightTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    int fixedHeight = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (fixedHeight > 0)
            size.setHeight(fixedHeight);
        if (!styleTabsFit())
            size.setWidth(std::min(size.width(), captionWidth(index)));
        return size;
    }

private:
    // Some styles give each tab a least width (Adwaita 80 pixels), more than three tabs of the
    // panel's design have side by side: the bar would scroll and hide a tab. Then each tab is as
    // wide as its caption and the style's padding; where the style's tabs fit, they stay as they
    // are.
    bool styleTabsFit() const
    {
        int width = 0;
        for (int tab = 0; tab < count(); ++tab)
            width += QTabBar::tabSizeHint(tab).width();
        return parentWidget() == nullptr || width <= parentWidget()->width();
    }

    // In bold, as Adwaita draws the current tab's caption.
    int captionWidth(int index) const
    {
        QFont bold = font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(tabText(index)) +
               style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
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
    return static_cast<FixedHeightTabBar *>(tabBar())->fixedHeight;
}

void PageControl::setTabHeight(int height)
{
    static_cast<FixedHeightTabBar *>(tabBar())->fixedHeight = height;
    // The bar caches its tab sizes; a style change makes it measure them again.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(tabBar(), &styleChange);
}

} // namespace trevalo
