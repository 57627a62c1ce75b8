/*
 * Checks the text layer over Decimal: calculations on strings, range tests, normalising and
 * currency prefixes. The calculation tests share a fixture that routes error lines into a list,
 * because a zero divisor has to be reported in the log as well as in the result. Two forms of the
 * calculation are compared: one returns text, the other an optional value that is empty when there
 * is no result. The range, normalising and prefix tests look at no log lines and run without the
 * fixture.
 */
#include "extension/DecimalText.h"
#include "platform/Logging.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using Mode = Decimal::RoundingMode;
using Op = DecimalOperation;

namespace {

// Collects the error lines written while a test runs.
class DecimalTextTest : public ::testing::Test
{
protected:
    // Static so that the capture-free sink below can reach the list without holding a pointer to a
    // fixture object, which lives for a single test.
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    void SetUp() override
    {
        // The list outlives the fixture object, so lines from an earlier test have to be dropped
        // before the sink is installed.
        lines().clear();
        Logger::setSink([](LogLevel level, const QString &line) {
            if (level == LogLevel::Error)
                lines().append(line);
        });
    }
    // Detaches the sink, which is shared by the process, so that later tests do not write into
    // this list.
    void TearDown() override { Logger::setSink(nullptr); }
};

TEST_F(DecimalTextTest, CalculatesAsCallersAsk)
{
    struct Row
    {
        const char *left;
        Op op;
        const char *right;
        int scale;
        bool keeps;
        Mode mode;
        const char *expected;
    };
    // Empty text, "null" and "<null>" count as zero, while other unreadable text such as "abc"
    // gives NaN. When keeps is true the scale is ignored: 1.1 + 2.2 stays 3.3 although the scale
    // is 0. When it is false, 1 / 3 at scale 4 gives 0.3334 with Up and 0.3333 with Plain.
    const Row rows[] = {
        {"1.1", Op::add, "2.2", 0, true, Mode::Plain, "3.3"},
        {"0.1", Op::multiply, "3", 0, true, Mode::Plain, "0.3"},
        {"", Op::add, "5", 0, true, Mode::Plain, "5"},
        {"null", Op::subtract, "2", 0, true, Mode::Plain, "-2"},
        {"5", Op::multiply, "<null>", 0, true, Mode::Plain, "0"},
        {"1", Op::divide, "3", 0, true, Mode::Plain, "0.33333333333333333333333333333333333333"},
        {"1", Op::divide, "3", 4, false, Mode::Up, "0.3334"},
        {"1", Op::divide, "3", 4, false, Mode::Plain, "0.3333"},
        {"2.345", Op::add, "0", 2, false, Mode::Plain, "2.35"},
        {"-2.345", Op::add, "0", 2, false, Mode::Plain, "-2.35"},
        {"2.1", Op::add, "0", 2, false, Mode::Plain, "2.1"},
        {"2.5", Op::add, "0", 0, false, Mode::Bankers, "2"},
        {"2.5", Op::add, "0", 0, false, Mode::Plain, "3"},
        {"abc", Op::add, "1", 0, true, Mode::Plain, "NaN"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(decimalCalculate(QString::fromLatin1(row.left), row.op, QString::fromLatin1(row.right), row.scale,
                                   row.keeps, row.mode),
                  QString::fromLatin1(row.expected))
            << row.left << " op " << int(row.op) << ' ' << row.right << " scale " << row.scale;
    }
}

TEST_F(DecimalTextTest, ZeroDivisorGivesZeroAndIsLogged)
{
    // As a divisor even "abc" and " 0" are treated as zero, so the answer is "0" and not the NaN
    // that "abc" gives in an addition.
    const char *divisors[] = {"0", "", "null", "abc", "0.000", " 0"};
    for (const char *divisor : divisors) {
        // Cleared for each divisor, so that the count below covers a single call.
        lines().clear();
        EXPECT_EQ(decimalCalculate(QStringLiteral("10"), Op::divide, QString::fromLatin1(divisor)), QStringLiteral("0"))
            << "divisor \"" << divisor << '"';
        // Fatal on purpose: first() needs a non-empty list.
        ASSERT_EQ(lines().size(), 1) << "divisor \"" << divisor << '"';
        EXPECT_TRUE(lines().first().contains(QStringLiteral("除数为0!")));
        // The value form reports the same case as an empty optional. It runs after the count, so
        // whatever it logs cannot disturb that check.
        EXPECT_FALSE(decimalCalculateValue(QStringLiteral("10"), Op::divide, QString::fromLatin1(divisor)))
            << "divisor \"" << divisor << '"';
    }
}

TEST_F(DecimalTextTest, ValueVariantTellsNoValueApartFromZero)
{
    EXPECT_FALSE(decimalCalculateValue(QStringLiteral("abc"), Op::add, QStringLiteral("1")));
    EXPECT_FALSE(decimalCalculateValue(QStringLiteral("1"), Op::multiply, QStringLiteral("1x")));
    // 2 - 2 is a real zero and must come back as a value; the text form alone cannot tell it from
    // the "0" of a failed division.
    const auto zero = decimalCalculateValue(QStringLiteral("2"), Op::subtract, QStringLiteral("2"));
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->isZero());
    // 1 / 8 is 0.125. At scale 2 the default mode gives 0.13, where rounding halves to even would
    // give 0.12.
    const auto rounded = decimalCalculateValue(QStringLiteral("1"), Op::divide, QStringLiteral("8"), 2, false);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->toString(), QStringLiteral("0.13"));
}

TEST_F(DecimalTextTest, FormatsWithAPattern)
{
    EXPECT_EQ(decimalCalculate(QStringLiteral("1234.5"), Op::add, QStringLiteral("0"), 2, false, Mode::Plain,
                               QStringLiteral("#,##0.00")),
              QStringLiteral("1,234.50"));
    // The calculation keeps the full 1234567.125, so the pattern does the rounding, and it takes
    // the half to the even digit: .12, not .13.
    EXPECT_EQ(decimalCalculate(QStringLiteral("1234567.125"), Op::multiply, QStringLiteral("1"), 0, true, Mode::Plain,
                               QStringLiteral("#,##0.##")),
              QStringLiteral("1,234,567.12"));
    // The zero-divisor result bypasses the pattern, which would otherwise have produced "0.00".
    EXPECT_EQ(decimalCalculate(QStringLiteral("5"), Op::divide, QStringLiteral("0"), 0, true, Mode::Plain,
                               QStringLiteral("#,##0.00")),
              QStringLiteral("0"));
}

TEST(DecimalRangeTest, IncludesBothBoundsInEitherOrder)
{
    struct Row
    {
        const char *value;
        const char *a;
        const char *b;
        bool expected;
    };
    // Both ends belong to the range and the bounds may come in either order. A value that is not a
    // number lies outside.
    const Row rows[] = {
        {"5", "1", "10", true},     {"5", "10", "1", true},        {"1", "1", "10", true},    {"10", "1", "10", true},
        {"0.99", "1", "10", false}, {"10.0001", "1", "10", false}, {"abc", "1", "10", false}, {"-5", "-10", "-1", true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(
            isDecimalBetween(QString::fromLatin1(row.value), QString::fromLatin1(row.a), QString::fromLatin1(row.b)),
            row.expected)
            << row.value << " between " << row.a << " and " << row.b;
}

TEST(DecimalNormalizeTest, RewritesNumbersExactly)
{
    struct Row
    {
        const char *in;
        const char *out;
    };
    // Text that does not read as a number in full, such as " 1.5" or "12abc", stays as it was, so
    // normalising never destroys input. Small numbers keep plain notation.
    const Row rows[] = {
        {"1.2300", "1.23"},
        {"5.", "5"},
        {"1e3", "1000"},
        {"0.0000001", "0.0000001"},
        {"1.23456789", "1.23456789"},
        {"-0.50", "-0.5"},
        {" 1.5", " 1.5"},
        {"abc", "abc"},
        {"", ""},
        {"12abc", "12abc"},
        {"nan", "nan"},
    };
    for (const Row &row : rows) {
        QString text = QString::fromLatin1(row.in);
        // Works in place, so the row's text is copied into a local string first.
        normalizeDecimal(text);
        EXPECT_EQ(text, QString::fromLatin1(row.out)) << "input \"" << row.in << '"';
    }
}

TEST(PrefixedAmountTest, MovesOneLeadingMinus)
{
    const QString dollar = QStringLiteral("$");
    EXPECT_EQ(prefixedAmount(QStringLiteral("-12.5"), dollar), QStringLiteral("-$12.5"));
    EXPECT_EQ(prefixedAmount(QStringLiteral("12.5"), dollar), QStringLiteral("$12.5"));
    EXPECT_EQ(prefixedAmount(QString(), dollar), QStringLiteral("$"));
    // One minus moves in front of the prefix and the rest is not parsed, so a second minus stays
    // behind the symbol.
    EXPECT_EQ(prefixedAmount(QStringLiteral("--3"), dollar), QStringLiteral("-$-3"));
}

} // namespace
