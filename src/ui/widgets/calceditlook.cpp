// How the amount field looks: its value drawn right-aligned while it is not being edited, in a
// font small enough to show it whole, the active colours also in an inactive window, and the
// calculator button at its right edge with the glyph drawn for it and the pop-up it opens. The
// input path is in calcedit.cpp.
#include "calcedit.h"

#include "calculatorpopup.h"
#include "report/amountformat.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>

namespace trevalo {

namespace {

// The gap QLineEdit keeps between its frame and its text.
constexpr int TextGap = 2;

// A pocket calculator of our own: case, display strip and three rows of keys, 16 pixels square
// times scale.
QPixmap calculatorGlyph(const QColor &ink, qreal ratio, int scale)
{
    QPixmap pixmap(QSize(16, 16) * scale * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    painter.setPen(ink);
    painter.drawRect(2, 1, 11, 13);
    painter.fillRect(4, 3, 8, 3, ink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + 3 * column, 8 + 2 * row, 2, 1, ink);
    }
    return pixmap;
}

// At the design size and drawn anew at double size, where the style asks for an icon twice as
// large.
QIcon calculatorIcon(const QPalette &palette)
{
    const qreal ratio = qApp->devicePixelRatio();
    QIcon icon;
    for (const int scale : {1, 2}) {
        icon.addPixmap(
            calculatorGlyph(palette.color(QPalette::Active, QPalette::ButtonText), ratio, scale),
            QIcon::Normal);
        icon.addPixmap(
            calculatorGlyph(palette.color(QPalette::Disabled, QPalette::ButtonText), ratio, scale),
            QIcon::Disabled);
    }
    return icon;
}

} // namespace

void CalcEdit::drawGlyph()
{
    const QColor ink = palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor disabledInk = palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (!m_button->icon().isNull() && ink == m_glyphInk && disabledInk == m_disabledGlyphInk)
        return;
    m_glyphInk = ink;
    m_disabledGlyphInk = disabledInk;
    m_button->setIcon(calculatorIcon(palette()));
}

CalculatorPopup *CalcEdit::calculator() const
{
    if (m_calculator == nullptr) {
        // Asking for it changes nothing the field shows: it is made here, a child window of the
        // field.
        auto *self = const_cast<CalcEdit *>(this);
        m_calculator = new CalculatorPopup(self, m_button);
        connect(m_calculator, &CalculatorPopup::accepted, self, &CalcEdit::takeCalculated);
    }
    return m_calculator;
}

void CalcEdit::paintEvent(QPaintEvent *event)
{
    if (m_editing) {
        QLineEdit::paintEvent(event);
        return;
    }
    // QLineEdit would paint the text; draw its panel and the value instead.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setFont(shownFont());
    style()->drawItemText(&painter, valueArea(), Qt::AlignRight | Qt::AlignVCenter, palette(),
                          isEnabled(), shownText(), QPalette::Text);
}

QRect CalcEdit::valueArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(TextGap, 0, -TextGap, 0);
}

QFont CalcEdit::shownFont() const
{
    // An amount shown cut is an amount shown wrong: where the value does not fit (the bound in
    // the main window's narrow field), it is shown whole in a smaller size of the font.
    QFont shown = font();
    const qreal room = valueArea().width();
    const QString value = shownText();
    for (int step = 0; step < 8; ++step) {
        const qreal needed = QFontMetricsF(shown).horizontalAdvance(value);
        if (needed <= room || room <= 0)
            break;
        if (shown.pointSizeF() > 0)
            shown.setPointSizeF(std::floor(shown.pointSizeF() * room / needed * 4) / 4);
        else
            shown.setPixelSize(int(shown.pixelSize() * room / needed));
    }
    return shown;
}

void CalcEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int side = inside.height();
    m_button->setGeometry(inside.right() + 1 - side, inside.top(), side, side);
    setTextMargins(0, 0, side, 0);
}

void CalcEdit::keepActiveColours()
{
    QPalette shown = palette();
    bool differs = false;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
        const QColor active = shown.color(QPalette::Active, role);
        if (shown.color(QPalette::Inactive, role) != active) {
            shown.setColor(QPalette::Inactive, role, active);
            differs = true;
        }
    }
    if (differs)
        setPalette(shown); // its change comes back here and finds the colours the same
}

void CalcEdit::openCalculator()
{
    if (!isReadOnly())
        calculator()->open(readIncome(text(), Separators::regional()).value_or(0));
}

void CalcEdit::takeCalculated(const QString &number)
{
    const Separators separators = Separators::regional();
    bool rounded = false;
    const std::optional<long double> value = readIncome(number, separators, &rounded);
    if (!value) {
        refuse();
        return;
    }
    // More digits than cents: the field shows the cent that everything reckons with.
    setText(rounded ? plainAmountText(*value, separators) : number);
}

} // namespace trevalo
