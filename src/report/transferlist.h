// The month's transfers of a case: one row for each creditor paid, for the bank or the payroll
// system, and the list of them as CSV.
#pragma once

#include "calc/money.h"
#include "case/casemodel.h"
#include "case/casesplit.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace trevalo {

struct TransferRow {
    std::string staffNumber, creditor, fileReference;
    Money amount;
    std::string reference;
};

std::vector<TransferRow> monthTransfers(const Case &, const MonthSplit &);
QByteArray transferListCsv(const std::vector<TransferRow> &rows);

} // namespace trevalo
