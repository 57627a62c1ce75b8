#include "base/KitTestSupport.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "class/trade/view/detail/PositionDetailProfitView.h"
#include "class/trade/view/trade/PendingListCell.h"
#include "class/trade/view/trade/PositionListCell.h"
#include "class/trade/view/trade/TradeViewKit.h"
#include "extension/ui/Palette.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The rows and detail strips of the Trade tab as a user sees and taps them: texts, rise and fall colours, "--"
// for missing stops, the buttons of a closed market, and their own live copies following the market channel.
namespace {

PositionModel position()
{
    PositionModel p;
    p.symbol = "EURUSD";
    p.direction = "BUY";
    p.volume = "0.5";
    p.openPrice = "1.085";
    p.currentPrice = "1.0862";
    p.contractSize = "100000";
    p.profitCurrency = "USD";
    p.profitAskExchangeRate = "1";
    p.profitBidExchangeRate = "1";
    p.commission = "3.5";
    p.storage = "-1.2";
    p.tradeOpen = true;
    p.tradeOpenType = "CASH";
    p.openTime = 1700000000000;
    p.orderId = 7000001;
    p.finishDecoding();
    return p;
}

template <typename Cell> std::unique_ptr<Cell> makeCell()
{
    auto cell = std::make_unique<Cell>();
    cell->setupIfNeeded();
    cell->resize(375, int(Cell::kHeight));
    cell->show();
    return cell;
}

void tapRow(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
}

TEST(TradeRowsTest, PositionRowTexts)
{
    struct Case
    {
        const char *label;
        std::function<void(PositionModel &)> change;
        QString amount;
        QColor amountColour;
        QString stopLoss, takeProfit, kind;
        bool sltpShown, postShown;
    };
    const std::vector<Case> cases{
        {"a buy in profit", [](PositionModel &) {}, "$55.3", Palette::increase(), "--", "--", "Cash", true, false},
        {"a sell of the same prices loses", [](PositionModel &p) { p.direction = "SELL", p.updatePriceChange(); },
         "-$64.7", Palette::decrease(), "--", "--", "Cash", true, false},
        {"zero profit falls", [](PositionModel &p) { p.profitAskExchangeRate.clear(), p.profit = "0"; }, "$0",
         Palette::decrease(), "--", "--", "Cash", true, false},
        {"stops shown as set", [](PositionModel &p) { p.sl = "1.08", p.tp = "1.1"; }, "$55.3", Palette::increase(),
         "1.08", "1.1", "Cash", true, false},
        {"a voucher has no stop button", [](PositionModel &p) { p.tradeOpenType = "VOUCHER"; }, "$55.3",
         Palette::increase(), "--", "--", "Vouchers", false, false},
        {"a publishable position offers posting", [](PositionModel &p) { p.publishOrderFlag = true; }, "$55.3",
         Palette::increase(), "--", "--", "Cash", true, true},
    };
    auto cell = makeCell<PositionListCell>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PositionModel p = position();
        c.change(p);
        cell->setModel(p);
        EXPECT_EQ(cell->titleLabel()->text(), "EURUSD");
        EXPECT_EQ(cell->lotsLabel()->text(), "0.5Lot(s)");
        EXPECT_EQ(cell->typeLabel()->text(), p.isBuy() ? "Buy" : "Sell");
        EXPECT_EQ(cell->amountLabel()->text(), c.amount);
        EXPECT_EQ(TradeViewKit::labelColor(cell->amountLabel()), c.amountColour);
        EXPECT_EQ(cell->stopLossView()->topLabel()->text(), c.stopLoss);
        EXPECT_EQ(cell->takeProfitView()->topLabel()->text(), c.takeProfit);
        EXPECT_EQ(cell->vouchersView()->topLabel()->text(), c.kind);
        EXPECT_EQ(cell->sltpButton()->isVisible(), c.sltpShown);
        EXPECT_EQ(cell->postButton()->isVisible(), c.postShown);
    }
    cell->setModel(position());
    QTest::qWait(20);
    Screenshots::save(cell.get(), "trade-position-row");
}

TEST(TradeRowsTest, PositionRowFollowsItsOwnQuotes)
{
    auto cell = makeCell<PositionListCell>();
    cell->setModel(position());
    cell->didReceiveLatestQuotation({"XAUUSD", 0, "2000", "1999"});
    WAIT_FRAME();
    EXPECT_EQ(cell->currentPriceView()->topLabel()->text(), "1.0862");
    // A buy closes at the bid: 1.0840 is 0.001 under the open price. Of a burst of ticks the frame shows the last.
    cell->didReceiveLatestQuotation({"EURUSD", 0, "1.0852", "1.0850"});
    cell->didReceiveLatestQuotation({"EURUSD", 0, "1.0842", "1.0840"});
    WAIT_FRAME();
    EXPECT_EQ(cell->currentPriceView()->topLabel()->text(), "1.0840");
    EXPECT_EQ(cell->floatView()->topLabel()->text(), "-0.001");
    EXPECT_EQ(TradeViewKit::labelColor(cell->floatView()->topLabel()), Palette::decrease());
    EXPECT_EQ(cell->amountLabel()->text(), "-$54.7");
    EXPECT_EQ(TradeViewKit::labelColor(cell->amountLabel()), Palette::decrease());
    // A rate of the profit currency converts the loss at its ask.
    cell->didReceiveLatestRate({"USD", "2", "1"});
    WAIT_FRAME();
    EXPECT_EQ(cell->amountLabel()->text(), "-$104.7");
    cell->didReceiveLatestRate({"EURUSD", "9", "9"});
    WAIT_FRAME();
    EXPECT_EQ(cell->amountLabel()->text(), "-$104.7");
}

TEST(TradeRowsTest, PositionArrowFollowsTheChangeAcrossZero)
{
    // A change that swings around zero: the arrow points and is tinted as the change goes, each time (the row keeps
    // its tinted pictures between flips).
    struct Case
    {
        const char *label;
        const char *bid;
        int arrow; // 1 up, -1 down, 0 hidden
    };
    const std::vector<Case> cases{
        {"below the open price", "1.0840", -1}, {"above", "1.0862", 1},
        {"below again", "1.0849", -1},          {"above again", "1.0851", 1},
        {"at the open price", "1.085", 0},      {"below once more", "1.0840", -1},
    };
    const QImage up = tinted(KitImage::named("icon_arrow_up_gray"), Palette::increase()).toImage();
    const QImage down = tinted(KitImage::named("icon_arrow_down_gray"), Palette::decrease()).toImage();
    auto cell = makeCell<PositionListCell>();
    cell->setModel(position());
    QLabel *arrow = cell->floatView()->topImageView();
    ASSERT_TRUE(arrow);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        cell->didReceiveLatestQuotation({"EURUSD", 0, "2", c.bid});
        WAIT_FRAME();
        EXPECT_EQ(arrow->isVisible(), c.arrow != 0);
        if (c.arrow != 0) {
            EXPECT_EQ(arrow->pixmap().toImage(), c.arrow > 0 ? up : down);
            EXPECT_EQ(TradeViewKit::labelColor(cell->floatView()->topLabel()),
                      c.arrow > 0 ? Palette::increase() : Palette::decrease());
        }
    }
}

TEST(TradeRowsTest, PositionButtonsAskForTheirAction)
{
    struct Case
    {
        const char *label;
        bool open;
        double nextOpen;
        bool tapClose;
        QStringList heard;
    };
    const std::vector<Case> cases{
        {"open market: close", true, 0, true, {"close"}},
        {"open market: stops", true, 0, false, {"editStops"}},
        {"closed market: the alert with the opening time", false, 1700000000000, true, {"closed 1700000000000"}},
        {"closed market: stops ask for the alert too", false, 1700000000000, false, {"closed 1700000000000"}},
    };
    auto cell = makeCell<PositionListCell>();
    QStringList heard;
    cell->actionHandler = [&heard](PositionListCell::Action action, const PositionModel &p) {
        EXPECT_EQ(p.orderId, 7000001);
        heard.append(action == PositionListCell::Action::close ? "close" : "editStops");
    };
    cell->marketClosedHandler = [&heard](double next) { heard.append("closed " + QString::number(qint64(next))); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        heard.clear();
        PositionModel p = position();
        p.tradeOpen = c.open;
        p.nextOpenTime = c.nextOpen;
        cell->setModel(p);
        EXPECT_EQ(cell->closedButton()->titleColor(), c.open ? Palette::theme() : Palette::disabledTheme());
        tapRow(c.tapClose ? cell->closedButton() : cell->sltpButton());
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(TradeRowsTest, PendingRow)
{
    PendingModel p;
    p.symbol = "EURUSD";
    p.direction = "buy";
    p.volume = "0.10";
    p.pendingPrice = "1.05";
    p.currentPrice = "1.1";
    p.tp = "1.2345";
    p.time = 1700000000000;
    p.orderId = 42;
    auto cell = makeCell<PendingListCell>();
    cell->setModel(p);
    EXPECT_EQ(cell->lotsLabel()->text(), "0.10Lot(s)");
    EXPECT_EQ(cell->typeLabel()->text(), "Sell");
    EXPECT_EQ(cell->stopLossView()->topLabel()->text(), "--");
    EXPECT_EQ(cell->takeProfitView()->topLabel()->text(), "1.2345");
    EXPECT_EQ(TradeViewKit::labelColor(cell->currentPriceView()->topLabel()), Palette::subText());

    struct Case
    {
        const char *label;
        QString ask, bid, price;
        QColor colour;
    };
    // A lower-case direction is a sell: it executes at the bid.
    const std::vector<Case> cases{
        {"bid rises", "1.2", "1.11", "1.11", Palette::increase()},
        {"bid falls", "1.2", "1.09", "1.09", Palette::decrease()},
        {"same value, other text", "1.2", "1.090", "1.090", Palette::subText()},
        {"same text changes nothing", "1.3", "1.090", "1.090", Palette::subText()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        cell->didReceiveLatestQuotation({"EURUSD", 0, c.ask, c.bid});
        WAIT_FRAME();
        EXPECT_EQ(cell->currentPriceView()->topLabel()->text(), c.price);
        EXPECT_EQ(TradeViewKit::labelColor(cell->currentPriceView()->topLabel()), c.colour);
    }

    QStringList heard;
    cell->actionHandler = [&heard](PendingListCell::Action action, const PendingModel &order) {
        heard.append((action == PendingListCell::Action::cancel ? "cancel " : "edit ") + order.currentPrice);
    };
    cell->marketClosedHandler = [&heard](double) { heard.append("closed"); };
    tapRow(cell->cancelButton());
    tapRow(cell->updateButton());
    // The buttons hand over the live copy.
    EXPECT_EQ(heard, (QStringList{"cancel 1.090", "edit 1.090"}));
    p.tradeOpen = false;
    cell->setModel(p);
    heard.clear();
    tapRow(cell->cancelButton());
    EXPECT_EQ(heard, QStringList{"closed"});
    EXPECT_EQ(cell->cancelButton()->titleColor(), Palette::disabledTheme());
    QTest::qWait(20);
    Screenshots::save(cell.get(), "trade-pending-row");
}

TEST(TradeRowsTest, DetailStrips)
{
    struct Case
    {
        const char *label;
        QString current;
        QString change, rate;
        QColor colour;
    };
    const std::vector<Case> cases{
        {"a rise gets a plus", "1.08512", "+0.00012", "+0.01%", Palette::increase()},
        {"a fall keeps its minus", "1.08488", "-0.00012", "-0.01%", Palette::decrease()},
        {"no change falls with a plus", "1.085", "+0", "+0.00%", Palette::decrease()},
    };
    PositionDetailDataView data(nullptr);
    PositionDetailProfitView profit(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PositionModel p = position();
        p.currentPrice = c.current;
        p.updatePriceChange();
        data.setModel(p);
        EXPECT_EQ(data.currentPriceView()->bottomLabel()->text(), c.current);
        EXPECT_EQ(data.offsetView()->topLabel()->text(), c.change);
        EXPECT_EQ(data.offsetView()->bottomLabel()->text(), c.rate);
        EXPECT_EQ(TradeViewKit::labelColor(data.currentPriceView()->bottomLabel()), c.colour);
    }
    PositionModel p = position();
    profit.setModel(p);
    EXPECT_EQ(profit.profitLabel()->text(), "$55.30");
    EXPECT_EQ(profit.profitWithoutView()->topLabel()->text(), "$56.50");
    EXPECT_EQ(profit.swapView()->topLabel()->text(), "-$1.20");
    EXPECT_EQ(TradeViewKit::labelColor(profit.profitLabel()), Palette::increase());
    p.profit.clear();
    p.commission.clear();
    profit.setModel(p);
    EXPECT_EQ(profit.profitLabel()->text(), "--");
    EXPECT_EQ(profit.commissionView()->topLabel()->text(), "--");
    EXPECT_EQ(TradeViewKit::labelColor(profit.profitLabel()), Palette::decrease());

    PendingModel pending;
    pending.symbol = "EURUSD";
    pending.pendingPrice = "1.1";
    pending.currentPrice = "1.10";
    data.setPendingModel(pending);
    EXPECT_EQ(data.openPriceView()->bottomLabel()->text(), "1.1");
    EXPECT_EQ(TradeViewKit::labelColor(data.currentPriceView()->bottomLabel()), Palette::decrease());
}

} // namespace
