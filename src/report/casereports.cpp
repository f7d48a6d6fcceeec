// The payslip's figures and the income that enters the table, worked out from them line by line
// with its paragraphs, and what this way and the P-Konto's share (casereports_p.h). The P-Konto's
// figures and way are in pkontoreport.cpp.
#include "report/casereports.h"
#include "report/casereports_p.h"

#include "calc/money.h"
#include "report/periodtext.h"
#include "report/reports.h"

namespace trevalo {

// The labels in the words of §§ 850, 850a, 850e ZPO; the hints where a court or the statute
// itself draws the line within an item.
const std::array<CaseField<Payslip>, 11> PayslipFields = {{
    {"brutto", "Bruttoarbeitsentgelt des Zeitraums, mit allen folgenden Bezügen (§ 850 Abs. 2 ZPO)",
     false, &Payslip::grossCents},
    {"mehrarbeit",
     "darin: Vergütung für Mehrarbeitsstunden, zur Hälfte unpfändbar "
     "(§ 850a Nr. 1 ZPO)",
     false, &Payslip::overtimeCents},
    // § 850a Nr. 2 ZPO: "die für die Dauer eines Urlaubs über das Arbeitseinkommen hinaus
    // gewährten Bezüge, Zuwendungen aus Anlass eines besonderen Betriebsereignisses und
    // Treugelder, soweit sie den Rahmen des Üblichen nicht übersteigen".
    {"urlaubsgeld",
     "darin: für die Dauer eines Urlaubs über das Arbeitseinkommen hinaus gewährte "
     "Bezüge, Zuwendungen aus Anlass eines besonderen Betriebsereignisses und "
     "Treugelder (§ 850a Nr. 2 ZPO)",
     true, &Payslip::holidayAndLoyaltyCents},
    // § 850a Nr. 3 ZPO: "Aufwandsentschädigungen, Auslösungsgelder und sonstige soziale Zulagen
    // für auswärtige Beschäftigungen, das Entgelt für selbstgestelltes Arbeitsmaterial,
    // Gefahrenzulagen sowie Schmutz- und Erschwerniszulagen, soweit diese Bezüge den Rahmen des
    // Üblichen nicht übersteigen". Which premiums are Erschwerniszulagen: BAG 23.8.2017 - 10 AZR
    // 859/16, Leitsätze 1 and 2.
    {"zulagen",
     "darin: Aufwandsentschädigungen, Auslösungsgelder und sonstige soziale Zulagen für "
     "auswärtige Beschäftigungen, das Entgelt für selbstgestelltes Arbeitsmaterial, "
     "Gefahrenzulagen sowie Schmutz- und Erschwerniszulagen (§ 850a Nr. 3 ZPO)",
     true, &Payslip::allowancesCents,
     "Zulagen für Sonntags-, Feiertags- und Nachtarbeit sind Erschwerniszulagen; für das Übliche "
     "kann an § 3b EStG angeknüpft werden. Zulagen für Schicht-, Samstags- oder Vorfestarbeit "
     "sind pfändbar (BAG 23.8.2017 – 10 AZR 859/16)."},
    {"weihnachtsgeld",
     "darin: Weihnachtsvergütung, unpfändbar bis zu einer Grenze "
     "(§ 850a Nr. 4 ZPO)",
     false, &Payslip::christmasBonusCents},
    // § 850a Nr. 5 to 8 ZPO; Nr. 5 "sofern die Vollstreckung wegen anderer als der aus Anlass der
    // Geburt, der Eingehung einer Ehe oder der Begründung einer Lebenspartnerschaft entstandenen
    // Ansprüche betrieben wird".
    {"sonstige-unpfaendbare",
     "darin: Geburtsbeihilfen sowie Beihilfen aus Anlass der Eingehung "
     "einer Ehe oder Begründung einer Lebenspartnerschaft, "
     "Erziehungsgelder, Studienbeihilfen und ähnliche Bezüge, Sterbe- und "
     "Gnadenbezüge aus Arbeits- oder Dienstverhältnissen, Blindenzulagen "
     "(§ 850a Nr. 5 bis 8 ZPO)",
     false, &Payslip::fullyExemptCents,
     "Die Beihilfen der Nr. 5 nur, wenn nicht wegen der aus Anlass der Geburt, der Eingehung der "
     "Ehe oder der Begründung der Lebenspartnerschaft entstandenen Ansprüche vollstreckt wird."},
    // § 850e Nr. 1 S. 1 ZPO as BAG 17.4.2013 - 10 AZR 59/12 reads it (net method): only the
    // taxes and contributions on the gross without the exempt parts, which the payslip does not
    // show; a trial run of the payroll on that gross gives them.
    {"abzuege",
     "Steuern und Sozialversicherungsbeiträge auf das Bruttoentgelt ohne die "
     "unpfändbaren Bezüge, aus einer Probeabrechnung nur dieses Betrags, nicht die "
     "Beträge der Lohnabrechnung (§ 850e Nr. 1 S. 1 ZPO)",
     false, &Payslip::deductionsCents,
     "Die unpfändbaren Bezüge gehen mit ihrem Bruttobetrag ab; die Steuern und Beiträge, die auf "
     "sie entfallen, werden nicht noch einmal abgezogen (BAG 17.4.2013 – 10 AZR 59/12)."},
    {"abzuege-lohnabrechnung",
     "nur ohne Probeabrechnung: Steuern und "
     "Sozialversicherungsbeiträge laut Lohnabrechnung, auf das ganze "
     "Bruttoarbeitsentgelt",
     false, &Payslip::wholeGrossDeductionsCents,
     "Damit ist der pfändbare Betrag um die Steuern und Beiträge auf die unpfändbaren Bezüge zu "
     "niedrig."},
    // § 850e Nr. 1 S. 2 a ZPO: Beträge, die der Schuldner "nach den Vorschriften der
    // Sozialversicherungsgesetze zur Weiterversicherung entrichtet".
    {"weiterversicherung",
     "Beiträge, die der Schuldner nach den Vorschriften der "
     "Sozialversicherungsgesetze zur Weiterversicherung entrichtet "
     "(§ 850e Nr. 1 S. 2 a ZPO)",
     false, &Payslip::continuedInsuranceCents},
    // § 850e Nr. 1 S. 2 b ZPO: Beträge, die der Schuldner "an eine Ersatzkasse oder an ein
    // Unternehmen der privaten Krankenversicherung leistet, soweit sie den Rahmen des Üblichen
    // nicht übersteigen".
    {"private-versicherung",
     "Beiträge, die der Schuldner an eine Ersatzkasse oder an ein "
     "Unternehmen der privaten Krankenversicherung leistet "
     "(§ 850e Nr. 1 S. 2 b ZPO)",
     true, &Payslip::privateInsuranceCents},
    {"sachbezuege", "Naturalleistungen, mit ihrem Wert (§ 850e Nr. 3 ZPO)", false,
     &Payslip::benefitsInKindCents,
     "Pfändbar ist höchstens der in Geld zahlbare Betrag (§ 850e Nr. 3 S. 2 ZPO)."},
}};

QString customaryNote()
{
    return QStringLiteral("nur soweit üblich: Das Übliche beurteilen Sie, das Programm schätzt "
                          "es nicht.");
}

namespace casefigures {

QString centsText(std::int64_t cents, const Separators &separators)
{
    return displayAmountText(Money::fromCents(cents), separators);
}

QString wayLine(int sign, const QString &label, const QString &amount, const char *paragraph)
{
    const QString lead = sign > 0   ? QStringLiteral("+ ")
                         : sign < 0 ? QStringLiteral("− ")
                                    : QStringLiteral("  ");
    return QStringLiteral("%1%2: %3 (%4)").arg(lead, label, amount, QString::fromUtf8(paragraph));
}

// The message is German whatever the region, and so is its figure.
QString amountOutOfRange(std::int64_t maxCents)
{
    return QStringLiteral("Ein Betrag ist negativ oder größer als %1.")
        .arg(displayAmountText(Money::fromCents(maxCents), {QLatin1Char(','), QLatin1Char('.')}));
}

} // namespace casefigures

using namespace casefigures;

namespace {

QString netIncomeLabel(NetIncomeLine line)
{
    switch (line) {
    case NetIncomeLine::Gross:
        return QStringLiteral("Bruttoarbeitsentgelt");
    case NetIncomeLine::Overtime:
        return QStringLiteral("unpfändbar: die Hälfte der Vergütung für Mehrarbeitsstunden");
    case NetIncomeLine::HolidayAndLoyalty:
        return QStringLiteral("unpfändbar: Urlaubsbezüge über das Arbeitseinkommen hinaus, "
                              "Zuwendungen aus Anlass eines besonderen Betriebsereignisses und "
                              "Treugelder, soweit üblich");
    case NetIncomeLine::Allowances:
        return QStringLiteral("unpfändbar: Aufwandsentschädigungen, Auslösungsgelder und sonstige "
                              "soziale Zulagen für auswärtige Beschäftigungen, Entgelt für "
                              "selbstgestelltes Arbeitsmaterial, Gefahren-, Schmutz- und "
                              "Erschwerniszulagen, soweit üblich");
    case NetIncomeLine::ChristmasBonusBasic:
        return QStringLiteral("monatlich unpfändbarer Grundbetrag");
    case NetIncomeLine::ChristmasBonusRounded:
        return QStringLiteral("auf volle 10 € aufgerundet");
    case NetIncomeLine::ChristmasBonusMonthlyIncome:
        return QStringLiteral("monatliches Arbeitseinkommen");
    case NetIncomeLine::ChristmasBonusBound:
        return QStringLiteral("Weihnachtsvergütung unpfändbar bis");
    case NetIncomeLine::ChristmasBonus:
        return QStringLiteral("unpfändbar: Weihnachtsvergütung bis zu dieser Grenze");
    case NetIncomeLine::FullyExempt:
        return QStringLiteral("unpfändbar: weitere unpfändbare Bezüge");
    case NetIncomeLine::AttachableGross:
        return QStringLiteral("Bruttoeinkommen ohne die unpfändbaren Bezüge");
    case NetIncomeLine::Deductions:
        return QStringLiteral("Steuern und Sozialversicherungsbeiträge darauf");
    case NetIncomeLine::WholeGrossDeductions:
        return QStringLiteral("Steuern und Sozialversicherungsbeiträge laut Lohnabrechnung, auf "
                              "das ganze Bruttoarbeitsentgelt");
    case NetIncomeLine::ContinuedInsurance:
        return QStringLiteral("Beiträge zur Weiterversicherung nach den "
                              "Sozialversicherungsgesetzen");
    case NetIncomeLine::PrivateInsurance:
        return QStringLiteral("Beiträge an eine Ersatzkasse oder private Krankenversicherung, "
                              "soweit üblich");
    case NetIncomeLine::BenefitsInKind:
        return QStringLiteral("Naturalleistungen");
    case NetIncomeLine::NetIncome:
        return QStringLiteral("pfändbares Nettoeinkommen");
    }
    return QString();
}

} // namespace

QString netIncomeHeading(std::int16_t table, std::int16_t period)
{
    return QStringLiteral("Pfändbares Nettoeinkommen %1 (§ 850e Nr. 1 ZPO), %2")
        .arg(PeriodText(period, 0), tableValidityLine(table));
}

QStringList netIncomeLines(const NetIncome &netIncome, const Separators &separators)
{
    QStringList lines;
    if (netIncome.status != NetIncomeStatus::Ok)
        return lines;
    for (const NetIncomeStep &step : netIncome.way) {
        const bool sum =
            step.line == NetIncomeLine::AttachableGross || step.line == NetIncomeLine::NetIncome;
        const QString line = wayLine(netIncomeLineSign(step.line), netIncomeLabel(step.line),
                                     centsText(step.cents, separators), step.paragraph);
        lines << (sum ? QStringLiteral("= ") + line.mid(2) : line);
    }
    if (netIncome.wholeGrossDeductionsUsed)
        lines << wholeGrossDeductionsWarning();
    return lines;
}

QString wholeGrossDeductionsWarning()
{
    return QStringLiteral("Achtung: Die Steuern und Sozialversicherungsbeiträge der Lohnabrechnung "
                          "entfallen auch auf die unpfändbaren Bezüge. Abzuziehen sind nur die auf "
                          "das Bruttoentgelt ohne diese Bezüge (§ 850e Nr. 1 S. 1 ZPO, BAG "
                          "17.4.2013 – 10 AZR 59/12): Das pfändbare Nettoeinkommen und der "
                          "pfändbare Betrag sind um die Steuern und Beiträge auf die unpfändbaren "
                          "Bezüge zu niedrig. Richtig rechnet eine Probeabrechnung.");
}

QStringList payslipAttachableLines(const NetIncome &netIncome, const PayslipAttachable &attachable,
                                   int persons, const Separators &separators)
{
    QStringList lines;
    if (netIncome.status != NetIncomeStatus::Ok || netIncome.benefitsInKindCents == 0)
        return lines;
    const char *paragraph = "§ 850e Nr. 3 S. 2 ZPO";
    lines << QStringLiteral("Naturalleistungen (%1): Der in Geld zahlbare Betrag ist pfändbar, "
                            "soweit der unpfändbare Teil des Gesamteinkommens durch den Wert der "
                            "Naturalleistungen gedeckt ist.")
                 .arg(QString::fromUtf8(paragraph))
          << wayLine(0,
                     QStringLiteral("nach der Tabelle pfändbar für %1").arg(personsPhrase(persons)),
                     centsText(attachable.tableCents, separators), "§ 850c ZPO")
          << wayLine(0, QStringLiteral("unpfändbarer Teil des Gesamteinkommens"),
                     centsText(attachable.tableExemptCents, separators), "§ 850c ZPO")
          << wayLine(0, QStringLiteral("davon gedeckt durch die Naturalleistungen"),
                     centsText(attachable.coveredCents, separators), paragraph)
          << wayLine(0, QStringLiteral("in Geld zahlbar"),
                     centsText(netIncome.cashCents, separators), paragraph)
          << QStringLiteral("= ") +
                 wayLine(0, QStringLiteral("pfändbar aus dem in Geld zahlbaren Betrag"),
                         centsText(attachable.attachableCents, separators), paragraph)
                     .mid(2);
    return lines;
}

QString netIncomeProblem(NetIncomeStatus status)
{
    switch (status) {
    case NetIncomeStatus::Ok:
        return QString();
    case NetIncomeStatus::NoTable:
        return QStringLiteral("Für diese Auswahl gibt es keine Pfändungstabelle.");
    case NetIncomeStatus::AmountOutOfRange:
        return amountOutOfRange(MaxPayslipCents);
    case NetIncomeStatus::ItemsExceedGross:
        return QStringLiteral("Die unpfändbaren Bezüge sind zusammen höher als das "
                              "Bruttoarbeitsentgelt, zu dem sie gehören.");
    case NetIncomeStatus::DeductionsExceedIncome:
        return QStringLiteral("Steuern, Sozialversicherungsbeiträge und private Versicherung sind "
                              "höher als das Bruttoeinkommen ohne die unpfändbaren Bezüge.");
    case NetIncomeStatus::BonusDayNeeded:
        return QStringLiteral("Für die Weihnachtsvergütung ist der Tag der Auszahlung nötig: Am "
                              "1.1.2022 hat sich § 850a Nr. 4 ZPO geändert.");
    case NetIncomeStatus::BonusDayOutsideTable:
        return QStringLiteral("Der Tag der Auszahlung liegt nicht im Zeitraum der gewählten "
                              "Tabelle.");
    case NetIncomeStatus::MonthlyIncomeNeeded:
        return QStringLiteral("Für die Weihnachtsvergütung vor 2022 ist das monatliche "
                              "Arbeitseinkommen nötig (§ 850a Nr. 4 ZPO a. F.).");
    }
    return QString();
}

} // namespace trevalo
