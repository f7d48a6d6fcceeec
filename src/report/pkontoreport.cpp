// The amount protected on a P-Konto, line by line with its paragraphs for the windows, their
// print-outs and the command line: the household's figures, the heading, the way, the proof the
// bank needs and why there is no amount.
#include "report/casereports.h"
#include "report/casereports_p.h"

#include "report/reports.h"

namespace trevalo {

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

using namespace casefigures;

namespace {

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
