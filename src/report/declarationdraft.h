// The draft of the declaration the employer owes a garnishing creditor under § 840 Abs. 1 ZPO,
// under the headings of the common template, filled from the case where the case knows the
// answer and left as a blank to fill in where it does not, marked as a draft to check and sign;
// and its deadline, for the case to show.
#pragma once

#include "case/casedates.h"
#include "case/casemodel.h"
#include "report/amountformat.h"
#include "report/paper.h"

#include <cstddef>
#include <optional>

namespace trevalo {

// The deadline of claim's declaration on today; none for an assignment or a claim not yet served
// by a Pfändungsbeschluss (a Vorpfändung alone asks for no declaration, BGHZ 68, 289).
std::optional<DeclarationDue> claimDeclarationDue(const Claim &claim, CalendarDate today);

// "Erklärung nach § 840 ZPO bis 16.11.2026, noch 3 Tage – bald fällig"; "… Frist abgelaufen".
QString declarationDueText(const DeclarationDue &due);

// The draft for claim index of the case, as of today.
Paper declarationDraft(const Employer &employer, const Case &theCase, std::size_t claim,
                       CalendarDate today, const Separators &separators);

} // namespace trevalo
