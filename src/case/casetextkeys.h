// The words of a case file that the reader and the writer share: the kinds of claim, the
// figures of a payslip, the forms of the court orders, the back pay's key.
#pragma once

#include "casemodel.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "calc/netincome.h"

namespace trevalo::casefile {

inline constexpr std::array<std::pair<std::string_view, ClaimKind>, 4> ClaimKindNames{{
    {"Pfändung", ClaimKind::Ordinary},
    {"Unterhalt", ClaimKind::Maintenance},
    {"Unerlaubte Handlung", ClaimKind::Tort},
    {"Abtretung", ClaimKind::Assignment},
}};

// A payslip figure: its key, where the case holds it, and where the net income rule takes it.
struct PayslipKey {
    std::string_view key;
    Money PayslipFigures::*figure;
    std::int64_t Payslip::*cents;
};

inline constexpr std::array<PayslipKey, 9> PayslipKeys{{
    {"Brutto", &PayslipFigures::gross, &Payslip::grossCents},
    {"Mehrarbeitsvergütung", &PayslipFigures::overtime, &Payslip::overtimeCents},
    {"Urlaubs- und Treuegeld", &PayslipFigures::holidayAndLoyalty,
     &Payslip::holidayAndLoyaltyCents},
    {"Zulagen", &PayslipFigures::allowances, &Payslip::allowancesCents},
    {"Weihnachtsvergütung", &PayslipFigures::christmasBonus, &Payslip::christmasBonusCents},
    {"Sonstige unpfändbare Bezüge", &PayslipFigures::fullyExempt, &Payslip::fullyExemptCents},
    {"Abzüge", &PayslipFigures::deductions, &Payslip::deductionsCents},
    {"Private Versicherung", &PayslipFigures::privateInsurance, &Payslip::privateInsuranceCents},
    {"Sachbezüge", &PayslipFigures::benefitsInKind, &Payslip::benefitsInKindCents},
}};

// "Nachzahlung für 2026-05=", "Nachzahlung für Woche 29.6.2026-5.7.2026=": back pay for that
// period.
inline constexpr std::string_view BackPayKey = "Nachzahlung für ";

// The two forms of "Teilweise berücksichtigt" with a percentage, § 850c Abs. 6 ZPO.
inline constexpr std::string_view AllowancesShareWord = "Freibeträge";
inline constexpr std::string_view DifferenceShareWord = "Unterschied";

// "Zusammenrechnung=", § 850e Nr. 2, 2a ZPO: the income that carries the exempt amount.
inline constexpr std::string_view ExemptFromThisPayWord = "Grundbetrag hier";
inline constexpr std::string_view ExemptFromOtherIncomeWord = "Grundbetrag anderes Einkommen";

} // namespace trevalo::casefile
