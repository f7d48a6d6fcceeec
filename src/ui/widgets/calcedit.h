// The amount field: a line edit that holds a euro value, shows it as ",0.00 €" while the user is
// not editing it, takes only keys that its input rule lets the text go on with (by default
// IncomeValidator: on its way to an income), makes a paste what the rule's fixup() makes of it and
// refuses it where that is no income (readIncome()), shows the calculator's result rounded to the
// cent, insists on an income when left, and drops a desk calculator from the button at its right
// end (or Alt+Down).
//
// The text is QLineEdit's own: text(), setText(), selection, copy; setReadOnly() makes a result
// field that can be selected and copied but not edited and has no working calculator.
// Connect to changed() rather than textChanged(): textChanged() also sees the field reformat its
// text on entering and leaving, which are no changes. A refused key or paste beeps and emits
// inputRejected(). Every change of the value is reported to accessibility clients as a value change
// carrying shownText().
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <functional>

class QAbstractButton;
class QToolButton;

namespace trevalo {

class CalculatorPopup;

class CalcEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CalcEdit(QWidget *parent = nullptr);

    // The income the present text stands for, rounded to the cent (0 where the text is no
    // income: unreadable, negative or above MaxIncome), or the value last given to setValue(),
    // which the text shows rounded to cents.
    long double value() const { return m_value; }

    // Reads the present text as the value (0 where it is no income), stores and returns it. The
    // text itself is not changed.
    long double readValue();

    // Stores the value and, where it differs, makes the plain form "0.##" (empty for 0) the text.
    void setValue(long double value);

    // What the field shows: its text while the user is in it, else the value as ",0.00 €".
    QString shownText() const;
    // The font the value is shown in while the user is not in the field: the field's own, or a
    // smaller size of it where the value would not fit whole.
    QFont shownFont() const;

    // Whether the user is in the field: entered and not yet left. The keyboard going to another
    // window or to a pop-up does not leave the field.
    bool isEditing() const { return m_editing; }

    // Leaves the field as moving the focus away does: reads its text, rounds the value to the
    // cent as its plain text shows it (notifying changed() where that changes the value) and
    // shows the value, or, where the text cannot be read, shows the error box, selects the text,
    // keeps the focus and returns false. A field that is not being edited is left already; a
    // read-only field keeps its value.
    bool leave();

    // The rule typing and pasting follow: validate() refuses a key whose text it finds Invalid,
    // fixup() makes a pasted text what the field takes. An IncomeValidator of the field's own
    // unless another is given; the field does not own a rule given to it. Not QLineEdit's
    // validator: that one also judges the texts the program sets and, once a text is invalid, lets
    // every key through.
    void setInputRule(QValidator *rule);
    QValidator *inputRule() const { return m_rule.data(); }

    // The calculator, a pop-up window of the field; hidden while closed. Made when first asked
    // for: a field whose calculator is never opened costs no keys and no fonts for it.
    CalculatorPopup *calculator() const;

signals:
    // The text changed by the user, by setText() or by setValue(), or leaving the field rounded
    // the value.
    void changed();
    // The user went into the field; its text is already the plain form of the value.
    void entered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the value is shown: inside the frame, left of the calculator's button.
    QRect valueArea() const;
    void readText();
    // Keeps the value and tells accessibility clients when it changed.
    void storeValue(long double value);
    bool rewrite(const QString &text);
    void type(const QString &typed);
    void pasteClipboard();
    // The calculator's result: taken as a paste would be, rounded to the cent.
    void takeCalculated(const QString &number);
    void guardPaste(const std::function<void()> &paste);
    void refuse();
    void openCalculator();
    // Some styles' palettes (Adwaita's) dim the text of an inactive window below a readable
    // contrast: an amount keeps the colours it has while its window is active.
    void keepActiveColours();
    // Draws the calculator glyph in the field's colours, unless it has them already.
    void drawGlyph();

    QToolButton *m_button;
    QPointer<QValidator> m_rule;
    QColor m_glyphInk;
    QColor m_disabledGlyphInk;
    mutable CalculatorPopup *m_calculator = nullptr;
    long double m_value = 0;
    bool m_editing = false;        // between entering and leaving: the text is shown as it is
    bool m_holdValue = false;      // the field writes its own text: keep the value, notify nobody
    bool m_selectOnReturn = false; // after a failed leave, until the user acts in the field
};

// A press of the button moves the focus to it as a mouse click does, whatever made it (its
// mnemonic, Space, a screen reader): the amount field being edited in the button's window is left
// first. False where that field's text cannot be read: the error box has been shown, the field
// keeps the focus, and the press is to go no further.
bool takeFocusForPress(QAbstractButton *button);

} // namespace trevalo
