// The money type: its one conversion from euros, its one rounding rule, and arithmetic that
// refuses to wrap.
#include "calc/money.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

using namespace trevalo;

// The tables derive their annexes from their amounts at compile time, by the same rule.
static_assert(Money::fromEuros(0.005L)->cents() == 1 && Money::fromEuros(-0.005L)->cents() == -1);
static_assert(Money::fromEuros(1402.28)->cents() == 140228 && !Money::fromEuros(1e17L));
// The double nearest to 2,675 lies below the half cent; its digits do not.
static_assert(Money::fromEuros(2.675)->cents() == 268 && Money::fromEuros(-2.675)->cents() == -268);

namespace {

// The rule as it is stated: the shortest decimal that gives back the value, rounded to cents half
// away from zero by its digits.
template <typename Float> std::int64_t centsOfTheDigits(Float euros)
{
    char buffer[128];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, euros, std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    const bool negative = text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const auto point = text.find('.');
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    decimals += "000";
    std::int64_t cents =
        std::stoll(text.substr(0, point)) * 100 + (decimals[0] - '0') * 10 + (decimals[1] - '0');
    if (decimals[2] >= '5')
        ++cents;
    return negative ? -cents : cents;
}

} // namespace

class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void fromEurosRoundsHalfAwayFromZero_data();
    void fromEurosRoundsHalfAwayFromZero();
    void fromEurosRoundsTheDigitsAsWritten_data();
    void fromEurosRoundsTheDigitsAsWritten();
    void fromEurosAgreesWithTheShortestDigitsAtEveryHalfCent();
    void fromEurosRefusesWhatIsNoAmount_data();
    void fromEurosRefusesWhatIsNoAmount();
    void scaledRoundsHalfAwayFromZero_data();
    void scaledRoundsHalfAwayFromZero();
    void arithmeticStopsAtItsLimit();
    void everyCentSurvivesTheWayThroughEuros();
};

void TestMoney::fromEurosRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<double>("euros");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("whole cents") << 2500.37 << qint64(250037);
    QTest::newRow("a half cent up") << 0.005 << qint64(1);
    QTest::newRow("a negative half cent down") << -0.005 << qint64(-1);
    QTest::newRow("below a half cent") << 0.0049 << qint64(0);
    QTest::newRow("a share of a third") << 1800.0 * 2 / 3 << qint64(120000);
    QTest::newRow("the largest payslip figure") << 1e9 << qint64(100'000'000'000);
    QTest::newRow("zero") << 0.0 << qint64(0);
}

void TestMoney::fromEurosRoundsHalfAwayFromZero()
{
    QFETCH(double, euros);
    QFETCH(qint64, cents);
    const std::optional<Money> money = Money::fromEuros(euros);
    QVERIFY(money);
    QCOMPARE(money->cents(), cents);
}

// Half cents written with three decimals, whose nearest binary value lies below the half: typed
// into a field or given on the command line (read as long double) or worked out as a double,
// each is the cent its digits round to, as the field shows it.
void TestMoney::fromEurosRoundsTheDigitsAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("0,265 (long double below the half)") << QByteArray("0.265") << qint64(27);
    QTest::newRow("2,675 (double below the half)") << QByteArray("2.675") << qint64(268);
    QTest::newRow("1,005") << QByteArray("1.005") << qint64(101);
    QTest::newRow("0,285") << QByteArray("0.285") << qint64(29);
    QTest::newRow("1,015") << QByteArray("1.015") << qint64(102);
    QTest::newRow("-2,675") << QByteArray("-2.675") << qint64(-268);
    QTest::newRow("-0,265") << QByteArray("-0.265") << qint64(-27);
    QTest::newRow("1.402,285") << QByteArray("1402.285") << qint64(140229);
    QTest::newRow("a billion and a half cent")
        << QByteArray("1000000000.005") << qint64(100'000'000'001);
    QTest::newRow("just below a half cent") << QByteArray("2.67499999") << qint64(267);
    QTest::newRow("0,0049") << QByteArray("0.0049") << qint64(0);
}

void TestMoney::fromEurosRoundsTheDigitsAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, cents);
    QCOMPARE(Money::fromEuros(std::strtod(text.constData(), nullptr))->cents(), cents);
    QCOMPARE(Money::fromEuros(std::strtold(text.constData(), nullptr))->cents(), cents);
}

// At each half cent of a spread of amounts up to well beyond every bound, the binary values at it
// and next to it on either side: fromEuros gives what the digits std::to_chars writes round to.
void TestMoney::fromEurosAgreesWithTheShortestDigitsAtEveryHalfCent()
{
    for (std::int64_t cents = 0; cents < (std::int64_t{1} << 47); cents = cents * 5 / 4 + 3) {
        const double half = static_cast<double>(2 * cents + 1) / 200;
        const long double longHalf = static_cast<long double>(2 * cents + 1) / 200;
        for (const double euros :
             {std::nextafter(half, 0.0), half, std::nextafter(half, 1e300), -half}) {
            QCOMPARE(Money::fromEuros(euros)->cents(), centsOfTheDigits(euros));
        }
        for (const long double euros : {std::nextafter(longHalf, 0.0L), longHalf,
                                        std::nextafter(longHalf, 1e300L), -longHalf}) {
            QCOMPARE(Money::fromEuros(euros)->cents(), centsOfTheDigits(euros));
        }
    }
}

void TestMoney::fromEurosRefusesWhatIsNoAmount_data()
{
    QTest::addColumn<double>("euros");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("beyond the limit") << 1e17;
    QTest::newRow("below the negative limit") << -1e17;
}

void TestMoney::fromEurosRefusesWhatIsNoAmount()
{
    QFETCH(double, euros);
    QVERIFY(!Money::fromEuros(euros));
}

void TestMoney::scaledRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");
    // "vom Mehrbetrag 2/3 unpfändbar" of 2.500,00: 1.666,666… → 1.666,67
    QTest::newRow("two thirds up") << qint64(250000) << qint64(2) << qint64(3) << qint64(166667);
    QTest::newRow("one third down") << qint64(250000) << qint64(1) << qint64(3) << qint64(83333);
    QTest::newRow("a half up") << qint64(1) << qint64(1) << qint64(2) << qint64(1);
    QTest::newRow("a negative half down") << qint64(-1) << qint64(1) << qint64(2) << qint64(-1);
    QTest::newRow("negative denominator") << qint64(3) << qint64(1) << qint64(-2) << qint64(-2);
    QTest::newRow("50 percent of an odd amount")
        << qint64(24713) << qint64(50) << qint64(100) << qint64(12357);
    // Products beyond 64 bits are exact: a billion euros times a large pro-rata share.
    QTest::newRow("wide product") << qint64(100'000'000'000) << qint64(99'999'999'999)
                                  << qint64(100'000'000'000) << qint64(99'999'999'999);
}

void TestMoney::scaledRoundsHalfAwayFromZero()
{
    QFETCH(qint64, cents);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expected);
    QCOMPARE(Money::fromCents(cents).scaled(numerator, denominator).cents(), expected);
}

void TestMoney::arithmeticStopsAtItsLimit()
{
    const Money limit = Money::fromCents(Money::LimitCents);
    QCOMPARE((limit - Money::fromCents(1) + Money::fromCents(1)).cents(), Money::LimitCents);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, limit + Money::fromCents(1));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, -limit - Money::fromCents(1));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, limit.scaled(3, 2));
    QVERIFY_THROWS_EXCEPTION(std::domain_error, limit.scaled(1, 0));
    QCOMPARE(positivePart(Money::fromCents(-5)), Money());
    QCOMPARE(Money::fromCents(7).halfDown().cents(), 3);
}

// Every amount up to the payslip bound goes to euros and back to the same cent: a walk over
// a spread of amounts, dense at the low end where amounts are typed.
void TestMoney::everyCentSurvivesTheWayThroughEuros()
{
    for (std::int64_t cents = 0; cents < 100'000'000'000; cents = cents * 3 / 2 + 7) {
        const Money money = Money::fromCents(cents);
        QCOMPARE(Money::fromEuros(money.euros())->cents(), cents);
        QCOMPARE(Money::fromEuros(static_cast<double>(money.euros()))->cents(), cents);
        QCOMPARE(Money::fromEuros(-money.euros())->cents(), -cents);
    }
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
