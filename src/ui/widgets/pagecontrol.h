// A tabbed panel whose tabs have a set height, whatever the style would give them.
#pragma once

#include <QTabWidget>

namespace trevalo {

class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    int tabHeight() const;
    // A height in pixels; 0 leaves it to the style.
    void setTabHeight(int height);
};

} // namespace trevalo
