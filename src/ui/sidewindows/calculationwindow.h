// The calculation window: the way from the income to the attachable amount, step by step.
#pragma once

#include "ui/sidewindows/calculationview.h"

class QPlainTextEdit;
class QPushButton;

namespace trevalo {

// Created hidden with the main window; shows the calculation for the main window's current
// selection and income and follows every change of them. The text can be copied and printed.
class TRechenweg : public CalculationView
{
    Q_OBJECT

public:
    explicit TRechenweg(QWidget *mainWindow);

    QPlainTextEdit *Memo1;
    QPushButton *KopierenBtn;
    QPushButton *DruckenBtn;

protected:
    void showSelection() override;

private:
    void KopierenBtnClick();
    void DruckenBtnClick();
};

} // namespace trevalo
