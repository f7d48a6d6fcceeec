// The amount field's input path: what a key types, pasting checked against the income rule, the
// value read from the text and stored, entering and leaving the field with the error box for a
// text that is no amount. How it looks and its calculator are in calceditlook.cpp.
#include "calcedit.h"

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
#include <QScopedValueRollback>
#include <QToolButton>

#include <utility>

namespace trevalo {

namespace {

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

void CalcEdit::mousePressEvent(QMouseEvent *event)
{
    m_selectOnReturn = false;
    QLineEdit::mousePressEvent(event);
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
    if (m_selectOnReturn)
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
    m_selectOnReturn = false;
    const bool changes = *value != m_value;
    storeValue(*value);
    rewrite(plainAmountText(*value, separators)); // below a cent: empty, as for 0
    update();
    if (changes)
        emit changed();
    return true;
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
