// The case the papers' tests share: two garnishments of one employee, served three days apart;
// November with the net income typed, December from a payslip.
#pragma once

#include "case/casetext.h"
#include "report/paper.h"

#include <QTest>

#include <string_view>
#include <variant>

namespace trevalo::test {

// T(2.000,00; 0 persons) = 288,82 (table 1.7.2026-30.6.2027). November: the Sparkasse gets all of
// it, costs and interest first (§ 367 Abs. 1 BGB), and keeps 31,18 open; December's payslip gives
// 2.000,00 again: 31,18 pay it off and the rest, 257,64, goes to the second creditor.
inline constexpr std::string_view TwoClaims = R"([Fall]
Schuldner=Anna Müller
Personalnummer=4711
Unterhaltspflichten=0

[Forderung 1]
Art=Pfändung
Gläubiger=Sparkasse Nord
Aktenzeichen=1 M 100/26
Zugestellt=2.11.2026 09:00
Kosten=100,00
Zinsen=20,00
Zinsen bis=1.11.2026
Hauptforderung=200,00

[Forderung 2]
Art=Pfändung
Gläubiger=Inkasso Süd GmbH
Aktenzeichen=3 M 55/26
Zugestellt=5.11.2026 10:00
Hauptforderung=5.000,00

[Monat 2026-11]
Nettoeinkommen=2.000,00

[Monat 2026-12]
Brutto=3.000,00
Abzüge=1.000,00
)";

// The fixture, or another case text read the same way.
inline Case twoClaims(std::string_view text = TwoClaims)
{
    auto read = readCaseText(text);
    if (const auto *error = std::get_if<CaseTextError>(&read))
        qFatal("fixture case: %s", describeCaseTextError("fixture", *error).c_str());
    return std::get<Case>(read);
}

inline const Employer TheEmployer{"Muster GmbH", "Hauptstraße 1\n12345 Berlin"};

} // namespace trevalo::test
