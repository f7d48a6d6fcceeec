// The case file: German amounts, days and times, and a refusal naming line, key and cause for
// each kind of bad input.
#include "case/casetext.h"

#include <QTest>

using namespace trevalo;

// Qt Test stores column values as meta types. Without these two declarations std::string and
// CalendarDate could not be relied on as columns below.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(trevalo::CalendarDate)

namespace {

// A valid case the rows below spoil one line of.
const char *const ValidCase = "[Fall]\n"                    // 1
                              "Schuldner=Max Muster\n"      // 2
                              "Unterhaltspflichten=1\n"     // 3
                              "\n"                          // 4
                              "[Forderung 1]\n"             // 5
                              "Art=Pfändung\n"              // 6
                              "Gläubiger=Bank\n"            // 7
                              "Zugestellt=2.7.2026 09:30\n" // 8
                              "Hauptforderung=1.000,00\n"   // 9
                              "\n"                          // 10
                              "[Monat 2026-07]\n"           // 11
                              "Nettoeinkommen=2.500,00\n";  // 12

// Works on its own copy of the text and changes only the first match. A search text that is not
// there ends the program, because the row would otherwise test the unspoiled case and mislead.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        qFatal("no '%s' in the valid case", from.c_str());
    return text.replace(at, from.size(), to);
}

} // namespace

// Most slots start from ValidCase and change a line or two of it with replaced. Editing ValidCase
// therefore affects many rows: the expected line numbers count its lines, and the search texts
// must still occur in it.
class TestCaseText : public QObject
{
    Q_OBJECT

private slots:
    void germanAmounts_data();
    void germanAmounts();
    void validCaseReads();
    void badInputIsNamed_data();
    void badInputIsNamed();
    void errorMessageNamesFileLineAndKey();
    void defaultsOfAMonth();
    void defaultsOfAPeriod_data();
    void defaultsOfAPeriod();
};

void TestCaseText::germanAmounts_data()
{
    // The text goes in as typed, with or without grouping, decimals and currency.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents"); // -1: refused
    QTest::newRow("grouped") << "1.234,56" << qint64(123456);
    QTest::newRow("ungrouped") << "1234,56" << qint64(123456);
    QTest::newRow("euro sign") << "900,00 €" << qint64(90000);
    QTest::newRow("EUR") << "900 EUR" << qint64(90000);
    // A single decimal means tens of cents: 12,5 is 12,50.
    QTest::newRow("one decimal") << "12,5" << qint64(1250);
    QTest::newRow("whole euros") << "350" << qint64(35000);
    // Exactly one billion euros is still accepted. The row "amount beyond the bound" further down
    // tries one cent more.
    QTest::newRow("the bound") << "1.000.000.000,00" << qint64(100'000'000'000);
    // Refused, not rounded to 1,00 or 1,01.
    QTest::newRow("three decimals") << "1,005" << qint64(-1);
    QTest::newRow("decimal point") << "1234.56" << qint64(-1);
    // A dot only groups thousands, so three digits have to follow it; here there are two.
    QTest::newRow("bad grouping") << "12.34,00" << qint64(-1);
    QTest::newRow("negative") << "-5,00" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("comma only") << "," << qint64(-1);
    // Twenty nines do not fit into 64 bits, so the reader has to refuse them before the number can
    // wrap round to a plausible amount.
    QTest::newRow("far too many digits") << "99999999999999999999" << qint64(-1);
}

void TestCaseText::germanAmounts()
{
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    const std::optional<Money> amount = readGermanAmount(text.toStdString());
    // Negative amounts are refused, so -1 cannot be mistaken for an amount that was read.
    QCOMPARE(amount ? amount->cents() : -1, cents);
    // What germanAmount writes must read back as the same amount. A refused text has nothing to
    // write.
    if (amount)
        QCOMPARE(readGermanAmount(germanAmount(*amount)), amount);
}

void TestCaseText::validCaseReads()
{
    auto read = readCaseText(ValidCase);
    // QVERIFY leaves the test on failure, so the std::get below is not reached with an error
    // inside.
    QVERIFY(std::holds_alternative<Case>(read));
    const Case &theCase = std::get<Case>(read);
    QCOMPARE(theCase.persons, 1);
    QCOMPARE(theCase.claims.size(), std::size_t(1));
    // The time is kept as minutes since midnight: 09:30 is 9 * 60 + 30 = 570.
    QCOMPARE(theCase.claims[0].served->minute, std::optional<int>(9 * 60 + 30));
    QCOMPARE(theCase.months[0].netIncome.cents(), 250000);
    // With a byte order mark and Windows line ends too.
    const std::string windows =
        "\xEF\xBB\xBF" + replaced(replaced(ValidCase, "\n", "\r\n"), "[Fall]", "[Fall]");
    QVERIFY(std::holds_alternative<Case>(readCaseText(windows)));
}

// The line is counted in the spoiled text, so lines put in or taken out shift it. What is wrong on
// a line is reported there; what is absent is reported at the head of its section, with the key
// that should be present. An empty key means the section's head is itself at fault. The cause is
// only a fragment of the message.
void TestCaseText::badInputIsNamed_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cause");
    // Keys and causes hold umlauts and "§", so they are decoded as UTF-8.
    auto row = [](const char *name, const std::string &text, int line, const char *key,
                  const char *cause) {
        QTest::newRow(name) << text << line << QString::fromUtf8(key) << QString::fromUtf8(cause);
    };
    const std::string valid = ValidCase;
    row("unknown key", replaced(valid, "Gläubiger=", "Glaeubiger="), 7, "Glaeubiger",
        "gibt es hier nicht");
    row("day that does not exist", replaced(valid, "2.7.2026", "31.6.2026"), 8, "Zugestellt",
        "gibt es nicht");
    // Hours end at 23: midnight at the end of a day is not accepted as 24:00.
    row("hour that does not exist", replaced(valid, "09:30", "24:00"), 8, "Zugestellt",
        "gibt es nicht");
    row("month without income", replaced(valid, "Nettoeinkommen=2.500,00\n", "Fällig=31.7.2026\n"),
        11, "Nettoeinkommen", "kein Nettoeinkommen");
    row("claim without a service date", replaced(valid, "Zugestellt=2.7.2026 09:30\n", ""), 5,
        "Zugestellt", "keinen Tag der Zustellung");
    row("amount with three decimals", replaced(valid, "1.000,00", "1.000,005"), 9, "Hauptforderung",
        "höchstens zwei");
    row("amount beyond the bound", replaced(valid, "1.000,00", "1.000.000.000,01"), 9,
        "Hauptforderung", "passt nicht");
    row("unknown kind", replaced(valid, "Art=Pfändung", "Art=Mahnung"), 6, "Art", "gibt es nicht");
    row("no kind", replaced(valid, "Art=Pfändung\n", ""), 5, "Art", "keine Art");
    row("§ 1609 rank on a garnishment",
        replaced(valid, "Hauptforderung=1.000,00", "Rang nach § 1609=2"), 9, "Rang nach § 1609",
        "nur für Art=Unterhalt");
    // Six is the first number above the range.
    row("persons out of range", replaced(valid, "Unterhaltspflichten=1", "Unterhaltspflichten=6"),
        3, "Unterhaltspflichten", "0 bis 5");
    // The same case paid by the week (line 4 names the period) or by the day.
    const std::string weekly =
        replaced(valid, "Unterhaltspflichten=1\n\n", "Unterhaltspflichten=1\nZeitraum=Woche\n");
    const std::string week = replaced(weekly, "[Monat 2026-07]", "[Woche 6.7.2026-12.7.2026]");
    const std::string daily =
        replaced(valid, "Unterhaltspflichten=1\n\n", "Unterhaltspflichten=1\nZeitraum=Tag\n");
    row("pay period that does not exist", replaced(weekly, "Zeitraum=Woche", "Zeitraum=Jahr"), 4,
        "Zeitraum", "erlaubt sind Monat, Woche und Tag");
    row("month in a weekly case", weekly, 11, "", "passt nicht zu Zeitraum=Woche");
    row("week in a monthly case", replaced(valid, "[Monat 2026-07]", "[Woche 6.7.2026-12.7.2026]"),
        11, "", "passt nicht zu Zeitraum=Monat");
    row("week without income", replaced(week, "Nettoeinkommen=2.500,00\n", ""), 11,
        "Nettoeinkommen", "Der Zeitraum hat kein Nettoeinkommen");
    // 6.7. to 11.7. is six days with both ends counted.
    row("week of six days", replaced(week, "12.7.2026", "11.7.2026"), 11, "", "sieben Tagen");
    row("weeks that overlap", week + "[Woche 8.7.2026-14.7.2026]\nNettoeinkommen=1,00\n", 13, "",
        "überschneidet sich mit der Woche 6.7.2026-12.7.2026 in Zeile 11");
    row("back pay for a month in a weekly case", week + "Nachzahlung für 2026-06=1,00\n", 13,
        "Nachzahlung für 2026-06", "Nachzahlung für Woche T.M.JJJJ-T.M.JJJJ");
    // The key has the right form and names an earlier week, but the case has no section for that
    // week.
    row("back pay for a week not in the case",
        week + "Nachzahlung für Woche 29.6.2026-5.7.2026=1,00\n", 13,
        "Nachzahlung für Woche 29.6.2026-5.7.2026", "Zeitraum der Nachzahlung fehlt");
    row("day that does not exist", replaced(daily, "[Monat 2026-07]", "[Tag 31.6.2026]"), 11, "",
        "[Tag T.M.JJJJ]");
    row("weekly payslip with a bonus before 2022",
        replaced(replaced(weekly, "[Monat 2026-07]", "[Woche 7.12.2020-13.12.2020]"),
                 "Nettoeinkommen=2.500,00", "Brutto=800,00\nWeihnachtsvergütung=300,00"),
        11, "Weihnachtsvergütung", "Hälfte des monatlichen Arbeitseinkommens");
    // The second occurrence is the error, and the message names the line of the first.
    row("key twice", replaced(valid, "Gläubiger=Bank\n", "Gläubiger=Bank\nGläubiger=Kasse\n"), 8,
        "Gläubiger", "schon in Zeile 7");
    row("section twice", valid + "[Monat 2026-07]\nNettoeinkommen=1,00\n", 13, "",
        "schon in Zeile 11");
    row("unknown section", valid + "[Notiz]\n", 13, "", "gibt es nicht");
    row("month that does not exist", replaced(valid, "[Monat 2026-07]", "[Monat 2026-13]"), 11, "",
        "JJJJ-MM");
    row("line without key", valid + "Hallo\n", 13, "", "weder");
    row("maintenance key on a garnishment",
        replaced(valid, "Hauptforderung=1.000,00", "Laufender Unterhalt=300,00"), 9,
        "Laufender Unterhalt", "nur für Art=Unterhalt");
    row("maintenance without exempt amount",
        replaced(replaced(valid, "Art=Pfändung", "Art=Unterhalt"), "Hauptforderung=1.000,00",
                 "Laufender Unterhalt=300,00"),
        5, "Pfandfrei", "belässt");
    // The key is known but does not belong to this kind of claim, and the message leads to the
    // arrears keys instead.
    row("principal on maintenance", replaced(valid, "Art=Pfändung", "Art=Unterhalt"), 9,
        "Hauptforderung", "Rückstand bevorrechtigt");
    row("more persons left out than counted",
        replaced(valid, "Hauptforderung=1.000,00", "Nicht berücksichtigt=2"), 9,
        "Nicht berücksichtigt", "nur 1");
    row("partial order without its form",
        replaced(valid, "Hauptforderung=1.000,00", "Teilweise berücksichtigt=1; 50 %"), 9,
        "Teilweise berücksichtigt", "unvollständig");
    row("back pay for a later month", valid + "Nachzahlung für 2026-08=10,00\n", 13,
        "Nachzahlung für 2026-08", "früheren Monat");
    // The second key has two spaces and still counts as the same month, while the error repeats it
    // as typed. June is not in the case either, so the duplicate has to be reported ahead of the
    // absent month.
    row("back pay twice for one month",
        valid + "Nachzahlung für 2026-06=1,00\nNachzahlung für  2026-06=2,00\n", 14,
        "Nachzahlung für  2026-06", "schon in diesem Abschnitt");
    row("back pay for a month not in the case", valid + "Nachzahlung für 2026-05=10,00\n", 13,
        "Nachzahlung für 2026-05", "fehlt im Fall");
    row("assignment without the employer's knowledge",
        replaced(valid, "Art=Pfändung\nGläubiger=Bank\nZugestellt=2.7.2026 09:30\n",
                 "Art=Abtretung\nGläubiger=Bank\nVereinbart=1.3.2026\n"),
        5, "Bekannt seit", "bekannt ist");
    row("rank that cannot be decided",
        valid + "[Forderung 2]\nArt=Pfändung\nZugestellt=2.7.2026 10:00\n[Forderung "
                "3]\nArt=Pfändung\nZugestellt=2.7.2026\n",
        16, "", "Rang ist nicht zu bestimmen");
    row("payslip beside the net income", valid + "Brutto=3.000,00\n", 12, "Nettoeinkommen",
        "Lohnabrechnung");
    row("payslip without gross", replaced(valid, "Nettoeinkommen=2.500,00", "Abzüge=100,00"), 11,
        "Brutto", "kein Brutto");
    // Zulagen are part of the gross, so 200,00 of them cannot fit into 100,00.
    row("payslip items above the gross",
        replaced(valid, "Nettoeinkommen=2.500,00", "Brutto=100,00\nZulagen=200,00"), 11, "Brutto",
        "mehr als das Brutto");
    // No due date is written, so it defaults to 31.12.2001. The error names that key although the
    // text does not contain it.
    row("pay due before the first table", replaced(valid, "[Monat 2026-07]", "[Monat 2001-12]"), 11,
        "Fällig", "keine Pfändungstabelle");
    row("not UTF-8", replaced(valid, "Max", "M\xE4x"), 0, "", "UTF-8");
}

void TestCaseText::badInputIsNamed()
{
    QFETCH(std::string, text);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QString, cause);
    auto read = readCaseText(text);
    // A spoiled case that reads without complaint stops here, before std::get would throw.
    QVERIFY(std::holds_alternative<CaseTextError>(read));
    const CaseTextError &error = std::get<CaseTextError>(read);
    QCOMPARE(error.line, line);
    QCOMPARE(QString::fromStdString(error.key), key);
    // Only part of the message is compared, so its wording around the cause may change. On failure
    // the full message is printed.
    QVERIFY2(QString::fromStdString(error.message).contains(cause), error.message.c_str());
}

void TestCaseText::errorMessageNamesFileLineAndKey()
{
    // The braces give line, key and message in that order.
    QCOMPARE(QString::fromStdString(describeCaseTextError(
                 "fall.txt", {12, "Zugestellt", "Den Tag '31.6.2026' gibt es nicht."})),
             QStringLiteral(
                 "fall.txt, Zeile 12, Schlüssel 'Zugestellt': Den Tag '31.6.2026' gibt es nicht."));
    QCOMPARE(QString::fromStdString(describeCaseTextError(
                 "fall.txt", {0, {}, "Die Datei ist kein gültiger UTF-8-Text."})),
             QStringLiteral("fall.txt: Die Datei ist kein gültiger UTF-8-Text."));
}

// § 614 S. 2 BGB: without a due date the pay falls due at the end of the month, paid that day.
void TestCaseText::defaultsOfAMonth()
{
    // February of a leap year shows that the last day is worked out: 29, not 28 or 30.
    const Case theCase =
        std::get<Case>(readCaseText(replaced(ValidCase, "[Monat 2026-07]", "[Monat 2028-02]")));
    // The parentheses keep the preprocessor from taking the commas inside the braces as further
    // macro arguments.
    QCOMPARE(theCase.months[0].due, (CalendarDate{2028, 2, 29}));
    QCOMPARE(theCase.months[0].paid, (CalendarDate{2028, 2, 29}));
}

// § 614 S. 2 BGB for pay by the week or the day: due at the end of the week, or that day.
void TestCaseText::defaultsOfAPeriod_data()
{
    // section is the head as typed, name is how periodName must spell it afterwards.
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("section");
    QTest::addColumn<CalendarDate>("due");
    QTest::addColumn<QString>("name");
    // The week begins in June, but its last day decides, so the pay is due in July.
    QTest::newRow("week across a month's end")
        << "Woche"
        << "Woche 29.6.2026-5.7.2026" << CalendarDate{2026, 7, 5} << "Woche 29.6.2026-5.7.2026";
    // The extra spaces in the head are accepted and are gone from the name.
    QTest::newRow("week across a year's end")
        << "Woche"
        << "Woche  28.12.2026 - 3.1.2027" << CalendarDate{2027, 1, 3}
        << "Woche 28.12.2026-3.1.2027";
    QTest::newRow("day") << "Tag"
                         << "Tag 6.7.2026" << CalendarDate{2026, 7, 6} << "Tag 6.7.2026";
}

void TestCaseText::defaultsOfAPeriod()
{
    QFETCH(QString, period);
    QFETCH(QString, section);
    QFETCH(CalendarDate, due);
    QFETCH(QString, name);
    // The inner call puts the period in place of the blank line, the outer one swaps the text
    // between the brackets. Both have to change together, since a head that does not match
    // Zeitraum is refused.
    const std::string text =
        replaced(replaced(ValidCase, "Unterhaltspflichten=1\n\n",
                          "Unterhaltspflichten=1\nZeitraum=" + period.toStdString() + "\n"),
                 "Monat 2026-07", section.toStdString());
    const auto read = readCaseText(text);
    // The message is only fetched if an error is held; std::get would throw on a case that was
    // read.
    QVERIFY2(std::holds_alternative<Case>(read), std::holds_alternative<CaseTextError>(read)
                                                     ? std::get<CaseTextError>(read).message.c_str()
                                                     : "");
    const Case &theCase = std::get<Case>(read);
    QCOMPARE(theCase.months[0].due, due);
    QCOMPARE(theCase.months[0].paid, due);
    QCOMPARE(QString::fromStdString(periodName(theCase.months[0].period)), name);
    // Written and read again, it is the same case.
    QCOMPARE(std::get<Case>(readCaseText(writeCaseText(theCase))), theCase);
}

// As with the split tests, no application object is needed, and the .moc include has to follow the
// class.
QTEST_APPLESS_MAIN(TestCaseText)
#include "tst_casetext.moc"
