/*
 * Turns the bytes of a table file into a draft and a draft back into bytes. Reading goes line by
 * line through LineReader, which fills the draft and notes the line of each value; the first fault
 * ends it. A text read to its end is then checked as a whole by checkTableDraft, and lineOf uses
 * the noted lines to place each problem found. Reader, writer and messages share the same tables
 * of section and key names, so a change there changes the file format as well as the wording.
 */
#include "tablefiletext.h"

#include <QDate>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <variant>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Indexed by the pay period's number, so the order must follow that numbering and not the order in
// the file, which SectionOrder sets.
constexpr const char *SectionNames[PayPeriodCount] = {"Tag", "Woche", "Monat"};
// Indexed by AmountField. The keys are UTF-8 and must be converted with fromUtf8, or the "ö" would
// not match.
constexpr const char *AmountKeys[AmountFieldCount] = {"Grundbetrag", "Erste Person",
                                                      "Weitere Person", "Höchstbetrag"};
// The order in which a file writes its pay periods, as the announcements list them.
constexpr int SectionOrder[PayPeriodCount] = {Month, Week, Day};

// A table section or the file's own.
constexpr int HeadSection = PayPeriodCount;

// More digits before the comma than any amount can have: refused as too large before it is read.
constexpr int MaxEuroDigits = 9;

} // namespace

// Gives cents, or the end of a sentence that the caller begins with the amount's name. Expects
// trimmed text, as a space counts as a wrong character. "1.619,8" splits into 1619 euros and the
// decimal "8" and gives 161980.
std::variant<std::int64_t, QString> readTableAmount(const QString &text)
{
    // Both the hyphen and the typographic minus sign count, so that a negative amount is named as
    // such and not as a misspelt one.
    if (text.startsWith(u'-') || text.startsWith(u'−'))
        return u"ist negativ"_s;
    // Splits at the first comma; a second one ends up in the decimals and fails the digit test.
    const qsizetype comma = text.indexOf(u',');
    const QString euros = comma < 0 ? text : text.left(comma);
    const QString decimals = comma < 0 ? QString() : text.mid(comma + 1);
    auto digitsOnly = [](const QString &part) {
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    const QString expected = u"ist kein Betrag (geschrieben wie 1.619,80)"_s;
    // "5," is refused, but "5" is fine: empty decimals are a fault only after a comma.
    if (!digitsOnly(decimals) || (comma >= 0 && decimals.isEmpty()))
        return expected;
    if (decimals.size() > 2)
        return u"hat mehr als zwei Nachkommastellen"_s;
    // Thousands dots only between groups of three digits.
    const QStringList groups = euros.split(u'.');
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &group = groups[i];
        // Without dots the single group may have any length, so "1619" passes. With dots the first
        // group has one to three digits and each later one exactly three: "1.619" passes,
        // "1619.800" and "1.61" do not. Empty text splits into one empty group and is refused too.
        const bool fits = i == 0 ? !group.isEmpty() && (groups.size() == 1 || group.size() <= 3)
                                 : group.size() == 3;
        if (!fits || !digitsOnly(group))
            return expected;
        digits += group;
    }
    // Nine digits of euros times 100 stay far within 64 bits, so the conversion below can't
    // overflow.
    if (digits.size() > MaxEuroDigits)
        return u"ist höher als %1 €"_s.arg(tableAmountText(MaxTableAmountCents));
    // Padding with zeros and keeping two digits turns "8" into 80 cents, "05" into 5 and no
    // decimals into 0.
    return digits.toLongLong() * 100 + (decimals + u"00"_s).left(2).toLongLong();
}

namespace {

std::optional<CalendarDate> readDay(const QString &text)
{
    // Four digits of the year, as tableDayText writes them.
    const QDate day = QDate::fromString(text, u"d.M.yyyy"_s);
    // A day that the calendar lacks, such as 31.6.2027, comes back from fromString as an invalid
    // date.
    if (!day.isValid() || day.year() < 1000)
        return std::nullopt;
    return CalendarDate{day.year(), day.month(), day.day()};
}

// Carries the state from line to line. It writes into the caller's reading through a reference, so
// that object must outlive it.
struct LineReader {
    TableFileReading &reading;
    // -1 until the first heading, then a pay period's number or HeadSection.
    int section = -1;
    // One place more than there are pay periods, for HeadSection.
    std::array<bool, PayPeriodCount + 1> seenSections{};
    // The numbers used in the keys of each period, kept to find duplicates. Rows stay in file
    // order, whatever their numbers.
    std::array<std::vector<int>, PayPeriodCount> checkNumbers;

    // Keeps the first fault and drops later ones, so calling it again, as requireAll may after a
    // failed line, does no harm. It returns nothing, which lets callers leave with "return
    // fail(...)".
    void fail(int line, const QString &message)
    {
        if (reading.problems.empty())
            reading.problems.push_back({line, message});
    }

    void readSection(int line, const QString &name)
    {
        int found = -1;
        if (name == u"Tabelle"_s)
            found = HeadSection;
        for (int period = 0; period < PayPeriodCount; ++period)
            if (name == QString::fromUtf8(SectionNames[period]))
                found = period;
        if (found < 0)
            return fail(line, u"Den Abschnitt [%1] gibt es nicht: erlaubt sind [Tabelle], "
                              u"[Monat], [Woche] und [Tag]."_s.arg(name));
        // A section can't be continued further down: a second heading of the same name is a fault
        // even if its keys are new.
        if (seenSections[static_cast<std::size_t>(found)])
            return fail(line, u"Der Abschnitt [%1] steht zweimal in der Datei."_s.arg(name));
        seenSections[static_cast<std::size_t>(found)] = true;
        section = found;
    }

    void readHeadValue(int line, const QString &key, const QString &value)
    {
        TableDraft &draft = reading.draft;
        TableFileLines &lines = reading.lines;
        // A line number of 0 means "not seen yet", which works because lines count from 1. The
        // line is noted before the value is read, and an empty value counts as present: requireAll
        // looks at the line, not at the text.
        auto once = [&](int &at) {
            if (at != 0) {
                fail(line, u"„%1“ steht zweimal im Abschnitt [Tabelle]."_s.arg(key));
                return false;
            }
            at = line;
            return true;
        };
        if (key == u"Name"_s) {
            if (once(lines.name))
                draft.name = value.toStdString();
        } else if (key == u"Fundstelle"_s) {
            if (once(lines.gazette))
                draft.gazette = value.toStdString();
        } else if (key == u"Gilt ab"_s || key == u"Gilt bis"_s) {
            const bool first = key == u"Gilt ab"_s;
            if (!once(first ? lines.first : lines.last))
                return;
            const std::optional<CalendarDate> day = readDay(value);
            if (!day)
                return fail(line, u"„%1“: den Tag „%2“ gibt es nicht (geschrieben wie "
                                  u"1.7.2027)."_s.arg(key, value));
            (first ? draft.days.first : draft.days.last) = *day;
        } else {
            fail(line, u"Im Abschnitt [Tabelle] gibt es „%1“ nicht: erlaubt sind Name, "
                       u"Fundstelle, Gilt ab und Gilt bis."_s.arg(key));
        }
    }

    void readCheck(int line, int period, const QString &key, const QString &value)
    {
        const QString sectionName = QString::fromUtf8(SectionNames[period]);
        bool numbered = false;
        // The key is known to start with "Prüfung ", which is eight characters long. Writing the
        // number back and comparing refuses other spellings such as "01" or "+1", which would
        // otherwise slip past the duplicate test.
        const int number = key.mid(8).toInt(&numbered);
        if (!numbered || number < 1 || key.mid(8) != QString::number(number))
            return fail(line, u"„%1“ im Abschnitt [%2]: Prüfzeilen heißen „Prüfung 1“, "
                              u"„Prüfung 2“ und so fort."_s.arg(key, sectionName));
        std::vector<int> &numbers = checkNumbers[static_cast<std::size_t>(period)];
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
            return fail(line, u"„%1“ steht zweimal im Abschnitt [%2]."_s.arg(key, sectionName));
        // Tested before the number is added, so row 100 is still taken and the next one refused.
        // Gaps in the numbering are allowed.
        if (static_cast<int>(numbers.size()) >= MaxCheckRows)
            return fail(line, u"Im Abschnitt [%1] stehen mehr als %2 Prüfzeilen."_s.arg(sectionName)
                                  .arg(MaxCheckRows));
        numbers.push_back(number);
        const QStringList parts = value.split(u';');
        const QString where = u"„%1“ im Abschnitt [%2]: "_s.arg(key, sectionName);
        const QString form = where + u"erwartet sind das erste Einkommen einer Zeile der "
                                     u"gedruckten Tabelle, die Personen (0 bis 5) und der "
                                     u"pfändbare Betrag, getrennt durch „;“, wie 1.620,00;0;0,14"_s;
        // A trailing semicolon makes a fourth, empty part and is refused here.
        if (parts.size() != 3)
            return fail(line, form + u'.');
        CheckRow row;
        const auto income = readTableAmount(parts[0].trimmed());
        const auto attachable = readTableAmount(parts[2].trimmed());
        bool personsRead = false;
        const QString personsText = parts[1].trimmed();
        row.persons = personsText.toInt(&personsRead);
        // Only the spelling is tested: "02" fails, while "7" or "-1" passes and is left to the
        // draft's check, which has its own fault for persons out of range.
        if (!personsRead || personsText != QString::number(row.persons))
            return fail(line, form + u'.');
        // Goes over pointers so that the address tells which part of the value to quote. After the
        // loop both variants are known to hold cents, which the gets below rely on.
        for (const auto *amount : {&income, &attachable}) {
            if (const QString *why = std::get_if<QString>(amount))
                return fail(line,
                            where + u"der Betrag „%1“ %2."_s.arg(
                                        (amount == &income ? parts[0] : parts[2]).trimmed(), *why));
        }
        row.incomeCents = std::get<std::int64_t>(income);
        row.attachableCents = std::get<std::int64_t>(attachable);
        // The row and its line are added together, and only once the whole value is good. lineOf
        // uses a row's index for both lists, so they must stay equally long.
        reading.draft.checks[static_cast<std::size_t>(period)].push_back(row);
        reading.lines.checks[static_cast<std::size_t>(period)].push_back(line);
    }

    void readPeriodValue(int line, int period, const QString &key, const QString &value)
    {
        const QString sectionName = QString::fromUtf8(SectionNames[period]);
        // Check rows are told apart by their prefix first, since their number varies and no fixed
        // key could match.
        if (key.startsWith(u"Prüfung "_s))
            return readCheck(line, period, key, value);
        for (int field = 0; field < AmountFieldCount; ++field) {
            if (key != QString::fromUtf8(AmountKeys[field]))
                continue;
            int &at =
                reading.lines
                    .amounts[static_cast<std::size_t>(period)][static_cast<std::size_t>(field)];
            if (at != 0)
                return fail(line, u"„%1“ steht zweimal im Abschnitt [%2]."_s.arg(key, sectionName));
            // Noted even if the amount turns out unreadable; that fault ends the reading anyway.
            at = line;
            const auto cents = readTableAmount(value);
            if (const QString *why = std::get_if<QString>(&cents))
                return fail(line, u"„%1“ im Abschnitt [%2]: der Betrag „%3“ %4."_s.arg(
                                      key, sectionName, value, *why));
            reading.draft
                .amountCents[static_cast<std::size_t>(period)][static_cast<std::size_t>(field)] =
                std::get<std::int64_t>(cents);
            return;
        }
        fail(line,
             u"Im Abschnitt [%1] gibt es „%2“ nicht: erlaubt sind Grundbetrag, Erste "
             u"Person, Weitere Person, Höchstbetrag und Prüfung 1, 2, …"_s.arg(sectionName, key));
    }

    void readLine(int line, const QString &text)
    {
        const QString trimmed = text.trimmed();
        // A comment takes a whole line. A "#" or ";" after a value belongs to the value, as the
        // check rows need for their semicolons.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(u';'))
            return;
        if (trimmed.startsWith(u'[')) {
            if (!trimmed.endsWith(u']'))
                return fail(line, u"Ein Abschnitt wird wie [Monat] geschrieben."_s);
            // Spaces inside the brackets are dropped, so "[ Monat ]" is read as "[Monat]".
            return readSection(line, trimmed.mid(1, trimmed.size() - 2).trimmed());
        }
        // Splits at the first equals sign, so a name or gazette reference may contain further
        // ones.
        const qsizetype equals = trimmed.indexOf(u'=');
        // Quotes at most 40 characters, to keep the message short for a long line.
        if (equals < 0)
            return fail(line, u"Die Zeile „%1“ ist weder ein Abschnitt noch ein Wert "
                              u"(Schlüssel=Wert)."_s.arg(trimmed.left(40)));
        const QString key = trimmed.left(equals).trimmed();
        const QString value = trimmed.mid(equals + 1).trimmed();
        if (section < 0)
            return fail(line, u"„%1“ steht vor dem ersten Abschnitt."_s.arg(key.left(40)));
        if (section == HeadSection)
            return readHeadValue(line, key, value);
        readPeriodValue(line, section, key, value);
    }

    // What a file must name, on the line of its section or at the end.
    void requireAll(int lastLine)
    {
        const TableFileLines &lines = reading.lines;
        const std::pair<int, const char *> head[] = {{lines.name, "Name"},
                                                     {lines.gazette, "Fundstelle"},
                                                     {lines.first, "Gilt ab"},
                                                     {lines.last, "Gilt bis"}};
        for (const auto &[at, key] : head)
            if (at == 0)
                return fail(lastLine,
                            u"Im Abschnitt [Tabelle] fehlt „%1“."_s.arg(QString::fromUtf8(key)));
        for (const int period : SectionOrder) {
            const QString sectionName = QString::fromUtf8(SectionNames[period]);
            if (!seenSections[static_cast<std::size_t>(period)])
                return fail(lastLine, u"Der Abschnitt [%1] fehlt."_s.arg(sectionName));
            for (int field = 0; field < AmountFieldCount; ++field)
                if (lines.amounts[static_cast<std::size_t>(period)]
                                 [static_cast<std::size_t>(field)] == 0)
                    return fail(lastLine, u"Im Abschnitt [%1] fehlt der Betrag „%2“."_s.arg(
                                              sectionName, QString::fromUtf8(AmountKeys[field])));
        }
    }
};

// Finds the line to blame for a problem, or 0 if there is none, as for a draft typed in without a
// file.
int lineOf(const DraftProblem &problem, const TableFileLines &lines)
{
    const auto period = static_cast<std::size_t>(problem.period);
    switch (problem.fault) {
    case DraftFault::NameMissing:
        return lines.name;
    case DraftFault::GazetteMissing:
        return lines.gazette;
    case DraftFault::AmountNegative:
    case DraftFault::AmountTooLarge:
    case DraftFault::CapNotAboveBasic:
    case DraftFault::FurtherAboveFirst:
        return lines.amounts[period][static_cast<std::size_t>(problem.field)];
    case DraftFault::LastDayNotEndOfJune:
        return lines.last;
    // Faults about the period's place among the known ones are put on the first day, the value
    // that decides where the table begins.
    case DraftFault::FirstDayNotFirstOfJuly:
    case DraftFault::KnownAlready:
    case DraftFault::DiffersFromKnown:
    case DraftFault::Overlaps:
    case DraftFault::GapBefore:
        return lines.first;
    case DraftFault::TooFewChecks:
        // Missing rows have no line of their own, so the section's first amount, the Grundbetrag,
        // stands in for them.
        return lines.amounts[period][0];
    case DraftFault::CheckPersonsOutOfRange:
    case DraftFault::CheckIncomeOffStep:
    case DraftFault::CheckIncomeAboveCap:
    case DraftFault::CheckDisagrees:
        // The lines may hold fewer rows than the draft, down to none, so the index is tested
        // before use.
        if (problem.check >= 0 &&
            static_cast<std::size_t>(problem.check) < lines.checks[period].size())
            return lines.checks[period][static_cast<std::size_t>(problem.check)];
        return 0;
    }
    return 0;
}

} // namespace

// A number outside the pay periods gives an empty text instead of a read past the table.
QString payPeriodSection(int period)
{
    return period >= 0 && period < PayPeriodCount ? QString::fromUtf8(SectionNames[period])
                                                  : QString();
}

QString amountFieldName(AmountField field)
{
    return QString::fromUtf8(AmountKeys[static_cast<int>(field)]);
}

QString tableAmountText(std::int64_t cents)
{
    QString euros = QString::number(cents / 100);
    // Works from the right and stops before the front, so no dot leads the number: 1234567 becomes
    // "1234.567", then "1.234.567", and 619 stays as it is.
    for (qsizetype at = euros.size() - 3; at > 0; at -= 3)
        euros.insert(at, u'.');
    // The cents are padded to two digits, so 14 cents give "0,14" and 161905 gives "1.619,05".
    return u"%1,%2"_s.arg(euros).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString tableDayText(const CalendarDate &day)
{
    return u"%1.%2.%3"_s.arg(day.day).arg(day.month).arg(day.year);
}

TableFileReading readTableFileText(QByteArrayView bytes)
{
    TableFileReading reading;
    LineReader reader{reading, -1, {}, {}};
    if (bytes.size() > MaxTableFileSize) {
        reading.problems.push_back(
            {0, u"Die Datei ist größer als %1 KiB: das ist keine Tabellendatei."_s.arg(
                    MaxTableFileSize / 1024)});
        return reading;
    }
    // Skipped only at the very start; anywhere else the mark is a format character and is refused
    // below.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    int line = 0;
    // Ends at the first fault. A last line without a line feed is still read, and a final line
    // feed opens no further line: "a\nb" and "a\nb\n" both have two.
    while (!bytes.isEmpty() && reading.problems.empty()) {
        ++line;
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView raw = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        // Drops one carriage return, so CR LF files read like LF ones; another left in the line is
        // refused as a control character.
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A fresh, stateless decoder for each line: a sequence cut off at the line's end is an
        // error on that line and can't carry over into the next.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(raw);
        if (decoder.hasError()) {
            reader.fail(line, u"Die Zeile ist kein UTF-8-Text."_s);
        } else if (std::any_of(text.begin(), text.end(), [](QChar c) {
                       // Invisible format characters too (a byte-order mark within the text, a
                       // direction override): a name shown and printed must read as it is stored.
                       return (c.category() == QChar::Other_Control && c != u'\t') ||
                              c.category() == QChar::Other_Format;
                   })) {
            reader.fail(line, u"Die Zeile enthält ein Steuerzeichen."_s);
        } else {
            reader.readLine(line, text);
        }
    }
    // Needs no test for an earlier fault, since fail keeps the first. For empty text the line is
    // still 0, and the missing name is reported for the whole file.
    reader.requireAll(line);
    // Set before the draft is checked, so a reading can be complete and still have problems. Only
    // a complete draft is checked, as half-filled amounts would bring up faults the file doesn't
    // have.
    reading.complete = reading.problems.empty();
    if (reading.complete)
        reading.problems = tableDraftProblems(reading.draft, reading.lines);
    return reading;
}

// Keeps the order of checkTableDraft and pairs each sentence with its line. It can be called again
// when the known periods have changed, without reading the text anew.
std::vector<TableFileProblem> tableDraftProblems(const TableDraft &draft,
                                                 const TableFileLines &lines)
{
    std::vector<TableFileProblem> problems;
    for (const DraftProblem &problem : checkTableDraft(draft))
        problems.push_back({lineOf(problem, lines), draftProblemText(problem, draft)});
    return problems;
}

QByteArray tableFileText(const TableDraft &draft)
{
    QString text = u"# Tabellendatei für Trevalo: die Beträge einer Pfändungsfreigrenzen"
                   u"bekanntmachung (§ 850c Abs. 4 ZPO)\n"
                   u"# und Zeilen ihrer gedruckten Tabelle zur Prüfung: erstes Einkommen der "
                   u"Zeile;Personen;pfändbar\n\n"_s;
    // All four values go into one arg call, so a percent sign in the name or the gazette reference
    // isn't taken for a place to fill.
    text += u"[Tabelle]\nName=%1\nFundstelle=%2\nGilt ab=%3\nGilt bis=%4\n"_s.arg(
        QString::fromStdString(draft.name), QString::fromStdString(draft.gazette),
        tableDayText(draft.days.first), tableDayText(draft.days.last));
    for (const int period : SectionOrder) {
        const auto at = static_cast<std::size_t>(period);
        text += u"\n[%1]\n"_s.arg(QString::fromUtf8(SectionNames[period]));
        for (int field = 0; field < AmountFieldCount; ++field)
            text += u"%1=%2\n"_s.arg(
                QString::fromUtf8(AmountKeys[field]),
                tableAmountText(draft.amountCents[at][static_cast<std::size_t>(field)]));
        // Rows are numbered anew from 1 in each section, so keys 2 and 5 of a file that was read
        // come out as 1 and 2, in the same order.
        int number = 0;
        for (const CheckRow &row : draft.checks[at])
            text += u"Prüfung %1=%2;%3;%4\n"_s.arg(++number)
                        .arg(tableAmountText(row.incomeCents))
                        .arg(row.persons)
                        .arg(tableAmountText(row.attachableCents));
    }
    return text.toUtf8();
}

} // namespace trevalo
