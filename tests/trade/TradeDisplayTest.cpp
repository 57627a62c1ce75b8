/*
 * Pins the exact texts TradeDisplay produces from the string fields of trade models. Short helpers
 * for profit, stops and signs are tested by tables or single values, then the functions that fill
 * a whole card or list of detail rows. Formatting differs by field: profits are rounded and
 * trimmed, stop prices and volumes keep their spelling, and the margin row is grouped with two
 * decimals.
 */
#include "class/trade/model/TradeDisplay.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// What the trade screens write for a record: profit texts and their lean, "--" for missing values, the card's
// figures and the detail rows.
namespace {

TEST(TradeDisplayTest, ProfitTextAndItsLean)
{
    // Text and lean sit side by side because they are judged separately: the text from the rounded
    // amount, the lean from the raw one. So 0.001 shows $0 yet rises, while -0.004 loses its minus
    // sign and still does not rise.
    struct Case
    {
        const char *label;
        QString profit;
        QString text;
        bool rise;
    };
    const std::vector<Case> cases{
        {"gain rounds half away from zero", "12.345", "$12.35", true},
        {"loss keeps its sign before the dollar", "-3.10", "-$3.1", false},
        {"zero falls", "0", "$0", false},
        {"a loss that rounds to zero is no loss", "-0.004", "$0", false},
        {"half a cent of loss rounds away from zero", "-12.345", "-$12.35", false},
        {"empty counts as zero", "", "$0", false},
        {"null counts as zero", "null", "$0", false},
        {"unreadable shows zero and falls", "abc", "$0", false},
        {"a tiny gain rises although it shows $0", "0.001", "$0", true},
        {"large amount without grouping", "123456.7", "$123456.7", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TradeDisplay::profitText(c.profit), c.text);
        EXPECT_EQ(TradeDisplay::isRise(c.profit), c.rise);
    }
}

TEST(TradeDisplayTest, MissingValuesAndSigns)
{
    struct Case
    {
        const char *label;
        QString sl, tp, pair;
    };
    // Stop loss comes first, take profit second, and each is replaced by dashes on its own. Prices
    // pass through unrounded, so 1.2000 keeps its zeros.
    const std::vector<Case> cases{
        {"both missing", "", "", "--/--"},
        {"take profit only", "", "1.2000", "--/1.2000"},
        {"stop loss only", "1.1", "", "1.1/--"},
        {"both", "1.05", "1.2", "1.05/1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TradeDisplay::stopPairText(c.sl, c.tp), c.pair);
    }
    EXPECT_EQ(TradeDisplay::stopText(""), "--");
    // A plus is put before text that has no minus, zero included; the rest stays as given, even a
    // percent sign.
    EXPECT_EQ(TradeDisplay::signedText("0.00012"), "+0.00012");
    EXPECT_EQ(TradeDisplay::signedText("-0.00012"), "-0.00012");
    EXPECT_EQ(TradeDisplay::signedText("0"), "+0");
    EXPECT_EQ(TradeDisplay::signedText("0.15%"), "+0.15%");
}

TEST(TradeDisplayTest, CardFigures)
{
    // No capital at all gives dashes, unlike a capital whose fields are empty, checked at the end
    // of this test.
    EXPECT_EQ(TradeDisplay::capitalTexts(std::nullopt).equity, "--");
    EXPECT_EQ(TradeDisplay::capitalTexts(std::nullopt).marginLevel, "--");

    CapitalModel capital;
    capital.equity = "10012.5";
    capital.floatProfitLoss = "-3.2";
    capital.margin = "108.5";
    capital.freeMargin = "9904";
    capital.marginLevel = "9227.65";
    const TradeDisplay::CapitalTexts texts = TradeDisplay::capitalTexts(capital);
    EXPECT_EQ(texts.equity, "$10012.5");
    EXPECT_EQ(texts.profit, "-$3.2");
    EXPECT_EQ(texts.margin, "$108.5");
    EXPECT_EQ(texts.freeMargin, "$9904");
    EXPECT_EQ(texts.marginLevel, "9227.65%");

    // With a model present the unit is added even to an empty field, leaving a bare $ or %.
    CapitalModel empty;
    EXPECT_EQ(TradeDisplay::capitalTexts(empty).equity, "$");
    EXPECT_EQ(TradeDisplay::capitalTexts(empty).marginLevel, "%");
}

TEST(TradeDisplayTest, DetailRows)
{
    // The zone is passed in, so the expected times do not depend on the machine running the test:
    // 1700000000000 ms since the epoch is 2023-11-14 22:13:20 in UTC.
    const QTimeZone utc = QTimeZone::utc();
    PositionModel position;
    position.orderId = 123456789;
    position.tp = "1.2";
    position.volume = "0.10";
    position.openTime = 1700000000000;
    position.openReason = "Client";
    const TradeDisplay::Rows rows = TradeDisplay::positionRows(position, utc);
    // Rows are compared as an ordered list of key and value, so swapping two rows fails as surely
    // as a wrong text. Margin is unset here and gives dashes.
    const TradeDisplay::Rows expected{{"Position_OrderNo", "123456789"},
                                      {"Position_Detail_SLTPPrice", "--/1.2"},
                                      {"Deal_Lot", "0.10"},
                                      {"Position_OpenTime", "2023-11-14 22:13:20"},
                                      {"Position_OpenReason", "Client"},
                                      {"Capital_Margin", "--"}};
    EXPECT_EQ(rows, expected);
    // Margin is the last row; it gets a thousands separator and two fixed decimals, where the
    // card's margin above shows $108.5.
    position.margin = "1234.5";
    EXPECT_EQ(TradeDisplay::positionRows(position, utc).last().second, "$1,234.50");

    PendingModel pending;
    pending.orderId = 42;
    pending.sl = "1.05";
    pending.volume = "1";
    pending.time = 1700000000000;
    // A pending order has no open reason or margin row, and its own time fills the open time row.
    const TradeDisplay::Rows pendingExpected{{"Position_OrderNo", "42"},
                                             {"Position_Detail_SLTPPrice", "1.05/--"},
                                             {"Deal_Lot", "1"},
                                             {"Position_OpenTime", "2023-11-14 22:13:20"}};
    EXPECT_EQ(TradeDisplay::pendingRows(pending, utc), pendingExpected);

    EXPECT_EQ(TradeDisplay::directionKey("BUY"), "Deal_Buy");
    // The match is case-sensitive, and a direction other than exactly BUY, even an empty one,
    // reads as a sell.
    EXPECT_EQ(TradeDisplay::directionKey("buy"), "Deal_Sell");
    EXPECT_EQ(TradeDisplay::directionKey(""), "Deal_Sell");
}

} // namespace
