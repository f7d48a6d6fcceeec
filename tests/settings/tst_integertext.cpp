// Whole numbers as the settings file may hold them, and their narrowing to 16 bits.
#include "settings/integertext.h"

#include <QLocale>
#include <QTest>

#include <cstdint>
#include <limits>

using namespace trevalo;

using Result = std::optional<std::int32_t>;

namespace QTest {
// QCOMPARE uses this specialization to print a Result when a comparison fails. QTest frees the
// returned text with delete[], so the empty case needs a copy from qstrdup and not the literal
// itself.
template <> char *toString(const Result &result)
{
    return result ? QTest::toString(*result) : qstrdup("no number");
}
} // namespace QTest

class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversion_data();
    void conversion();
    void decimalTextReadsBack_data();
    void decimalTextReadsBack();
    void lowWord_data();
    void lowWord();
};

// Runs once before all the tests. German groups digits with a point, so a conversion that went
// through the default locale would take "1.000" for 1000, which a row of conversion_data expects
// to fail.
void TestIntegerText::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestIntegerText::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Result>("expected");

    const Result fails;
    // A row's values must have exactly the type of their column, so each number is wrapped in a
    // Result; a bare int would not match.
    const auto value = [](std::int32_t v) { return Result(v); };
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();

    QTest::newRow("plain") << "7" << value(7);
    QTest::newRow("leading spaces") << "  7" << value(7);
    QTest::newRow("plus") << "+7" << value(7);
    QTest::newRow("minus") << "-7" << value(-7);
    QTest::newRow("spaces before the sign") << " -7" << value(-7);
    QTest::newRow("leading zeros") << "007" << value(7);
    QTest::newRow("dollar") << "$7" << value(7);
    QTest::newRow("0x") << "0x7" << value(7);
    QTest::newRow("0X") << "0X7" << value(7);
    QTest::newRow("x") << "x7" << value(7);
    QTest::newRow("X") << "X7" << value(7);
    QTest::newRow("hex digits in either case") << "$aF" << value(0xAF);
    QTest::newRow("minus hex") << "-$1" << value(-1);
    // Eight hex digits fill all 32 bits and are taken as a bit pattern, so $FFFFFFFF is -1, while
    // the decimal 2147483648 further down is out of range.
    QTest::newRow("eight hex digits are two's complement") << "$FFFFFFFF" << value(-1);
    QTest::newRow("hex sign bit") << "$80000000" << value(min);
    QTest::newRow("largest") << "2147483647" << value(max);
    // The magnitude 2147483648 does not fit a positive int32, so the sign has to count before the
    // range is checked.
    QTest::newRow("smallest") << "-2147483648" << value(min);

    QTest::newRow("letter after digits") << "7a" << fails;
    QTest::newRow("empty") << "" << fails;
    QTest::newRow("only a blank") << " " << fails;
    QTest::newRow("trailing blank") << "7 " << fails;
    // Only blanks may lead, not whitespace in general.
    QTest::newRow("tab before digits") << "\t7" << fails;
    QTest::newRow("blank after the sign") << "- 7" << fails;
    QTest::newRow("only a sign") << "+" << fails;
    QTest::newRow("two signs") << "+-7" << fails;
    QTest::newRow("prefix without digits") << "0x" << fails;
    QTest::newRow("dollar without digits") << "$" << fails;
    QTest::newRow("hex letter in decimal") << "1f" << fails;
    QTest::newRow("not a hex digit") << "$7g" << fails;
    QTest::newRow("nine hex digits") << "$123456789" << fails;
    // The value would be just 255; the number of digits makes it fail, leading zeros included.
    QTest::newRow("nine hex digits with leading zero") << "$0000000FF" << fails;
    QTest::newRow("two prefixes") << "0x$7" << fails;
    QTest::newRow("above the range") << "2147483648" << fails;
    QTest::newRow("below the range") << "-2147483649" << fails;
    // Must fail even where a 64-bit accumulator would have wrapped round.
    QTest::newRow("far beyond 64 bits") << "99999999999999999999999" << fails;
    QTest::newRow("decimal separator") << "1.000" << fails;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("٧") << fails;
    QTest::newRow("fullwidth letter") << QString::fromUtf8("$Ｆ") << fails;
}

void TestIntegerText::conversion()
{
    QFETCH(QString, text);
    QFETCH(Result, expected);
    QCOMPARE(convertInteger(text), expected);
}

void TestIntegerText::decimalTextReadsBack_data()
{
    QTest::addColumn<std::int32_t>("value");
    for (std::int32_t value : {0, -1, 290, 65536, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()})
        QTest::addRow("%d", value) << value;
}

// What a close writes must read back as the same number, under any regional settings.
void TestIntegerText::decimalTextReadsBack()
{
    QFETCH(std::int32_t, value);
    // QString::number ignores the default locale, so the German one set in initTestCase adds no
    // group separators.
    QCOMPARE(convertInteger(QString::number(value)), Result(value));
}

void TestIntegerText::lowWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("small") << "290" << 290;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("largest 16-bit") << "32767" << 32767;
    QTest::newRow("32768 wraps") << "32768" << -32768;
    // The low 16 bits are read as signed: 40000 - 65536 = -25536. In the same way -32769 + 65536
    // gives 32767.
    QTest::newRow("40000 wraps") << "40000" << -25536;
    QTest::newRow("65536 is 0") << "65536" << 0;
    QTest::newRow("65537 is 1") << "65537" << 1;
    QTest::newRow("-32769 wraps") << "-32769" << 32767;
    QTest::newRow("hex -1") << "$FFFFFFFF" << -1;
}

void TestIntegerText::lowWord()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const Result value = convertInteger(text);
    // Ends the test on an empty Result, which must not be dereferenced below.
    QVERIFY(value);
    // The qualification is needed: inside the class, plain lowWord names the test slot, which
    // hides the function.
    QCOMPARE(trevalo::lowWord(*value), expected);
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
