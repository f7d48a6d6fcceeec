#include "report/casereports.h"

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

const std::array<CaseField<PKontoHousehold>, 5> HouseholdFields = {{
    // § 902 S. 1 Nr. 5 ZPO: "das Kindergeld nach dem Einkommensteuergesetz und andere gesetzliche
    // Geldleistungen für Kinder, es sei denn, dass wegen einer Unterhaltsforderung des Kindes,
    // für das die Leistungen gewährt oder bei dem sie berücksichtigt werden, gepfändet wird".
    {"kindergeld",
     "Kindergeld und andere gesetzliche Geldleistungen für Kinder "
     "(§ 902 S. 1 Nr. 5 ZPO)",
     false, &PKontoHousehold::childBenefitCents,
     "Nicht, wenn wegen einer Unterhaltsforderung des Kindes gepfändet wird, für das die "
     "Leistungen gewährt oder bei dem sie berücksichtigt werden."},
    {"sozialleistungen",
     "Geldleistungen nach SGB II, SGB XII oder AsylbLG an den Schuldner "
     "selbst, soweit sie den Grundfreibetrag übersteigen (§ 902 S. 1 Nr. 4 ZPO)",
     false, &PKontoHousehold::ownSocialBenefitsCents},
    // § 902 S. 1 Nr. 2 ZPO: "Geldleistungen im Sinne des § 54 Absatz 2 oder Absatz 3 Nummer 3 des
    // Ersten Buches Sozialgesetzbuch": einmalige Geldleistungen, and those "die dafür bestimmt
    // sind, den durch einen Körper- oder Gesundheitsschaden bedingten Mehraufwand auszugleichen".
    {"einmalige-leistungen",
     "einmalige Geldleistungen und Geldleistungen zum Ausgleich des durch "
     "einen Körper- oder Gesundheitsschaden bedingten Mehraufwands "
     "(§ 54 Abs. 2, Abs. 3 Nr. 3 SGB I; § 902 S. 1 Nr. 2 ZPO)",
     false, &PKontoHousehold::oneOffSocialBenefitsCents},
    {"mutter-und-kind",
     "Geldleistungen der Stiftung „Mutter und Kind – Schutz des ungeborenen "
     "Lebens“ (§ 902 S. 1 Nr. 3 ZPO)",
     false, &PKontoHousehold::motherAndChildCents},
    {"weitere-leistungen",
     "Geldleistungen, die andere Vorschriften für unpfändbar erklären "
     "(§ 902 S. 1 Nr. 6 ZPO)",
     false, &PKontoHousehold::otherExemptBenefitsCents},
}};

QString customaryNote()
{
    return QStringLiteral("nur soweit üblich: Das Übliche beurteilen Sie, das Programm schätzt "
                          "es nicht.");
}

namespace {

QString centsText(std::int64_t cents, const Separators &separators)
{
    return displayAmountText(Money::fromCents(cents), separators);
}

// "label: amount (paragraph)", with the sign of its part in the sum in front, or indented where
// the line only explains one that follows.
QString wayLine(int sign, const QString &label, const QString &amount, const char *paragraph)
{
    const QString lead = sign > 0   ? QStringLiteral("+ ")
                         : sign < 0 ? QStringLiteral("− ")
                                    : QStringLiteral("  ");
    return QStringLiteral("%1%2: %3 (%4)").arg(lead, label, amount, QString::fromUtf8(paragraph));
}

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

QString pkontoLabel(const PKontoStep &step, const Separators &separators)
{
    switch (step.line) {
    case PKontoLine::MonthlyBasic:
        return QStringLiteral("monatlich unpfändbarer Grundbetrag des Arbeitseinkommens");
    case PKontoLine::Basic:
        return QStringLiteral("Grundfreibetrag, auf volle 10 € aufgerundet");
    // § 902 S. 1 Nr. 1 ZPO raises the amount by those of § 850c Abs. 2 also for persons the
    // debtor is not obliged to support (b, c): the lines name the person, not the maintenance.
    case PKontoLine::FirstPerson:
        return QStringLiteral("für die erste Person");
    case PKontoLine::FurtherPersons:
        return step.count == 1 ? QStringLiteral("für 1 weitere Person")
                               : QStringLiteral("für %1 weitere Personen je %2")
                                     .arg(step.count)
                                     .arg(centsText(step.cents / step.count, separators));
    case PKontoLine::OneOffSocialBenefits:
        return QStringLiteral("Geldleistungen im Sinne des § 54 Abs. 2 oder Abs. 3 Nr. 3 SGB I");
    case PKontoLine::MotherAndChild:
        return QStringLiteral("Leistungen der Stiftung „Mutter und Kind – Schutz des ungeborenen "
                              "Lebens“");
    case PKontoLine::OwnSocialBenefits:
        return QStringLiteral("Sozialleistungen über dem Grundfreibetrag");
    case PKontoLine::ChildBenefit:
        return QStringLiteral("Kindergeld und andere Geldleistungen für Kinder");
    case PKontoLine::OtherExemptBenefits:
        return QStringLiteral("nach anderen Gesetzen unpfändbare Leistungen");
    case PKontoLine::Total:
        return QStringLiteral("monatlich geschützt");
    }
    return QString();
}

} // namespace

namespace {

QString pkontoProofNote(const QString &basic)
{
    return QStringLiteral("Nachweis (§ 903 ZPO): Die Erhöhungsbeträge beachtet die Bank erst, wenn "
                          "der Schuldner sie durch eine Bescheinigung der Familienkasse, des "
                          "Sozialleistungsträgers, einer mit den Geldleistungen befassten "
                          "Einrichtung, des Arbeitgebers oder einer geeigneten Person oder Stelle "
                          "nachweist, und zwar ab dem zweiten auf die Vorlage folgenden "
                          "Geschäftstag (§ 903 Abs. 1, 4 ZPO); bis dahin kann sie sie an den "
                          "Gläubiger leisten. Ohne Nachweis geschützt: %1 (§ 899 Abs. 1 S. 1 ZPO).")
        .arg(basic);
}

} // namespace

QString netIncomeHeading(std::int16_t table, std::int16_t period)
{
    return QStringLiteral("Pfändbares Nettoeinkommen %1 (§ 850e Nr. 1 ZPO), %2")
        .arg(PeriodText(period, 0), tableValidityLine(table));
}

QString pkontoHeading(std::int16_t table, int persons)
{
    // § 902 S. 1 Nr. 1 ZPO: persons the debtor "auf Grund gesetzlicher Verpflichtung Unterhalt
    // gewährt" (a), and those for whom he receives benefits under SGB II or XII (b) or the
    // AsylbLG (c) "und denen er nicht auf Grund gesetzlicher Vorschriften zum Unterhalt
    // verpflichtet ist".
    return QStringLiteral("Pfändungsschutzkonto (§§ 899, 902 ZPO), %1\n"
                          "Erhöhung für %2 (§ 902 S. 1 Nr. 1 ZPO): Personen, denen der Schuldner "
                          "auf Grund gesetzlicher Verpflichtung Unterhalt gewährt, und Personen, "
                          "für die er Geldleistungen nach dem SGB II, SGB XII oder AsylbLG "
                          "entgegennimmt, ohne ihnen zum Unterhalt verpflichtet zu sein")
        .arg(tableValidityLine(table), personsPhrase(persons));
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

namespace {

// The message is German whatever the region, and so is its figure.
QString amountOutOfRange(std::int64_t maxCents)
{
    return QStringLiteral("Ein Betrag ist negativ oder größer als %1.")
        .arg(displayAmountText(Money::fromCents(maxCents), {QLatin1Char(','), QLatin1Char('.')}));
}

} // namespace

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

QStringList pkontoLines(const PKontoAmount &amount, const Separators &separators)
{
    QStringList lines;
    if (amount.status != PKontoStatus::Ok)
        return lines;
    for (const PKontoStep &step : amount.way) {
        const QString text = centsText(step.cents, separators);
        switch (step.line) {
        case PKontoLine::MonthlyBasic:
            lines << wayLine(0, pkontoLabel(step, separators), text, step.paragraph);
            break;
        case PKontoLine::Total:
            lines << QStringLiteral("= %1 ab %2.%3.%4: %5 (%6)")
                         .arg(pkontoLabel(step, separators))
                         .arg(amount.validFrom.day)
                         .arg(amount.validFrom.month)
                         .arg(amount.validFrom.year)
                         .arg(text, QString::fromUtf8(step.paragraph));
            break;
        default:
            lines << wayLine(1, pkontoLabel(step, separators), text, step.paragraph);
        }
    }
    // § 903 Abs. 1 S. 1 ZPO: the bank "kann aus Guthaben, soweit es als Erhöhungsbetrag
    // unpfändbar ist, mit befreiender Wirkung gegenüber dem Schuldner an den Gläubiger leisten,
    // bis der Schuldner dem Kreditinstitut nachweist, dass es sich um Guthaben handelt, das nach
    // § 902 nicht von der Pfändung erfasst wird"; Abs. 1 S. 2 names who certifies; Abs. 4: "ab
    // dem zweiten auf die Vorlage der Bescheinigung folgenden Geschäftstag".
    if (amount.totalCents > amount.basicCents)
        lines << pkontoProofNote(centsText(amount.basicCents, separators));
    return lines;
}

QString pkontoProblem(PKontoStatus status)
{
    switch (status) {
    case PKontoStatus::Ok:
        return QString();
    // The P-Konto itself dates from 1.7.2010 (§ 850k ZPO a. F., Gesetz zur Reform des
    // Kontopfändungsschutzes vom 7.7.2009, BGBl. I S. 1707); only §§ 899 ff. ZPO, which this
    // program computes, from 1.12.2021 (PKoFoG, BGBl. I 2020 S. 2466).
    case PKontoStatus::NotApplicable:
        return QStringLiteral("Für diese Tabelle rechnet das Programm keinen Betrag: Das "
                              "Pfändungsschutzkonto gibt es seit dem 1.7.2010 (§ 850k ZPO a. F.), "
                              "die §§ 899 ff. ZPO, nach denen das Programm rechnet, gelten erst "
                              "seit dem 1.12.2021.");
    case PKontoStatus::NoTable:
        return QStringLiteral("Für diese Auswahl gibt es keine Pfändungstabelle.");
    case PKontoStatus::PersonsOutOfRange:
        return QStringLiteral("Die Zahl der Personen muss zwischen 0 und 5 liegen.");
    case PKontoStatus::AmountOutOfRange:
        return amountOutOfRange(MaxPKontoCents);
    }
    return QString();
}

} // namespace trevalo
