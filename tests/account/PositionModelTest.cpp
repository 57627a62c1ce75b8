/*
 * Checks how the position and pending order models turn decoded or assigned strings into the
 * values they derive. One path decodes JSON and then calls finishDecoding, which normalises prices
 * and fills the u_ fields. The other assigns fields directly and calls updatePriceChange or
 * updatePrice, so the arithmetic is tested without any decoding. Expected numbers are compared as
 * strings, so trailing zeros and rounding are part of what is checked.
 */
#include "class/trade/model/PositionModel.h"
#include "class/trade/model/PendingModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Decoding and live profit of positions and pending orders.
namespace {

// Runs the two decoding steps in order: fromJson fills the raw fields, and finishDecoding derives
// the rest from them.
PositionModel decoded(const char *json)
{
    auto p = JsonModel::fromJson<PositionModel>(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(p.has_value());
    p->finishDecoding();
    return *p;
}

TEST(PositionModelTest, FinishDecoding)
{
    const PositionModel p = decoded(R"({"openPrice":"1.0850000","currentPrice":"1.23450000","profit":"2.0",
        "limitLevel":30,"tickSize":"0.00001","slPointRange":"10-500","tpPointRange":"10-500-900"})");
    EXPECT_EQ(p.openPrice, "1.085");
    EXPECT_EQ(p.currentPrice, "1.2345");
    EXPECT_EQ(p.profit, "2"); // no ask rate yet: the server's profit stays
    // 30 points times the tick 0.00001 gives 0.0003.
    EXPECT_EQ(p.u_limitLevelPrice, "0.0003");
    EXPECT_EQ(p.u_slPointMin, "10");
    EXPECT_EQ(p.u_slPointMax, "500");
    // A range is read only when it has exactly two parts: "10-500" gives 10 and 500, while
    // "10-500-900" leaves both ends empty.
    EXPECT_EQ(p.u_tpPointMin, "");
    EXPECT_EQ(p.u_tpPointMax, "");
    EXPECT_FALSE(p.tradeOpen);

    const PositionModel empty = decoded(R"({"currentPrice":"","profit":"0.0000001"})");
    EXPECT_EQ(empty.currentPrice, "");
    // 0.0000001 is smaller than the digits kept for a profit, so it becomes a plain 0.
    EXPECT_EQ(empty.profit, "0");
    EXPECT_EQ(empty.u_limitLevelPrice, "0");
    EXPECT_EQ(empty.u_priceChangeRate, "0.00%");

    auto pending = JsonModel::fromJson<PendingModel>(QJsonObject{{"currentPrice", "1.10"}});
    ASSERT_TRUE(pending.has_value());
    pending->finishDecoding();
    // An order without the flag in its JSON reads as open for trading, the opposite of a position.
    EXPECT_TRUE(pending->tradeOpen);
    EXPECT_EQ(pending->currentPrice, "1.1");
}

TEST(PositionModelTest, ProfitByDirectionAndRate)
{
    struct Case
    {
        const char *label;
        QString direction, current, askRate, bidRate;
        QString change, rate, withoutStorage, profit;
        int compare;
    };
    // The price part is change × 0.5 × 100000 × rate, negated for a sell. A gain of 0.0012 at rate
    // 1 gives 60; less the commission 3.5 that is 56.5, and with the storage -1.2 it is 55.3. The
    // loss at the ask rate 2 gives -120, then -123.5 and -124.7. The change, its percentage and
    // the compare result follow the price alone and are not negated for a sell.
    const std::vector<Case> cases{
        {"buy at a gain takes the bid rate", "BUY", "1.0862", "1", "1", "0.0012", "0.11%", "56.5", "55.3", 1},
        {"sell with the same numbers takes the ask rate", "SELL", "1.0862", "1", "1", "0.0012", "0.11%", "-63.5",
         "-64.7", 1},
        {"buy at a loss converts with the ask", "BUY", "1.0838", "2", "1", "-0.0012", "-0.11%", "-123.5", "-124.7", -1},
        {"zero change takes the bid rate", "BUY", "1.085", "2", "1", "0", "0.00%", "-3.5", "-4.7", 0},
        {"empty bid rate counts as 0", "BUY", "1.0862", "1", "", "0.0012", "0.11%", "-3.5", "-4.7", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PositionModel p;
        p.direction = c.direction;
        p.openPrice = "1.085";
        p.currentPrice = "1.085";
        p.volume = "0.5";
        p.contractSize = "100000";
        p.commission = "3.5";
        p.storage = "-1.2";
        p.profitAskExchangeRate = c.askRate;
        p.profitBidExchangeRate = c.bidRate;
        p.currentPrice = c.current;
        p.updatePriceChange();
        EXPECT_EQ(p.u_priceChange, c.change);
        EXPECT_EQ(p.u_priceChangeRate, c.rate);
        EXPECT_EQ(p.u_priceCompareResult, c.compare);
        EXPECT_EQ(p.u_profitWithOutStorage, c.withoutStorage);
        EXPECT_EQ(p.profit, c.profit);
    }
}

TEST(PositionModelTest, QuotesAndStops)
{
    PositionModel p;
    p.direction = "BUY";
    p.openPrice = "100";
    p.currentPrice = "100";
    p.profit = "9";
    // No ask rate: the profit stays whatever the quotes do.
    p.updatePrice("107", "106");
    // A buy position is valued at the second argument, the bid, not at the ask.
    EXPECT_EQ(p.currentPrice, "106");
    EXPECT_EQ(p.profit, "9");
    EXPECT_FALSE(p.isStopLevelReached());
    p.tp = "110";
    EXPECT_TRUE(p.isStopLevelReached()); // movement 6 beyond distance 4
    p.tp.clear();
    p.sl = "90";
    // The stop at 90 is 16 away from 106, more than the movement of 6 from the open price.
    EXPECT_FALSE(p.isStopLevelReached());
    // An unchanged bid changes nothing, even when the ask moved.
    p.u_priceChange = "marker";
    p.updatePrice("200", "106");
    EXPECT_EQ(p.u_priceChange, "marker");

    PendingModel buy;
    buy.direction = "BUY";
    buy.currentPrice = "1.1";
    buy.updatePrice("1.10", "1.0");
    // The new text is taken over even when the number is equal, but 1.10 against 1.1 counts as no
    // move.
    EXPECT_EQ(buy.currentPrice, "1.10");
    EXPECT_EQ(buy.u_riseType, PendingModel::RiseType::hold);
    buy.updatePrice("1.2", "1.0");
    EXPECT_EQ(buy.u_riseType, PendingModel::RiseType::increase);
    PendingModel sell;
    sell.currentPrice = "1.1";
    sell.updatePrice("1.2", "1.0");
    // Without the direction BUY the order follows the bid, so 1.1 falls to 1.0 although the ask
    // rose.
    EXPECT_EQ(sell.currentPrice, "1.0");
    EXPECT_EQ(sell.u_riseType, PendingModel::RiseType::decrease);
}

} // namespace
