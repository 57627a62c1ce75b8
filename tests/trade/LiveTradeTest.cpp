/*
 * Checks how LiveTrade::apply folds a quote or an exchange rate into a record the screen already
 * holds. Its return value tells whether the message concerned the record; a false one must leave
 * the figures as they were. Positions are checked for price and recomputed profit, pending orders
 * for the side of the quote they take and for the rise type against their previous price.
 */
#include "class/trade/model/LiveTrade.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// A screen's own copy of a record and the market channel: quotes by symbol, exchange rates of a position by its
// profit currency (a rate named like the symbol is another pair).
namespace {

// One lot bought at its current price, so profit starts from no price difference and each later
// figure comes from the applied message alone. Both rates begin equal, which lets a later rate
// with two different sides show which one is used.
PositionModel gbpPosition()
{
    PositionModel p;
    p.symbol = "EURGBP";
    p.profitCurrency = "GBPUSD";
    p.direction = "BUY";
    p.openPrice = "0.85";
    p.currentPrice = "0.85";
    p.volume = "1";
    p.contractSize = "100000";
    p.profitAskExchangeRate = "1.2";
    p.profitBidExchangeRate = "1.2";
    p.finishDecoding();
    return p;
}

TEST(LiveTradeTest, PositionFollowsItsQuotesAndItsProfitCurrency)
{
    PositionModel p = gbpPosition();
    EXPECT_FALSE(LiveTrade::apply(p, LatestQuotationModel{"EURUSD", 0, "0.8512", "0.8511"}));
    EXPECT_EQ(p.currentPrice, "0.85");
    // A bought position is valued at the bid, 0.8510, not the ask: (0.8510 - 0.85) x 100000 x 1
    // lot x rate 1.2 = 120.
    ASSERT_TRUE(LiveTrade::apply(p, LatestQuotationModel{"EURGBP", 0, "0.8512", "0.8510"}));
    EXPECT_EQ(p.currentPrice, "0.8510");
    EXPECT_EQ(p.profit, "120");

    // A rate named like the symbol belongs to another pair and changes nothing.
    EXPECT_FALSE(LiveTrade::apply(p, LatestRateModel{"EURGBP", "2", "2"}));
    EXPECT_EQ(p.profit, "120");
    // The price difference is still worth 100 in the profit currency, so the new bid rate gives
    // 100 x 1.25 = 125; the ask rate 1.3 would have given 130.
    ASSERT_TRUE(LiveTrade::apply(p, LatestRateModel{"GBPUSD", "1.3", "1.25"}));
    EXPECT_EQ(p.profitBidExchangeRate, "1.25");
    EXPECT_EQ(p.profit, "125");
}

TEST(LiveTradeTest, PendingOrderTakesItsExecutingSide)
{
    struct Case
    {
        const char *label;
        QString direction;
        QString price;
        PendingModel::RiseType rise;
        // The starting price lies between the quoted bid 1.0999 and ask 1.1003, so the side taken
        // also decides the direction: up at the ask, down at the bid.
        QString before = "1.1";
    };
    const std::vector<Case> cases{
        {"a buy executes at the ask", "BUY", "1.1003", PendingModel::RiseType::increase},
        {"a sell at the bid", "SELL", "1.0999", PendingModel::RiseType::decrease},
        {"lower case is a sell", "buy", "1.0999", PendingModel::RiseType::decrease},
        {"an empty old price reads as 0: the first price rises", "SELL", "1.0999", PendingModel::RiseType::increase,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PendingModel p;
        p.symbol = "EURUSD";
        p.direction = c.direction;
        p.currentPrice = c.before;
        EXPECT_FALSE(LiveTrade::apply(p, LatestQuotationModel{"XAUUSD", 0, "2000", "1999"}));
        ASSERT_TRUE(LiveTrade::apply(p, LatestQuotationModel{"EURUSD", 0, "1.1003", "1.0999"}));
        EXPECT_EQ(p.currentPrice, c.price);
        EXPECT_EQ(p.u_riseType, c.rise);
    }
    // Prices are compared as numbers: 1.1 and 1.10 are equal, so the type becomes hold while the
    // text still changes to the new spelling. Starting from increase proves that hold is really
    // written.
    PendingModel same;
    same.symbol = "EURUSD";
    same.direction = "BUY";
    same.currentPrice = "1.1";
    same.u_riseType = PendingModel::RiseType::increase;
    LiveTrade::apply(same, LatestQuotationModel{"EURUSD", 0, "1.10", "1.09"});
    EXPECT_EQ(same.currentPrice, "1.10");
    EXPECT_EQ(same.u_riseType, PendingModel::RiseType::hold);
}

} // namespace
