// The words of a table draft's problems, as the new-table window, the table files' readers and
// the command line name them.
#include "tablefiletext.h"

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts of 5 and above share one wording, since a check row's 5 stands for "5 and more": 1 gives
// "1 Person", 0 gives "0 Personen".
QString personsWords(int persons)
{
    if (persons == 1)
        return u"1 Person"_s;
    return persons >= 5 ? u"5 und mehr Personen"_s : u"%1 Personen"_s.arg(persons);
}

QString euro(std::int64_t cents)
{
    return tableAmountText(cents) + u" €"_s;
}

// Empty when the number belongs to no known period, so a caller's sentence still comes out, just
// without the name.
QString knownName(int table)
{
    const TablePeriod *known = findTablePeriod(table);
    if (known == nullptr)
        return QString();
    // One arg call with all three texts fills the places in a single pass. Chained calls would
    // search the inserted name again, and a "%2" within it would be taken for a place.
    return u"%1 (%2, %3)"_s.arg(QString::fromStdString(known->validity),
                                QString::fromStdString(known->name),
                                QString::fromStdString(known->gazette));
}

// The days of the draft and its place among the known periods.
QString daysProblemText(const DraftProblem &problem, const TableDraft &draft)
{
    // Handles the faults that draftProblemText passes on as day faults; the default gives an empty
    // text for the others.
    switch (problem.fault) {
    case DraftFault::FirstDayNotFirstOfJuly:
        return u"Eine neue Tabelle gilt ab einem 1. Juli (§ 850c Abs. 4 S. 1 ZPO), nicht ab "
               u"dem %1."_s.arg(tableDayText(draft.days.first));
    case DraftFault::LastDayNotEndOfJune:
        // The expected end is worked out from the first day: a table from 1.7.2027 is told to end
        // on 30.6.2028.
        return u"Eine Tabelle ab dem %1 gilt bis zum 30.6.%2 (§ 850c Abs. 4 S. 1 ZPO: jedes Jahr "
               u"zum 1. Juli), nicht bis zum %3."_s.arg(tableDayText(draft.days.first))
                   .arg(draft.days.first.year + 1)
                   .arg(tableDayText(draft.days.last));
    case DraftFault::KnownAlready:
        return u"Die Tabelle %1 ist schon bekannt."_s.arg(knownName(problem.table));
    case DraftFault::DiffersFromKnown:
    case DraftFault::Overlaps: {
        const TablePeriod *known = findTablePeriod(problem.table);
        // The text lacks its final n, because the sentence uses it twice: "der eingebauten
        // Tabelle" gets the n from the pattern, "die eingebaute" does without.
        const QString which =
            known != nullptr && known->builtIn ? u"eingebaute"_s : u"schon hinzugefügte"_s;
        // The remark on other amounts appears only if both periods cover exactly the same days; a
        // partial overlap is described by its days alone.
        return u"Die Tabelle %1-%2 überschneidet sich mit der %3n Tabelle %4%5; es gilt die "
               u"%3."_s.arg(tableDayText(draft.days.first), tableDayText(draft.days.last), which,
                            knownName(problem.table),
                            known != nullptr && known->days == draft.days
                                ? u", die andere Beträge hat"_s
                                : QString());
    }
    case DraftFault::GapBefore: {
        const TablePeriod &newest = newestTablePeriod();
        // One fault covers two cases. If the newest table ends on 30.6.2027, a draft from 1.7.2025
        // starts before that end and can't be added at all, while one from 1.7.2028 has to wait
        // for the table between.
        if (draft.days.first < newest.days.last)
            return u"Eine neue Tabelle schließt an die neueste bekannte an, die bis %1 gilt; eine "
                   u"Tabelle ab dem %2 kann nicht hinzukommen."_s.arg(
                       tableDayText(newest.days.last), tableDayText(draft.days.first));
        // The missing table starts the day after the newest one ends, hence in the same calendar
        // year: an end on 30.6.2027 asks for the table from 1.7.2027.
        return u"Die neueste bekannte Tabelle gilt bis %1: zuerst ist die Tabelle ab dem 1.7.%2 "
               u"hinzuzufügen, dann die ab dem %3."_s.arg(tableDayText(newest.days.last))
                   .arg(newest.days.last.year)
                   .arg(tableDayText(draft.days.first));
    }
    default:
        break;
    }
    return QString();
}

// The draft's check rows against its amounts.
QString checksProblemText(const DraftProblem &problem, const TableDraft &draft)
{
    // The rows are looked up in the draft by the problem's period and check without a bounds test,
    // so the problem must come from this same draft, with its rows unchanged since.
    const QString section = payPeriodSection(problem.period);
    const auto period = static_cast<std::size_t>(problem.period);
    // A lambda, because TooFewChecks concerns no single row and needs no prefix. The check index
    // counts from 0, the text from 1.
    auto checkPrefix = [&] { return u"Prüfung %1 für %2: "_s.arg(problem.check + 1).arg(section); };
    switch (problem.fault) {
    case DraftFault::TooFewChecks:
        return u"Für %1 stehen %2 Prüfzeilen; nötig sind mindestens %3 Zeilen der gedruckten "
               u"Tabelle."_s.arg(section)
                   .arg(qsizetype(draft.checks[period].size()))
                   .arg(LeastCheckRows);
    case DraftFault::CheckPersonsOutOfRange:
        return checkPrefix() + u"Unterhaltspflicht für %1 Personen gibt es nicht (0 bis 5, 5 für "
                               u"5 und mehr)."_s.arg(draft.checks[period][problem.check].persons);
    case DraftFault::CheckIncomeOffStep:
        return checkPrefix() + u"%1 ist nicht das erste Einkommen einer Zeile der Tabelle."_s.arg(
                                   euro(draft.checks[period][problem.check].incomeCents));
    case DraftFault::CheckIncomeAboveCap:
        return checkPrefix() +
               u"%1 liegt über dem Höchstbetrag %2: ist der Höchstbetrag richtig?"_s.arg(
                   euro(draft.checks[period][problem.check].incomeCents),
                   euro(draft.amountCents[period][static_cast<int>(AmountField::Cap)]));
    case DraftFault::CheckDisagrees: {
        const CheckRow &row = draft.checks[period][problem.check];
        QString text = checkPrefix() +
                       u"aus den Beträgen folgt ab %1 bei %2 pfändbar %3, die gedruckte Tabelle "
                       u"nennt %4."_s.arg(euro(row.incomeCents), personsWords(row.persons),
                                          euro(problem.derivedCents), euro(row.attachableCents));
        // The suspect is optional: the sentence blaming one amount is added only when the
        // calculation named one, otherwise the two differing results stand alone.
        if (problem.suspect)
            text += u" Wahrscheinlich ist der Betrag „%1“ für %2 falsch."_s.arg(
                amountFieldName(*problem.suspect), section);
        return text;
    }
    default:
        break;
    }
    return QString();
}

} // namespace

// Words the faults of names and amounts itself and hands those about days and check rows to the
// two helpers above. The result carries no line number; tableDraftProblems puts the line beside
// it.
QString draftProblemText(const DraftProblem &problem, const TableDraft &draft)
{
    const QString section = payPeriodSection(problem.period);
    // Looked up before the fault is known, so the problem's field must be a valid AmountField even
    // for faults that concern no amount.
    const QString field = amountFieldName(problem.field);
    // No default here, so that a compiler can warn when a new DraftFault has no case. A new fault
    // that belongs to a helper needs a case in both places, or its text stays empty.
    switch (problem.fault) {
    case DraftFault::NameMissing:
        return u"Der Name der Bekanntmachung fehlt."_s;
    case DraftFault::GazetteMissing:
        return u"Die Fundstelle im Bundesgesetzblatt fehlt."_s;
    case DraftFault::AmountNegative:
        return u"Der Betrag „%1“ für %2 ist negativ."_s.arg(field, section);
    case DraftFault::AmountTooLarge:
        return u"Der Betrag „%1“ für %2 ist höher als %3: so hohe Beträge nennt § 850c ZPO "
               u"nicht."_s.arg(field, section, euro(MaxTableAmountCents));
    case DraftFault::CapNotAboveBasic:
        return u"Der Höchstbetrag für %1 muss über dem Grundbetrag liegen."_s.arg(section);
    case DraftFault::FurtherAboveFirst:
        return u"Der Betrag „Weitere Person“ für %1 ist höher als der für die erste Person."_s.arg(
            section);
    case DraftFault::FirstDayNotFirstOfJuly:
    case DraftFault::LastDayNotEndOfJune:
    case DraftFault::KnownAlready:
    case DraftFault::DiffersFromKnown:
    case DraftFault::Overlaps:
    case DraftFault::GapBefore:
        return daysProblemText(problem, draft);
    case DraftFault::TooFewChecks:
    case DraftFault::CheckPersonsOutOfRange:
    case DraftFault::CheckIncomeOffStep:
    case DraftFault::CheckIncomeAboveCap:
    case DraftFault::CheckDisagrees:
        return checksProblemText(problem, draft);
    }
    return QString();
}

} // namespace trevalo
