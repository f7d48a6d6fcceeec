// The monthly record of a case for the personnel file: who (employer, employee, staff number),
// the month, the net income and its way (from the payslip where the month gives one, as the net
// income window works it out), the table and the persons, each claim in rank with its share, band,
// booking and balance, what came from earlier months, what the employee keeps and the rules the
// month relied on.
#pragma once

#include "case/casesplit.h"
#include "report/amountformat.h"
#include "report/paper.h"

namespace trevalo {

Paper monthRecord(const Employer &employer, const Case &theCase, const MonthSplit &split,
                  const Separators &separators);

} // namespace trevalo
