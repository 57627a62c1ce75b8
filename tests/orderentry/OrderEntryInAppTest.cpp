#include "MarketOperations.h"
#include "TradeOperations.h"
#include "app/CommonClass.h"
#include "app/TradingAppSandbox.h"
#include "app/router/Router.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionListPopupView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "support/Screenshots.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QPushButton>

// Order entry in the running app against the in-process broker: the symbol page's trade bar opens the order popup,
// the user sets the lots and confirms, and the position appears in the account.
namespace {

class OrderEntryInAppTest : public TradingAppSandbox
{
protected:
    void TearDown() override
    {
        sandbox->simulator.start(15, 1000);
        TradingAppSandbox::TearDown();
    }

    void tap(QWidget *widget) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
        QCoreApplication::processEvents();
    }
    QuickTranscationPopup *shownPopup() const
    {
        for (auto *popup : wiring->window()->findChildren<QuickTranscationPopup *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    // The popup once the symbol's price and terms have loaded (the submit button then carries a price, the margin is
    // worked out; the two arrive apart).
    QuickTranscationPopup *loadedPopup() const
    {
        QuickTranscationPopup *popup = nullptr;
        const bool loaded = QTest::qWaitFor(
            [&] {
                popup = shownPopup();
                // Loaded, and slid fully in.
                return popup && popup->findChild<KitButton *>(QStringLiteral("orderSubmit"))->title().contains(u'.') &&
                       popup->margin() != QStringLiteral("0") &&
                       popup->geometry().bottom() + 1 == popup->parentWidget()->height();
            },
            5000);
        return loaded ? popup : nullptr;
    }
    QuotationDetailViewController *openDetail(const QString &code)
    {
        Router::host().push(Router::host().topViewController(), QuotationDetailScreens::makeDetail(code));
        auto *page = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController());
        if (!page || !settle() || !QTest::qWaitFor([&] { return page->operationView() != nullptr; }, 5000))
            return nullptr;
        return page;
    }
    // The refusal the sheet shows: a toast in its middle.
    QString notice(QuickTranscationPopup *popup) const
    {
        for (QWidget *toast : popup->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible())
                return toast->findChild<QLabel *>()->text();
        }
        return {};
    }
};

TEST_F(OrderEntryInAppTest, BuyFromTheSymbolPageOpensAPosition)
{
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->operationView()->buyButton()->isEnabled(); }, 5000));
    tap(page->operationView()->buyButton());
    QuickTranscationPopup *popup = loadedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->transcationType().isBuy());
    EXPECT_EQ(popup->submitModel().symbolCode, QStringLiteral("EURUSD"));
    EXPECT_NE(popup->margin(), QStringLiteral("0"));
    // "Total: $x": a small caption, the amount in the large figure font.
    const QString total = popup->findChild<QLabel *>(QStringLiteral("orderTotal"))->text();
    EXPECT_TRUE(total.contains(QStringLiteral("font-size:12px")) && total.contains(QStringLiteral("font-size:18px")))
        << total.toStdString();

    // Lots: the plus button steps the first preset; the model follows the field.
    auto *lots = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderLots"));
    const QString before = lots->field()->text();
    tap(lots->addB());
    tap(lots->addB());
    const QString chosen = lots->field()->text();
    EXPECT_NE(chosen, before);
    EXPECT_EQ(popup->submitModel().lots, chosen);

    // The price holds still while the stops take their defaults.
    sandbox->simulator.stop();
    // Ticks already on their way land first.
    QTest::qWait(500);
    // Stop loss on: a default below the bid for a buy, and the row to edit it.
    tap(popup->findChild<QWidget *>(QStringLiteral("orderStopLossSwitch")));
    ASSERT_TRUE(popup->submitModel().stopLoss.has_value());
    auto *stopLoss = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderStopLoss"));
    EXPECT_TRUE(stopLoss->isVisible());
    // Switching take profit on returns an edited stop loss to its default, and the row shows it; take profit gets
    // its default above the price.
    const QString fresh = stopLoss->field()->text();
    tap(stopLoss->minusB());
    const QString edited = stopLoss->field()->text();
    EXPECT_EQ(popup->submitModel().stopLoss, edited);
    tap(popup->findChild<QWidget *>(QStringLiteral("orderTakeProfitSwitch")));
    EXPECT_EQ(popup->submitModel().stopLoss, fresh);
    EXPECT_EQ(stopLoss->field()->text(), fresh);
    ASSERT_TRUE(popup->submitModel().takeProfit.has_value());
    EXPECT_GT(popup->submitModel().takeProfit->toDouble(), fresh.toDouble());
    sandbox->simulator.start(15, 1000);
    Screenshots::save(wiring->window(), QStringLiteral("order-popup-buy"));

    // Lots typed away from the step: refused in the sheet, nothing sent.
    lots->field()->setText(QStringLiteral("0.015"));
    lots->valueChangedBlock(QStringLiteral("0.015"));
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    EXPECT_EQ(notice(popup), localized(QStringLiteral("Deal_InvalidLots")));
    EXPECT_EQ(shownPopup(), popup);
    lots->field()->setText(chosen);
    lots->valueChangedBlock(chosen);

    // Stops this close would be hit by the moving sandbox price at once: a wide stop loss, no take profit.
    tap(popup->findChild<QWidget *>(QStringLiteral("orderTakeProfitSwitch")));
    EXPECT_FALSE(popup->submitModel().takeProfit.has_value());
    const QString wide = QString::number(trade->quote(QStringLiteral("EURUSD"))->first - 0.02, 'f', 5);
    stopLoss->field()->setText(wide);
    stopLoss->valueChangedBlock(wide);

    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().size() == 1; }, 8000));
    const PositionModel position = manager().positionArray().first();
    EXPECT_EQ(position.symbol, QStringLiteral("EURUSD"));
    EXPECT_EQ(position.volume.toDouble(), chosen.toDouble());
    EXPECT_EQ(position.sl.toDouble(), wide.toDouble());
    EXPECT_EQ(shownPopup(), nullptr);

    // "View the Record" leaves the symbol page: its stack goes back to the root, the Trade tab shows.
    AlertActionListPopupView *deal = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *p : wiring->window()->findChildren<AlertActionListPopupView *>())
                if (p->isVisible())
                    deal = p;
            return deal != nullptr;
        },
        5000));
    QTest::qWait(400); // it fades in
    ASSERT_FALSE(deal->actionButtons().empty());
    const QPointer<NavigationController> nav = page->navigationController();
    ASSERT_TRUE(nav);
    ASSERT_GT(nav->viewControllers().size(), 1u);
    tap(deal->actionButtons().front());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController()); }, 5000))
        << "the symbol page is popped";
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(OrderEntryInAppTest, APendingOrderFromAWebPageGuardsItsOwnPrice)
{
    // A pending order opens with its price row first.
    BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("pending"));
    QuickTranscationPopup *popup = loadedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transcationType().kind, CommonTranscationType::Kind::pending);
    EXPECT_TRUE(popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderPending"))->isVisible());
    Screenshots::save(wiring->window(), QStringLiteral("order-popup-pending"));

    // A buy limit well below the market: its default stop loss guards the pending price, not the bid.
    auto *price = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderPending"));
    const QString limit = QString::number(trade->quote(QStringLiteral("EURUSD"))->second - 0.01, 'f', 5);
    price->field()->setText(limit);
    price->valueChangedBlock(limit);
    tap(popup->findChild<QWidget *>(QStringLiteral("orderStopLossSwitch")));
    ASSERT_TRUE(popup->submitModel().stopLoss.has_value());
    const QString stop = *popup->submitModel().stopLoss;
    EXPECT_NEAR(stop.toDouble(), limit.toDouble() - 15 * 0.00001, 1e-9);
    TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
    book.pendings.clear();
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return book.pendings.size() == 1; }, 5000));
    EXPECT_EQ(book.pendings.first().pendingPrice, limit.toDouble());
    EXPECT_TRUE(book.pendings.first().buy);
    EXPECT_EQ(book.pendings.first().sl, stop.toDouble());
    book.pendings.clear();
}

TEST_F(OrderEntryInAppTest, TheWebBridgeOpensThePopupWhichRefusesAStalePrice)
{
    // What reached the broker, not the app's list: the launch's position load may still be arriving.
    const TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
    const int positions = book.positions.size();
    sandbox->api.wire().clear();
    BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("GBPUSD"), QStringLiteral("sell"));
    QuickTranscationPopup *popup = loadedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->transcationType().isBuy());

    // The channel drops and no tick follows: the sheet refuses and says why.
    sandbox->simulator.stop();
    sandbox->broker.dropAllConnections();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuotationSocket::shared().isStale(QStringLiteral("GBPUSD")); }, 5000));
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    EXPECT_EQ(notice(popup), localized(QStringLiteral("Deal_StalePrice")));
    Screenshots::save(wiring->window(), QStringLiteral("order-popup-stale"));
    QTest::qWait(300);
    EXPECT_FALSE(sandbox->api.wire().last(QStringLiteral("/trade/order/open")).has_value());
    EXPECT_EQ(book.positions.size(), positions);
    EXPECT_EQ(shownPopup(), popup);
    popup->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() == nullptr; }, 3000));
}

TEST_F(OrderEntryInAppTest, TheBrokerTriggersPendingOrdersAndClosesAtStops)
{
    TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
    book.positions.clear();
    book.pendings.clear();
    const auto q = trade->quote(QStringLiteral("EURUSD"));
    ASSERT_TRUE(q.has_value());
    const auto [bid, ask] = *q;
    const auto pending = [](bool buy, double price, bool above) {
        TradeOperations::Pending p;
        p.orderId = buy ? 91 : 92;
        p.symbol = QStringLiteral("EURUSD");
        p.buy = buy;
        p.volume = 0.1;
        p.pendingPrice = QString::number(price, 'f', 5).toDouble();
        p.above = above;
        return p;
    };
    const auto position = [](qint64 id, bool buy, double sl, double tp) {
        TradeOperations::Position p;
        p.orderId = id;
        p.symbol = QStringLiteral("EURUSD");
        p.buy = buy;
        p.volume = 0.1;
        p.openPrice = 1;
        p.sl = sl > 0 ? QString::number(sl, 'f', 5).toDouble() : 0;
        p.tp = tp > 0 ? QString::number(tp, 'f', 5).toDouble() : 0;
        return p;
    };
    const double far = 0.05;
    // Reached: a buy limit now above the ask. Not reached: a sell stop waiting above the bid.
    book.pendings = {pending(true, ask + far, false), pending(false, bid + far, true)};
    book.positions = {
        position(1, true, bid + far, 0),        // buy stopped out: the bid is below its stop loss
        position(2, true, 0, bid - far),        // buy at profit: the bid is above its take profit
        position(3, false, ask - far, 0),       // sell stopped out: the ask is above its stop loss
        position(4, true, bid - far, bid + far) // still open
    };
    const double balance = book.ledger->balance();
    trade->settle(book);
    QList<qint64> open;
    for (const auto &p : book.positions)
        open.append(p.orderId);
    EXPECT_EQ(open, (QList<qint64>{4, 91}));
    ASSERT_EQ(book.pendings.size(), 1);
    EXPECT_EQ(book.pendings.first().orderId, 92);
    EXPECT_NE(book.ledger->balance(), balance) << "the closed positions' profit went into the balance";

    // The app sees the triggered order among its positions.
    reloadPositions();
    EXPECT_EQ(manager().positionArray().size(), 2);
    book.positions.clear();
    book.pendings.clear();
}

} // namespace
