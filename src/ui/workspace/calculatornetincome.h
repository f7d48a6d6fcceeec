// The net income of the calculator's window "Nettoeinkommen aus der Lohnabrechnung" (F8), as the
// month dialog takes it over.
#pragma once

#include "ui/workspace/casedialogs.h"

namespace trevalo {

class THauptForm;

class CalculatorNetIncome : public NetIncomeSource
{
public:
    explicit CalculatorNetIncome(THauptForm &calculator) : m_calculator(calculator) {}
    std::variant<Money, QString> netIncome(PayPeriod length) const override;
    void open() override;

private:
    THauptForm &m_calculator;
};

} // namespace trevalo
