/*
 * Checks how a closed trade is decoded from the server's JSON and turned into what the history
 * screens show: the rows of the detail page, the header figures, and the yes-or-no answers about
 * direction, profit and voucher. The first test goes through decode(); the others set the few
 * fields they need on an empty model. The detail rows are made with an explicit time zone, so the
 * expected texts do not depend on the machine.
 */
#include "class/trade/history/model/ClosePositionModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
const QTimeZone utc = QTimeZone::utc();

// A record that does not decode is reported as a failure, and an empty model is returned so that
// the caller can go on without touching an empty optional.
ClosePositionModel decode(const char *json)
{
    const auto model = JsonModel::fromJson<ClosePositionModel>(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(model.has_value()) << json;
    return model.value_or(ClosePositionModel{});
}
} // namespace

TEST(ClosePositionModel, DecodesTheServersRecordIntoTheEightDetailRows)
{
    // Prices and volume arrive both as strings and as numbers. A number loses its trailing zero,
    // so 1.0950 becomes "1.095". The times are milliseconds: closeTime is 3600000 above openTime,
    // hence 22:13:20 and 23:13:20.
    const ClosePositionModel trade = decode(R"({"closePrice":"1.0912","closeTime":1700003600000,"commission":"-1.5",
        "dealId":9100001,"openDirection":"SELL","openPrice":1.0950,"openTime":1700000000000,"priceScale":4,
        "profit":"38","sl":"","storage":"-0.5","symbol":"EURUSD","tp":"1.09","volume":0.1,"symbolDesc":"Euro",
        "tradeOpenType":"CASH","closeReason":"TP","orderId":7000001,"margin":"109.5","unknown":"ignored"})");
    const QList<ClosePositionModel::Row> rows = trade.detailRows(utc);
    const QList<QPair<QString, QString>> expected{
        {"Position_OrderNo", "7000001"},
        {"Position_OpenPrice", "1.095"},
        {"Position_ClosePrice", "1.0912"},
        {"ClosePosition_CloseType", "TP"},
        {"Position_OpenTime", "2023-11-14 22:13:20"},
        {"Position_CloseTime", "2023-11-14 23:13:20"},
        {"Deal_Lot", "0.1"},
        {"Position_Detail_SLTPPrice", "--/1.09"},
    };
    // A fatal check, because the loop below indexes both lists by the same position.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).titleKey, expected.at(i).first) << i;
        EXPECT_EQ(rows.at(i).content, expected.at(i).second) << expected.at(i).first.toStdString();
    }
    EXPECT_FALSE(trade.isBuy());
    EXPECT_FALSE(trade.isVoucher());
}

TEST(ClosePositionModel, StopLossAndTakeProfitRowShowsDashesForEmptySides)
{
    struct Case
    {
        const char *label;
        QString sl, tp, expected;
    };
    const Case cases[] = {
        {"both empty", "", "", "--/--"},
        {"stop loss only", "1.1", "", "1.1/--"},
        {"take profit only", "", "1.2", "--/1.2"},
        {"both", "1.1", "1.2", "1.1/1.2"},
    };
    for (const Case &c : cases) {
        ClosePositionModel trade;
        trade.sl = c.sl;
        trade.tp = c.tp;
        // The stop-loss and take-profit row is expected to be the last one.
        EXPECT_EQ(trade.detailRows(utc).last().content, c.expected) << c.label;
    }
}

TEST(ClosePositionModel, ProfitDecidesTheShareButtonAndTheHeaderFigures)
{
    struct Case
    {
        const char *label;
        QString profit, storage;
        bool profitable;
        QString withoutStorage;
    };
    // The header figure is the profit minus the storage, with the commission left alone: 8.2 -
    // (-0.3) = 8.5 and -12.5 - 0.5 = -13. Empty texts count as 0, an unreadable one gives NaN.
    // Zero is not profitable, 0.01 is.
    const Case cases[] = {
        {"profit", "8.2", "-0.3", true, "8.5"}, {"zero", "0", "", false, "0"},
        {"loss", "-12.5", "0.5", false, "-13"}, {"unreadable", "abc", "", false, "NaN"},
        {"empty", "", "", false, "0"},          {"tiny profit", "0.01", "0", true, "0.01"},
    };
    for (const Case &c : cases) {
        ClosePositionModel trade;
        trade.profit = c.profit;
        trade.storage = c.storage;
        trade.commission = QStringLiteral("-1");
        trade.symbol = QStringLiteral("EURUSD");
        EXPECT_EQ(trade.isProfitable(), c.profitable) << c.label;
        const PositionModel header = trade.toPositionModel();
        EXPECT_EQ(header.profit, c.profit) << c.label;
        EXPECT_EQ(header.commission, QStringLiteral("-1")) << c.label;
        EXPECT_EQ(header.u_profitWithOutStorage, c.withoutStorage) << c.label;
        // The header takes no quotes: no symbol to match, no swap to show.
        EXPECT_TRUE(header.symbol.isEmpty()) << c.label;
        EXPECT_TRUE(header.storage.isEmpty()) << c.label;
    }
}

TEST(ClosePositionModel, OnlyVoucherSelectsTheVoucherLookup)
{
    // The type must match exactly: lower case, an empty text and unknown types all count as no
    // voucher.
    const std::pair<QString, bool> cases[] = {
        {"VOUCHER", true}, {"CASH", false}, {"", false}, {"voucher", false}, {"OTHER", false}};
    for (const auto &[type, voucher] : cases) {
        ClosePositionModel trade;
        trade.tradeOpenType = type;
        EXPECT_EQ(trade.isVoucher(), voucher) << type.toStdString();
    }
}
