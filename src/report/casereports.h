// The two figures a case starts from, line by line in German for the windows, their print-outs
// and the command line: the income that enters the table, worked out from a payslip, and the
// amount protected on a P-Konto. Only wording: every figure comes from calcNetIncome and
// calcPKonto, each line with its paragraph.
#pragma once

#include "calc/netincome.h"
#include "calc/pkonto.h"
#include "report/amountformat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace trevalo {

// One figure that the user gives, the same in the window and on the command line: the option's
// name (--brutto), the label with its paragraph in the statute's words, whether the law exempts
// it only "soweit üblich", a judgement left to the user (CustomaryNote), and where the law or a
// court draws a line the user needs when filling it in, a hint (UTF-8, else nullptr).
template <typename Figures> struct CaseField {
    const char *option;
    const char *label; // UTF-8
    bool customary;
    std::int64_t Figures::*cents;
    const char *hint = nullptr;
};

// The payslip's figures in the order of the way to the net income; the gross comes first and
// is the one that must be given.
extern const std::array<CaseField<Payslip>, 11> PayslipFields;
// The amounts § 902 S. 1 Nr. 2-6 ZPO protects on a P-Konto as they are paid.
extern const std::array<CaseField<PKontoHousehold>, 5> HouseholdFields;

// Next to a figure the law exempts only as far as customary: the program does not judge it.
QString customaryNote();

// What is said beside a field: the customary note where it applies, then the field's hint.
template <typename Figures> QString fieldNote(const CaseField<Figures> &field)
{
    QStringList parts;
    if (field.customary)
        parts << customaryNote();
    if (field.hint)
        parts << QString::fromUtf8(field.hint);
    return parts.join(QLatin1Char(' '));
}

// "Pfändbares Nettoeinkommen im Monat (§ 850e Nr. 1 ZPO), Pfändungstabelle gültig
// 1.7.2026-30.6.2027": the first line above the way, wherever it is shown or printed.
QString netIncomeHeading(std::int16_t table, std::int16_t period);

// "Bruttoarbeitsentgelt: 3.000,00 € (§ 850 Abs. 2 ZPO)", "− unpfändbar: …", … down to the
// income that enters the table; the explaining lines indented. Empty unless the status is Ok.
QStringList netIncomeLines(const NetIncome &netIncome, const Separators &separators);

// Why no net income could be worked out, as a German sentence; empty for Ok.
QString netIncomeProblem(NetIncomeStatus status);

// Where the payslip's deductions on the whole gross stood in for those of a trial run: that the
// figures come out too low, and why. The last line of such a way, and the question before it
// is taken over.
QString wholeGrossDeductionsWarning();

// "Naturalleistungen (§ 850e Nr. 3 S. 2 ZPO):" and how the exempt part of the whole income is
// covered by the benefits in kind, down to what is attachable of the money; empty without
// benefits in kind, where the table's amount stands as it is.
QStringList payslipAttachableLines(const NetIncome &netIncome, const PayslipAttachable &attachable,
                                   int persons, const Separators &separators);

// "Pfändungsschutzkonto (§§ 899, 902 ZPO), Pfändungstabelle gültig 1.7.2026-30.6.2027" and, on
// a line of its own, for how many persons of § 902 S. 1 Nr. 1 ZPO the amount is raised, so that
// the file says so also where the way has no line for them.
QString pkontoHeading(std::int16_t table, int persons);

// The protected amount per calendar month with its way, and where it holds increases of § 902
// ZPO, that the bank heeds them only from their proof on (§ 903 Abs. 1, 4 ZPO) and what is
// protected until then. Empty unless the status is Ok.
QStringList pkontoLines(const PKontoAmount &amount, const Separators &separators);

// Why there is no protected amount, as a German sentence; empty for Ok.
QString pkontoProblem(PKontoStatus status);

} // namespace trevalo
