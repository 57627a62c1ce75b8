/*
 * Exercises exact decimal arithmetic by turning literal text into Decimal values, working on them
 * and comparing the results, mostly as text. Reading and writing come first, because the later
 * tables state their inputs and expected values through fromString and toString. Arithmetic,
 * rounding modes, ordering and behaviour at the smallest exponent follow. The last test holds the
 * combined quotient against division followed by rounding, first on chosen pairs and then on a
 * repeatable pseudo-random sweep.
 */
#include "extension/Decimal.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using Mode = Decimal::RoundingMode;

namespace {

// Takes text rather than a double, so that a value such as 0.1 reaches Decimal without binary
// rounding. Unreadable text yields NaN and does not stop the test.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

} // namespace

TEST(DecimalTest, ReadsAndWritesPlainText)
{
    struct Row
    {
        const char *in;
        const char *out;
    };
    // Reading needs the whole string to be a number: an outer space, a second point or a bare "1e"
    // makes it NaN. Writing drops trailing zeros, the sign of zero and the exponent, so 1.5E-3
    // comes back as 0.0015.
    const Row rows[] = {
        {"0", "0"},
        {"-0", "0"},
        {"1.2300", "1.23"},
        {"5.", "5"},
        {".5", "0.5"},
        {"+7", "7"},
        {"-0.000001", "-0.000001"},
        {"1e3", "1000"},
        {"1.5E-3", "0.0015"},
        {"00012.0", "12"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
        // Beyond 38 digits the value is rounded to 38 significant digits.
        {"123456789012345678901234567890123456789", "123456789012345678901234567890123456790"},
        {"0.00000000000000000000000000000000000000000000000000000000001",
         "0.00000000000000000000000000000000000000000000000000000000001"},
        {"", "NaN"},
        {"abc", "NaN"},
        {"1.2.3", "NaN"},
        {" 1", "NaN"},
        {"1 ", "NaN"},
        {"-", "NaN"},
        {"1e", "NaN"},
        {"1e400", "NaN"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(dec(row.in).toString(), QString::fromLatin1(row.out)) << "input \"" << row.in << '"';
    // The magnitude of the smallest 64-bit integer does not fit the same signed type, so a plain
    // negation on the way to text would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).toString(), QStringLiteral("-9223372036854775808"));
    // leadingNumber is laxer than fromString: it skips leading spaces, stops at the first
    // character that cannot continue the number, and gives zero instead of NaN when there is no
    // number.
    EXPECT_EQ(Decimal::leadingNumber(QStringLiteral("  12.5abc")).toString(), QStringLiteral("12.5"));
    EXPECT_TRUE(Decimal::leadingNumber(QStringLiteral("abc")).isZero());
}

TEST(DecimalTest, ArithmeticIsExact)
{
    struct Row
    {
        const char *label;
        Decimal result;
        const char *expected;
    };
    // Results hold 38 significant digits. 1e37 + 0.5 needs 39, so the half rounds up into a final
    // 1, while 1e37 - 0.5 is 37 nines and a 5 and stays exact. 1e38 - 0.5 needs 39 again and
    // carries all the way to 1e38.
    const Row rows[] = {
        {"1.1 + 2.2", dec("1.1") + dec("2.2"), "3.3"},
        {"0.1 * 3", dec("0.1") * dec("3"), "0.3"},
        {"1 - 1.0001", dec("1") - dec("1.0001"), "-0.0001"},
        {"1 / 3", dec("1") / dec("3"), "0.33333333333333333333333333333333333333"},
        {"2 / 3", dec("2") / dec("3"), "0.66666666666666666666666666666666666667"},
        {"1 / 4", dec("1") / dec("4"), "0.25"},
        {"-10 / 4", dec("-10") / dec("4"), "-2.5"},
        {"1 / 0", dec("1") / dec("0"), "NaN"},
        {"1e30 + 1e-30", dec("1e30") + dec("1e-30"), "1000000000000000000000000000000"},
        {"1e37 + 0.5 (rounded to 38 digits)", dec("1e37") + dec("0.5"), "10000000000000000000000000000000000001"},
        {"1e37 - 0.5 (fits in 38 digits)", dec("1e37") - dec("0.5"), "9999999999999999999999999999999999999.5"},
        {"1e38 - 0.5 (rounds up into a new digit)", dec("1e38") - dec("0.5"),
         "100000000000000000000000000000000000000"},
        {"1e60 - 1e-60", dec("1e60") - dec("1e-60"), "1000000000000000000000000000000000000000000000000000000000000"},
        {"large product", dec("99999999999999999999") * dec("99999999999999999999"),
         "9999999999999999999800000000000000000000"},
        {"NaN + 1", Decimal::nan() + dec("1"), "NaN"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.result.toString(), QString::fromLatin1(row.expected)) << row.label;
}

TEST(DecimalTest, RoundsInFourModes)
{
    struct Row
    {
        const char *value;
        int scale;
        Mode mode;
        const char *expected;
    };
    // Plain takes halves away from zero, so -2.345 gives -2.35; Bankers takes them to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. Up and Down head for positive and negative
    // infinity: -2.349 up is -2.34, -2.341 down is -2.35. A negative scale rounds left of the
    // point.
    const Row rows[] = {
        {"2.345", 2, Mode::Plain, "2.35"},   {"-2.345", 2, Mode::Plain, "-2.35"}, {"2.1", 2, Mode::Plain, "2.1"},
        {"2.5", 0, Mode::Bankers, "2"},      {"3.5", 0, Mode::Bankers, "4"},      {"2.5", 0, Mode::Plain, "3"},
        {"2.51", 0, Mode::Bankers, "3"},     {"-2.5", 0, Mode::Bankers, "-2"},    {"2.341", 2, Mode::Up, "2.35"},
        {"-2.349", 2, Mode::Up, "-2.34"},    {"2.349", 2, Mode::Down, "2.34"},    {"-2.341", 2, Mode::Down, "-2.35"},
        {"0.0001", 2, Mode::Up, "0.01"},     {"0.0001", 2, Mode::Plain, "0"},     {"1e-100", 2, Mode::Up, "0.01"},
        {"-1e-100", 2, Mode::Down, "-0.01"}, {"1234", -2, Mode::Plain, "1200"},   {"9.999", 2, Mode::Plain, "10"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(dec(row.value).rounded(row.scale, row.mode).toString(), QString::fromLatin1(row.expected))
            << row.value << " scale " << row.scale << " mode " << int(row.mode);
    }
}

TEST(DecimalTest, ComparesByValue)
{
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_LT(dec("-2"), dec("-1.5"));
    EXPECT_LT(dec("0.99"), dec("1"));
    EXPECT_GT(dec("1e3"), dec("999.999999"));
    EXPECT_LT(dec("-1e3"), dec("0"));
    // NaN is unequal even to itself, so == cannot be used to detect it, and ordering it against a
    // number gives unordered.
    EXPECT_FALSE(Decimal::nan() == Decimal::nan());
    EXPECT_EQ(Decimal::nan() <=> dec("1"), std::partial_ordering::unordered);
}

// Below the smallest exponent a value is rounded once, to the nearest multiple of 1e-128, and normalised, so that
// equal values compare equal and order consistently.
TEST(DecimalTest, RoundsOnceBelowTheSmallestExponent)
{
    struct Row
    {
        const char *in;
        const char *expected; // exponent form of the rounded value
    };
    // Rounding in two steps could turn 1.4999999e-128 into 1.5e-128 and then 2e-128. 9.5e-128
    // rounds to 10e-128, which has to be normalised to 1e-127.
    const Row rows[] = {
        {"1.49e-128", "1e-128"},   {"1.5e-128", "2e-128"},       {"9.5e-128", "1e-127"},  {"0.4e-128", "0"},
        {"-1.49e-128", "-1e-128"}, {"1.4999999e-128", "1e-128"}, {"12.5e-129", "1e-128"}, {"99.5e-129", "1e-127"},
    };
    for (const Row &row : rows) {
        const Decimal value = dec(row.in);
        const Decimal expected = dec(row.expected);
        EXPECT_EQ(value.toString(), expected.toString()) << row.in;
        EXPECT_EQ(value, expected) << row.in;
        EXPECT_EQ(value <=> expected, std::partial_ordering::equivalent) << row.in;
    }
    // Arithmetic that lands below the limit rounds the same way as reading.
    EXPECT_EQ(dec("1e-128") * dec("1.49"), dec("1e-128"));
    // Reading already turns 9.5e-128 into 1e-127, so adding zero has to leave it unchanged.
    EXPECT_EQ(dec("9.5e-128") + dec("0"), dec("1e-127"));
}

// The one-step quotient must agree with dividing and then rounding, digit for digit: halfway cases, quotients
// just beside a halfway point, every sign, operands too long for the short road, and a sweep of price-like pairs.
TEST(DecimalTest, QuotientMatchesDivisionThenRounding)
{
    struct Row
    {
        const char *a, *b;
        int scale;
    };
    // 0.00005 / 1 at scale 4 is an exact half and becomes 0.0001, while 0.000049999 / 1 lies just
    // below it and becomes 0.
    const Row rows[] = {
        {"0.00005", "1", 4},
        {"-0.00005", "1", 4},
        {"0.000049999", "1", 4},
        {"1", "3", 4},
        {"2", "3", 4},
        {"-2", "3", 4},
        {"0.00011", "1.0852", 4},
        {"-0.00022", "1.08531", 4},
        {"1", "7", 12},
        {"5", "0.0002", 2},
        {"123456789012345", "0.001", 4},
        {"1", "99999999999999999", 4},
        {"1", "999999999999999999999", 4},
        {"12345678901234567890123", "7", 4},
        {"0", "5", 4},
        {"1", "0", 4},
        {"7", "2", 0},
        {"1e-20", "3", 4},
        {"3", "1e-20", 4},
        {"151.398", "151.347", 4},
        {"0.1", "0.3", 1},
    };
    for (const Row &row : rows) {
        const Decimal a = dec(row.a), b = dec(row.b);
        const Decimal expected = (a / b).rounded(row.scale, Mode::Plain);
        const Decimal got = Decimal::quotient(a, b, row.scale, Mode::Plain);
        // Compared as text because the 1 / 0 row divides to NaN, which would not equal itself as a
        // Decimal.
        EXPECT_EQ(got.toString(), expected.toString()) << row.a << " / " << row.b << " at " << row.scale;
    }
    // Price-like pairs: changes of a few points over opens of four to seven digits, both signs.
    std::uint64_t seed = 88172645463325252ull;
    // A xorshift generator with a fixed seed yields the same pairs on every run, so a failure can
    // be repeated. The state must not start at zero, since shifts and xors would keep it there.
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        // change runs from -1000000 to 1000000, or -10 to 10 once scaled. open is at least 1, so
        // the sweep never divides by zero.
        const std::int64_t change = std::int64_t(next() % 2000001) - 1000000;
        const std::int64_t open = std::int64_t(next() % 99999999) + 1;
        const Decimal a = Decimal(change) * dec("0.00001");
        // Alternating the scale covers two price shapes: an open of 151347 becomes 151.347 on odd
        // passes and 1.51347 on even ones.
        const Decimal b = Decimal(open) * (i % 2 ? dec("0.001") : dec("0.00001"));
        ASSERT_EQ(Decimal::quotient(a, b, 4, Mode::Plain).toString(), (a / b).rounded(4, Mode::Plain).toString())
            << a.toString().toStdString() << " / " << b.toString().toStdString();
    }
}
