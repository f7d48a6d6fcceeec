// Tooltip timing of the program: a hint comes up after the pointer has rested 500 ms.
#pragma once

#include <QProxyStyle>

namespace trevalo {

// Qt takes the tooltip delay from the style only, so the program wraps the platform style.
class HintStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// How long a hint stays up.
inline constexpr int HintShowMilliseconds = 2500;

} // namespace trevalo
