// The calculation and the annex as the windows, the print-outs and the command line present
// them: their wording, and that every amount shown is the rule's.
#include "calc/breakdown.h"
#include "calc/calc.h"
#include "report/periodtext.h"
#include "report/reports.h"

#include <QTest>

#include <cmath>

using namespace trevalo;

Q_DECLARE_METATYPE(Separators)

namespace {

const Separators German{QLatin1Char(','), QLatin1Char('.')};
const Separators English{QLatin1Char('.'), QLatin1Char(',')};

std::int64_t toCents(double euros)
{
    return std::llround(euros * 100);
}

// The last amount of a line of the calculation ("pfändbar: 2.290,82 € + 133,70 € = 2.424,52 €").
QString lastAmount(const QString &line)
{
    const QString withoutEuro = line.section(QStringLiteral(" €"), -2, -2);
    return withoutEuro.section(QLatin1Char(' '), -1) + QStringLiteral(" €");
}

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void calculationText_data();
    void calculationText();
    void calculationShowsTheResultFieldsAmount();
    void annexText();
    void headingOfEveryPresentation_data();
    void headingOfEveryPresentation();
    void periodWordsWhereTheReportsUseThem_data();
    void periodWordsWhereTheReportsUseThem();
    void annexTextFollowsTheRegion();
    void annexRowOfAnIncome_data();
    void annexRowOfAnIncome();
    void csvReadsBackAsTheRule_data();
    void csvReadsBackAsTheRule();
    void csvIsTheSameInEveryRegion();
};

void TestReports::calculationText_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<double>("income");
    QTest::addColumn<Separators>("separators");
    QTest::addColumn<QStringList>("lines");

    const QString table2026 = QStringLiteral("Pfändungstabelle gültig 1.7.2026-30.6.2027 nach der "
                                             "Pfändungsfreigrenzenbekanntmachung 2026");
    QTest::newRow("below the threshold")
        << 12 << int(Month) << 0 << 1000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 1.000,00 €",
                       "Unterhaltspflicht für Personen: 0",
                       table2026,
                       "Bis 1.589,99 € ist nichts pfändbar; die Tabelle für 0 Personen beginnt "
                       "bei 1.590,00 €.",
                       "pfändbar: 0,00 €",
                       "unpfändbar: 1.000,00 € − 0,00 € = 1.000,00 €"};
    // Exempt for three persons: 1 587,40 + 597,42 + 2 × 332,83 = 2 850,48; 30 % of 149,52.
    QTest::newRow("derived, within the steps")
        << 12 << int(Month) << 3 << 3000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 3.000,00 €",
                       "Unterhaltspflicht für Personen: 3",
                       table2026,
                       "Stufe: von 3.000,00 € bis 3.009,99 €",
                       "Betrag der Tabelle für 3 Personen: 44,86 €",
                       "Herleitung des Tabellenbetrags:",
                       "  Freibetrag: 1.587,40 € (Grundbetrag) + 597,42 € (erste Person) + 2 × "
                       "332,83 € (jede weitere Person) = 2.850,48 €",
                       "  über dem Freibetrag: 3.000,00 € (Stufenbeginn) − 2.850,48 € = 149,52 €",
                       "  davon 30 %, auf den Cent gerundet: 44,86 €",
                       "pfändbar: 44,86 €",
                       "unpfändbar: 3.000,00 € − 44,86 € = 2.955,14 €"};
    QTest::newRow("derived, above the cap")
        << 12 << int(Month) << 0 << 5000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 5.000,00 €",
                       "Unterhaltspflicht für Personen: 0",
                       table2026,
                       "Stufe des Höchstbetrags: von 4.860,00 € bis 4.866,30 €",
                       "Betrag der Tabelle für 0 Personen: 2.290,82 €",
                       "Herleitung des Tabellenbetrags:",
                       "  Freibetrag: 1.587,40 € (Grundbetrag)",
                       "  über dem Freibetrag: 4.860,00 € (Stufenbeginn) − 1.587,40 € = 3.272,60 €",
                       "  davon 70 %, auf den Cent gerundet: 2.290,82 €",
                       "Höchstbetrag: 4.866,30 €. Der Mehrbetrag über 4.866,30 € ist voll "
                       "pfändbar.",
                       "Mehrbetrag über dem Höchstbetrag: 5.000,00 € − 4.866,30 € = 133,70 €",
                       "pfändbar: 2.290,82 € + 133,70 € = 2.424,52 €",
                       "unpfändbar: 5.000,00 € − 2.424,52 € = 2.575,48 €"};
    QTest::newRow("printed table")
        << 8 << int(Month) << 0 << 2500.0 << German
        << QStringList{"Nettoeinkommen im Monat: 2.500,00 €",
                       "Unterhaltspflicht für Personen: 0",
                       "Pfändungstabelle gültig 1.7.2022-30.6.2023",
                       "Stufe: von 2.500,00 € bis 2.509,99 €",
                       "Betrag der Tabelle für 0 Personen: 818,89 €",
                       "Tabellenzeile für 0 Personen:",
                       "  ab 1.340,00 € pfändbar 6,89 €, je weitere volle Stufe von 10,00 € "
                       "zusätzlich 7,00 €",
                       "  volle Stufen über 1.340,00 €: 116; 6,89 € + 116 × 7,00 € = 818,89 €",
                       "pfändbar: 818,89 €",
                       "unpfändbar: 2.500,00 € − 818,89 € = 1.681,11 €"};
    QTest::newRow("printed table, 5 and more, above the cap")
        << 8 << int(Month) << 5 << 4100.0 << German
        << QStringList{"Nettoeinkommen im Monat: 4.100,00 €",
                       "Unterhaltspflicht für Personen: 5 und mehr",
                       "Pfändungstabelle gültig 1.7.2022-30.6.2023",
                       "Stufe des Höchstbetrags: von 4.070,00 € bis 4.077,72 €",
                       "Betrag der Tabelle für 5 und mehr Personen: 112,36 €",
                       "Tabellenzeile für 5 und mehr Personen:",
                       "  ab 2.950,00 € pfändbar 0,36 €, je weitere volle Stufe von 10,00 € "
                       "zusätzlich 1,00 €",
                       "  volle Stufen über 2.950,00 €: 112; 0,36 € + 112 × 1,00 € = 112,36 €",
                       "Höchstbetrag: 4.077,72 €. Der Mehrbetrag über 4.077,72 € ist voll "
                       "pfändbar.",
                       "Mehrbetrag über dem Höchstbetrag: 4.100,00 € − 4.077,72 € = 22,28 €",
                       "pfändbar: 112,36 € + 22,28 € = 134,64 €",
                       "unpfändbar: 4.100,00 € − 134,64 € = 3.965,36 €"};
    QTest::newRow("week")
        << 12 << int(Week) << 0 << 500.0 << German
        << QStringList{"Nettoeinkommen pro Woche: 500,00 €",
                       "Unterhaltspflicht für Personen: 0",
                       table2026,
                       "Stufe: von 500,00 € bis 502,49 €",
                       "Betrag der Tabelle für 0 Personen: 94,27 €",
                       "Herleitung des Tabellenbetrags:",
                       "  Freibetrag: 365,33 € (Grundbetrag)",
                       "  über dem Freibetrag: 500,00 € (Stufenbeginn) − 365,33 € = 134,67 €",
                       "  davon 70 %, auf den Cent gerundet: 94,27 €",
                       "pfändbar: 94,27 €",
                       "unpfändbar: 500,00 € − 94,27 € = 405,73 €"};
    QTest::newRow("day, one person, English separators")
        << 12 << int(Day) << 1 << 120.25 << English
        << QStringList{"Nettoeinkommen am Tag: 120.25 €",
                       "Unterhaltspflicht für Personen: 1",
                       table2026,
                       "Stufe: von 120.00 € bis 120.49 €",
                       "Betrag der Tabelle für 1 Person: 9.72 €",
                       "Herleitung des Tabellenbetrags:",
                       "  Freibetrag: 73.06 € (Grundbetrag) + 27.50 € (erste Person) = 100.56 €",
                       "  über dem Freibetrag: 120.00 € (Stufenbeginn) − 100.56 € = 19.44 €",
                       "  davon 50 %, auf den Cent gerundet: 9.72 €",
                       "pfändbar: 9.72 €",
                       "unpfändbar: 120.25 € − 9.72 € = 110.53 €"};
    QTest::newRow("no table for the selection")
        << 13 << int(Month) << 0 << 2500.0 << German
        << QStringList{"Nettoeinkommen im Monat: 2.500,00 €",
                       "Für diese Auswahl gibt es keine Pfändungstabelle: nichts ist pfändbar.",
                       "pfändbar: 0,00 €", "unpfändbar: 2.500,00 € − 0,00 € = 2.500,00 €"};
}

void TestReports::calculationText()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(double, income);
    QFETCH(Separators, separators);
    QFETCH(QStringList, lines);
    QCOMPARE(calculationLines(table, persons, period, income, separators), lines);
}

// Below the threshold, at step starts and at and above the cap, the total shown is the result
// field's text, and what stays is the income less that amount: every step of the newest table
// period, every sixteenth of the others (tst_breakdown walks every step of the figures).
void TestReports::calculationShowsTheResultFieldsAmount()
{
    for (std::int16_t table = 0; table < TableCount; ++table) {
        for (std::int16_t period = 0; period < PayPeriodCount; ++period) {
            const TableParams &block = *FindTableParams(table, period);
            for (std::int16_t persons = 0; persons < PersonsCount; ++persons) {
                const std::int64_t stride =
                    toCents(block.StepWidth) * (table == TableCount - 1 ? 1 : 16);
                QList<std::int64_t> incomes{toCents(block.Rows[persons].Threshold) - 1,
                                            toCents(block.Cap), toCents(block.Cap) + 12345};
                for (std::int64_t start = toCents(block.Rows[persons].Threshold);
                     start <= toCents(block.Cap); start += stride)
                    incomes << start;
                for (std::int64_t cents : incomes) {
                    const double income = cents / 100.0;
                    const double attachable = CalcAttachable(table, persons, period, income);
                    const QStringList lines =
                        calculationLines(table, persons, period, income, German);
                    const QByteArray where =
                        QByteArray::number(table) + "/" + QByteArray::number(period) + "/" +
                        QByteArray::number(persons) + " at " + QByteArray::number(income, 'f', 2);
                    QVERIFY2(lines.at(lines.size() - 2).startsWith(QStringLiteral("pfändbar: ")),
                             where);
                    QVERIFY2(lastAmount(lines.at(lines.size() - 2)) ==
                                 displayAmountText(attachable, German),
                             where);
                    QVERIFY2(lastAmount(lines.constLast()) ==
                                 displayAmountText(income - attachable, German),
                             where);
                }
            }
        }
    }
}

void TestReports::annexText()
{
    const AnnexTable annex(12, Month, German);
    QCOMPARE(annex.title(), QStringLiteral("Pfändungstabelle gültig 1.7.2026-30.6.2027, "
                                           "Nettolohn monatlich"));
    QCOMPARE(annex.source(), QStringLiteral("Pfändungsfreigrenzenbekanntmachung 2026"));
    QCOMPARE(annex.rowCount(), 328);
    QCOMPARE(annex.cellText(0, 0), QStringLiteral("1.590,00"));
    QCOMPARE(annex.cellText(0, 1), QStringLiteral("1.599,99"));
    QCOMPARE(annex.cellText(0, 2), QStringLiteral("1,82"));
    QCOMPARE(annex.cellText(0, AnnexTable::ColumnCount - 1), QStringLiteral("0,00"));
    QCOMPARE(annex.capSentence(),
             QStringLiteral("Der Mehrbetrag über 4.866,30 € ist voll pfändbar."));

    const QStringList lines = annex.text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), annex.title());
    QCOMPARE(lines.at(1), annex.source());
    QCOMPARE(lines.at(2), QString());
    // Every column as wide as "5 und mehr", the income header across von and bis.
    QCOMPARE(lines.at(3), QStringLiteral("Nettolohn monatlich     Pfändbarer Betrag in Euro bei "
                                         "Unterhaltspflicht für … Personen"));
    QCOMPARE(lines.at(4), QStringLiteral("       von         bis           0           1"
                                         "           2           3           4  5 und mehr"));
    QCOMPARE(lines.at(5), QStringLiteral("  1.590,00    1.599,99        1,82        0,00"
                                         "        0,00        0,00        0,00        0,00"));
    QCOMPARE(lines.at(6), QStringLiteral("  1.600,00    1.609,99        8,82        0,00"
                                         "        0,00        0,00        0,00        0,00"));
    // 1 587,40 exempt for none, 2 184,82 for one ... 3 516,14 for five.
    QCOMPARE(lines.at(5 + 327), QStringLiteral("  4.860,00    4.866,30    2.290,82    1.337,59"
                                               "      936,94      602,86      335,34      134,39"));
    QCOMPARE(lines.at(5 + 328), QString());
    QCOMPARE(lines.at(5 + 329), annex.capSentence());
    QCOMPARE(lines.size(), 5 + 331); // the text ends with a line break

    // The older tables name no announcement.
    const QStringList week = AnnexTable(8, Week, German).text().split(QLatin1Char('\n'));
    QCOMPARE(week.at(0),
             QStringLiteral("Pfändungstabelle gültig 1.7.2022-30.6.2023, Nettolohn wöchentlich"));
    QCOMPARE(week.at(1), QString());
    QVERIFY2(week.at(2).startsWith(QStringLiteral("Nettolohn wöchentlich   Pfändbarer")),
             qPrintable(week.at(2)));

    const AnnexTable none(-1, Month, German);
    QVERIFY(none.isEmpty());
    QCOMPARE(none.text(), QString());
    QCOMPARE(none.capSentence(), QString());
}

// The window, the print-out and the text begin alike: the title, and the announcement the
// amounts come from on a line of its own.
void TestReports::headingOfEveryPresentation_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("heading");
    QTest::newRow("2026, month")
        << 12 << int(Month)
        << "Pfändungstabelle gültig 1.7.2026-30.6.2027, Nettolohn monatlich\n"
           "Pfändungsfreigrenzenbekanntmachung 2026";
    QTest::newRow("2023, day, the first announced")
        << 9 << int(Day)
        << "Pfändungstabelle gültig 1.7.2023-30.6.2024, Nettolohn täglich\n"
           "Pfändungsfreigrenzenbekanntmachung 2023";
    QTest::newRow("2022, week, as printed")
        << 8 << int(Week) << "Pfändungstabelle gültig 1.7.2022-30.6.2023, Nettolohn wöchentlich";
    QTest::newRow("no table period") << -1 << int(Month) << "";
}

void TestReports::headingOfEveryPresentation()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(QString, heading);
    const AnnexTable annex(std::int16_t(table), std::int16_t(period), German);
    QCOMPARE(annex.heading(), heading);
    if (!annex.isEmpty())
        QVERIFY2(annex.text().startsWith(heading + QStringLiteral("\n\nNettolohn ")),
                 qPrintable(annex.text().left(200)));
}

// Each pay period's words as the reports use them, and none for a period outside them.
void TestReports::periodWordsWhereTheReportsUseThem_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("adverb");
    QTest::newRow("day") << int(Day) << "am Tag"
                         << "Tag"
                         << "täglich";
    QTest::newRow("week") << int(Week) << "pro Woche"
                          << "Woche"
                          << "wöchentlich";
    QTest::newRow("month") << int(Month) << "im Monat"
                           << "Monat"
                           << "monatlich";
    QTest::newRow("period 3") << 3 << ""
                              << ""
                              << "";
    QTest::newRow("period -1") << -1 << ""
                               << ""
                               << "";
}

void TestReports::periodWordsWhereTheReportsUseThem()
{
    QFETCH(int, period);
    QFETCH(QString, phrase);
    QFETCH(QString, noun);
    QFETCH(QString, adverb);
    const auto which = std::int16_t(period);
    const PeriodWords *words = findPeriodWords(which);
    QCOMPARE(words != nullptr, !phrase.isEmpty());
    if (words) {
        QCOMPARE(words, &PayPeriodWords[std::size_t(period)]);
        QCOMPARE(QString::fromUtf8(words->phrase), phrase);
        QCOMPARE(QString::fromUtf8(words->noun), noun);
        QCOMPARE(QString::fromUtf8(words->adverb), adverb);
    }
    QCOMPARE(PeriodText(which, 0), phrase);
    QCOMPARE(PeriodText(which, 1), noun);

    const QString firstLine = calculationLines(12, 0, which, 1000, German).constFirst();
    QCOMPARE(firstLine, phrase.isEmpty()
                            ? QStringLiteral("Nettoeinkommen: 1.000,00 €")
                            : QStringLiteral("Nettoeinkommen %1: 1.000,00 €").arg(phrase));
    const AnnexTable annex(12, which, German);
    QCOMPARE(annex.incomeHeader(), QStringLiteral("Nettolohn %1").arg(adverb));
    if (words) {
        QVERIFY2(annex.title().endsWith(QStringLiteral(", Nettolohn ") + adverb),
                 qPrintable(annex.title()));
        QVERIFY(annex.csv().startsWith(
            QStringLiteral("\uFEFFNettolohn %1 von;Nettolohn %1 bis;").arg(adverb).toUtf8()));
    }
}

void TestReports::annexTextFollowsTheRegion()
{
    const AnnexTable annex(12, Month, English);
    QCOMPARE(annex.cellText(0, 0), QStringLiteral("1,590.00"));
    QCOMPARE(annex.cellText(0, 2), QStringLiteral("1.82"));
    QCOMPARE(annex.capSentence(),
             QStringLiteral("Der Mehrbetrag über 4,866.30 € ist voll pfändbar."));
}

void TestReports::annexRowOfAnIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("row");
    QTest::newRow("below the first row") << 1589.99 << -1;
    QTest::newRow("nothing") << 0.0 << -1;
    QTest::newRow("first row, start") << 1590.00 << 0;
    QTest::newRow("first row, end") << 1599.99 << 0;
    QTest::newRow("second row") << 1600.00 << 1;
    QTest::newRow("at the cap") << 4866.30 << 327;
    QTest::newRow("above the cap") << 10000.0 << 327;
}

void TestReports::annexRowOfAnIncome()
{
    QFETCH(double, income);
    QFETCH(int, row);
    QCOMPARE(AnnexTable(12, Month, German).rowOf(income), row);
}

void TestReports::csvReadsBackAsTheRule_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    for (std::int16_t table = 0; table < TableCount; ++table)
        for (std::int16_t period = 0; period < PayPeriodCount; ++period)
            QTest::addRow("table %d, period %d", table, period) << int(table) << int(period);
}

// Every line read back as a spreadsheet would: one line per row of the annex, each amount the
// rule's at the row's first income.
void TestReports::csvReadsBackAsTheRule()
{
    QFETCH(int, table);
    QFETCH(int, period);
    const QByteArray csv = AnnexTable(table, period, German).csv();
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    const QString text = QString::fromUtf8(csv.mid(3));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString());
    const QString adverb = QStringList{"täglich", "wöchentlich", "monatlich"}.at(period);
    QCOMPARE(lines.takeFirst(), QStringLiteral("Nettolohn %1 von;Nettolohn %1 bis;0;1;2;3;4;"
                                               "5 und mehr")
                                    .arg(adverb));
    const std::vector<AnnexRow> rows = AnnexRows(table, period);
    QCOMPARE(std::size_t(lines.size()), rows.size());
    std::int64_t nextFrom = toCents(FindTableParams(table, period)->Rows[0].Threshold);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        QCOMPARE(fields.size(), AnnexTable::ColumnCount);
        std::vector<std::int64_t> cents;
        for (const QString &field : fields) {
            // Decimal comma, two decimals, no grouping.
            QVERIFY2(field.size() >= 4 && field.at(field.size() - 3) == QLatin1Char(','),
                     qPrintable(line));
            bool ok = false;
            const double value =
                QString(field).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            QVERIFY2(ok, qPrintable(line));
            cents.push_back(toCents(value));
        }
        QCOMPARE(cents[0], nextFrom);
        for (std::int16_t persons = 0; persons < PersonsCount; ++persons)
            QCOMPARE(cents[2 + persons],
                     toCents(CalcAttachable(table, persons, period, cents[0] / 100.0)));
        nextFrom = cents[1] + 1;
    }
    QCOMPARE(nextFrom - 1, toCents(FindTableParams(table, period)->Cap));
}

// A file for German spreadsheets, whatever region the user's own settings name.
void TestReports::csvIsTheSameInEveryRegion()
{
    const QByteArray german = AnnexTable(12, Week, German).csv();
    QCOMPARE(AnnexTable(12, Week, English).csv(), german);
    QVERIFY(german.contains("\r\n1012,50;1014,99;"));
}

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
