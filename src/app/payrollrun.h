// A payroll run over all cases: the month's net incomes read from a CSV file, each case's month
// computed with them, its transfers and a summary; the booking of them all is the store's
// bookAll, in one transaction.
#pragma once

#include "report/amountformat.h"
#include "report/transferlist.h"
#include "store/casestore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace trevalo {

// A line of "Personalnummer;Nettoeinkommen;Fällig".
struct PayrollLine {
    int line = 0; // 1 for the header
    std::string staffNumber;
    Money netIncome;
    std::optional<CalendarDate> due; // empty: the month's last day
};

// The lines of the file (UTF-8, its mark optional, semicolons, a header line, amounts with a
// decimal comma, days as T.M.JJJJ), or every bad line named with its number.
std::variant<std::vector<PayrollLine>, QStringList> readNetIncomeCsv(const QByteArray &bytes);

struct PayrollCase {
    Case theCase; // with the month as the run puts it
    MonthSplit split;
};

struct PayrollRun {
    std::vector<PayrollEntry> entries; // what --buchen books
    std::vector<PayrollCase> cases;    // in the order of the lines
    QStringList notes;                 // cases the file has no line for
};

// The month of every line's case computed; a line without a case, a staff number twice, a month
// already booked or a month that does not fit its case is named with its line, and then the run
// gives no months at all.
std::variant<PayrollRun, QStringList> computePayroll(CaseStore &store, const PeriodKey &month,
                                                     const std::vector<PayrollLine> &lines);

std::vector<TransferRow> payrollTransfers(const PayrollRun &run);
QString payrollSummary(const PayrollRun &run, const PeriodKey &month, bool booked,
                       const Separators &separators);

} // namespace trevalo
