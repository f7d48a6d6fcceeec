#include "ui/sidewindows/calculationwindow.h"

#include "report/amountformat.h"
#include "report/casereports.h"
#include "report/reports.h"
#include "ui/export/printout.h"
#include "ui/sidewindows/reportpane.h"

#include <QVBoxLayout>

namespace trevalo {

CalculationWindow::CalculationWindow(QWidget *mainWindow, const SelectionFeed &selections)
    : SideDialog(mainWindow, DocumentWindowFlags),
      m_follower(new SelectionFollower(this, selections, [this] { showSelection(); }))
{
    setObjectName(QStringLiteral("Rechenweg"));
    setWindowTitle(QStringLiteral("Rechenweg"));

    m_pane = new ReportPane(
        this, QStringLiteral("Rechenweg"), QStringLiteral("Berechnung des pfändbaren Betrags"),
        [this] {
            return documentName(QStringLiteral("Pfaendungsberechnung"), selection().table,
                                selection().period);
        },
        ReportPane::Copy::Offered);
    auto *layout = new QVBoxLayout(contents());
    layout->addWidget(m_pane);
    resize(600, 340);
}

void CalculationWindow::setPrecedingWay(const QStringList &lines, const NetIncome *netIncome)
{
    const std::optional<NetIncome> payslip =
        netIncome ? std::optional<NetIncome>(*netIncome) : std::nullopt;
    const bool sameNet = payslip.has_value() == m_netIncome.has_value() &&
                         (!payslip || (payslip->netCents == m_netIncome->netCents &&
                                       payslip->cashCents == m_netIncome->cashCents));
    if (lines == m_precedingWay && sameNet)
        return;
    m_precedingWay = lines;
    m_netIncome = payslip;
    m_follower->refresh();
}

void CalculationWindow::showSelection()
{
    const Selection &shown = selection();
    QStringList lines = m_precedingWay;
    if (!lines.isEmpty())
        lines << QString();
    lines << calculationLines(shown.table, shown.persons, shown.period, shown.income,
                              Separators::regional());
    if (m_netIncome)
        lines << payslipAttachableLines(
            *m_netIncome,
            calcPayslipAttachable(shown.table, shown.persons, shown.period, *m_netIncome),
            shown.persons, Separators::regional());
    m_pane->showLines(lines);
}

bool CalculationWindow::printTo(QPrinter &printer)
{
    return m_pane->printFlow().printTo(printer);
}

} // namespace trevalo
