/*
 * Feeds fixed quotes, orders and positions through the stop-level functions and compares the
 * results as text, so dropped trailing zeros, the dollar sign and thousands separators are part of
 * what is checked. For a stop row the calls form a chain: the form's input builder fills a
 * StopRowInputs, stopRowRange turns it into bounds, and stopRangeLine and stopExpectedLine word
 * the result. The default and voucher stops skip that chain and return a price directly.
 */
#include "class/transcation/model/StopLevels.h"
#include "EurusdOrder.h"
#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The numbers of the stop rows, the default stops, the voucher stops, close lots and the success summary, each
// as a table of cases with the figures a trader would check by hand.
namespace {

// EURUSD at bid 1.08480 / ask 1.08500, 5 decimals, a stop level of 50 ticks (0.0005), a standard lot of 100000.
QuotationSymbolDetailUnitModel eurusd()
{
    QuotationSymbolDetailUnitModel unit;
    QuotationSymbolModel symbol;
    symbol.symbolCode = QStringLiteral("EURUSD");
    symbol.bid = QStringLiteral("1.08480");
    symbol.ask = QStringLiteral("1.08500");
    unit.symbol = symbol;
    QuotationSymbolInfoModel info;
    info.tickSize = QStringLiteral("0.00001");
    info.priceScale = 5;
    info.limitLevel = 50;
    info.u_limitLevelPrice = QStringLiteral("0.0005");
    info.contractSize = QStringLiteral("100000");
    // Ask rate 1 and bid rate 2 make the chosen rate visible in the money: stop loss rows use the
    // ask rate, take profit rows the bid rate. With equal rates a swap would go unnoticed.
    info.profitAskExchangeRate = QStringLiteral("1");
    info.profitBidExchangeRate = QStringLiteral("2");
    unit.info = info;
    return unit;
}

struct RowCase
{
    const char *label;
    TranscationSubmitModel order;
    CommonSLTPType kind;
    QString rangeLine;
    QString minimum;
    QString maximum;
    QString expectedLine;
};

TEST(StopRowTest, RangeAndExpectedResultOfTheOrderForm)
{
    // The open side of a range upwards ends at this shared maximum; downwards it ends at 0.
    const QString unbounded = unboundedStopMaximum();
    // The range of a buy is measured from the bid and that of a sell from the ask: 1.0848 + 0.0005
    // = 1.0853, 1.0850 + 0.0005 = 1.0855. The result counts from the opposite side, where the
    // order opens. A sell with take profit 1.08 gives (1.0848 - 1.08) x 0.1 lots x 100000 x rate 2
    // = $96. An order without a level counts it as 0, hence -1.085 x 10000 x 2 = -$21,700 for the
    // buy.
    const RowCase cases[] = {
        {"buy take profit lies above the bid", eurusdOrder(CommonTranscationType::buy()), CommonSLTPType::tp,
         "Take Profit >= 1.0853", "1.0853", unbounded, "Expected Profit: -$21,700.00"},
        {"buy stop loss lies below the bid", eurusdOrder(CommonTranscationType::buy()), CommonSLTPType::sl,
         "Stop Loss <= 1.0843", "0", "1.0843", "Expected Loss: -$10,850.00"},
        {"sell stop loss lies above the ask", eurusdOrder(CommonTranscationType::sell()), CommonSLTPType::sl,
         "Stop Loss >= 1.0855", "1.0855", unbounded, "Expected Loss: $10,848.00"},
        {"sell take profit lies below the ask", eurusdOrder(CommonTranscationType::sell()), CommonSLTPType::tp,
         "Take Profit <= 1.0845", "0", "1.0845", "Expected Profit: $21,696.00"},
        {"buy at 1.085 stopped at 1.08 loses $50 at the ask rate",
         eurusdOrder(CommonTranscationType::buy(), QStringLiteral("1.08")), CommonSLTPType::sl, "Stop Loss <= 1.0843",
         "0", "1.0843", "Expected Loss: -$50.00"},
        {"the same level as a sell's take profit uses the bid rate",
         eurusdOrder(CommonTranscationType::sell(), std::nullopt, QStringLiteral("1.08")), CommonSLTPType::tp,
         "Take Profit <= 1.0845", "0", "1.0845", "Expected Profit: $96.00"},
        {"pending buy without a price: no expected result, range from the bid",
         eurusdOrder(CommonTranscationType::pending(true), std::nullopt, QStringLiteral("1.09")), CommonSLTPType::tp,
         "Take Profit >= 1.0853", "1.0853", unbounded, "Expected Profit: --"},
        {"pending buy at 1.07: range and result from its own price",
         eurusdOrder(CommonTranscationType::pending(true), std::nullopt, QStringLiteral("1.071"),
                     QStringLiteral("1.07000")),
         CommonSLTPType::tp, "Take Profit >= 1.0705", "1.0705", unbounded, "Expected Profit: $20.00"},
    };
    const QuotationSymbolDetailUnitModel unit = eurusd();
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.label);
        const auto in = orderStopInputs(unit, c.order, c.kind);
        ASSERT_TRUE(in.has_value());
        const StopRowRange range = stopRowRange(*in, c.kind);
        EXPECT_EQ(stopRangeLine(c.kind, range), c.rangeLine);
        EXPECT_EQ(range.minimum, c.minimum);
        EXPECT_EQ(range.maximum, c.maximum);
        // The proposed value is the bound itself, the price nearest to the market that the range
        // permits.
        EXPECT_EQ(range.defaultValue, range.bound);
        EXPECT_EQ(stopExpectedLine(c.kind, stopExpectedResult(*in)), c.expectedLine);
    }
}

TEST(StopRowTest, EdgesOfTheRange)
{
    // Just the fields the range needs are filled at first: 0.0003 - 0.0005 is -0.0002, which must
    // not reach the stepper as a negative price.
    StopRowInputs in;
    in.isBuy = true;
    in.basePrice = QStringLiteral("0.0003");
    in.stopDistance = QStringLiteral("0.0005");
    in.priceScale = 5;
    // A bound below zero: the line says <= 0 and every bound of the stepper is 0.
    const StopRowRange below = stopRowRange(in, CommonSLTPType::sl);
    EXPECT_EQ(stopRangeLine(CommonSLTPType::sl, below), QStringLiteral("Stop Loss <= 0"));
    EXPECT_EQ(below.minimum, QStringLiteral("0"));
    EXPECT_EQ(below.maximum, QStringLiteral("0"));
    EXPECT_EQ(below.defaultValue, QStringLiteral("0"));
    // No rate yet: the amount reads as 0, not as an error.
    in.level = QStringLiteral("0.0001");
    // With a rate these figures would give (0.0001 - 0.0003) x 1 x 100000 = -20 times that rate;
    // exchangeRate is left unset.
    in.openPrice = QStringLiteral("0.0003");
    in.volume = QStringLiteral("1");
    in.contractSize = QStringLiteral("100000");
    EXPECT_EQ(stopExpectedResult(in), QStringLiteral("$0.00"));
    // Without a quote the order form has no inputs.
    QuotationSymbolDetailUnitModel bare = eurusd();
    bare.symbol.reset();
    EXPECT_FALSE(orderStopInputs(bare, eurusdOrder(CommonTranscationType::buy()), CommonSLTPType::sl).has_value());
}

// In the order form a pending order with a price measures its range from that price. Both forms
// here measure the range from currentPrice instead.
TEST(StopRowTest, PositionAndPendingFormsMeasureFromTheirOwnPrices)
{
    PositionModel position;
    position.direction = QStringLiteral("SELL");
    position.openPrice = QStringLiteral("1.10000");
    position.currentPrice = QStringLiteral("1.09000");
    position.sl = QStringLiteral("1.10500");
    position.volume = QStringLiteral("0.2");
    position.contractSize = QStringLiteral("100000");
    // A stop loss needs the ask rate, so the bid rate stays unset. The bound is 1.09 + 0.001 =
    // 1.091 and the result (1.10 - 1.105) x 0.2 x 100000 = -$100, negative because a sell loses as
    // the price rises.
    position.profitAskExchangeRate = QStringLiteral("1");
    position.u_limitLevelPrice = QStringLiteral("0.001");
    position.priceScale = 5;
    const StopRowInputs p = positionStopInputs(position, CommonSLTPType::sl);
    EXPECT_EQ(stopRangeLine(CommonSLTPType::sl, stopRowRange(p, CommonSLTPType::sl)),
              QStringLiteral("Stop Loss >= 1.091"));
    EXPECT_EQ(stopExpectedResult(p), QStringLiteral("-$100.00"));

    PendingModel pending;
    pending.direction = QStringLiteral("BUY");
    pending.pendingPrice = QStringLiteral("1.08000");
    pending.currentPrice = QStringLiteral("1.10000");
    pending.tp = QStringLiteral("1.09000");
    pending.volume = QStringLiteral("1");
    pending.contractSize = QStringLiteral("100000");
    // A take profit needs the bid rate. The bound is 1.10 + 0.0005 = 1.1005 and the result (1.09 -
    // 1.08) x 1 x 100000 = $1,000, worked out although 1.09 lies outside the range.
    pending.profitBidExchangeRate = QStringLiteral("1");
    pending.u_limitLevelPrice = QStringLiteral("0.0005");
    pending.priceScale = 5;
    const StopRowInputs q = pendingStopInputs(pending, CommonSLTPType::tp);
    // The range guards the market price, the result counts from the pending price.
    EXPECT_EQ(stopRangeLine(CommonSLTPType::tp, stopRowRange(q, CommonSLTPType::tp)),
              QStringLiteral("Take Profit >= 1.1005"));
    EXPECT_EQ(stopExpectedResult(q), QStringLiteral("$1,000.00"));
}

TEST(DefaultStopTest, NewOrdersAndEdits)
{
    struct Case
    {
        const char *label;
        QString got;
        QString want;
    };
    const QString bid = QStringLiteral("1.10000");
    const QString ask = QStringLiteral("1.10020");
    const QString tick = QStringLiteral("0.00001");
    // No pendingPrice means a market order; an empty text means a pending order whose price is not
    // filled in yet, which falls back to the bid.
    const auto made = [&](CommonTranscationType type, std::optional<QString> pendingPrice, CommonSLTPType kind) {
        // The 100 passed here comes out as a distance of 150 ticks, 150 x 0.00001 = 0.0015. A
        // buy's stop loss is then 1.1000 - 0.0015 = 1.0985 and its take profit 1.1002 + 0.0015 =
        // 1.1017.
        return orderDefaultStop(type, bid, ask, pendingPrice, tick, 5, 100, kind);
    };
    // editDefaultStop takes one price and no spread, so its two stops lie 0.0015 either side of
    // 1.1, at 1.0985 and 1.1015.
    const Case cases[] = {
        {"buy stop loss: 150 points under the bid", made(CommonTranscationType::buy(), {}, CommonSLTPType::sl),
         "1.0985"},
        {"buy take profit: above the ask, never inside the spread",
         made(CommonTranscationType::buy(), {}, CommonSLTPType::tp), "1.1017"},
        {"sell stop loss: above the ask", made(CommonTranscationType::sell(), {}, CommonSLTPType::sl), "1.1017"},
        {"sell take profit: under the bid", made(CommonTranscationType::sell(), {}, CommonSLTPType::tp), "1.0985"},
        {"pending buy at 1.2: from its own price",
         made(CommonTranscationType::pending(true), QStringLiteral("1.2"), CommonSLTPType::sl), "1.1985"},
        {"pending sell at 1.2: from its own price",
         made(CommonTranscationType::pending(false), QStringLiteral("1.2"), CommonSLTPType::sl), "1.2015"},
        {"pending buy without a price: from the bid",
         made(CommonTranscationType::pending(true), QStringLiteral(""), CommonSLTPType::sl), "1.0985"},
        {"position buy at 1.10000: stop loss", editDefaultStop(true, bid, tick, 5, 100, CommonSLTPType::sl), "1.0985"},
        {"position buy: take profit", editDefaultStop(true, bid, tick, 5, 100, CommonSLTPType::tp), "1.1015"},
        {"position sell: mirrored", editDefaultStop(false, bid, tick, 5, 100, CommonSLTPType::sl), "1.1015"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want) << c.label;
}

TEST(VoucherStopTest, DistancesInPointsFromTheQuote)
{
    struct Case
    {
        const char *label;
        CommonTranscationType type;
        int slPoint;
        int tpPoint;
        QString stopLoss;
        QString takeProfit;
    };
    // Points are plain ticks here: 500 x 0.00001 = 0.005. A buy gives 1.085 - 0.005 = 1.08 and
    // 1.085 + 0.01 = 1.095, a sell 1.0848 + 0.005 = 1.0898 and 1.0848 - 0.01 = 1.0748. The
    // function is given no pending price, so a pending buy also counts from the ask.
    const Case cases[] = {
        {"buy from the ask", CommonTranscationType::buy(), 500, 1000, "1.08", "1.095"},
        {"sell from the bid, stop loss above", CommonTranscationType::sell(), 500, 1000, "1.0898", "1.0748"},
        {"pending buy counts as a buy", CommonTranscationType::pending(true), 500, 1000, "1.08", "1.095"},
        {"no distance: the price itself", CommonTranscationType::buy(), 0, 0, "1.085", "1.085"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto stop = [&](int points, CommonSLTPType kind) {
            return voucherStopPrice(c.type, QStringLiteral("1.08480"), QStringLiteral("1.08500"),
                                    QStringLiteral("0.00001"), 5, points, kind);
        };
        EXPECT_EQ(stop(c.slPoint, CommonSLTPType::sl), c.stopLoss);
        EXPECT_EQ(stop(c.tpPoint, CommonSLTPType::tp), c.takeProfit);
    }
    // Empty quotes must not be read as 0, which would put the stop loss at -0.005.
    EXPECT_EQ(voucherStopPrice(CommonTranscationType::buy(), QString(), QString(), QStringLiteral("0.00001"), 5, 500,
                               CommonSLTPType::sl),
              QString())
        << "without a quote there is no price";
}

} // namespace
