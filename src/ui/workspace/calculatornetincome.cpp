#include "ui/workspace/calculatornetincome.h"

#include "report/casereports.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/netincomewindow.h"

namespace trevalo {

std::variant<Money, QString> CalculatorNetIncome::netIncome(PayPeriod length) const
{
    const NetIncomeWindow *window = m_calculator.sideWindows().netIncomeWindow();
    if (!window)
        return QStringLiteral("Im Fenster „Nettoeinkommen aus der Lohnabrechnung“ (F8) ist noch "
                              "nichts ausgerechnet: dort die Lohnabrechnung eingeben.");
    if (window->netIncome().status != NetIncomeStatus::Ok)
        return netIncomeProblem(window->netIncome().status);
    if (window->selection().period != length)
        return QStringLiteral("Das Nettoeinkommen im Fenster „Nettoeinkommen aus der "
                              "Lohnabrechnung“ (F8) ist für einen anderen Lohnzeitraum "
                              "ausgerechnet als den des Falls.");
    return Money::fromCents(window->netIncome().netCents);
}

void CalculatorNetIncome::open()
{
    m_showCalculator();
    m_calculator.openNetIncome();
}

} // namespace trevalo
