// Number services: Currency arithmetic and conversions, number text in both
// directions, and the round-up helpers. Expected values are worked out by hand.

// Qt first: moc (Qt 6.4) cannot parse <compare> when it is the first header.
#include <QLocale>
#include <QString>
#include <QTest>

#include "numbers/currency.h"
#include "numbers/numbertext.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

// These two raw extremes are the values that Currency results saturate to in the tables below;
// they do not wrap around.
constexpr qint64 kMaxRaw = std::numeric_limits<qint64>::max();
constexpr qint64 kMinRaw = std::numeric_limits<qint64>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDblMax = std::numeric_limits<double>::max();

// Seventeen significant digits tell any two doubles apart. The tag marks a set sign bit, so -0 and
// a negative NaN show up in a failure message.
QString describe(double value)
{
    return QString::number(value, 'g', 17) + (std::signbit(value) ? QStringLiteral(" (sign set)") : QString());
}

// Bit-for-bit: QCOMPARE on doubles is fuzzy, and a stray -0 must show up.
std::uint64_t bitsOf(double value)
{
    // memcpy copies the bytes without breaking aliasing rules. Comparing bits tells +0 from -0,
    // which == treats as equal, and it treats a NaN as equal to itself.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void verifySameDouble(double actual, double expected, const char* file, int line)
{
    if (bitsOf(actual) != bitsOf(expected)) {
        const QString message = QStringLiteral("got %1, expected %2").arg(describe(actual), describe(expected));
        // qFail records the failure at the caller's file and line, not at this helper's.
        QTest::qFail(qPrintable(message), file, line);
    }
}

// qFail does not leave the test function, so the macro checks currentTestFailed and returns,
// stopping the test the way QVERIFY does. The do-while(false) wrapper lets the macro stand as one
// statement after an if.
#define VERIFY_SAME_DOUBLE(actual, expected)                           \
    do {                                                               \
        verifySameDouble((actual), (expected), __FILE__, __LINE__);    \
        if (QTest::currentTestFailed())                                \
            return;                                                    \
    } while (false)

} // namespace

// For each x_data slot, QtTest builds a table, then runs the matching slot once per row. The class
// needs no QApplication, which matches the appless main at the end.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void currencyFromInt_data();
    void currencyFromInt();
    void currencyFromDouble_data();
    void currencyFromDouble();
    void currencyToDouble_data();
    void currencyToDouble();
    void currencyArithmetic_data();
    void currencyArithmetic();

    void currencyText_data();
    void currencyText();
    void doubleText_data();
    void doubleText();
    void textToNumber_data();
    void textToNumber();
    void labelCopy_data();
    void labelCopy();
    void independentOfLocale();

    void roundUpDouble_data();
    void roundUpDouble();
    void roundUpCurrency_data();
    void roundUpCurrency();

    void everyShortText();
};

// Each whole unit is 10000 raw units. 922337203685477 x 10000 = 9223372036854770000 still fits
// below INT64_MAX, but one more whole unit would give 9223372036854780000, past it, so that row
// and every larger one saturate.
void TestNumbers::currencyFromInt_data()
{
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("zero") << qint64(0) << qint64(0);
    QTest::newRow("one") << qint64(1) << qint64(10000);
    QTest::newRow("negative") << qint64(-7) << qint64(-70000);
    QTest::newRow("60000") << qint64(60000) << qint64(600000000);
    QTest::newRow("largest whole") << qint64(922337203685477) << qint64(9223372036854770000);
    QTest::newRow("smallest whole") << qint64(-922337203685477) << qint64(-9223372036854770000);
    QTest::newRow("just too large") << qint64(922337203685478) << kMaxRaw;
    QTest::newRow("just too small") << qint64(-922337203685478) << kMinRaw;
    QTest::newRow("INT64_MAX") << kMaxRaw << kMaxRaw;
    QTest::newRow("INT64_MIN") << kMinRaw << kMinRaw;
}

void TestNumbers::currencyFromInt()
{
    QFETCH(qint64, whole);
    QFETCH(qint64, raw);
    QCOMPARE(Currency::fromInt(whole).raw(), raw);
}

// Conversion rounds to the nearest ten-thousandth rather than cutting. A double stored just below
// 164.82 must still give 1648200, and 666.67 x 4.0 lands near 2666.68, giving 26666800.
void TestNumbers::currencyFromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");

    // Decimals a label shows; several are held as doubles just below them.
    QTest::newRow("164.82") << 164.82 << qint64(1648200);
    QTest::newRow("58.2705") << 58.2705 << qint64(582705);
    QTest::newRow("61.7354") << 61.7354 << qint64(617354);
    QTest::newRow("34.6478") << 34.6478 << qint64(346478);
    QTest::newRow("46.2493") << 46.2493 << qint64(462493);
    QTest::newRow("82.4069") << 82.4069 << qint64(824069);
    QTest::newRow("333.34") << 333.34 << qint64(3333400);
    QTest::newRow("666.67") << 666.67 << qint64(6666700);
    QTest::newRow("666.67 x 4.0") << 666.67 * 4.0 << qint64(26666800);
    QTest::newRow("0.1") << 0.1 << qint64(1000);
    QTest::newRow("-7.82") << -7.82 << qint64(-78200);
    QTest::newRow("123456789.1234") << 123456789.1234 << qint64(1234567891234);

    // The raw count carries no sign of its own, so -0.0 becomes plain 0. Fractions of a unit round
    // to nearest: 0.4 of a unit gives 0 and 0.6 gives 1, and the smallest subnormal gives 0.
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("negative zero") << -0.0 << qint64(0);
    QTest::newRow("one unit") << 0.0001 << qint64(1);
    QTest::newRow("minus one unit") << -0.0001 << qint64(-1);
    QTest::newRow("0.4 unit") << 0.00004 << qint64(0);
    QTest::newRow("0.6 unit") << 0.00006 << qint64(1);
    QTest::newRow("-0.6 unit") << -0.00006 << qint64(-1);
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << qint64(0);

    // 1/32 and 5/32 sit exactly halfway between two ten-thousandths.
    QTest::newRow("1/32 half away") << 0.03125 << qint64(313);
    QTest::newRow("-1/32 half away") << -0.03125 << qint64(-313);
    QTest::newRow("5/32 half away") << 0.15625 << qint64(1563);
    QTest::newRow("just below 1/32") << std::nextafter(0.03125, 0.0) << qint64(312);
    QTest::newRow("just above -1/32") << std::nextafter(-0.03125, 0.0) << qint64(-312);

    QTest::newRow("largest whole") << 922337203685477.0 << qint64(9223372036854770000);
    QTest::newRow("largest whole negative") << -922337203685477.0 << qint64(-9223372036854770000);
    // Anything past the largest whole, infinities included, saturates to the raw extremes. A NaN
    // of either sign gives 0.
    QTest::newRow("just beyond max") << 922337203685478.0 << kMaxRaw;
    QTest::newRow("just beyond min") << -922337203685478.0 << kMinRaw;
    QTest::newRow("1e15") << 1e15 << kMaxRaw;
    QTest::newRow("1e300") << 1e300 << kMaxRaw;
    QTest::newRow("-1e300") << -1e300 << kMinRaw;
    QTest::newRow("DBL_MAX") << kDblMax << kMaxRaw;
    QTest::newRow("-DBL_MAX") << -kDblMax << kMinRaw;
    QTest::newRow("+inf") << kInf << kMaxRaw;
    QTest::newRow("-inf") << -kInf << kMinRaw;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    QTest::newRow("negative NaN") << -std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestNumbers::currencyFromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Currency::fromDouble(value).raw(), raw);
}

void TestNumbers::currencyToDouble_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<double>("value");

    // 10909091 is the raw result of 60000 / 55 in the division table, read back here as a double.
    QTest::newRow("164.82") << qint64(1648200) << 164.82;
    QTest::newRow("one unit") << qint64(1) << 0.0001;
    QTest::newRow("minus one unit") << qint64(-1) << -0.0001;
    QTest::newRow("zero") << qint64(0) << 0.0;
    QTest::newRow("1090.9091") << qint64(10909091) << 1090.9091;
    // Past 2^53 the count is not itself a double; the nearest double to the
    // decimal is still required (the step there is 1/8192, then 1/8).
    QTest::newRow("2^53 + 1 units") << qint64(9007199254740993) << 900719925474.0993;
    // The top raw value is 922337203685477.5807. Near that size doubles step by 1/8, so the
    // nearest choices are .5 and .625; .625 is closer, at 0.0443 against 0.0807.
    QTest::newRow("max") << kMaxRaw << 922337203685477.625;
    QTest::newRow("min") << kMinRaw << -922337203685477.625;
}

void TestNumbers::currencyToDouble()
{
    QFETCH(qint64, raw);
    QFETCH(double, value);
    // The comparison is bit-exact, so a result one step away from the nearest double fails.
    VERIFY_SAME_DOUBLE(Currency::fromRaw(raw).toDouble(), value);
}

void TestNumbers::currencyArithmetic_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("result");

    // Sums and differences saturate instead of wrapping. max + min = -1 is exact, and -1 - max
    // reaches min exactly, but 0 - min would be one past max, so it stops at max.
    QTest::newRow("sum") << qint64(10000) << '+' << qint64(25000) << qint64(35000);
    QTest::newRow("sum max+min") << kMaxRaw << '+' << kMinRaw << qint64(-1);
    QTest::newRow("sum overflows up") << kMaxRaw << '+' << qint64(1) << kMaxRaw;
    QTest::newRow("sum overflows down") << kMinRaw << '+' << qint64(-1) << kMinRaw;
    QTest::newRow("sum max+max") << kMaxRaw << '+' << kMaxRaw << kMaxRaw;

    QTest::newRow("difference") << qint64(50000) << '-' << qint64(70000) << qint64(-20000);
    QTest::newRow("difference reaches min exactly") << qint64(-1) << '-' << kMaxRaw << kMinRaw;
    QTest::newRow("difference overflows down") << kMinRaw << '-' << qint64(1) << kMinRaw;
    QTest::newRow("difference overflows up") << kMaxRaw << '-' << qint64(-1) << kMaxRaw;
    QTest::newRow("0 - min") << qint64(0) << '-' << kMinRaw << kMaxRaw;

    // A product is the raw product divided by 10000, rounded half away from zero. 824069 x 20000 /
    // 10000 = 1648138 exactly. 1 x 5000 gives 0.5, which becomes 1, and -1 x 5000 gives -1. 3 x
    // 5000 gives 1.5, which becomes 2. 4999 gives 0 and -5001 gives -1. Products past 64 bits
    // saturate, and min x min goes to max.
    QTest::newRow("82.4069 x 2") << qint64(824069) << '*' << qint64(20000) << qint64(1648138);
    QTest::newRow("58.2705 x 256") << qint64(582705) << '*' << qint64(2560000) << qint64(149172480);
    QTest::newRow("666.67 x 4") << qint64(6666700) << '*' << qint64(40000) << qint64(26666800);
    QTest::newRow("1.5 x 1.5") << qint64(15000) << '*' << qint64(15000) << qint64(22500);
    QTest::newRow("0.0001 x 0.5 half up") << qint64(1) << '*' << qint64(5000) << qint64(1);
    QTest::newRow("-0.0001 x 0.5 half down") << qint64(-1) << '*' << qint64(5000) << qint64(-1);
    QTest::newRow("0.0003 x 0.5") << qint64(3) << '*' << qint64(5000) << qint64(2);
    QTest::newRow("0.0001 x 0.4999") << qint64(1) << '*' << qint64(4999) << qint64(0);
    QTest::newRow("0.0001 x -0.5001") << qint64(1) << '*' << qint64(-5001) << qint64(-1);
    QTest::newRow("0 x max") << qint64(0) << '*' << kMaxRaw << qint64(0);
    QTest::newRow("max x 1") << kMaxRaw << '*' << qint64(10000) << kMaxRaw;
    QTest::newRow("max x 2") << kMaxRaw << '*' << qint64(20000) << kMaxRaw;
    QTest::newRow("min x 2") << kMinRaw << '*' << qint64(20000) << kMinRaw;
    QTest::newRow("max x -2") << kMaxRaw << '*' << qint64(-20000) << kMinRaw;
    QTest::newRow("min x -1") << kMinRaw << '*' << qint64(-10000) << kMaxRaw;
    QTest::newRow("min x min") << kMinRaw << '*' << kMinRaw << kMaxRaw;

    // A quotient is a x 10000 / b, rounded half away from zero. 600000000 x 10000 / 550000 =
    // 10909090.9, which gives 10909091. 824069 / 2 = 412034.5 gives 412035. 1 / 2 gives 1, and -3
    // / -2 = 1.5 gives 2. 1 / 3 gives 0, while 2 / 3 gives 1. Division by zero goes to max or min
    // by the sign of a, and 0 / 0 gives 0.
    QTest::newRow("60000 / 55") << qint64(600000000) << '/' << qint64(550000) << qint64(10909091);
    QTest::newRow("60000 / 300") << qint64(600000000) << '/' << qint64(3000000) << qint64(2000000);
    QTest::newRow("55 / 2") << qint64(550000) << '/' << qint64(20000) << qint64(275000);
    QTest::newRow("41.2034 / 2") << qint64(412034) << '/' << qint64(20000) << qint64(206017);
    QTest::newRow("82.4069 / 2") << qint64(824069) << '/' << qint64(20000) << qint64(412035);
    QTest::newRow("58.2705 / 2") << qint64(582705) << '/' << qint64(20000) << qint64(291353);
    QTest::newRow("38.8909 / 2") << qint64(388909) << '/' << qint64(20000) << qint64(194455);
    QTest::newRow("46.2493 / 2") << qint64(462493) << '/' << qint64(20000) << qint64(231247);
    QTest::newRow("0.0001 / 2") << qint64(1) << '/' << qint64(20000) << qint64(1);
    QTest::newRow("-0.0001 / 2") << qint64(-1) << '/' << qint64(20000) << qint64(-1);
    QTest::newRow("0.0001 / -2") << qint64(1) << '/' << qint64(-20000) << qint64(-1);
    QTest::newRow("-0.0003 / -2") << qint64(-3) << '/' << qint64(-20000) << qint64(2);
    QTest::newRow("0.0003 / 2") << qint64(3) << '/' << qint64(20000) << qint64(2);
    QTest::newRow("0.0001 / 3") << qint64(1) << '/' << qint64(30000) << qint64(0);
    QTest::newRow("0.0002 / 3") << qint64(2) << '/' << qint64(30000) << qint64(1);
    QTest::newRow("max / 1") << kMaxRaw << '/' << qint64(10000) << kMaxRaw;
    QTest::newRow("max / 0.0001") << kMaxRaw << '/' << qint64(1) << kMaxRaw;
    QTest::newRow("min / 0.0001") << kMinRaw << '/' << qint64(1) << kMinRaw;
    QTest::newRow("min / -1") << kMinRaw << '/' << qint64(-10000) << kMaxRaw;
    QTest::newRow("min / min") << kMinRaw << '/' << kMinRaw << qint64(10000);
    QTest::newRow("positive / 0") << qint64(50000) << '/' << qint64(0) << kMaxRaw;
    QTest::newRow("negative / 0") << qint64(-1) << '/' << qint64(0) << kMinRaw;
    QTest::newRow("0 / 0") << qint64(0) << '/' << qint64(0) << qint64(0);
}

void TestNumbers::currencyArithmetic()
{
    QFETCH(qint64, a);
    QFETCH(char, op);
    QFETCH(qint64, b);
    QFETCH(qint64, result);

    const Currency x = Currency::fromRaw(a);
    const Currency y = Currency::fromRaw(b);
    Currency actual;
    switch (op) {
    case '+': actual = x + y; break;
    case '-': actual = x - y; break;
    case '*': actual = x * y; break;
    case '/': actual = x / y; break;
    // The default case catches an operator character in the table that none of the cases above
    // handles.
    default: QFAIL("unknown operator in the table");
    }
    QCOMPARE(actual.raw(), result);
}

void TestNumbers::currencyText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("text");

    // Text drops trailing zeros and never ends in a bare point, so 625000 is written 62.5 and
    // 10000 is written 1. The extremes keep all four decimals.
    QTest::newRow("2000") << qint64(20000000) << QStringLiteral("2000");
    QTest::newRow("62.5") << qint64(625000) << QStringLiteral("62.5");
    QTest::newRow("3.91") << qint64(39100) << QStringLiteral("3.91");
    QTest::newRow("1") << qint64(10000) << QStringLiteral("1");
    QTest::newRow("0") << qint64(0) << QStringLiteral("0");
    QTest::newRow("-7.82") << qint64(-78200) << QStringLiteral("-7.82");
    QTest::newRow("164.8138") << qint64(1648138) << QStringLiteral("164.8138");
    QTest::newRow("136.365") << qint64(1363650) << QStringLiteral("136.365");
    QTest::newRow("0.0001") << qint64(1) << QStringLiteral("0.0001");
    QTest::newRow("-0.0001") << qint64(-1) << QStringLiteral("-0.0001");
    QTest::newRow("0.001") << qint64(10) << QStringLiteral("0.001");
    QTest::newRow("10.05") << qint64(100500) << QStringLiteral("10.05");
    QTest::newRow("-2") << qint64(-20000) << QStringLiteral("-2");
    QTest::newRow("max") << kMaxRaw << QStringLiteral("922337203685477.5807");
    QTest::newRow("min") << kMinRaw << QStringLiteral("-922337203685477.5808");
}

void TestNumbers::currencyText()
{
    QFETCH(qint64, raw);
    QFETCH(QString, text);
    QCOMPARE(numberToText(Currency::fromRaw(raw)), text);
}

void TestNumbers::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // A double is written at four decimals at most, with trailing zeros dropped. A result that
    // rounds to zero carries no minus sign, which is why -0 and -0.00001 both give "0".
    QTest::newRow("2000") << 2000.0 << QStringLiteral("2000");
    QTest::newRow("62.5") << 62.5 << QStringLiteral("62.5");
    QTest::newRow("3.91") << 3.91 << QStringLiteral("3.91");
    QTest::newRow("1") << 1.0 << QStringLiteral("1");
    QTest::newRow("0") << 0.0 << QStringLiteral("0");
    QTest::newRow("-0") << -0.0 << QStringLiteral("0");
    QTest::newRow("tiny negative") << -0.00001 << QStringLiteral("0");
    QTest::newRow("-7.82") << -7.82 << QStringLiteral("-7.82");
    QTest::newRow("164.82") << 164.82 << QStringLiteral("164.82");
    // 136.365 + 17.05 + 34.1 adds up to 187.515, which is written with its three decimals intact.
    QTest::newRow("release sum at 110 bpm") << 136.365 + (17.05 + 34.1) << QStringLiteral("187.515");
    QTest::newRow("whole note at 55 bpm") << 4363.65 << QStringLiteral("4363.65");
    QTest::newRow("fifth decimal rounds up") << 1.23456 << QStringLiteral("1.2346");
    QTest::newRow("fifth decimal rounds down") << 1.23454 << QStringLiteral("1.2345");
    QTest::newRow("rounds to whole") << 0.99999 << QStringLiteral("1");
    QTest::newRow("negative rounds to whole") << -2.99996 << QStringLiteral("-3");
    QTest::newRow("one third") << 1.0 / 3.0 << QStringLiteral("0.3333");
    QTest::newRow("no grouping") << 1234567.0 << QStringLiteral("1234567");
    // Large values are written out in full with no exponent and no grouping. At 1e15 a double
    // still holds .5 and .125 exactly, so those fractions appear whole.
    QTest::newRow("1e15") << 1e15 << QStringLiteral("1000000000000000");
    QTest::newRow("1e15 + 0.5") << 1e15 + 0.5 << QStringLiteral("1000000000000000.5");
    QTest::newRow("-(1e15 + 0.125)") << -(1e15 + 0.125) << QStringLiteral("-1000000000000000.125");
    QTest::newRow("1e20") << 1e20 << QStringLiteral("100000000000000000000");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("NaN");
    // Both infinities are written "0", while NaN keeps its own text.
    QTest::newRow("+inf") << kInf << QStringLiteral("0");
    QTest::newRow("-inf") << -kInf << QStringLiteral("0");
}

void TestNumbers::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberToText(value), text);
}

void TestNumbers::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Reading skips spaces and tabs, takes one optional sign placed directly before the number,
    // then ASCII digits with at most one point. It stops at the first other character, and text it
    // cannot start a number from gives 0.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("0") << QStringLiteral("0") << 0.0;
    QTest::newRow("120") << QStringLiteral("120") << 120.0;
    QTest::newRow("164.82") << QStringLiteral("164.82") << 164.82;
    QTest::newRow("leading spaces") << QStringLiteral("  90") << 90.0;
    QTest::newRow("leading tab") << QStringLiteral("\t90") << 90.0;
    QTest::newRow("mixed blanks then sign") << QStringLiteral(" \t -5") << -5.0;
    QTest::newRow("trailing space") << QStringLiteral("5 ") << 5.0;
    // Only spaces and tabs count as blanks; a newline or a no-break space before the digits stops
    // the reading, and the result is 0.
    QTest::newRow("newline is not a blank") << QStringLiteral("\n5") << 0.0;
    QTest::newRow("no-break space is not a blank") << QStringLiteral("\u00a05") << 0.0;
    QTest::newRow("-5") << QStringLiteral("-5") << -5.0;
    QTest::newRow("+7") << QStringLiteral("+7") << 7.0;
    QTest::newRow("blank after sign") << QStringLiteral("- 5") << 0.0;
    QTest::newRow("two signs") << QStringLiteral("--5") << 0.0;
    QTest::newRow("plus minus") << QStringLiteral("+-5") << 0.0;
    QTest::newRow("unicode minus") << QStringLiteral("\u22125") << 0.0;
    QTest::newRow("abc") << QStringLiteral("abc") << 0.0;
    QTest::newRow("inf") << QStringLiteral("inf") << 0.0;
    QTest::newRow("infinity") << QStringLiteral("-Infinity") << 0.0;
    QTest::newRow("nan") << QStringLiteral("nan") << 0.0;
    // There are no exponents, hex, inf or nan, so 1e2 reads as 1 and 0x10 reads as 0.
    QTest::newRow("exponent not read") << QStringLiteral("1e2") << 1.0;
    QTest::newRow("exponent after fraction") << QStringLiteral("2.5E-3") << 2.5;
    QTest::newRow("hex not read") << QStringLiteral("0x10") << 0.0;
    QTest::newRow(".5") << QStringLiteral(".5") << 0.5;
    QTest::newRow("-.5") << QStringLiteral("-.5") << -0.5;
    QTest::newRow("5.") << QStringLiteral("5.") << 5.0;
    QTest::newRow("dot alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("minus alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("plus alone") << QStringLiteral("+") << 0.0;
    QTest::newRow("minus dot") << QStringLiteral("-.") << 0.0;
    // The comparison is bit-exact, so "-0" and "-0.000" must give +0.0 and not -0.0.
    QTest::newRow("-0") << QStringLiteral("-0") << 0.0;
    QTest::newRow("-0.000") << QStringLiteral("-0.000") << 0.0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;
    QTest::newRow("zeros around") << QStringLiteral("000.250") << 0.25;
    QTest::newRow("12abc") << QStringLiteral("12abc") << 12.0;
    QTest::newRow("3.9.1") << QStringLiteral("3.9.1") << 3.9;
    QTest::newRow("comma ends the number") << QStringLiteral("1,5") << 1.0;
    QTest::newRow("NO DATA!") << QStringLiteral("NO DATA!") << 0.0;
    QTest::newRow("ERROR!") << QStringLiteral("ERROR!") << 0.0;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662\u0660") << 0.0;
    QTest::newRow("ASCII then Arabic-Indic") << QStringLiteral("1\u0662") << 1.0;
    QTest::newRow("fullwidth digits") << QStringLiteral("\uff11\uff12") << 0.0;
    QTest::newRow("lone surrogate") << (QString(QChar(0xD800)) + QStringLiteral("5")) << 0.0;
    // Reading stops at the NUL character, so "7", NUL, "8" gives 7, and a NUL in first place gives
    // 0.
    QTest::newRow("embedded NUL") << QStringView(u"7\u00008", 3).toString() << 7.0;
    QTest::newRow("NUL first") << QStringView(u"\u00008", 2).toString() << 0.0;

    // A value too large for a double clamps to DBL_MAX of the same sign instead of becoming
    // infinity. A fraction after the overflowing digits does not change that.
    QTest::newRow("400 nines") << QString(400, u'9') << kDblMax;
    QTest::newRow("minus 400 nines") << (QStringLiteral("-") + QString(400, u'9')) << -kDblMax;
    QTest::newRow("400 nines then fraction") << (QString(400, u'9') + QStringLiteral(".5")) << kDblMax;
    QTest::newRow("1e308 written out") << (QStringLiteral("1") + QString(308, u'0')) << 1e308;
    // Leading zeros add nothing, however many there are, so 500 of them in front still give
    // exactly the double 1e308.
    QTest::newRow("leading zeros then 1e308") << (QString(500, u'0') + QStringLiteral("1") + QString(308, u'0'))
                                              << 1e308;
    // A value too small for a double becomes +0.0, even when the text carries a minus sign.
    QTest::newRow("far too small") << (QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")) << 0.0;
    QTest::newRow("negative far too small") << (QStringLiteral("-0.") + QString(400, u'0') + QStringLiteral("1"))
                                            << 0.0;
    // A million threes after the point are nearer 1/3 than any other double.
    QTest::newRow("long fraction") << (QStringLiteral("0.") + QString(1000000, u'3')) << 1.0 / 3.0;
    // A million-digit whole part clamps to DBL_MAX just as 400 nines do.
    QTest::newRow("long whole part") << QString(1000000, u'1') << kDblMax;
}

void TestNumbers::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The scope prefix picks the free function; inside the class, the slot of the same name would
    // otherwise hide it.
    VERIFY_SAME_DOUBLE(::textToNumber(text), value);
}

void TestNumbers::labelCopy_data()
{
    // A click on a label copies its number: the text read as a number, to
    // Currency at the nearest ten-thousandth, written again.
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("copied");

    QTest::newRow("164.82") << QStringLiteral("164.82") << qint64(1648200) << QStringLiteral("164.82");
    QTest::newRow("333.34") << QStringLiteral("333.34") << qint64(3333400) << QStringLiteral("333.34");
    QTest::newRow("666.67") << QStringLiteral("666.67") << qint64(6666700) << QStringLiteral("666.67");
    QTest::newRow("136.365") << QStringLiteral("136.365") << qint64(1363650) << QStringLiteral("136.365");
    QTest::newRow("4363.65") << QStringLiteral("4363.65") << qint64(43636500) << QStringLiteral("4363.65");
    QTest::newRow("14917.25") << QStringLiteral("14917.25") << qint64(149172500) << QStringLiteral("14917.25");
    QTest::newRow("-7.82") << QStringLiteral("-7.82") << qint64(-78200) << QStringLiteral("-7.82");
    QTest::newRow("0") << QStringLiteral("0") << qint64(0) << QStringLiteral("0");
    QTest::newRow("NO DATA!") << QStringLiteral("NO DATA!") << qint64(0) << QStringLiteral("0");
    QTest::newRow("trailing zeros dropped") << QStringLiteral("2.500") << qint64(25000) << QStringLiteral("2.5");
    // 0.12346 is 1234.6 raw units, which rounds to 1235 and is written 0.1235.
    QTest::newRow("fifth decimal rounded") << QStringLiteral("0.12346") << qint64(1235) << QStringLiteral("0.1235");
    // The top text reads as the double 922337203685477.625. Times 10000 that is past INT64_MAX, so
    // it saturates to kMaxRaw and is written back as the same text. The minimum text takes the
    // same path down to kMinRaw.
    QTest::newRow("max text") << QStringLiteral("922337203685477.5807") << kMaxRaw
                              << QStringLiteral("922337203685477.5807");
    QTest::newRow("min text") << QStringLiteral("-922337203685477.5808") << kMinRaw
                              << QStringLiteral("-922337203685477.5808");
}

void TestNumbers::labelCopy()
{
    QFETCH(QString, label);
    QFETCH(qint64, raw);
    QFETCH(QString, copied);

    const Currency value = Currency::fromDouble(::textToNumber(label));
    QCOMPARE(value.raw(), raw);
    QCOMPARE(numberToText(value), copied);
}

void TestNumbers::independentOfLocale()
{
    // German writes a decimal comma, in the C library and in Qt alike. The
    // C half needs de_DE.UTF-8, which ./dev generates.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // This check fails before the Qt default is touched, so a missing locale leaves nothing to
    // restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QFAIL("the de_DE.UTF-8 locale is missing; ./dev test generates it");
    const QLocale previousDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // What a locale-bound writer would give: both must differ from ours.
    char printed[16] = {};
    // Both of these writers follow the locale, so their "62,5" proves the German setting took
    // effect before our own results are judged.
    std::snprintf(printed, sizeof printed, "%.1f", 62.5);
    const QString viaQtDefault = QLocale().toString(62.5, 'f', 1);

    // Every result is taken before the locales are restored, and the comparisons come after the
    // restore. A failing comparison returns early, and this order keeps it from leaving the German
    // locale in place for the tests that follow.
    const QString doubleText = numberToText(62.5);
    const QString currencyText = numberToText(Currency::fromRaw(625000));
    const QString bigText = numberToText(1234567.25);
    const double dotted = ::textToNumber(QStringLiteral("62.5"));
    // A comma ends the number, so "62,5" reads as 62 under any locale.
    const double comma = ::textToNumber(QStringLiteral("62,5"));

    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previousDefault);

    QCOMPARE(QString::fromLatin1(printed), QStringLiteral("62,5"));
    QCOMPARE(viaQtDefault, QStringLiteral("62,5"));
    QCOMPARE(doubleText, QStringLiteral("62.5"));
    QCOMPARE(currencyText, QStringLiteral("62.5"));
    QCOMPARE(bigText, QStringLiteral("1234567.25"));
    VERIFY_SAME_DOUBLE(dotted, 62.5);
    VERIFY_SAME_DOUBLE(comma, 62.0);
}

void TestNumbers::roundUpDouble_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<QString>("text");

    // Rounding moves up to the next hundredth or thousandth: 60000 / 55 = 1090.909... gives
    // 1090.91. A value already on the step stays where it is.
    QTest::newRow("quarter at 55 bpm") << 2 << 60000.0 / 55 << 1090.91 << QStringLiteral("1090.91");
    // 1090.91 x 4 x 100 lies just above 436364 in double: one hundredth more.
    QTest::newRow("whole at 55 bpm") << 2 << 1090.91 * 4 << 4363.65 << QStringLiteral("4363.65");
    QTest::newRow("exact hundredths stay") << 2 << 2.5 << 2.5 << QStringLiteral("2.5");
    QTest::newRow("whole stays") << 2 << 500.0 << 500.0 << QStringLiteral("500");
    QTest::newRow("thousandth goes up") << 2 << 0.001 << 0.01 << QStringLiteral("0.01");
    // Rounding up here means toward positive infinity, so -1.234 goes to -1.23, which is closer to
    // zero.
    QTest::newRow("negative goes toward zero") << 2 << -1.234 << -1.23 << QStringLiteral("-1.23");
    // 272.73 x 0.5 = 136.365 already lies on a thousandth, so it stays.
    QTest::newRow("sixteenth at 110 bpm") << 3 << 272.73 * 0.5 << 136.365 << QStringLiteral("136.365");
    QTest::newRow("ten-thousandth goes up") << 3 << 0.0001 << 0.001 << QStringLiteral("0.001");
    QTest::newRow("whole stays, thousandths") << 3 << 125.0 << 125.0 << QStringLiteral("125");
}

void TestNumbers::roundUpDouble()
{
    QFETCH(int, places);
    QFETCH(double, value);
    QFETCH(double, rounded);
    QFETCH(QString, text);

    // Two places selects the hundredths helper; every other value in the table, which here means
    // 3, selects the thousandths helper.
    const double actual = places == 2 ? roundUpHundredths(value) : roundUpThousandths(value);
    VERIFY_SAME_DOUBLE(actual, rounded);
    QCOMPARE(numberToText(actual), text);
}

void TestNumbers::roundUpCurrency_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<qint64>("rounded");

    // A hundredth is 100 raw units, so the value moves up to the next multiple of 100. 1648138
    // gives 1648200. 1 gives 100. -1648138 gives -1648100, and -1 gives 0.
    QTest::newRow("164.8138") << qint64(1648138) << qint64(1648200);
    QTest::newRow("55") << qint64(550000) << qint64(550000);
    QTest::newRow("14917.248") << qint64(149172480) << qint64(149172500);
    QTest::newRow("exact hundredth") << qint64(1648100) << qint64(1648100);
    QTest::newRow("one unit") << qint64(1) << qint64(100);
    QTest::newRow("zero") << qint64(0) << qint64(0);
    QTest::newRow("negative goes toward zero") << qint64(-1648138) << qint64(-1648100);
    QTest::newRow("minus one unit") << qint64(-1) << qint64(0);
}

void TestNumbers::roundUpCurrency()
{
    QFETCH(qint64, raw);
    QFETCH(qint64, rounded);
    QCOMPARE(roundUpHundredths(Currency::fromRaw(raw)).raw(), rounded);
}

void TestNumbers::everyShortText()
{
    // Every text of up to three printable ASCII characters, as a label could
    // hold it: its number converts to a Currency whose text reads back to the
    // same Currency, and the double's own text agrees with it.
    constexpr char16_t kFirst = 0x20;
    // The range from 0x20 to 0x7E holds 95 characters. Lengths 0 to 3 give 1 + 95 + 9025 + 857375
    // = 866496 texts, the empty one included.
    constexpr char16_t kLast = 0x7E;
    QString text;
    for (int length = 0; length <= 3; ++length) {
        // After the resize, data() hands out a writable buffer of the new length, so each text is
        // rewritten in place instead of being built again.
        text.resize(length);
        QChar* chars = text.data();
        qint64 combinations = 1;
        for (int k = 0; k < length; ++k)
            combinations *= kLast - kFirst + 1;
        for (qint64 index = 0; index < combinations; ++index) {
            // The index is written in base 95, lowest digit first. At length 2, index 96 gives 96
            // % 95 = 1 and then 96 / 95 = 1, which fills both places with "!".
            qint64 rest = index;
            for (int k = 0; k < length; ++k) {
                chars[k] = QChar(char16_t(kFirst + rest % (kLast - kFirst + 1)));
                rest /= kLast - kFirst + 1;
            }
            const double number = ::textToNumber(text);
            // A non-finite number would saturate on its way into Currency, so it is reported here
            // before the round-trip checks below.
            if (!std::isfinite(number))
                QFAIL(qPrintable(QStringLiteral("\"%1\" reads as a non-finite number").arg(text)));
            const Currency value = Currency::fromDouble(number);
            const QString written = numberToText(value);
            // The written text must read back to the same raw value; the == comparison is exact,
            // so it allows no difference of even one unit.
            if (Currency::fromDouble(::textToNumber(written)) != value)
                QFAIL(qPrintable(QStringLiteral("\"%1\" is written \"%2\", which reads back differently")
                                     .arg(text, written)));
            // The double is written straight from its own value here and not through Currency, so
            // this compares two separate routes from one number to the same text.
            if (numberToText(number) != written)
                QFAIL(qPrintable(QStringLiteral("\"%1\": the double is written \"%2\", its Currency \"%3\"")
                                     .arg(text, numberToText(number), written)));
        }
    }
}

// These tests need no QApplication, so the appless main is enough for them.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
