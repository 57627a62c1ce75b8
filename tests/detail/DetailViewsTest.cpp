/*
 * Drives three quotation detail views (a price panel, an order bar and a forecast bar) with
 * hand-built quotes and checks what they show. A test hands a view a bundle of symbol, day summary
 * and info, may follow it with ticks or clicks, then reads back texts, colours, geometry and the
 * recorded callbacks. The rise and fall colour scheme is shared state that outlives a view, so the
 * first test puts index 0 back once its loop is done.
 */
#include "base/view/KitButton.h"
#include "class/quotation/view/detail/QuotationDetailForecastView.h"
#include "class/quotation/view/detail/QuotationDetailTopDataView.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the EURUSD data that the tests share. The ask is fixed at 1.10025, so a caller picks the
// spread through bid: 1.10010 leaves 0.00015, or 15 ticks of 0.00001. The tradeOpen flag goes into
// both the symbol and the info, so the two cannot disagree.
QuotationSymbolDetailUnitModel bundle(const QString &bid, const QString &close, bool tradeOpen = true)
{
    QuotationSymbolDetailUnitModel m;
    QuotationSymbolModel s;
    s.symbolCode = QStringLiteral("EURUSD");
    s.desc = QStringLiteral("Euro vs US Dollar");
    s.bid = bid;
    s.ask = QStringLiteral("1.10025");
    s.tickSize = QStringLiteral("0.00001");
    s.priceScale = 5;
    s.tradeOpen = tradeOpen;
    m.symbol = s;
    QuotationSymbolDetailModel d;
    d.o = QStringLiteral("1.09950");
    d.c = close;
    d.h = QStringLiteral("1.10100");
    d.l = QStringLiteral("1.09900");
    d.buy = QStringLiteral("62");
    d.sell = QStringLiteral("38");
    m.detail = d;
    QuotationSymbolInfoModel info;
    info.tradeOpen = tradeOpen;
    m.info = info;
    return m;
}

TEST(DetailViewsTest, TopDataColoursAndTicks)
{
    // The colour checks name Palette::increase() and Palette::decrease() instead of fixed colours,
    // so the same expectations hold under both scheme indexes.
    for (int scheme : {0, 1}) {
        SCOPED_TRACE(scheme);
        // The index is stored first and then reloaded, both before the view exists, so the view
        // starts out under the scheme being tested.
        RiseFallColor::storeIndex(scheme);
        RiseFallColor::reload();
        QuotationDetailTopDataView top;
        top.setModel(bundle(QStringLiteral("1.10025"), QStringLiteral("1.10000")));
        EXPECT_EQ(top.priceText(), QString()) << "setting the bundle alone draws nothing";
        top.refresh();
        EXPECT_EQ(top.priceText(), QStringLiteral("1.10025"));
        // The change is bid minus close: 1.10025 - 1.10000 = 0.00025, which is 0.0227% of the
        // close and is expected as 0.03%. The fall further down is -0.1818% and is expected as
        // -0.18%, so both figures fit rounding towards positive infinity.
        EXPECT_EQ(top.changeText(), QStringLiteral("+0.00025  +0.03%"));
        EXPECT_EQ(top.priceColor(), Palette::increase());
        EXPECT_FALSE(top.isClosedMarkerShown());

        // Another symbol, or an ask-only tick: nothing changes.
        top.didReceiveLatestQuotation({QStringLiteral("GBPUSD"), 0, QStringLiteral("2"), QStringLiteral("1.2")});
        // The third field of a tick is the ask and the fourth the bid. Here the ask moves to
        // 1.10090 while the bid repeats 1.10025, and the displayed price follows the bid.
        top.didReceiveLatestQuotation(
            {QStringLiteral("EURUSD"), 0, QStringLiteral("1.10090"), QStringLiteral("1.10025")});
        EXPECT_EQ(top.priceText(), QStringLiteral("1.10025"));
        // A fall below the day's low lowers the low row and turns the price to the fall colour.
        top.didReceiveLatestQuotation(
            {QStringLiteral("EURUSD"), 0, QStringLiteral("1.09810"), QStringLiteral("1.09800")});
        EXPECT_EQ(top.priceText(), QStringLiteral("1.09800"));
        // The bundle's low was 1.09900. The tick's bid of 1.09800 is lower, so the view must
        // update the row from the tick itself, without a new bundle or refresh.
        EXPECT_EQ(top.rowValue(3), QStringLiteral("1.09800"));
        EXPECT_EQ(top.priceColor(), Palette::decrease());
        EXPECT_EQ(top.changeText(), QStringLiteral("-0.002  -0.18%"));
    }
    // Puts the shared scheme back to index 0, so that the checks below and later tests do not
    // inherit index 1 from the last pass.
    RiseFallColor::storeIndex(0);
    RiseFallColor::reload();

    QuotationDetailTopDataView flat;
    // Bid equal to close is the neutral case: a zero without a sign, and the plain sub-text colour
    // instead of rise or fall.
    flat.setModel(bundle(QStringLiteral("1.10000"), QStringLiteral("1.10000"), false));
    flat.refresh();
    EXPECT_EQ(flat.changeText(), QStringLiteral("0  0%"));
    EXPECT_EQ(flat.priceColor(), Palette::subText());
    EXPECT_TRUE(flat.isClosedMarkerShown());
}

TEST(DetailViewsTest, TradeBarPricesVoucherModeAndTaps)
{
    // Both records are declared before the bar because its callbacks hold references to them and
    // must not outlive them.
    std::vector<std::pair<QString, bool>> orders;
    std::vector<double> closedAlerts;
    QuotationDetailTranscationOperationView bar(
        {[&](const QuotationSymbolModel &s, CommonTranscationType type, bool voucher) {
             orders.emplace_back(s.symbolCode + u' ' + QString::number(int(type.kind)), voucher);
         },
         [&](double next) { closedAlerts.push_back(next); }});
    // Qt reports a child widget as visible only while its parents are shown, so the isVisible()
    // checks on the pending button depend on this call.
    bar.show();
    bar.configure(bundle(QStringLiteral("1.10010"), QStringLiteral("1.1")), {});
    EXPECT_EQ(bar.spreadText(), QStringLiteral("15"));
    EXPECT_EQ(bar.sellButton()->title(), QStringLiteral("1.10010\nSell"));
    EXPECT_EQ(bar.buyButton()->title(), QStringLiteral("1.10025\nBuy"));
    EXPECT_FALSE(bar.isVoucherMode());
    EXPECT_TRUE(bar.pendingButton()->isVisible());

    // A tick of the symbol moves both titles and the spread at once.
    bar.didReceiveLatestQuotation({QStringLiteral("EURUSD"), 0, QStringLiteral("1.10040"), QStringLiteral("1.10020")});
    // Ask 1.10040 minus bid 1.10020 is 0.00020, or 20 ticks.
    EXPECT_EQ(bar.spreadText(), QStringLiteral("20"));
    EXPECT_EQ(bar.sellButton()->title(), QStringLiteral("1.10020\nSell"));

    // Voucher mode: the list lists the symbol; the pending button goes and sell starts at the edge.
    QuotationSymbolModel listed;
    listed.symbolCode = QStringLiteral("EURUSD");
    const QList<VoucherSymbolModel> vouchers{VoucherSymbolModel{QStringLiteral("Forex"), {listed}}};
    // Read before the bar is configured again, so the check below can prove that the sell button
    // moved left and did not merely sit at 15 from the start.
    const int sellLeft = bar.sellButton()->x();
    bar.configure(bundle(QStringLiteral("1.10010"), QStringLiteral("1.1")), vouchers);
    EXPECT_TRUE(bar.isVoucherMode());
    EXPECT_FALSE(bar.pendingButton()->isVisible());
    EXPECT_EQ(bar.sellButton()->x(), 15);
    EXPECT_LT(bar.sellButton()->x(), sellLeft);
    QTest::mouseClick(bar.buyButton(), Qt::LeftButton);
    // Has to be an ASSERT: with no order recorded, back() on the empty vector below would be
    // undefined.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_TRUE(orders.back().second) << "a voucher order";

    // Closed market: the alert, no popup.
    bar.configure(bundle(QStringLiteral("1.10010"), QStringLiteral("1.1"), false), {});
    // Configuring with an empty voucher list leaves voucher mode again, so the pending button must
    // come back on the same bar.
    EXPECT_TRUE(bar.pendingButton()->isVisible());
    QTest::mouseClick(bar.sellButton(), Qt::LeftButton);
    // The one order is still the voucher order from before; the click on the closed market went to
    // the alert callback instead.
    EXPECT_EQ(orders.size(), 1u);
    EXPECT_EQ(closedAlerts.size(), 1u);
}

TEST(DetailViewsTest, ForecastBar)
{
    QuotationDetailForecastView forecast;
    // Before a model is set, the bar shows an even split.
    EXPECT_TRUE(forecast.bullishText().startsWith(QStringLiteral("50% ")));
    auto model = bundle(QStringLiteral("1.1"), QStringLiteral("1.1"));
    // Fractions tell truncation from rounding: 62.7 must read 62%, where rounding would give 63%.
    // The bar width still uses the full 0.627, taken from the view's width less 30.
    model.detail->buy = QStringLiteral("62.7");
    model.detail->sell = QStringLiteral("37.3");
    forecast.setModel(model);
    EXPECT_TRUE(forecast.bullishText().startsWith(QStringLiteral("62% ")));
    EXPECT_TRUE(forecast.bearishText().startsWith(QStringLiteral("37% ")));
    EXPECT_NEAR(forecast.bullishWidth(), (forecast.width() - 30) * 0.627, 1e-6);
    model.detail.reset();
    forecast.setModel(model);
    EXPECT_TRUE(forecast.bullishText().startsWith(QStringLiteral("62% "))) << "no day summary changes nothing";
}

} // namespace
