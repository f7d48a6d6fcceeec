// The desk calculator that drops from an amount field: a display over a grid of keys, worked by
// mouse or keyboard. It shows a DeskCalculator, which reckons, and hands its result back as a
// plain number text.
//
// Keys: digits; "," or "." for the decimal separator; + - * /; "=" shows the result; Enter (or
// the "OK" key) takes it where it is an income (readIncome()), else beeps; Backspace removes the
// last digit typed; Delete or C clears; Escape closes without a result. A click outside closes it
// too, except on the toggle widget given at construction (the field's button), which takes the
// result like Enter.
#pragma once

#include "calc/deskcalculator.h"
#include "report/amountformat.h"

#include <QFrame>

class QGridLayout;
class QLabel;
class QToolButton;

namespace trevalo {

class CalculatorPopup : public QFrame
{
    Q_OBJECT

public:
    // A pop-up window belonging to field; toggle is the control that opens it.
    CalculatorPopup(QWidget *field, QWidget *toggle);

    // Shows the calculator under the field, right edges aligned (above the field where the
    // screen has no room below), holding start; always within the screen's free area.
    void open(long double start);

    // The number being typed, the last result, or "Fehler" after a division by zero.
    QString displayText() const;

signals:
    // The calculator closed with a result, given as numberText().
    void accepted(const QString &number);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *addKey(QGridLayout *grid, const QString &label, char16_t key, int row, int column,
                        int columnSpan = 1);
    void press(char16_t key);
    void accept();

    QWidget *m_field;
    QWidget *m_toggle;
    QLabel *m_display;
    QToolButton *m_decimalKey;
    Separators m_separators;
    DeskCalculator m_calculator;
};

} // namespace trevalo
