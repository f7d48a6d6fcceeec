#include "ui/look/programstyle.h"

#include "ui/widgets/windowscale.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace trevalo {

ProgramStyle *ProgramStyle::forApplication()
{
    // A proxy made without a base takes the desktop's default style, passing over the one that
    // -style or QT_STYLE_OVERRIDE named; QApplication has made that one, under its key.
    return new ProgramStyle(QStyleFactory::create(QApplication::style()->name()));
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) {
        if (const int side = reducedRadioIndicator(option, widget))
            return side;
    }
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Negative values mean "the default" (layout spacings).
    if (size <= 0)
        return size;
    return int(std::lround(size * windowScale(widget)));
}

int ProgramStyle::reducedRadioIndicator(const QStyleOption *option, const QWidget *widget) const
{
    // The base style's own measure: this one's is scaled and reduced.
    if (baseStyle()->pixelMetric(PM_ExclusiveIndicatorWidth, option, widget) <=
        LargestRadioIndicator)
        return 0;
    return int(std::lround(LargestRadioIndicator * windowScale(widget)));
}

int ProgramStyle::baseRadioContentsOffset(const QStyleOption *option, const QWidget *widget) const
{
    // The contents take the rest of the button beside the circle, on either side.
    return option->rect.width() -
           baseStyle()->subElementRect(SE_RadioButtonContents, option, widget).width();
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption *option,
                                   const QWidget *widget) const
{
    const bool radioPart = element == SE_RadioButtonIndicator ||
                           element == SE_RadioButtonContents ||
                           element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
    if (element == SE_TabWidgetTabContents)
        return tabPage(option, widget);
    const int side = radioPart ? reducedRadioIndicator(option, widget) : 0;
    if (side == 0)
        return QProxyStyle::subElementRect(element, option, widget);
    const QRect &all = option->rect;
    const QRect indicator(all.left(), all.top() + (all.height() - side) / 2, side, side);
    const QRect contents =
        all.adjusted(side + pixelMetric(PM_RadioButtonLabelSpacing, option, widget), 0, 0, 0);
    switch (element) {
    case SE_RadioButtonIndicator:
        return visualRect(option->direction, all, indicator);
    case SE_RadioButtonContents:
        return visualRect(option->direction, all, contents);
    default: {
        // The focus frame and the place a click selects: the circle and the caption, as the
        // styles with large circles frame them.
        QRect framed = indicator;
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (button != nullptr && !button->text.isEmpty())
            framed |= option->fontMetrics.boundingRect(
                contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text);
        const int margin = int(std::lround(windowScale(widget)));
        return visualRect(option->direction, all,
                          framed.adjusted(-margin, -margin, margin, margin) & all);
    }
    }
}

QRect ProgramStyle::tabPage(const QStyleOption *option, const QWidget *widget) const
{
    const QRect page = QProxyStyle::subElementRect(SE_TabWidgetTabContents, option, widget);
    const int frame = int(std::lround(ClassicPageFrame * windowScale(widget)));
    const QRect classic = QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget)
                              .adjusted(frame, frame, -frame, -frame);
    return page.united(classic);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                     const QSize &size, const QWidget *widget) const
{
    QSize hint = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_RadioButton)
        return hint;
    if (const int side = reducedRadioIndicator(option, widget)) {
        const int offset = side + pixelMetric(PM_RadioButtonLabelSpacing, option, widget);
        hint.rwidth() -= baseRadioContentsOffset(option, widget) - offset;
        hint.setHeight(std::max(hint.height(), side));
    }
    return hint;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const int natural =
        element == PE_IndicatorRadioButton && reducedRadioIndicator(option, widget) > 0
            ? baseStyle()->pixelMetric(PM_ExclusiveIndicatorWidth, option, widget)
            : 0;
    if (natural == 0 || option->rect.size() == QSize(natural, natural)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Drawn at the base style's own size and scaled into the rectangle, so that the circle and
    // its mark keep their proportions (the style insets both by fixed pixels).
    painter->save();
    painter->translate(option->rect.topLeft());
    painter->scale(qreal(option->rect.width()) / natural, qreal(option->rect.height()) / natural);
    const auto drawAtNaturalSize = [&](auto copy) {
        copy.rect = QRect(0, 0, natural, natural);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    };
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
        drawAtNaturalSize(*button);
    else
        drawAtNaturalSize(*option);
    painter->restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_RadioButton || button == nullptr ||
        reducedRadioIndicator(option, widget) == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style would place the parts by its own measures; these are the reduced ones.
    QStyleOptionButton part = *button;
    part.rect = subElementRect(SE_RadioButtonIndicator, button, widget);
    drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
    part.rect = subElementRect(SE_RadioButtonContents, button, widget);
    drawControl(CE_RadioButtonLabel, &part, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_RadioButtonFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace trevalo
