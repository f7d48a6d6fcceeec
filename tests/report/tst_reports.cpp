// The calculation and the annex as the windows, the print-outs and the command line present
// them: their wording, and that every amount shown is the rule's.
#include "calc/breakdown.h"
#include "calc/calc.h"
#include "report/periodtext.h"
#include "report/reports.h"

#include <QDate>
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
    void numberingByTheDayPayFallsDue_data();
    void numberingByTheDayPayFallsDue();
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

    // The lines every calculation of a period begins with.
    const QString income = QStringLiteral(" (Arbeitseinkommen nach § 850e ZPO, ohne die nach "
                                          "§ 850a ZPO unpfändbaren Bezüge)");
    const QStringList table2026{"Pfändungstabelle gültig 1.7.2026-30.6.2027",
                                "Beträge: Pfändungsfreigrenzenbekanntmachung 2026, BGBl. 2026 I "
                                "Nr. 80 (§ 850c Abs. 4 S. 1 ZPO)"};
    const QStringList table2022{"Pfändungstabelle gültig 1.7.2022-30.6.2023",
                                "Beträge: Pfändungsfreigrenzenbekanntmachung 2022, BGBl. I 2022 "
                                "S. 825 (§ 850c Abs. 4 S. 1 ZPO)"};
    const QString formerLaw = QStringLiteral("§ 850c ZPO in der bis 7.5.2021 geltenden Fassung "
                                             "(a. F.)");
    // 1.7.2019-30.6.2021 holds both numberings; without the day the pay falls due, the way says
    // what the new one calls the paragraphs it cites.
    const QString newNumberingFrom8May2021 = QStringLiteral(
        "Für Arbeitseinkommen, das ab dem 8.5.2021 fällig wird, gilt § 850c ZPO in der neuen "
        "Fassung mit denselben Beträgen (Gesetz vom 7.5.2021, BGBl. I S. 850): Abs. 1 S. 1 a. F. "
        "ist Abs. 1, Abs. 1 S. 2 a. F. ist Abs. 2, Abs. 2 a. F. ist Abs. 3, Abs. 3 a. F. ist "
        "Abs. 5.");
    QTest::newRow("below the threshold")
        << 12 << int(Month) << 0 << 1000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 1.000,00 €" + income,
                       "Unterhaltspflicht für 0 Personen"} +
               table2026 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.587,40 €",
                           "Bis 1.589,99 € ist nichts pfändbar; die Tabelle für 0 Personen "
                           "beginnt bei 1.590,00 €.",
                           "pfändbar: 0,00 €",
                           "unpfändbar (verbleibt dem Schuldner): 1.000,00 € − 0,00 € = "
                           "1.000,00 €"};
    // Exempt for three persons: 1 587,40 + 597,42 + 2 × 332,83 = 2 850,48; 3/10 of 149,52.
    QTest::newRow("derived, within the steps")
        << 12 << int(Month) << 3 << 3000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 3.000,00 €" + income,
                       "Unterhaltspflicht für 3 Personen"} +
               table2026 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.587,40 €",
                           "+ Erhöhung für die erste Person (§ 850c Abs. 2 S. 1 ZPO): 597,42 €",
                           "+ Erhöhung für 2 weitere Personen je 332,83 € (§ 850c Abs. 2 S. 2 "
                           "ZPO): 665,66 €",
                           "= unpfändbarer Betrag: 2.850,48 €",
                           "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "3.000,00 € (Stufe 3.000,00 € bis 3.009,99 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 3.000,00 € − 2.850,48 € = "
                           "149,52 €",
                           "pfändbar 3/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 und 2 ZPO): "
                           "44,856 €, auf den Cent gerundet wie in der amtlichen Tabelle: "
                           "44,86 €",
                           "Betrag der Tabelle für 3 Personen: 44,86 €",
                           "pfändbar: 44,86 €",
                           "unpfändbar (verbleibt dem Schuldner): 3.000,00 € − 44,86 € = "
                           "2.955,14 €"};
    QTest::newRow("derived, above the cap")
        << 12 << int(Month) << 0 << 5000.0 << German
        << QStringList{"Nettoeinkommen im Monat: 5.000,00 €" + income,
                       "Unterhaltspflicht für 0 Personen"} +
               table2026 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.587,40 €",
                           "Höchstbetrag (§ 850c Abs. 3 S. 3 ZPO): 4.866,30 €. Der Mehrbetrag "
                           "über 4.866,30 € ist voll pfändbar.",
                           "Betrag über dem Höchstbetrag: 5.000,00 € − 4.866,30 € = 133,70 €",
                           "Höchstbetrag auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "4.860,00 € (Stufe 4.860,00 € bis 4.866,30 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 4.860,00 € − 1.587,40 € = "
                           "3.272,60 €",
                           "pfändbar 7/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 ZPO): 2.290,82 €",
                           "Betrag der Tabelle für 0 Personen: 2.290,82 €",
                           "pfändbar: 2.290,82 € + 133,70 € = 2.424,52 €",
                           "unpfändbar (verbleibt dem Schuldner): 5.000,00 € − 2.424,52 € = "
                           "2.575,48 €"};
    // A printed table, derived from the amounts of 2022: 7/10 of 2 500,00 − 1 330,16.
    QTest::newRow("printed table")
        << 8 << int(Month) << 0 << 2500.0 << German
        << QStringList{"Nettoeinkommen im Monat: 2.500,00 €" + income,
                       "Unterhaltspflicht für 0 Personen"} +
               table2022 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.330,16 €",
                           "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "2.500,00 € (Stufe 2.500,00 € bis 2.509,99 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 2.500,00 € − 1.330,16 € = "
                           "1.169,84 €",
                           "pfändbar 7/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 ZPO): 818,888 €, "
                           "auf den Cent gerundet wie in der amtlichen Tabelle: 818,89 €",
                           "Betrag der Tabelle für 0 Personen: 818,89 €",
                           "pfändbar: 818,89 €",
                           "unpfändbar (verbleibt dem Schuldner): 2.500,00 € − 818,89 € = "
                           "1.681,11 €"};
    QTest::newRow("printed table, 5 and more, above the cap")
        << 8 << int(Month) << 5 << 4100.0 << German
        << QStringList{"Nettoeinkommen im Monat: 4.100,00 €" + income,
                       "Unterhaltspflicht für 5 und mehr Personen"} +
               table2022 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.330,16 €",
                           "+ Erhöhung für die erste Person (§ 850c Abs. 2 S. 1 ZPO): 500,62 €",
                           "+ Erhöhung für 4 weitere Personen je 278,90 € (§ 850c Abs. 2 S. 2 "
                           "ZPO): 1.115,60 €",
                           "= unpfändbarer Betrag: 2.946,38 €",
                           "Höchstbetrag (§ 850c Abs. 3 S. 3 ZPO): 4.077,72 €. Der Mehrbetrag "
                           "über 4.077,72 € ist voll pfändbar.",
                           "Betrag über dem Höchstbetrag: 4.100,00 € − 4.077,72 € = 22,28 €",
                           "Höchstbetrag auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "4.070,00 € (Stufe 4.070,00 € bis 4.077,72 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 4.070,00 € − 2.946,38 € = "
                           "1.123,62 €",
                           "pfändbar 1/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 und 2 ZPO): "
                           "112,362 €, auf den Cent gerundet wie in der amtlichen Tabelle: "
                           "112,36 €",
                           "Betrag der Tabelle für 5 und mehr Personen: 112,36 €",
                           "pfändbar: 112,36 € + 22,28 € = 134,64 €",
                           "unpfändbar (verbleibt dem Schuldner): 4.100,00 € − 134,64 € = "
                           "3.965,36 €"};
    // Before the reform of 2021 the paragraphs of the former numbering: the mended column of
    // 2011, exempt 1 028,89 + 387,22 + 4 × 215,73 = 2 279,03, 1/10 of 20,97.
    QTest::newRow("2011, former numbering")
        << 2 << int(Month) << 5 << 2300.0 << German
        << QStringList{"Nettoeinkommen im Monat: 2.300,00 €" + income,
                       "Unterhaltspflicht für 5 und mehr Personen",
                       "Pfändungstabelle gültig 1.7.2011-30.6.2013",
                       "Beträge: Pfändungsfreigrenzenbekanntmachung 2011, BGBl. I 2011 S. 825 "
                       "(§ 850c Abs. 2a S. 2 ZPO a. F.)",
                       formerLaw,
                       "unpfändbarer Grundbetrag (§ 850c Abs. 1 S. 1 ZPO a. F.): 1.028,89 €",
                       "+ Erhöhung für die erste Person (§ 850c Abs. 1 S. 2 ZPO a. F.): 387,22 €",
                       "+ Erhöhung für 4 weitere Personen je 215,73 € (§ 850c Abs. 1 S. 2 ZPO "
                       "a. F.): 862,92 €",
                       "= unpfändbarer Betrag: 2.279,03 €",
                       "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 3 ZPO a. F.): "
                       "2.300,00 € (Stufe 2.300,00 € bis 2.309,99 €)",
                       "Mehrbetrag über dem unpfändbaren Betrag: 2.300,00 € − 2.279,03 € = "
                       "20,97 €",
                       "pfändbar 1/10 des Mehrbetrags (§ 850c Abs. 2 S. 1 ZPO a. F.): 2,097 €, "
                       "auf den Cent gerundet wie in der amtlichen Tabelle: 2,10 €",
                       "Betrag der Tabelle für 5 und mehr Personen: 2,10 €",
                       "pfändbar: 2,10 €",
                       "unpfändbar (verbleibt dem Schuldner): 2.300,00 € − 2,10 € = 2.297,90 €"};
    // 2002: the amounts stand in the law itself, no announcement.
    QTest::newRow("2002, day")
        << 0 << int(Day) << 0 << 44.0 << German
        << QStringList{"Nettoeinkommen am Tag: 44,00 €" + income,
                       "Unterhaltspflicht für 0 Personen",
                       "Pfändungstabelle gültig 1.1.2002-30.6.2005",
                       "Beträge: Siebtes Gesetz zur Änderung der Pfändungsfreigrenzen vom "
                       "13.12.2001, BGBl. I 2001 S. 3638",
                       formerLaw,
                       "unpfändbarer Grundbetrag (§ 850c Abs. 1 S. 1 ZPO a. F.): 43,50 €",
                       "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 3 ZPO a. F.): "
                       "44,00 € (Stufe 44,00 € bis 44,49 €)",
                       "Mehrbetrag über dem unpfändbaren Betrag: 44,00 € − 43,50 € = 0,50 €",
                       "pfändbar 7/10 des Mehrbetrags (§ 850c Abs. 2 S. 1 ZPO a. F.): 0,35 €",
                       "Betrag der Tabelle für 0 Personen: 0,35 €",
                       "pfändbar: 0,35 €",
                       "unpfändbar (verbleibt dem Schuldner): 44,00 € − 0,35 € = 43,65 €"};
    // A printed column that gives another amount than the derivation: 7/10 of 0,25 is 0,175.
    QTest::newRow("2019, day, printed otherwise")
        << 6 << int(Day) << 0 << 54.5 << German
        << QStringList{"Nettoeinkommen am Tag: 54,50 €" + income,
                       "Unterhaltspflicht für 0 Personen",
                       "Pfändungstabelle gültig 1.7.2019-30.6.2021",
                       "Beträge: Pfändungsfreigrenzenbekanntmachung 2019, BGBl. I 2019 S. 443 "
                       "(§ 850c Abs. 2a S. 2 ZPO a. F.)",
                       formerLaw,
                       newNumberingFrom8May2021,
                       "unpfändbarer Grundbetrag (§ 850c Abs. 1 S. 1 ZPO a. F.): 54,25 €",
                       "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 3 ZPO a. F.): "
                       "54,50 € (Stufe 54,50 € bis 54,99 €)",
                       "Mehrbetrag über dem unpfändbaren Betrag: 54,50 € − 54,25 € = 0,25 €",
                       "pfändbar 7/10 des Mehrbetrags (§ 850c Abs. 2 S. 1 ZPO a. F.): 0,175 €, "
                       "auf den Cent gerundet: 0,18 €",
                       "Abweichend gibt die Tabelle der Pfändungsfreigrenzenbekanntmachung 2019 "
                       "(BGBl. I 2019 S. 443) für diese Stufe 0,17 €; maßgeblich ist die "
                       "Tabelle.",
                       "Betrag der Tabelle für 0 Personen: 0,17 €",
                       "pfändbar: 0,17 €",
                       "unpfändbar (verbleibt dem Schuldner): 54,50 € − 0,17 € = 54,33 €"};
    QTest::newRow("week")
        << 12 << int(Week) << 0 << 500.0 << German
        << QStringList{"Nettoeinkommen pro Woche: 500,00 €" + income,
                       "Unterhaltspflicht für 0 Personen"} +
               table2026 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 365,33 €",
                           "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "500,00 € (Stufe 500,00 € bis 502,49 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 500,00 € − 365,33 € = "
                           "134,67 €",
                           "pfändbar 7/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 ZPO): 94,269 €, "
                           "auf den Cent gerundet wie in der amtlichen Tabelle: 94,27 €",
                           "Betrag der Tabelle für 0 Personen: 94,27 €",
                           "pfändbar: 94,27 €",
                           "unpfändbar (verbleibt dem Schuldner): 500,00 € − 94,27 € = 405,73 €"};
    QTest::newRow("day, one person, English separators")
        << 12 << int(Day) << 1 << 120.25 << English
        << QStringList{"Nettoeinkommen am Tag: 120.25 €" + income,
                       "Unterhaltspflicht für 1 Person"} +
               table2026 +
               QStringList{"unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 73.06 €",
                           "+ Erhöhung für die erste Person (§ 850c Abs. 2 S. 1 ZPO): 27.50 €",
                           "= unpfändbarer Betrag: 100.56 €",
                           "Nettoeinkommen auf die Stufe abgerundet (§ 850c Abs. 5 S. 1 ZPO): "
                           "120.00 € (Stufe 120.00 € bis 120.49 €)",
                           "Mehrbetrag über dem unpfändbaren Betrag: 120.00 € − 100.56 € = "
                           "19.44 €",
                           "pfändbar 5/10 des Mehrbetrags (§ 850c Abs. 3 S. 1 und 2 ZPO): "
                           "9.72 €",
                           "Betrag der Tabelle für 1 Person: 9.72 €",
                           "pfändbar: 9.72 €",
                           "unpfändbar (verbleibt dem Schuldner): 120.25 € − 9.72 € = 110.53 €"};
    QTest::newRow("no table for the selection")
        << 13 << int(Month) << 0 << 2500.0 << German
        << QStringList{"Nettoeinkommen im Monat: 2.500,00 €" + income,
                       "Für diese Auswahl gibt es keine Pfändungstabelle: nichts ist pfändbar.",
                       "pfändbar: 0,00 €",
                       "unpfändbar (verbleibt dem Schuldner): 2.500,00 € − 0,00 € = 2.500,00 €"};
}

// Pay of 1.7.2019-30.6.2021 that falls due from 8.5.2021 on is computed under the new § 850c
// ZPO (Art. 5 of the law of 7.5.2021, BGBl. I S. 850); the period's announcement stays the old
// law's. A day outside the period says nothing.
void TestReports::numberingByTheDayPayFallsDue_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QDate>("dueDay");
    QTest::addColumn<QString>("basicLine");
    QTest::addColumn<QString>("noteLine"); // the line after the source; empty for none

    const QString former =
        QStringLiteral("§ 850c ZPO in der bis 7.5.2021 geltenden Fassung (a. F.)");
    const QString oldBasic =
        QStringLiteral("unpfändbarer Grundbetrag (§ 850c Abs. 1 S. 1 ZPO a. F.): 1.178,59 €");
    const QString newBasic =
        QStringLiteral("unpfändbarer Grundbetrag (§ 850c Abs. 1 ZPO): 1.178,59 €");
    QTest::newRow("due 7.5.2021") << 6 << QDate(2021, 5, 7) << oldBasic << former;
    QTest::newRow("due 8.5.2021") << 6 << QDate(2021, 5, 8) << newBasic
                                  << QStringLiteral(
                                         "§ 850c ZPO in der seit 8.5.2021 geltenden Fassung, für "
                                         "Arbeitseinkommen, das am 8.5.2021 fällig wird");
    QTest::newRow("due 30.6.2021")
        << 6 << QDate(2021, 6, 30) << newBasic
        << QStringLiteral("§ 850c ZPO in der seit 8.5.2021 geltenden Fassung, für "
                          "Arbeitseinkommen, das am 30.6.2021 fällig wird");
    QTest::newRow("due 1.7.2019") << 6 << QDate(2019, 7, 1) << oldBasic << former;
    QTest::newRow("a day outside the period is none")
        << 6 << QDate(2026, 12, 14) << oldBasic << former;
    QTest::newRow("the day not known") << 6 << QDate() << oldBasic << former;
}

void TestReports::numberingByTheDayPayFallsDue()
{
    QFETCH(int, table);
    QFETCH(QDate, dueDay);
    QFETCH(QString, basicLine);
    QFETCH(QString, noteLine);
    std::optional<CalendarDate> day;
    if (dueDay.isValid())
        day = CalendarDate{dueDay.year(), dueDay.month(), dueDay.day()};
    const QStringList lines =
        calculationLines(static_cast<std::int16_t>(table), 0, Month, 2500, German, day);
    QCOMPARE(lines.at(4), noteLine);
    QVERIFY2(lines.contains(basicLine), qPrintable(lines.join(u'\n')));
    // Without the day both numberings are named; with it only the one that applies.
    const bool known = day && tableCoversDay(table, *day);
    QCOMPARE(lines.filter(QStringLiteral("ab dem 8.5.2021 fällig")).size(), known ? 0 : 1);
    if (basicLine.contains(QStringLiteral("a. F.")))
        QVERIFY(lines.filter(QStringLiteral("(§ 850c Abs. 5 S. 1 ZPO)")).isEmpty());
    else
        QVERIFY(lines.filter(QStringLiteral("a. F.)")).size() == 1); // the announcement alone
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
            const TableParams &block = *findTableParams(table, period);
            for (std::int16_t persons = 0; persons < PersonsCount; ++persons) {
                const std::int64_t stride =
                    toCents(block.StepWidth) * (table == TableCount - 1 ? 1 : 16);
                QList<std::int64_t> incomes{toCents(block.rows[persons].Threshold) - 1,
                                            toCents(block.Cap), toCents(block.Cap) + 12345};
                for (std::int64_t start = toCents(block.rows[persons].Threshold);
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
    // As the gazette prints the annex: its source, "Auszahlung für Monate", a first row "bis …",
    // a dash where nothing is attachable.
    const AnnexTable annex(12, Month, German);
    QCOMPARE(annex.title(), QStringLiteral("Pfändungstabelle gültig 1.7.2026-30.6.2027, "
                                           "Nettolohn monatlich"));
    QCOMPARE(annex.source(), QStringLiteral("Quelle: Pfändungsfreigrenzenbekanntmachung 2026, "
                                            "BGBl. 2026 I Nr. 80"));
    QCOMPARE(annex.paymentHeading(), QStringLiteral("Auszahlung für Monate"));
    QCOMPARE(annex.rowCount(), 329);
    QCOMPARE(annex.cellText(0, 0), QString());
    QCOMPARE(annex.cellText(0, 1), QStringLiteral("bis 1.589,99"));
    QCOMPARE(annex.incomeText(0), QStringLiteral("bis 1.589,99"));
    QCOMPARE(annex.cellText(0, 2), QStringLiteral("–"));
    QCOMPARE(annex.cellText(1, 0), QStringLiteral("1.590,00"));
    QCOMPARE(annex.cellText(1, 1), QStringLiteral("1.599,99"));
    QCOMPARE(annex.incomeText(1), QStringLiteral("1.590,00 – 1.599,99"));
    QCOMPARE(annex.cellText(1, 2), QStringLiteral("1,82"));
    QCOMPARE(annex.cellText(1, AnnexTable::ColumnCount - 1), QStringLiteral("–"));
    QCOMPARE(annex.capSentence(),
             QStringLiteral("Der Mehrbetrag über 4.866,30 € ist voll pfändbar."));

    const QStringList lines = annex.text().split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 3), annex.heading().split(QLatin1Char('\n')));
    QCOMPARE(lines.at(3), QString());
    // Every column as wide as "5 und mehr", the income header across von and bis.
    QCOMPARE(lines.at(4),
             QStringLiteral("Nettolohn monatlich         Pfändbarer Betrag in Euro bei "
                            "Unterhaltspflicht für … Personen"));
    QCOMPARE(lines.at(5),
             QStringLiteral("         von           bis             0             1"
                            "             2             3             4    5 und mehr"));
    QCOMPARE(lines.at(6),
             QStringLiteral("              bis 1.589,99             –             –"
                            "             –             –             –             –"));
    QCOMPARE(lines.at(7),
             QStringLiteral("    1.590,00      1.599,99          1,82             –"
                            "             –             –             –             –"));
    // 1 587,40 exempt for none, 2 184,82 for one ... 3 516,14 for five.
    QCOMPARE(lines.at(6 + 328),
             QStringLiteral("    4.860,00      4.866,30      2.290,82      1.337,59"
                            "        936,94        602,86        335,34        134,39"));
    QCOMPARE(lines.at(6 + 329), QString());
    QCOMPARE(lines.at(6 + 330), annex.capSentence());
    QCOMPARE(lines.size(), 6 + 332); // the text ends with a line break

    // The older tables name their source too.
    const QStringList week = AnnexTable(8, Week, German).text().split(QLatin1Char('\n'));
    QCOMPARE(week.mid(0, 3),
             QStringList({"Pfändungstabelle gültig 1.7.2022-30.6.2023, Nettolohn wöchentlich",
                          "Quelle: Pfändungsfreigrenzenbekanntmachung 2022, BGBl. I 2022 S. 825",
                          "Auszahlung für Wochen"}));
    QCOMPARE(week.at(3), QString());
    QVERIFY2(week.at(4).startsWith(QStringLiteral("Nettolohn wöchentlich   Pfändbarer")),
             qPrintable(week.at(4)));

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
           "Quelle: Pfändungsfreigrenzenbekanntmachung 2026, BGBl. 2026 I Nr. 80\n"
           "Auszahlung für Monate";
    QTest::newRow("2023, day, the first announced")
        << 9 << int(Day)
        << "Pfändungstabelle gültig 1.7.2023-30.6.2024, Nettolohn täglich\n"
           "Quelle: Pfändungsfreigrenzenbekanntmachung 2023, BGBl. 2023 I Nr. 79\n"
           "Auszahlung für Tage";
    QTest::newRow("2002, week, the amending law")
        << 0 << int(Week)
        << "Pfändungstabelle gültig 1.1.2002-30.6.2005, Nettolohn wöchentlich\n"
           "Quelle: Siebtes Gesetz zur Änderung der Pfändungsfreigrenzen vom 13.12.2001, "
           "BGBl. I 2001 S. 3638\n"
           "Auszahlung für Wochen";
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
    QCOMPARE(firstLine.section(QStringLiteral(" (Arbeitseinkommen"), 0, 0),
             phrase.isEmpty() ? QStringLiteral("Nettoeinkommen: 1.000,00 €")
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
    QCOMPARE(annex.cellText(0, 1), QStringLiteral("bis 1,589.99"));
    QCOMPARE(annex.cellText(1, 0), QStringLiteral("1,590.00"));
    QCOMPARE(annex.cellText(1, 2), QStringLiteral("1.82"));
    QCOMPARE(annex.capSentence(),
             QStringLiteral("Der Mehrbetrag über 4,866.30 € ist voll pfändbar."));
}

void TestReports::annexRowOfAnIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("row");
    // The first row holds every income below the first step.
    QTest::newRow("end of the first row") << 1589.99 << 0;
    QTest::newRow("nothing") << 0.0 << 0;
    QTest::newRow("first step, start") << 1590.00 << 1;
    QTest::newRow("first step, end") << 1599.99 << 1;
    QTest::newRow("second step") << 1600.00 << 2;
    QTest::newRow("at the cap") << 4866.30 << 328;
    QTest::newRow("above the cap") << 10000.0 << 328;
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
    const std::vector<AnnexRow> rows = annexRows(table, period);
    QCOMPARE(std::size_t(lines.size()), rows.size());
    std::int64_t nextFrom = toCents(findTableParams(table, period)->rows[0].Threshold);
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
    QCOMPARE(nextFrom - 1, toCents(findTableParams(table, period)->Cap));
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
