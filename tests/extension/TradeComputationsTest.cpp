/*
 * Pins down the calculations behind an order form: margin, stop-loss and take-profit prices,
 * volume steps, keystroke filtering and currency display. Amounts enter and leave as text, and
 * expected values are compared as exact strings, so rounding and trailing zeros are part of what
 * is checked. The tests share no state and can run in any order.
 */
#include "extension/TradeComputations.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(TradeComputationsTest, MarginByCalculationMode)
{
    struct Row
    {
        const char *mode;
        int leverage;
        const char *expected;
    };
    // The base is 0.01 * 100000 * 1.08 = 1080, which is the STOCK result. FOREX divides it by the
    // leverage, giving 10.8. CFD multiplies by the second 1.08, giving 1166.4, and CFD_LEVERAGE
    // divides that by 100 and rounds 11.664 to 11.66. With a leverage of 0 the two dividing modes
    // return "0".
    const Row rows[] = {
        {"FOREX", 100, "10.8"}, {"CFD", 100, "1166.4"}, {"CFD_LEVERAGE", 100, "11.66"},
        {"STOCK", 100, "1080"}, {"FOREX", 0, "0"},      {"CFD_LEVERAGE", 0, "0"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(calculateMargin(QStringLiteral("1.08"), QStringLiteral("0.01"), QStringLiteral("100000"),
                                  QStringLiteral("1"), row.leverage, QStringLiteral("1.08"),
                                  QString::fromLatin1(row.mode)),
                  QString::fromLatin1(row.expected))
            << row.mode << " leverage " << row.leverage;
    }
    // A symbol without trading information gives no margin.
    EXPECT_EQ(calculateMargin(QStringLiteral("1.08"), QStringLiteral("0.01"), QString(), QString(), 100, QString(),
                              QStringLiteral("FOREX")),
              QStringLiteral("0"));
}

TEST(TradeComputationsTest, StopLossAndTakeProfitFromPoints)
{
    struct Row
    {
        bool buy;
        bool stopLoss;
        const char *expected;
    };
    // 45 points of 0.00001 are 0.00045. A buy has its stop loss below the price and its take
    // profit above; a sell mirrors this, so flipping either flag alone changes the direction.
    const Row rows[] = {
        {true, true, "1.07955"}, {true, false, "1.08045"}, {false, true, "1.08045"}, {false, false, "1.07955"}};
    for (const Row &row : rows) {
        EXPECT_EQ(priceFromPoints(QStringLiteral("1.08000"), row.buy, QStringLiteral("0.00001"), row.stopLoss, 5, 45.0),
                  QString::fromLatin1(row.expected))
            << (row.buy ? "buy " : "sell ") << (row.stopLoss ? "sl" : "tp");
    }
    // Points may be fractional: 22.5 * 0.001 = 0.0225, and 1.2225 is then rounded to the two
    // digits asked for.
    EXPECT_EQ(priceFromPoints(QStringLiteral("1.2"), true, QStringLiteral("0.001"), false, 2, 22.5),
              QStringLiteral("1.22"));
}

TEST(TradeComputationsTest, MultipleOfStep)
{
    struct Row
    {
        const char *value;
        const char *step;
        bool expected;
    };
    // 0.015 is one and a half steps of 0.01 and fails. An empty, zero or unreadable step imposes
    // no restriction, so the value passes, but an empty or unreadable value fails against a real
    // step. The sign does not matter.
    const Row rows[] = {
        {"0.05", "0.01", true}, {"0.015", "0.01", false}, {"", "0.01", false},     {"0.015", "", true},
        {"0.015", "0", true},   {"0.015", "x", true},     {"-0.02", "0.01", true}, {"abc", "0.01", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isMultipleOfStep(QString::fromLatin1(row.value), QString::fromLatin1(row.step)), row.expected)
            << row.value << " step " << row.step;
}

TEST(TradeComputationsTest, NumberInputFilter)
{
    struct Row
    {
        const char *label;
        const char *text;
        int location;
        int length;
        const char *replacement;
        int decimals;
        bool accept;
        // Kept as a pointer because an empty string is a meaningful rewrite, as when the lone zero
        // is deleted, and must differ from no rewrite.
        const char *newText; // nullptr: the field is not rewritten
    };
    // location and length select the part of the text that the replacement takes over. A rewrite
    // comes with accept false, because the new text is supplied in place of the edit: 5 typed
    // after a lone 0 gives "5", not "05". Once the fraction is full, a digit is refused even
    // before the point, while deletion still passes. A dot inserted into 1234 at 1 would leave
    // three decimals and is refused; at 2 it leaves two.
    const Row rows[] = {
        {"dot into empty field", "", 0, 0, ".", 2, false, "0."},
        {"digit replaces lone zero", "0", 1, 0, "5", 2, false, "5"},
        {"second leading zero", "0", 1, 0, "0", 2, false, nullptr},
        {"third decimal at the end", "1.23", 4, 0, "7", 2, false, nullptr},
        {"digit before the point of a full fraction", "1.23", 0, 0, "7", 2, false, nullptr},
        {"digit after the point of a full fraction", "1.23", 2, 0, "7", 2, false, nullptr},
        {"digit into a shorter fraction", "1.2", 3, 0, "3", 2, true, nullptr},
        {"deletion from a full fraction", "1.23", 3, 1, "", 2, true, nullptr},
        {"second dot", "1.2", 3, 0, ".", 2, false, nullptr},
        {"dot with no decimals", "", 0, 0, ".", 0, false, nullptr},
        {"dot with no decimals into digits", "12", 2, 0, ".", 0, false, nullptr},
        {"dot that leaves too many decimals", "1234", 1, 0, ".", 2, false, nullptr},
        {"dot that leaves few decimals", "1234", 2, 0, ".", 2, true, nullptr},
        {"replacing the point with a point", "1.2", 1, 1, ".", 2, false, nullptr},
        {"digit before the point of a short fraction", "1.2", 0, 0, "7", 2, true, nullptr},
        {"letter", "12", 2, 0, "a", 2, false, nullptr},
        {"paste with a letter", "12", 2, 0, "3a", 2, false, nullptr},
        {"paste of digits", "12", 2, 0, "34", 2, true, nullptr},
        {"deleting the lone zero", "0", 0, 1, "", 2, false, ""},
        {"digit into integer field", "12", 2, 0, "3", 0, true, nullptr},
    };
    for (const Row &row : rows) {
        const NumberInputVerdict verdict = filterNumberInput(QString::fromLatin1(row.text), row.location, row.length,
                                                             QString::fromLatin1(row.replacement), row.decimals);
        EXPECT_EQ(verdict.accept, row.accept) << row.label;
        if (row.newText) {
            // Fatal on purpose, since the next line dereferences the optional.
            ASSERT_TRUE(verdict.replacement.has_value()) << row.label;
            EXPECT_EQ(*verdict.replacement, QString::fromLatin1(row.newText)) << row.label;
        } else {
            EXPECT_FALSE(verdict.replacement.has_value()) << row.label;
        }
    }
}

TEST(TradeComputationsTest, AmountAsCurrency)
{
    struct Row
    {
        const char *amount;
        const char *expected;
    };
    // Halves go to the even cent: 0.125 shows 0.12 and 0.135 shows 0.14. The sign is settled after
    // rounding, so -0.001 has no minus. Empty text gives the placeholder "--", but unreadable text
    // gives an empty string.
    const Row rows[] = {
        {"1234.5", "$1,234.50"},
        {"-12", "-$12.00"},
        {"", "--"},
        {"0", "$0.00"},
        {"0.125", "$0.12"},
        {"0.135", "$0.14"},
        {"1234567.891", "$1,234,567.89"},
        {"abc", ""},
        {"-0.001", "$0.00"},
        {"999.995", "$1,000.00"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatAmountAsCurrency(QString::fromLatin1(row.amount)), QString::fromLatin1(row.expected))
            << "amount \"" << row.amount << '"';
    // The third argument replaces the dollar sign; the second leaves no trace in the result for a
    // readable amount.
    EXPECT_EQ(formatAmountAsCurrency(QStringLiteral("5"), QStringLiteral("-"), QStringLiteral("€")),
              QStringLiteral("€5.00"));
}
