// The program's style: the one the user chose (-style, QT_STYLE_OVERRIDE, the desktop's), with
// the program's tooltip timing, radio circles no larger than the layout has room for, and the
// double size of a window drawn by the style itself.
#pragma once

#include <QProxyStyle>

namespace trevalo {

// Qt takes the tooltip delay from the style only, so the program wraps the style. A window that
// scaleWindow() has scaled gets every size the style measures (indicators, frames, margins, icon
// sizes) by the same factor, as on a screen of that many times the resolution.
//
// The radio groups were laid out around the classic radio circle of about 13 pixels; styles whose
// circle is about that size (Fusion 14, Windows 12) draw theirs as they are. A style with a
// larger one (Adwaita 22) has it drawn as it would draw it, scaled down whole to
// LargestRadioIndicator, and the caption follows at the style's label spacing: the items keep
// their captions' size and nothing overlaps. This too doubles with the window.
//
// The panel's pages were laid out for the room inside a classic tab frame (Fusion's, Windows'):
// a style that pads its pages more (Adwaita 4 pixels a side) would cut off what lies at their
// edges, so a page takes at least that room, within the style's frame.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // The style the user asked for, as QApplication made it, wrapped.
    static ProgramStyle *forApplication();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    // The side of the radio circle the program draws in place of the base style's larger one,
    // at the window's scale; 0 where the base style's own is drawn.
    int reducedRadioIndicator(const QStyleOption *option, const QWidget *widget) const;
    // The width of the circle and the spacing before the caption, as the base style lays out a
    // radio button's contents.
    int baseRadioContentsOffset(const QStyleOption *option, const QWidget *widget) const;
    // A tab widget's page: the base style's, or the room within ClassicPageFrame of the frame's
    // edge where that is larger.
    QRect tabPage(const QStyleOption *option, const QWidget *widget) const;
};

// The largest radio circle drawn at normal size (Fusion's).
inline constexpr int LargestRadioIndicator = 14;

// The classic tab frame's width at normal size, which a page keeps free of its edge.
inline constexpr int ClassicPageFrame = 2;

// How long a hint stays up.
inline constexpr int HintShowMilliseconds = 2500;

} // namespace trevalo
