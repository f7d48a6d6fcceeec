// A case as text: one UTF-8 file, INI-like, with the sections [Fall], [Forderung N] and
// [Monat JJJJ-MM], German keys, amounts in German notation (1.234,56 or 1234,56, with or without
// €), days as T.M.JJJJ and times as HH:MM.
#pragma once

#include "casemodel.h"

#include "calc/netincome.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trevalo {

// Why a case text is refused: the line (1 for the first) and the key it concerns (empty where
// the fault is not in a key), and the German sentence naming the cause.
struct CaseTextError {
    int line = 0;
    std::string key;
    std::string message;
};

std::variant<Case, CaseTextError> readCaseText(std::string_view text);

// "fall.txt, Zeile 12, Schlüssel 'Zugestellt': Den Tag '31.6.2026' gibt es nicht."
std::string describeCaseTextError(std::string_view fileName, const CaseTextError &error);

// The text of a case, as readCaseText reads it back to the same case.
std::string writeCaseText(const Case &theCase);

// The net income of a month that gives its payslip, with its way, as the reader worked it out:
// by the table of the due day (§ 20 Abs. 1 S. 1, Abs. 3 EGZPO), the Christmas bonus by the day
// paid.
NetIncome payslipNetIncome(const PayslipFigures &slip, const CaseMonth &month);

// An amount in German notation: digits with a decimal comma and at most two decimals, groups of
// three after dots, an optional € or EUR; nothing where it is no such amount.
std::optional<Money> readGermanAmount(std::string_view text);
// "1.234,56", "-0,50".
std::string germanAmount(Money amount);
// "2.7.2026"
std::string germanDay(CalendarDate day);
// "2.7.2026 09:30", or the day alone where the moment has no minute.
std::string germanMoment(const Moment &moment);
// The name of a pay period, as a back pay, the table's column Monat and --rechenweg name it:
// "2026-07", "Woche 6.7.2026-12.7.2026", "Tag 6.7.2026".
std::string periodName(const PeriodKey &period);
// Its section's name and the report's heading: "Monat 2026-07", "Woche 6.7.2026-12.7.2026", ….
std::string periodTitle(const PeriodKey &period);
// "Monat", "Woche", "Tag", as Zeitraum= names the pay period.
std::string_view payPeriodName(PayPeriod length);
// "Pfändung", "Unterhalt", "Unerlaubte Handlung", "Abtretung", as the case file names the kinds.
std::string_view claimKindName(ClaimKind kind);

} // namespace trevalo
