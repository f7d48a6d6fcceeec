// The net income of the calculator's window "Nettoeinkommen aus der Lohnabrechnung" (F8), as the
// month dialog takes it over.
#pragma once

#include "ui/workspace/casedialogs.h"

#include <functional>

namespace trevalo {

class THauptForm;

class CalculatorNetIncome : public NetIncomeSource
{
public:
    // showCalculator shows the calculator where it is hidden (the program started with the cases
    // window), so that F8 stands beside it.
    CalculatorNetIncome(THauptForm &calculator, std::function<void()> showCalculator)
        : m_calculator(calculator), m_showCalculator(std::move(showCalculator))
    {}
    std::variant<Money, QString> netIncome(PayPeriod length) const override;
    void open() override;

private:
    THauptForm &m_calculator;
    std::function<void()> m_showCalculator;
};

} // namespace trevalo
