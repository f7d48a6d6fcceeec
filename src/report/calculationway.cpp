// The way from an income to its attachable amount as a note for the file: the table period and
// the source of its amounts, the exempt amount for the persons, the rounding down to the step,
// the attachable tenths of the surplus and the cap, each with its paragraph of § 850c ZPO in the
// numbering in force for the pay.
#include "report/reports.h"

#include "report/periodtext.h"

namespace trevalo {

namespace {

// The paragraphs of § 850c ZPO that a calculation cites, in the numbering in force for a table
// period (FirstTableOfReformedSection850c): the announcements of 2021 and later cite the new
// numbering, all earlier ones the old.
struct Citations {
    const char *basic;     // the basic exempt amount
    const char *first;     // the increase for the first person
    const char *further;   // the increase for each further person
    const char *shareNone; // the share of the surplus without persons
    const char *share;     // the share with persons
    const char *cap;       // the cap
    const char *rounding;  // rounding the income down to its step
    const char *announced; // the duty to announce the amounts; none for 2002
};

// § 850c ZPO as renumbered by the Pfändungsschutzkonto-Fortentwicklungsgesetz (BGBl. I 2020
// S. 2466), in force since 8.5.2021: amounts in Abs. 1 (no. 1 to 3 for month, week, day) and
// Abs. 2 S. 1 and 2, the tenths in Abs. 3 S. 1 and 2, the cap in Abs. 3 S. 3, the yearly
// announcement in Abs. 4 S. 1, rounding down to the step in Abs. 5 S. 1.
constexpr Citations Reformed{
    "§ 850c Abs. 1 ZPO",      "§ 850c Abs. 2 S. 1 ZPO",       "§ 850c Abs. 2 S. 2 ZPO",
    "§ 850c Abs. 3 S. 1 ZPO", "§ 850c Abs. 3 S. 1 und 2 ZPO", "§ 850c Abs. 3 S. 3 ZPO",
    "§ 850c Abs. 5 S. 1 ZPO", "§ 850c Abs. 4 S. 1 ZPO"};
// The version before: the basic amount in Abs. 1 S. 1, the persons in Abs. 1 S. 2, the tenths in
// Abs. 2 S. 1, the cap in Abs. 2 S. 2 (as the announcements of 2005 to 2019 name them), the
// announcement in Abs. 2a S. 2 (on which those announcements rest), rounding down in Abs. 3.
constexpr Citations Former{"§ 850c Abs. 1 S. 1 ZPO a. F.", "§ 850c Abs. 1 S. 2 ZPO a. F.",
                           "§ 850c Abs. 1 S. 2 ZPO a. F.", "§ 850c Abs. 2 S. 1 ZPO a. F.",
                           "§ 850c Abs. 2 S. 1 ZPO a. F.", "§ 850c Abs. 2 S. 2 ZPO a. F.",
                           "§ 850c Abs. 3 ZPO a. F.",      "§ 850c Abs. 2a S. 2 ZPO a. F."};

// The numbering the pay is computed under: by the day it falls due where a period holds both
// (underReformedSection850c); without that day the period's own, the old one for 1.7.2019-
// 30.6.2021, and the way then says which paragraphs the new one names.
const Citations &citationsFor(std::int16_t table, std::optional<CalendarDate> dueDay = {})
{
    return underReformedSection850c(table, dueDay) ? Reformed : Former;
}

QString cite(const char *paragraph)
{
    return QString::fromUtf8(paragraph);
}

// Where the table's amounts come from: "Pfändungsfreigrenzenbekanntmachung 2025, BGBl. 2025 I
// Nr. 110 (§ 850c Abs. 4 S. 1 ZPO)"; for 2002 the amending law itself.
QString sourceText(std::int16_t table)
{
    const TablePeriod &source = *findTablePeriod(table);
    QString text = QString::fromStdString(source.name);
    if (!source.gazette.empty())
        text += QStringLiteral(", ") + QString::fromStdString(source.gazette);
    if (table > 0)
        text += QStringLiteral(" (%1)").arg(cite(citationsFor(table).announced));
    return text;
}

// The amount in euros and hundredths of a cent, with as many decimals as it needs but at least
// two: "44,856 €".
QString exactShareText(std::int64_t hundredthsOfCents, const Separators &separators)
{
    const std::int64_t cents = hundredthsOfCents / 100;
    QString rest = QString::number(hundredthsOfCents % 100).rightJustified(2, QLatin1Char('0'));
    while (rest.endsWith(QLatin1Char('0')))
        rest.chop(1);
    return groupedAmountText(Money::fromCents(cents).euros(), separators) + rest +
           QStringLiteral(" €");
}

// What stays exempt for the persons, from the period's amounts.
void addExemption(QStringList &lines, const ExemptParts &parts, const Citations &citations,
                  const Separators &separators)
{
    auto cents = [&](std::int64_t amount) {
        return displayAmountText(Money::fromCents(amount), separators);
    };
    lines << QStringLiteral("unpfändbarer Grundbetrag (%1): %2")
                 .arg(cite(citations.basic), cents(parts.basicCents));
    if (parts.firstPersonCents == 0)
        return;
    lines << QStringLiteral("+ Erhöhung für die erste Person (%1): %2")
                 .arg(cite(citations.first), cents(parts.firstPersonCents));
    if (parts.furtherPersons > 0)
        lines << QStringLiteral("+ Erhöhung für %1 weitere %2 je %3 (%4): %5")
                     .arg(parts.furtherPersons)
                     .arg(parts.furtherPersons == 1 ? QStringLiteral("Person")
                                                    : QStringLiteral("Personen"),
                          cents(parts.furtherPersonCents), cite(citations.further),
                          cents(parts.furtherPersons * parts.furtherPersonCents));
    lines << QStringLiteral("= unpfändbarer Betrag: %1").arg(cents(parts.totalCents));
}

// How the step's amount follows from the period's amounts, and the printed amount where an old
// annex gives another.
void addDerivation(QStringList &lines, std::int16_t table, int persons,
                   const IncomeBreakdown &breakdown, const Citations &citations,
                   const Separators &separators)
{
    const StepDerivation &derivation = *breakdown.derivation;
    auto euro = [&](double amount) { return displayAmountText(amount, separators); };
    auto cents = [&](std::int64_t amount) {
        return displayAmountText(Money::fromCents(amount), separators);
    };
    lines << QStringLiteral("Mehrbetrag über dem unpfändbaren Betrag: %1 − %2 = %3")
                 .arg(euro(breakdown.stepStart), cents(breakdown.exemption->totalCents),
                      cents(derivation.surplusCents));
    const std::int64_t exact = derivation.ratePercent * derivation.surplusCents;
    QString share = QStringLiteral("pfändbar %1/10 des Mehrbetrags (%2): ")
                        .arg(derivation.ratePercent / 10)
                        .arg(cite(persons == 0 ? citations.shareNone : citations.share));
    const bool printedDiffers = derivation.attachableCents != wholeCents(breakdown.stepAmount);
    if (exact % 100 == 0)
        share += cents(derivation.attachableCents);
    else
        share +=
            QStringLiteral("%1, auf den Cent gerundet%2: %3")
                .arg(exactShareText(exact, separators),
                     printedDiffers ? QString() : QStringLiteral(" wie in der amtlichen Tabelle"),
                     cents(derivation.attachableCents));
    lines << share;
    if (printedDiffers) {
        const TablePeriod &source = *findTablePeriod(table);
        lines << QStringLiteral("Abweichend gibt die Tabelle der %1 (%2) für diese Stufe %3; "
                                "maßgeblich ist die Tabelle.")
                     .arg(QString::fromStdString(source.name),
                          QString::fromStdString(source.gazette), euro(breakdown.stepAmount));
    }
}

// The table period, where its amounts come from, the numbering of § 850c ZPO the way cites and
// what stays exempt for the persons.
void addTableLines(QStringList &lines, std::int16_t table, std::int16_t persons,
                   const ExemptParts &exemption, const Citations &citations,
                   std::optional<CalendarDate> dueDay, const Separators &separators)
{
    lines << QStringLiteral("Unterhaltspflicht für %1").arg(personsPhrase(persons))
          << tableValidityLine(table) << QStringLiteral("Beträge: %1").arg(sourceText(table));
    if (&citations == &Former)
        lines << QStringLiteral("§ 850c ZPO in der bis 7.5.2021 geltenden Fassung (a. F.)");
    if (straddlesReformedSection850c(table)) {
        if (!dueDay)
            lines << QStringLiteral(
                "Für Arbeitseinkommen, das ab dem 8.5.2021 fällig wird, gilt § 850c ZPO in "
                "der neuen Fassung mit denselben Beträgen (Gesetz vom 7.5.2021, BGBl. I "
                "S. 850): Abs. 1 S. 1 a. F. ist Abs. 1, Abs. 1 S. 2 a. F. ist Abs. 2, "
                "Abs. 2 a. F. ist Abs. 3, Abs. 3 a. F. ist Abs. 5.");
        else if (&citations == &Reformed)
            lines << QStringLiteral("§ 850c ZPO in der seit 8.5.2021 geltenden Fassung, für "
                                    "Arbeitseinkommen, das am %1.%2.%3 fällig wird")
                         .arg(dueDay->day)
                         .arg(dueDay->month)
                         .arg(dueDay->year);
    }
    addExemption(lines, exemption, citations, separators);
}

} // namespace

QStringList calculationLines(std::int16_t table, std::int16_t persons, std::int16_t period,
                             double income, const Separators &separators,
                             std::optional<CalendarDate> dueDay)
{
    // A day outside the period says nothing about it.
    if (dueDay && !tableCoversDay(table, *dueDay))
        dueDay.reset();
    const IncomeBreakdown breakdown = breakDownIncome(table, persons, period, income);
    auto euro = [&](double amount) { return displayAmountText(amount, separators); };
    const QString phrase = PeriodText(period, 0);
    QStringList lines;
    lines << QStringLiteral("Nettoeinkommen%1: %2 (Arbeitseinkommen nach § 850e ZPO, ohne die "
                            "nach § 850a ZPO unpfändbaren Bezüge)")
                 .arg(phrase.isEmpty() ? QString() : QLatin1Char(' ') + phrase, euro(income));

    if (breakdown.incomeCase == IncomeCase::NoTable) {
        lines << QStringLiteral("Für diese Auswahl gibt es keine Pfändungstabelle: nichts ist "
                                "pfändbar.");
    } else {
        addTableLines(lines, table, persons, *breakdown.exemption, citationsFor(table, dueDay),
                      dueDay, separators);
    }

    switch (breakdown.incomeCase) {
    case IncomeCase::NoTable:
        break;
    case IncomeCase::BelowThreshold:
        lines << QStringLiteral("Bis %1 ist nichts pfändbar; die Tabelle für %2 beginnt bei %3.")
                     .arg(euro(breakdown.row.Threshold - 0.01), personsPhrase(persons),
                          euro(breakdown.row.Threshold));
        break;
    case IncomeCase::WithinSteps:
    case IncomeCase::AboveCap: {
        const Citations &citations = citationsFor(table, dueDay);
        if (breakdown.incomeCase == IncomeCase::AboveCap)
            lines << QStringLiteral("Höchstbetrag (%1): %2. %3")
                         .arg(cite(citations.cap), euro(breakdown.Cap),
                              capSentence(breakdown.Cap, separators))
                  << QStringLiteral("Betrag über dem Höchstbetrag: %1 − %2 = %3")
                         .arg(euro(income), euro(breakdown.Cap), euro(breakdown.excess));
        lines << QStringLiteral("%1 auf die Stufe abgerundet (%2): %3 (Stufe %3 bis %4)")
                     .arg(breakdown.incomeCase == IncomeCase::AboveCap
                              ? QStringLiteral("Höchstbetrag")
                              : QStringLiteral("Nettoeinkommen"),
                          cite(citations.rounding), euro(breakdown.stepStart),
                          euro(breakdown.stepEnd));
        addDerivation(lines, table, persons, breakdown, citations, separators);
        lines << QStringLiteral("Betrag der Tabelle für %1: %2")
                     .arg(personsPhrase(persons), euro(breakdown.stepAmount));
        break;
    }
    }

    if (breakdown.incomeCase == IncomeCase::AboveCap) {
        lines << QStringLiteral("pfändbar: %1 + %2 = %3")
                     .arg(euro(breakdown.stepAmount), euro(breakdown.excess),
                          euro(breakdown.attachable));
    } else {
        lines << QStringLiteral("pfändbar: %1").arg(euro(breakdown.attachable));
    }
    lines << QStringLiteral("unpfändbar (verbleibt dem Schuldner): %1 − %2 = %3")
                 .arg(euro(income), euro(breakdown.attachable), euro(breakdown.exempt));
    return lines;
}

} // namespace trevalo
