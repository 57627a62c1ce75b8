/*
 * Tables of inputs and exact outputs for the text helpers of StringUtils: number texts, marked
 * runs in a sentence and masked phone numbers. A test walks its table with the row's label in
 * SCOPED_TRACE, so a failure names its row and the later rows still run. The number and phone
 * helpers take optional text, so absent and empty are separate rows.
 */
#include "pages/tools/StringUtils.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace lumen;

namespace {
// The absent value. t() gives a present one even for "", which keeps the two apart in the tables.
const std::optional<QString> none;
std::optional<QString> t(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

// Trailing zeros go and no digit is rounded: "12.50" gives 12.5. The plus flag marks positive
// amounts only, so "-0.50" stays -$0.5 and "0.000" stays $0. Absent or empty input is $0 as an
// amount but "--" as a decimal or percentage, where a real zero gives 0 and 0%.
TEST(StringUtils, numberTexts)
{
    struct Case
    {
        const char *label;
        std::optional<QString> value;
        bool plus;
        const char *amount;
        const char *decimal;
        const char *percent;
        // True in the rows for absent, empty, zero and negative input, false for positive numbers:
        // go by this column, not by the helper's name.
        bool numberValid;
        bool nullOrZero;
    };
    // The row with 18 digits before the point has more than a double can hold, so it fails if a
    // helper goes through floating point.
    const Case cases[] = {
        {"absent", none, false, "$0", "--", "--", true, true},
        {"empty", t(""), false, "$0", "--", "--", true, true},
        {"zero with many places", t("0.000"), true, "$0", "0", "0%", true, true},
        {"trailing zeros", t("12.50"), false, "$12.5", "12.5", "12.5%", false, false},
        {"plus flag", t("12.50"), true, "+$12.5", "12.5", "12.5%", false, false},
        {"whole value", t("100.00"), false, "$100", "100", "100%", false, false},
        {"negative with plus flag", t("-0.50"), true, "-$0.5", "-0.5", "-0.5%", true, false},
        {"negative whole", t("-3"), false, "-$3", "-3", "-3%", true, false},
        {"percent as given", t("12.30"), false, "$12.3", "12.3", "12.3%", false, false},
        {"small positive", t("0.01"), false, "$0.01", "0.01", "0.01%", false, false},
        {"five with flag", t("5"), true, "+$5", "5", "5%", false, false},
        {"long exact digits", t("123456789012345678.120"), false, "$123456789012345678.12", "123456789012345678.12",
         "123456789012345678.12%", false, false},
        {"minus one", t("-1"), false, "-$1", "-1", "-1%", true, false},
        {"negative zero", t("-0.0"), true, "$0", "0", "0%", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(StringUtils::amountHandle(c.value, c.plus), QString::fromUtf8(c.amount));
        EXPECT_EQ(StringUtils::decimalHandle(c.value), QString::fromUtf8(c.decimal));
        EXPECT_EQ(StringUtils::percentFormat(c.value), QString::fromUtf8(c.percent));
        EXPECT_EQ(StringUtils::isNumberValid(c.value), c.numberValid);
        EXPECT_EQ(StringUtils::isNullOrZero(c.value), c.nullOrZero);
    }
}

// A pair splits the text into the runs before, inside and after it, and the outer two are there
// even when empty. The marked run has a space on each side in place of the braces: "{{$5}}" gives
// " $5 ". Without an opening marker followed by a closing one, the text stays one run.
TEST(StringUtils, resStringSpanMarksTheFirstPairOnly)
{
    using Runs = QList<StringUtils::TextRun>;
    struct Case
    {
        const char *label;
        QString text;
        Runs runs;
    };
    const Case cases[] = {
        {"no markers", QStringLiteral("plain"), Runs{{QStringLiteral("plain"), false}}},
        {"one pair", QStringLiteral("Get {{$5}} now"),
         Runs{{QStringLiteral("Get "), false}, {QStringLiteral(" $5 "), true}, {QStringLiteral(" now"), false}}},
        {"ends with the pair", QStringLiteral("Get {{$5}}"),
         Runs{{QStringLiteral("Get "), false}, {QStringLiteral(" $5 "), true}, {QString(), false}}},
        {"later pair literal", QStringLiteral("{{a}} and {{b}}"),
         Runs{{QString(), false}, {QStringLiteral(" a "), true}, {QStringLiteral(" and {{b}}"), false}}},
        {"only an opening marker", QStringLiteral("a {{b"), Runs{{QStringLiteral("a {{b"), false}}},
        {"closing before opening", QStringLiteral("a }} b {{"), Runs{{QStringLiteral("a }} b {{"), false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(StringUtils::resStringSpan(c.text), c.runs);
    }
}

// Just the part after the dash is shown, so text without a dash gives only the mask. From eight
// digits on, the first three and the last four remain: "86-12345678" gives 123****5678.
TEST(StringUtils, encryptNumberMasksThePhonePart)
{
    struct Case
    {
        const char *label;
        std::optional<QString> phone;
        const char *masked;
    };
    const Case cases[] = {
        {"absent", none, ""},
        {"empty", t(""), ""},
        {"no dash", t("13812345678"), "****"},
        {"empty number", t("86-"), "****"},
        {"four digits", t("44-1234"), "****1234"},
        {"five digits", t("1-12345"), "****45"},
        {"seven digits", t("86-1234567"), "****4567"},
        {"eight digits", t("86-12345678"), "123****5678"},
        {"eleven digits", t("86-13812345678"), "138****5678"},
        {"country code never shown", t("852-98765432"), "987****5432"},
        {"no digit run after the third character", t("1-abcdefgh"), "abcdefgh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(StringUtils::encryptNumber(c.phone), QString::fromUtf8(c.masked));
    }
}
