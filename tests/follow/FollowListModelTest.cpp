/*
 * Decodes master orders from JSON and checks the price, price change and profit derived from them,
 * first from the server's own figures and then as live quotes and rates arrive. A table varies one
 * base sell order, and its expected texts fix the rules for sides, rates, missing values and
 * rounding. The live tests start from the same order and apply updates in sequence, so each step
 * depends on the values the previous one left.
 */
#include "class/follow/model/FollowListModel.h"
#include "class/follow/model/FollowLive.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

// The valuation of a master order as a list reply brings it, and as quotes and exchange rates move it.
namespace {

// The base order gains (1.1010 - 1.1002) x 1.00 x 100000 = 80, and storage of -1.5 makes it 78.5.
// The empty commission adds nothing. The sent currentPrice of 9.99 is deliberately far off, to
// show that decoding replaces it with the ask.
QJsonObject sellOrder()
{
    return QJsonDocument::fromJson(R"({"direction":"SELL","symbol":"EURUSD","profitCurrency":"USD",
        "askPrice":"1.1002","bidPrice":"1.1000","openPrice":"1.1010","surplusVolume":"1.00","openVolume":"2.00",
        "contractSize":"100000","askExchangeRate":"1","bidExchangeRate":"1","commission":"","storage":"-1.5",
        "profit":"12.3400","currentPrice":"9.99","limitLevel":30,"tickSize":"0.00001","followOrderId":"F1"})")
        .object();
}

FollowListModel decoded(QJsonObject json)
{
    auto model = JsonModel::fromJson<FollowListModel>(json);
    EXPECT_TRUE(model.has_value());
    // The derived fields are checked after this step, which follows the plain reading of the JSON.
    model->didDecode();
    return *model;
}

struct ValuationCase
{
    const char *label;
    std::function<void(QJsonObject &)> change;
    const char *currentPrice;
    const char *priceChange;
    const char *profitWithoutStorage; // "" when the valuation keeps the server's profit
    const char *profit;
};

class FollowValuationTest : public ::testing::TestWithParam<ValuationCase>
{
};

TEST_P(FollowValuationTest, DecodedOrderIsValuedFromTheServersPrices)
{
    const ValuationCase &c = GetParam();
    QJsonObject json = sellOrder();
    c.change(json);
    const FollowListModel m = decoded(json);
    EXPECT_EQ(m.currentPrice, c.currentPrice);
    EXPECT_EQ(m.u_priceChange, c.priceChange);
    EXPECT_EQ(m.u_profitWithOutStorage, c.profitWithoutStorage);
    EXPECT_EQ(m.profit, c.profit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowValuationTest,
    ::testing::Values(
        ValuationCase{"sell_gains_when_the_ask_fell", [](QJsonObject &) {}, "1.1002", "-0.0008", "80", "78.5"},
        ValuationCase{"buy_takes_the_bid_and_loses",
                      [](QJsonObject &j) {
                          // A buy is valued at the bid: (1.1000 - 1.1010) x 100000 = -100, times
                          // the ask rate of 1.1 gives -110, and storage brings it to -111.5.
                          j["direction"] = "BUY";
                          j["askExchangeRate"] = "1.1"; // a loss converts with the ask rate
                      },
                      "1.1", "-0.001", "-110", "-111.5"},
        ValuationCase{"lower_case_buy_is_a_sell", [](QJsonObject &j) { j["direction"] = "buy"; }, "1.1002", "-0.0008",
                      "80", "78.5"},
        ValuationCase{"closed_whole_values_the_opened_lots", [](QJsonObject &j) { j["alreadyCloseAll"] = true; },
                      "1.1002", "-0.0008", "160", "158.5"},
        ValuationCase{"zero_open_price_keeps_the_servers_profit", [](QJsonObject &j) { j["openPrice"] = "0"; },
                      "1.1002", "1.1002", "", "12.34"},
        ValuationCase{"empty_open_price_keeps_the_servers_profit", [](QJsonObject &j) { j["openPrice"] = ""; },
                      "1.1002", "1.1002", "", "12.34"},
        ValuationCase{"empty_rate_keeps_the_servers_profit", [](QJsonObject &j) { j["askExchangeRate"] = ""; },
                      "1.1002", "-0.0008", "", "12.34"},
        ValuationCase{"a_half_cent_gain_rounds_up", [](QJsonObject &j) { j["bidExchangeRate"] = "0.0000625"; },
                      "1.1002", "-0.0008", "0.01", "-1.49"},
        ValuationCase{"a_half_cent_loss_rounds_down",
                      [](QJsonObject &j) {
                          j["direction"] = "BUY";
                          j["bidPrice"] = "1.1002";
                          j["askExchangeRate"] = "0.0000625";
                      },
                      "1.1002", "-0.0008", "-0.01", "-1.51"}),
    [](const auto &info) { return std::string(info.param.label); });

// 30 x 0.00001 = 0.0003, written without trailing zeros or an exponent.
TEST(FollowListModelTest, StopDistanceIsLimitLevelTimesTheTickAndATradableDefault)
{
    QJsonObject json = sellOrder();
    const FollowListModel m = decoded(json);
    EXPECT_EQ(m.u_limitLevelPrice, "0.0003");
    EXPECT_TRUE(m.tradeOpen) << "a record without tradeOpen is tradable";
    json["tradeOpen"] = false;
    EXPECT_FALSE(decoded(json).tradeOpen);
}

TEST(FollowListModelTest, QuotesAndRatesMoveOnlyTheirOwnOrder)
{
    FollowListModel m = decoded(sellOrder());
    EXPECT_FALSE(LiveTrade::apply(m, LatestQuotationModel{"GBPUSD", 0, "1.2", "1.1"}));
    // The sell takes the ask: (1.1010 - 1.1005) x 100000 = 50, less 1.5 is 48.5. The GBPUSD quote
    // before it is turned down by the return value.
    ASSERT_TRUE(LiveTrade::apply(m, LatestQuotationModel{"EURUSD", 0, "1.1005", "1.1003"}));
    EXPECT_EQ(m.currentPrice, "1.1005");
    EXPECT_EQ(m.profit, "48.5");

    // The same price changes nothing, also not a profit that a new rate would change.
    m.askExchangeRate = "2";
    m.bidExchangeRate = "2";
    // The ask is still 1.1005 and just the bid differs, which a sell does not use. The quote
    // counts as the order's own, yet the profit is not recalculated with the doubled rates.
    ASSERT_TRUE(LiveTrade::apply(m, LatestQuotationModel{"EURUSD", 0, "1.1005", "1.1004"}));
    EXPECT_EQ(m.profit, "48.5");

    // A rate is the order's by its profit currency, never by its symbol.
    EXPECT_FALSE(LiveTrade::apply(m, LatestRateModel{"EURUSD", "3", "3"}));
    ASSERT_TRUE(LiveTrade::apply(m, LatestRateModel{"USD", "1.5", "1.25"}));
    EXPECT_EQ(m.profit, "61"); // 50 x 1.25 - 1.5

    // An order closed completely follows nothing.
    m.alreadyCloseAll = true;
    EXPECT_FALSE(LiveTrade::apply(m, LatestQuotationModel{"EURUSD", 0, "1.2", "1.2"}));
    EXPECT_FALSE(LiveTrade::apply(m, LatestRateModel{"USD", "9", "9"}));
    EXPECT_EQ(m.currentPrice, "1.1005");
}

TEST(FollowListModelTest, AGarbledRecordFailsWhole)
{
    QJsonObject json = sellOrder();
    // A text where a number belongs makes the decoding return nothing, instead of a record with
    // that field left at its default.
    json["followPeopleCount"] = "many";
    EXPECT_FALSE(JsonModel::fromJson<FollowListModel>(json).has_value());
}

} // namespace
