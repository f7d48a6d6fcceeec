// Checks the amount protected on a P-Konto (§ 899 Abs. 1 and § 902 ZPO) against the amounts that
// counselling services and the announcements publish for each table period since 1.12.2021.
#include "calc/pkonto.h"
#include "calc/tables.h"

#include <QTest>

#include <cstdint>

using namespace trevalo;

Q_DECLARE_METATYPE(trevalo::PKontoStatus)
Q_DECLARE_METATYPE(trevalo::PKontoLine)

class TestPKonto : public QObject
{
    Q_OBJECT

private slots:
    void protectedAmounts_data();
    void protectedAmounts();
    void basicAmountRoundedUp_data();
    void basicAmountRoundedUp();
    void wayAddsUp_data();
    void wayAddsUp();
    void paidAmountsKeepTheirParagraph_data();
    void paidAmountsKeepTheirParagraph();
    void periodsBeforeTheReform_data();
    void periodsBeforeTheReform();
    void firstDayOfTheAmount_data();
    void firstDayOfTheAmount();
    void refusedHouseholds_data();
    void refusedHouseholds();
};

// The total for a household: the basic amount rounded up, the persons' amounts as announced,
// child benefit as paid.
void TestPKonto::protectedAmounts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("persons");
    QTest::addColumn<qint64>("childBenefit");
    QTest::addColumn<qint64>("expected");

    // schutzkonto.de, "P-Konto Freibetrag 2022": 1.260,00 basic, 471,44 first person, 262,65
    // each further one, child benefit 219 for each of the first two children.
    QTest::newRow("schutzkonto.de 2021/22: alone") << 7 << 0 << qint64(0) << qint64(126000);
    QTest::newRow("schutzkonto.de 2021/22: two persons, two children's benefit")
        << 7 << 2 << qint64(2 * 21900) << qint64(126000 + 47144 + 26265 + 43800);
    // schuldnerberatung-bonn.de, "Neue Pfändungsfreigrenzen auch beim P-Konto": the amounts for
    // 0..5 persons up to 30.6.2023 and from 1.7.2023.
    const qint64 bonn2022[] = {134000, 184062, 211952, 239842, 267732, 295622};
    const qint64 bonn2023[] = {141000, 193776, 223178, 252580, 281982, 311384};
    for (int persons = 0; persons <= 5; ++persons) {
        QTest::addRow("schuldnerberatung-bonn.de 2022/23: %d persons", persons)
            << 8 << persons << qint64(0) << bonn2022[persons];
        QTest::addRow("schuldnerberatung-bonn.de 2023/24: %d persons", persons)
            << 9 << persons << qint64(0) << bonn2023[persons];
    }
    // finanznews-123.de, "Höhere Freigrenzen beim P-Konto 2024": 1.500, + 561,43 for the first
    // person, + 312,78 for each further one.
    QTest::newRow("finanznews-123.de 2024/25: alone") << 10 << 0 << qint64(0) << qint64(150000);
    QTest::newRow("finanznews-123.de 2024/25: three persons")
        << 10 << 3 << qint64(0) << qint64(150000 + 56143 + 2 * 31278);
    // mein-pkonto.de and buerger-geld.org (7/2025): 1.560, + 585,23, + 326,04 each. (One
    // counselling page rounds the sum with the persons up to full 10 euros as well; § 902 S. 1
    // Nr. 1 ZPO adds the announced amounts of § 850c Abs. 2 as they are.)
    QTest::newRow("mein-pkonto.de 2025/26: five persons")
        << 11 << 5 << qint64(0) << qint64(156000 + 58523 + 4 * 32604);
    // Pfändungsfreigrenzenbekanntmachung 2026 (tables.cpp): 1.587,40 -> 1.590, + 597,42.
    QTest::newRow("2026/27: one person, child benefit")
        << 12 << 1 << qint64(25900) << qint64(159000 + 59742 + 25900);
}

void TestPKonto::protectedAmounts()
{
    QFETCH(int, table);
    QFETCH(int, persons);
    QFETCH(qint64, childBenefit);
    QFETCH(qint64, expected);

    PKontoHousehold household;
    household.persons = persons;
    household.childBenefitCents = childBenefit;
    const PKontoAmount result = calcPKonto(table, household);
    QCOMPARE(result.status, PKontoStatus::Ok);
    QCOMPARE(qint64(result.totalCents), expected);
}

// § 899 Abs. 1 S. 1 ZPO: the announced monthly amount and the basic amount it rounds up to.
void TestPKonto::basicAmountRoundedUp_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<qint64>("basic");

    // Announcements 2021 (gesetze-im-internet.de) and 2022 (BGBl. I S. 825); the P-Konto amounts
    // 1.260 (mein-deal.com) and 1.340 (schuldnerberatung-bonn.de).
    QTest::newRow("2021/22") << 7 << qint64(125264) << qint64(126000);
    QTest::newRow("2022/23") << 8 << qint64(133016) << qint64(134000);
    // 1.410 (schuldnerberatung-bonn.de), 1.500 (finanznews-123.de), 1.560
    // (schuldnerberatung-schickner.de, mein-pkonto.de), 1.590 from 1.587,40 (tables.cpp).
    QTest::newRow("2023/24") << 9 << qint64(140228) << qint64(141000);
    QTest::newRow("2024/25") << 10 << qint64(149175) << qint64(150000);
    QTest::newRow("2025/26") << 11 << qint64(155500) << qint64(156000);
    QTest::newRow("2026/27") << 12 << qint64(158740) << qint64(159000);
}

void TestPKonto::basicAmountRoundedUp()
{
    QFETCH(int, table);
    QFETCH(qint64, announced);
    QFETCH(qint64, basic);

    const PKontoAmount result = calcPKonto(table, PKontoHousehold{});
    QCOMPARE(result.status, PKontoStatus::Ok);
    QVERIFY(result.way.size() >= 2);
    QCOMPARE(result.way[0].line, PKontoLine::MonthlyBasic);
    QCOMPARE(qint64(result.way[0].cents), announced);
    QCOMPARE(result.way[1].line, PKontoLine::Basic);
    QCOMPARE(qint64(result.way[1].cents), basic);
    QCOMPARE(QByteArray(result.way[1].paragraph), QByteArray("§ 899 Abs. 1 S. 1 ZPO"));
}

void TestPKonto::wayAddsUp_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("persons");
    for (int table = 7; table < TableCount; ++table)
        for (int persons = 0; persons <= 5; ++persons)
            QTest::addRow("table %d, %d persons", table, persons) << table << persons;
}

// The way for the file: the lines after the announced amount add up to the total, and the
// further persons are counted as many as there are.
void TestPKonto::wayAddsUp()
{
    QFETCH(int, table);
    QFETCH(int, persons);

    PKontoHousehold household;
    household.persons = persons;
    household.childBenefitCents = 25500;
    household.oneOffSocialBenefitsCents = 10000;
    const PKontoAmount result = calcPKonto(table, household);
    QCOMPARE(result.status, PKontoStatus::Ok);
    QCOMPARE(result.way.back().line, PKontoLine::Total);
    QCOMPARE(result.way.back().cents, result.totalCents);

    std::int64_t sum = 0;
    int furtherLines = 0;
    int firstLines = 0;
    for (std::size_t i = 0; i + 1 < result.way.size(); ++i) {
        const PKontoStep &step = result.way[i];
        QVERIFY(QByteArray(step.paragraph).startsWith("§"));
        if (i > 0)
            QVERIFY(int(result.way[i - 1].line) < int(step.line));
        if (step.line == PKontoLine::MonthlyBasic)
            continue;
        sum += step.cents;
        if (step.line == PKontoLine::FirstPerson)
            ++firstLines;
        if (step.line == PKontoLine::FurtherPersons) {
            ++furtherLines;
            QCOMPARE(step.count, persons - 1);
        }
    }
    QCOMPARE(sum, result.totalCents);
    QCOMPARE(firstLines, persons >= 1 ? 1 : 0);
    QCOMPARE(furtherLines, persons >= 2 ? 1 : 0);
}

// Each amount § 902 S. 1 Nr. 2-6 protects as paid gets its own line and number.
void TestPKonto::paidAmountsKeepTheirParagraph_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<PKontoLine>("line");
    QTest::addColumn<QByteArray>("paragraph");

    QTest::newRow("one-off social benefits")
        << 0 << PKontoLine::OneOffSocialBenefits << QByteArray("§ 902 S. 1 Nr. 2 ZPO");
    QTest::newRow("Mutter und Kind")
        << 1 << PKontoLine::MotherAndChild << QByteArray("§ 902 S. 1 Nr. 3 ZPO");
    QTest::newRow("own social benefits")
        << 2 << PKontoLine::OwnSocialBenefits << QByteArray("§ 902 S. 1 Nr. 4 ZPO");
    QTest::newRow("child benefit")
        << 3 << PKontoLine::ChildBenefit << QByteArray("§ 902 S. 1 Nr. 5 ZPO");
    QTest::newRow("other exempt benefits")
        << 4 << PKontoLine::OtherExemptBenefits << QByteArray("§ 902 S. 1 Nr. 6 ZPO");
}

void TestPKonto::paidAmountsKeepTheirParagraph()
{
    QFETCH(int, field);
    QFETCH(PKontoLine, line);
    QFETCH(QByteArray, paragraph);

    PKontoHousehold household;
    std::int64_t *fields[] = {&household.oneOffSocialBenefitsCents, &household.motherAndChildCents,
                              &household.ownSocialBenefitsCents, &household.childBenefitCents,
                              &household.otherExemptBenefitsCents};
    *fields[field] = 12345;
    const PKontoAmount result = calcPKonto(11, household);
    QCOMPARE(result.status, PKontoStatus::Ok);
    QCOMPARE(qint64(result.totalCents), qint64(156000 + 12345));
    int found = 0;
    for (const PKontoStep &step : result.way) {
        if (step.line == line) {
            ++found;
            QCOMPARE(qint64(step.cents), qint64(12345));
            QCOMPARE(QByteArray(step.paragraph), paragraph);
        }
    }
    QCOMPARE(found, 1);
}

// Periods that ended before 1.12.2021 knew only § 850k ZPO a. F.: no amount for them.
void TestPKonto::periodsBeforeTheReform_data()
{
    QTest::addColumn<int>("table");
    for (int table = 0; table < 7; ++table)
        QTest::addRow("%s", TablePeriods[table].validity) << table;
}

void TestPKonto::periodsBeforeTheReform()
{
    QFETCH(int, table);
    PKontoHousehold household;
    household.persons = 1;
    const PKontoAmount result = calcPKonto(table, household);
    QCOMPARE(result.status, PKontoStatus::NotApplicable);
    QCOMPARE(qint64(result.totalCents), qint64(0));
    QVERIFY(result.way.empty());
}

// The period 1.7.2021-30.6.2022 gets its amount from the day the P-Konto rules came into force.
void TestPKonto::firstDayOfTheAmount_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::newRow("2021/22: from 1.12.2021 (PKoFoG)") << 7 << 2021 << 12;
    QTest::newRow("2022/23: from 1.7.2022") << 8 << 2022 << 7;
    QTest::newRow("2026/27: from 1.7.2026") << 12 << 2026 << 7;
}

void TestPKonto::firstDayOfTheAmount()
{
    QFETCH(int, table);
    QFETCH(int, year);
    QFETCH(int, month);
    const PKontoAmount result = calcPKonto(table, PKontoHousehold{});
    QCOMPARE(result.status, PKontoStatus::Ok);
    QCOMPARE(result.validFrom.year, year);
    QCOMPARE(result.validFrom.month, month);
    QCOMPARE(result.validFrom.day, 1);
}

void TestPKonto::refusedHouseholds_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("persons");
    QTest::addColumn<qint64>("childBenefit");
    QTest::addColumn<PKontoStatus>("expected");

    QTest::newRow("table before the first") << -1 << 0 << qint64(0) << PKontoStatus::NoTable;
    QTest::newRow("table after the last")
        << int(TableCount) << 0 << qint64(0) << PKontoStatus::NoTable;
    QTest::newRow("negative persons") << 12 << -1 << qint64(0) << PKontoStatus::PersonsOutOfRange;
    QTest::newRow("six persons") << 12 << 6 << qint64(0) << PKontoStatus::PersonsOutOfRange;
    QTest::newRow("negative child benefit")
        << 12 << 1 << qint64(-1) << PKontoStatus::AmountOutOfRange;
    QTest::newRow("child benefit above a billion")
        << 12 << 1 << qint64(MaxPKontoCents + 1) << PKontoStatus::AmountOutOfRange;
}

void TestPKonto::refusedHouseholds()
{
    QFETCH(int, table);
    QFETCH(int, persons);
    QFETCH(qint64, childBenefit);
    QFETCH(PKontoStatus, expected);

    PKontoHousehold household;
    household.persons = persons;
    household.childBenefitCents = childBenefit;
    const PKontoAmount result = calcPKonto(table, household);
    QCOMPARE(result.status, expected);
    QCOMPARE(qint64(result.totalCents), qint64(0));
    QVERIFY(result.way.empty());
}

QTEST_APPLESS_MAIN(TestPKonto)
#include "tst_pkonto.moc"
