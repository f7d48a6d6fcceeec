#include "calcedit.h"

#include "calculatorpopup.h"
#include "errorbox.h"
#include "incomevalidator.h"
#include "report/amountformat.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>
#include <utility>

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

// The text a key would type, "." and "," standing for the decimal separator unless the key is the
// thousands separator; empty for keys that type nothing.
QString typedText(const QKeyEvent &event, const Separators &separators)
{
    // Ctrl and Ctrl+Shift make shortcuts; Ctrl+Alt is AltGr on some keyboards and types.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return {};
    for (QChar &c : text) {
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && c != separators.group)
            c = separators.decimal;
    }
    return text;
}

} // namespace

CalcEdit::CalcEdit(QWidget *parent)
    : QLineEdit(parent), m_button(new QToolButton(this)), m_rule(new IncomeValidator(this))
{
    m_button->setObjectName(QStringLiteral("calculatorButton"));
    m_button->setAccessibleName(QStringLiteral("Rechner"));
    drawGlyph();
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setAutoRaise(true);
    // Dropped text and input methods would get past the checks on pasting and typing (an input
    // method's text also past the key's "." and "," made the decimal separator); an amount needs
    // neither.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    keepActiveColours();

    connect(this, &QLineEdit::textChanged, this, &CalcEdit::readText);
    connect(m_button, &QToolButton::clicked, this, &CalcEdit::openCalculator);
}

void CalcEdit::setInputRule(QValidator *rule)
{
    m_rule = rule;
}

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

void CalcEdit::setValue(long double value)
{
    storeValue(value);
    if (rewrite(plainAmountText(value, Separators::regional())))
        emit changed();
    update();
}

QString CalcEdit::shownText() const
{
    return m_editing ? text() : displayAmountText(m_value, Separators::regional());
}

void CalcEdit::keyPressEvent(QKeyEvent *event)
{
    m_selectOnReturn = false;
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        openCalculator();
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        const QString plain = plainAmountText(m_value, Separators::regional());
        // Nothing to put back: the key is the window's, which a dialog closes with.
        if (text() == plain) {
            event->ignore();
            return;
        }
        setText(plain);
        selectAll();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    const QString typed = typedText(*event, Separators::regional());
    if (typed.isEmpty())
        QLineEdit::keyPressEvent(event);
    else
        type(typed);
}

void CalcEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton)
        guardPaste([this, event] { QLineEdit::mouseReleaseEvent(event); });
    else
        QLineEdit::mouseReleaseEvent(event);
}

void CalcEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard menu's paste item is the one wired to paste(); neither its text nor its name
    // tells it reliably. Rewire it to the checked paste. (Qt 6.4 wires it by the slot's name,
    // later versions by function pointer; a paste cannot be judged by a validator, which sees
    // the text as typing makes it.)
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &CalcEdit::pasteClipboard);
    }
    menu->popup(event->globalPos());
}

void CalcEdit::focusInEvent(QFocusEvent *event)
{
    const bool entering = !m_editing;
    if (entering) {
        m_editing = true;
        rewrite(plainAmountText(m_value, Separators::regional()));
    }
    QLineEdit::focusInEvent(event);
    if (std::exchange(m_selectOnReturn, false))
        selectAll();
    if (entering)
        emit entered();
}

void CalcEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The keyboard going to another window or to a pop-up (the calculator, a menu) does not
    // leave the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        leave();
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

void CalcEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepActiveColours();
    // The glyph is drawn in the colours the field has where it is made, or where it joins its
    // window when made without one.
    if (event->type() == QEvent::ParentChange)
        drawGlyph();
    if (event->type() == QEvent::ReadOnlyChange) {
        m_button->setEnabled(!isReadOnly());
        setAttribute(Qt::WA_InputMethodEnabled, false); // QLineEdit has turned it on again
    }
}

long double CalcEdit::readValue()
{
    storeValue(readIncome(text(), Separators::regional()).value_or(0));
    update();
    return m_value;
}

void CalcEdit::readText()
{
    if (m_holdValue)
        return;
    readValue();
    emit changed();
}

void CalcEdit::storeValue(long double value)
{
    if (value == m_value)
        return;
    m_value = value;
    // A screen reader hears the new amount also where the field's text stays as it is.
    QAccessibleValueChangeEvent event(this, shownText());
    QAccessible::updateAccessibility(&event);
}

bool CalcEdit::rewrite(const QString &text)
{
    if (text == this->text())
        return false;
    const QScopedValueRollback hold(m_holdValue, true);
    setText(text);
    return true;
}

void CalcEdit::type(const QString &typed)
{
    QString result = text();
    if (hasSelectedText())
        result.replace(selectionStart(), selectionLength(), typed);
    else
        result.insert(cursorPosition(), typed);
    int position = int(result.size());
    if (m_rule == nullptr || m_rule->validate(result, position) != QValidator::Invalid)
        insert(typed);
    else
        refuse();
}

void CalcEdit::pasteClipboard()
{
    guardPaste([this] { paste(); });
}

void CalcEdit::guardPaste(const std::function<void()> &paste)
{
    const QString before = text();
    {
        const QScopedValueRollback hold(m_holdValue, true);
        paste();
    }
    if (text() == before)
        return;
    QString pasted = text();
    if (m_rule != nullptr)
        m_rule->fixup(pasted);
    if (const std::optional<long double> value = readIncome(pasted, Separators::regional())) {
        storeValue(*value);
        rewrite(pasted);
        emit changed();
        return;
    }
    rewrite(before);
    selectAll();
    refuse();
}

void CalcEdit::refuse()
{
    QApplication::beep();
    emit inputRejected();
}

bool CalcEdit::leave()
{
    if (!m_editing)
        return true;
    if (isReadOnly()) {
        // Nothing was typed: the value stays as given, also where its text could not say it.
        m_editing = false;
        update();
        return true;
    }
    const Separators separators = Separators::regional();
    const std::optional<long double> value = readIncome(text(), separators);
    if (!value) {
        // Still editing, so the focus that the box takes and gives back neither leaves nor
        // enters the field again. The text as typed: without its thousands separators, one
        // refused for their places would look right.
        showErrorBox(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text().trimmed()));
        selectAll();
        setFocus();
        // The keyboard may come back only afterwards (left by the program at an activation), or
        // go and come back once more as the window manager takes the box away, and under X11
        // the selection does not last until then: whenever the field next gets the keyboard,
        // until the user acts in it, the text is selected for the correction.
        m_selectOnReturn = true;
        return false;
    }
    // The value is that of the text, rounded to the cent as the field shows it; a text the
    // program set while the value was held may say another.
    m_editing = false;
    const bool changes = *value != m_value;
    storeValue(*value);
    rewrite(plainAmountText(*value, separators)); // below a cent: empty, as for 0
    update();
    if (changes)
        emit changed();
    return true;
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

bool takeFocusForPress(QAbstractButton *button)
{
    QWidget *focused = button->window()->focusWidget();
    if (focused == button || !(button->focusPolicy() & Qt::ClickFocus))
        return true;
    // Left here rather than by the focus moving away: a window that is not active gets no focus
    // events.
    if (auto *field = qobject_cast<CalcEdit *>(focused); field != nullptr && !field->leave())
        return false;
    button->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace trevalo
