// The transfers of a month: one row for each creditor a case pays that month (its share and what
// earlier months release to it), as CSV for spreadsheets and payroll imports and as a paper with
// the total, over all cases.
#pragma once

#include "case/casesplit.h"
#include "report/amountformat.h"
#include "report/paper.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace trevalo {

struct TransferRow {
    std::string staffNumber, creditor, fileReference;
    Money amount;
    std::string reference;
};

// What the SEPA scheme carries as unstructured remittance information: 140 characters.
inline constexpr int ReferenceLimit = 140;

// In the order of the month's shares (rank), then of the later payments; amounts kept back under
// a Vorpfändung are not transferred and no row has a zero amount.
std::vector<TransferRow> monthTransfers(const Case &, const MonthSplit &);

// "Personalnummer;Gläubiger;Aktenzeichen;Betrag;Verwendungszweck", a row each, in the program's
// CSV conventions; the text fields guarded against formulas (csvTextField).
QByteArray transferListCsv(const std::vector<TransferRow> &rows);

// The reference text of a transfer: "Az. 1 M 100/26, Anna Müller, Monat 2026-11", within
// ReferenceLimit characters: where it is longer, the name and the file reference are cut, never
// the month; line breaks and other control characters become spaces.
std::string transferReference(const Case &theCase, const Claim &claim, const PeriodKey &period);

// The list on paper: the month, a line per transfer, their count and total.
Paper transferListPaper(const PeriodKey &period, const std::vector<TransferRow> &rows,
                        const Separators &separators);

} // namespace trevalo
