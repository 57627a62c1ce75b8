/*
 * Clicks through the Trade tab as a user would and compares what its screens show with the
 * broker's book. Checks wait on conditions where answers, ticks or popups arrive through the event
 * loop, and read at once where a change has to be immediate. Small helpers turn a widget, a
 * segment or an alert key into a click. Logged-out tests launch the app themselves, while the
 * others start with the tabs in place and leave their orders in the demo user's book, which is
 * emptied after each test. Some tests swap single screen hooks or requests to record what the
 * screens ask for.
 */
#include "TradeOperations.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/TradingAppSandbox.h"
#include "app/router/RouteScreens.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/PlainTextSheetPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/trade/controller/PendingDetailViewController.h"
#include "class/trade/controller/PendingViewController.h"
#include "class/trade/controller/PositionDetailViewController.h"
#include "class/trade/controller/PositionViewController.h"
#include "class/trade/controller/TradeScreens.h"
#include "class/trade/controller/TradeViewController.h"
#include "class/trade/history/controller/TradeHistoryViewController.h"
#include "class/trade/view/trade/PendingListCell.h"
#include "class/trade/view/trade/TradeCardView.h"
#include "class/trade/view/trade/unlogin/TradeUnloginView.h"
#include "class/transcation/popup/QuickTranscationSLTPSwitchCell.h"
#include "class/transcation/popup/TradeClosePositionPopup.h"
#include "class/transcation/popup/TradePositionSLTPPopup.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/chart/view/YYKlineView.h"

#include <QLabel>

// The Trade tab in the running app against the in-process broker, as a user reaches it through the tab bar:
// logged out, then with live positions and pending orders, their details, a close from the row and a cancel.
namespace {

// The point is in the widget's own coordinates, so a widget of 100 by 40 is clicked at (49, 19).
// The pointer is dereferenced, so callers assert that it is not null first.
void tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
}

// The tab sits at index 2 both as a bar item and as a screen. The cast gives nullptr when that
// screen is of another class, which is why callers assert the result before using it.
TradeViewController *openTradeTab(BaseTabBarController *tabs)
{
    tap(tabs->items().at(2));
    return qobject_cast<TradeViewController *>(tabs->tabScreen(2));
}

// The click goes to the bar at the centre of the item's frame, rounded to whole pixels. The tests
// use index 0 for positions, 1 for pending orders and 2 for the history.
void tapSegment(TradeViewController *tab, int index)
{
    SegmentedTitleBar *bar = tab->segmented();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemFrame(index).center().toPoint());
}

// The visible alert with a button of that key, or nullptr.
KitButton *alertButton(QWidget *window, const QString &key)
{
    // The search goes through the whole widget tree and also finds popups that exist but are
    // hidden, so those are skipped. Without that check a closed alert would still count as open.
    for (auto *popup : window->findChildren<BasePopupView *>()) {
        if (!popup->isVisible())
            continue;
        for (KitButton *b : popup->findChildren<KitButton *>()) {
            // Titles are compared in the current language through the key, so the lookup does not
            // depend on the wording. If two visible alerts share the title, the first one found is
            // returned.
            if (b->title() == localized(key))
                return b;
        }
    }
    return nullptr;
}

// Adds nothing to its base. Here the test itself calls launch(), and has to do so before it
// touches the tabs.
class TradeLoggedOutTest : public AppSandbox
{
};

TEST_F(TradeLoggedOutTest, TheTabCoversItselfAndOffersTheLogin)
{
    launch();
    TradeViewController *trade = openTradeTab(tabs);
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_NE(trade->unloginView(), nullptr);
    EXPECT_TRUE(trade->unloginView()->isVisible());
    EXPECT_TRUE(trade->prefersNavigationBarHidden());
    EXPECT_EQ(trade->unloginView()->tipLabels().first()->text(), "Low spreads and high liquidity.");
    // The card is still there behind the login cover and shows dashes instead of an amount.
    EXPECT_EQ(trade->cardView()->equityLabel()->text(), "--");
    QTest::qWait(50);
    Screenshots::save(wiring->window(), "trade-logged-out");

    tap(trade->unloginView()->loginButton());
    // The login screen is looked up afresh on each try, because it becomes the top screen only
    // some time after the tap.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()); }, 3000));
}

// Counts the paints of every widget while it lives.
class PaintCounter : public QObject
{
public:
    // A filter on the application object sees the events of the objects in the main thread before
    // they do. Qt drops the filter when this object is destroyed, so counting ends with its scope.
    PaintCounter() { qApp->installEventFilter(this); }
    // Holds one class name per paint event, so a widget that paints repeatedly appears repeatedly.
    // The test prints the list on failure to show who painted.
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(QString::fromLatin1(watched->metaObject()->className()));
        // False lets the event go on to its receiver, so watching does not stop the painting.
        return false;
    }
};

TEST_F(TradeLoggedOutTest, AnIdleLoggedOutTabPaintsNothing)
{
    launch();
    TradeViewController *trade = openTradeTab(tabs);
    ASSERT_NE(trade, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(trade->unloginView()->isVisible());
    // Paints caused by opening the tab have to be over before the counter exists, because it
    // records everything from its construction on. The 1500 ms after it are the idle time being
    // judged.
    QTest::qWait(300);
    PaintCounter counter;
    QTest::qWait(1500);
    EXPECT_TRUE(counter.painted.isEmpty()) << counter.painted.join(u' ').toStdString();
}

// Base for the tests with a logged-in demo user. Orders go through the app's manager, while the
// broker's own record is read or changed through trade->book().
class TradeInAppTest : public TradingAppSandbox
{
protected:
    // The book is a reference into the broker, so clearing it removes the real records and no
    // order reaches the next test. It comes before the base teardown because the broker is still
    // needed here.
    void TearDown() override
    {
        TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
        book.positions.clear();
        book.pendings.clear();
        TradingAppSandbox::TearDown();
    }

    // Places an order the way the order popup does and closes the success alert.
    void placeOrder(const TranscationSubmitModel &order)
    {
        manager().submitOrder(order, QStringLiteral("1"), false, std::nullopt, nullptr, {});
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return alertButton(wiring->window(), QStringLiteral("Deal_Success_Alert_ViewRecord")); }, 5000));
        tap(alertButton(wiring->window(), QStringLiteral("Deal_Success_Alert_ViewRecord")));
        // Waits until the alert has left the screen, so that a later search for a button cannot
        // find this one.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !alertButton(wiring->window(), QStringLiteral("Deal_Success_Alert_ViewRecord")); }, 3000));
    }

    // Gives nullptr when the table has no cell for the first row or when that cell is of another
    // class, such as a placeholder. Tests can therefore poll it to learn that a real position is
    // shown.
    PositionListCell *positionRow(PositionViewController *page) const
    {
        return qobject_cast<PositionListCell *>(page->orv_table()->cellForRow(IndexPath{0, 0}));
    }
};

// Follows one position from the empty list through ticks and the detail to its close. The stages
// build on each other: the order placed midway supplies the row, and the copy taken from it gives
// the id checked in the detail and at the close.
TEST_F(TradeInAppTest, PositionsAppearMoveWithTicksAndCloseFromTheRow)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(tradeTab->unloginView()->isVisible());
    EXPECT_FALSE(tradeTab->prefersNavigationBarHidden());
    // A text starting with the currency sign means that the account's figures have arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tradeTab->cardView()->equityLabel()->text().startsWith('$'); }, 3000));
    PositionViewController *page = tradeTab->positionPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, 3000));
    // The empty row, once the manager has answered; its button leads to the markets.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orv_table()->cellForRow(IndexPath{0, 0}) != nullptr; }, 3000));
    // This placeholder sits inside the content of the first row, not over the page. That is why an
    // empty list still counts one row at the end of the test.
    PageLoadView *empty = PageLoadView::pageLoadView(page->orv_table()->cellForRow(IndexPath{0, 0})->contentView());
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->actionButton(), nullptr);
    tap(empty->actionButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->selectedIndex() == 1; }, 3000));
    tap(tabs->items().at(2));
    ASSERT_TRUE(settle());

    // The card's explanations and its deposit button.
    tap(tradeTab->cardView()->explanationIcons().at(0));
    // A QPointer turns null when its widget is deleted. The wait after closing can thus accept
    // both outcomes, a sheet that is gone and one that is only hidden.
    QPointer<PlainTextSheetPopupView> sheet;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *s : wiring->window()->findChildren<PlainTextSheetPopupView *>())
                if (s->isVisible())
                    sheet = s;
            return sheet != nullptr;
        },
        3000));
    EXPECT_EQ(sheet->titleLabel()->text(), "Total equity");
    EXPECT_TRUE(sheet->descLabel()->text().startsWith("\"Total equity\" refers to"));
    tap(sheet->closeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 3000));
    // The installed hooks are copied and only one is replaced, so the others keep working. The
    // deposit tap then lands in the list instead of opening the address.
    TradeScreens::Hooks recording = TradeScreens::hooks();
    QStringList opened;
    recording.openURL = [&opened](const QString &url) { opened.append(url); };
    TradeScreens::install(recording);
    tap(tradeTab->cardView()->depositButton());
    EXPECT_EQ(opened, QStringList{"tallyvane://qmz/account/recharge"});

    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.1");
    placeOrder(order);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->positions().size() == 1; }, 5000));
    // The page's list and its table cell are awaited separately, because the data can be there
    // before the row has been built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return positionRow(page) != nullptr; }, 3000));
    PositionListCell *row = positionRow(page);
    EXPECT_EQ(row->titleLabel()->text(), "EURUSD");
    EXPECT_EQ(row->lotsLabel()->text(), "0.1Lot(s)");

    // The simulated market moves the row's own price and profit.
    const QString firstPrice = row->currentPriceView()->topLabel()->text();
    // Only a difference from the first text is awaited, since a tick may move the price either
    // way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->currentPriceView()->topLabel()->text() != firstPrice; }, 10000));
    const QString price = row->currentPriceView()->topLabel()->text();
    // A copy, because later ticks go on changing the row's model. No wait may come between reading
    // the label and taking this copy, or a tick could slip in and the two would no longer match.
    const PositionModel live = *row->model();
    EXPECT_EQ(live.currentPrice, price);
    EXPECT_EQ(row->amountLabel()->text(), TradeDisplay::profitText(live.profit));
    QTest::qWait(50);
    Screenshots::save(wiring->window(), "trade-positions");

    // Home in front while the market moves: the row is current the moment the tab shows again.
    tap(tabs->items().at(0));
    const QString left = row->model()->currentPrice;
    // The model has to go on following the market while its tab is hidden. Otherwise the row would
    // have nothing newer to show on return.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->model()->currentPrice != left; }, 10000));
    tap(tabs->items().at(2));
    // Read straight after the tap, without a wait, so that showing the tab must itself bring the
    // labels up to date. A wait would let the next tick hide a stale row.
    EXPECT_EQ(row->currentPriceView()->topLabel()->text(), row->model()->currentPrice);
    EXPECT_EQ(row->floatView()->topLabel()->text(), row->model()->u_priceChange);
    EXPECT_EQ(row->amountLabel()->text(), TradeDisplay::profitText(row->model()->profit));

    // The row opens the detail with the server's record.
    tap(row->titleLabel());
    auto *detail = qobject_cast<PositionDetailViewController *>(CommonClass::topViewController());
    ASSERT_NE(detail, nullptr);
    // The rows come with the server's answer, so their number is awaited before any of them is
    // indexed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->rows().size() == 6; }, 5000));
    EXPECT_EQ(detail->rows().at(0).second, QString::number(live.orderId));
    // Stop loss and take profit share one row, split by a slash, with dashes for a value that is
    // not set. This order has neither.
    EXPECT_EQ(detail->rows().at(1).second, "--/--");
    ASSERT_TRUE(settle());
    QTest::qWait(300);
    Screenshots::save(wiring->window(), "trade-position-detail");
    detail->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());

    // Close from the row, through the order entry's hook (here a close of the whole position at once).
    TradeScreens::Hooks hooks = TradeScreens::hooks();
    QList<qint64> closed;
    // The inner callback keeps its own copy of the position, because the answer arrives after the
    // hook has returned and the reference may be gone. The manager drops the position only on code
    // 200, so the list emptying later also shows that the broker accepted the close.
    hooks.closePosition = [this, &closed](const PositionModel &p) {
        closed.append(p.orderId);
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::closeOrder(QString::number(p.orderId), p.volume, p.currentPrice),
            [this, p](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
                if (code == 200)
                    manager().removePosition(p);
            });
    };
    TradeScreens::install(hooks);
    // The row is looked up again, since the table may have rebuilt its cells while the detail was
    // in front.
    row = positionRow(page);
    ASSERT_NE(row, nullptr);
    tap(row->closedButton());
    // Checked without a wait: the hook runs within the click itself, exactly once and with the id
    // of this row.
    EXPECT_EQ(closed, QList<qint64>{live.orderId});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->positions().isEmpty(); }, 5000));
    EXPECT_EQ(page->orv_table()->numberOfRows(0), 1) << "the empty row again";
    EXPECT_TRUE(trade->book(MarketOperations::demoUser()).positions.isEmpty());
}

// The history is opened before the trade is made so that its list has already been loaded. A first
// load after the close would contain the trade anyway and prove nothing about the list being kept
// up to date.
TEST_F(TradeInAppTest, ATradeClosedFromItsRowIsInTheHistoryWithoutAPull)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    ASSERT_TRUE(settle());
    // The history is looked at first: nothing closed yet.
    tapSegment(tradeTab, 2);
    auto *history = qobject_cast<TradeHistoryViewController *>(tradeTab->historyPage());
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->isVisible(); }, 3000));
    QTest::qWait(300);
    // The count is taken as a base rather than assumed to be zero, and the end of the test expects
    // exactly one more.
    const qsizetype before = history->list(TradeHistoryTab::cash).rows().size();

    tapSegment(tradeTab, 0);
    PositionViewController *page = tradeTab->positionPage();
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.1");
    placeOrder(order);
    ASSERT_TRUE(QTest::qWaitFor([&] { return positionRow(page) != nullptr; }, 5000));

    // Closed through the close sheet, as a user does.
    tap(positionRow(page)->closedButton());
    TradeClosePositionPopup *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *p : wiring->window()->findChildren<TradeClosePositionPopup *>())
                if (p->isVisible())
                    sheet = p;
            return sheet != nullptr;
        },
        3000));
    QTest::qWait(400); // the sheet rises
    // The confirm button is taken to be the lowest visible one. Heights are mapped to the sheet
    // because buttons may have different parents, whose own coordinates cannot be compared: of two
    // at 40 and 300 in the sheet, the one at 300 wins. On a tie the first found stays.
    KitButton *confirm = nullptr;
    for (KitButton *b : sheet->findChildren<KitButton *>())
        if (b->isVisible() && (!confirm || b->mapTo(sheet, QPoint()).y() > confirm->mapTo(sheet, QPoint()).y()))
            confirm = b;
    ASSERT_NE(confirm, nullptr);
    tap(confirm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->positions().isEmpty(); }, 5000));

    tapSegment(tradeTab, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->list(TradeHistoryTab::cash).rows().size() == before + 1; }, 5000))
        << "the closed trade is listed without a pull";
    EXPECT_GE(history->orv_table()->numberOfRows(0), 1);
}

TEST_F(TradeInAppTest, AStopLossHitByThePriceClosesThePositionAndTheListFollows)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    PositionViewController *page = tradeTab->positionPage();
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("XAUUSD");
    order.lots = QStringLiteral("0.01");
    placeOrder(order);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->positions().size() == 1; }, 5000));

    // The broker's stop for the buy, a little above the bid, is reached by the next look at the market.
    TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
    // Has to hold before the next line indexes the first position.
    ASSERT_EQ(book.positions.size(), 1);
    // A buy is stopped once the bid is at or below its stop, so a stop above the bid is already
    // hit: with a bid of 2000 it is set to 2005. Writing it into the book tells the app nothing,
    // so the page has to learn of the close from the broker.
    book.positions[0].sl = trade->quote("XAUUSD")->first + 5;
    // The user pulls the list.
    beginHeaderRefreshing(page->orv_table());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->positions().isEmpty(); }, 5000));
    EXPECT_TRUE(book.positions.isEmpty());
    EXPECT_EQ(page->orv_table()->numberOfRows(0), 1);
    // The header has to come to rest as well, which is a separate matter from the rows being
    // replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->orv_table()->refreshHeader()->isRefreshing(); }, 3000));
}

TEST_F(TradeInAppTest, PendingOrdersListDetailAndCancel)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    ASSERT_TRUE(settle());
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.2");
    order.type = CommonTranscationType::pending(true);
    // The order is priced below the market so that it stays pending instead of filling, and the
    // stop lies 0.01 lower still. A quote of 1.08500 gives 1.03500 and 1.02500. Five decimals
    // match the symbol's price scale, which matters because these strings are later compared with
    // the labels character by character.
    order.pendingPrice = QString::number(trade->quote("EURUSD")->second - 0.05, 'f', 5);
    order.stopLoss = QString::number(trade->quote("EURUSD")->second - 0.06, 'f', 5);
    placeOrder(order);
    ASSERT_EQ(trade->book(MarketOperations::demoUser()).pendings.size(), 1);

    // The user turns to the pending page.
    tapSegment(tradeTab, 1);
    PendingViewController *page = tradeTab->pendingPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orders().size() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orv_table()->cellForRow(IndexPath{0, 0}) != nullptr; }, 3000));
    auto *row = qobject_cast<PendingListCell *>(page->orv_table()->cellForRow(IndexPath{0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pendingPriceView()->topLabel()->text(), *order.pendingPrice);
    EXPECT_EQ(row->stopLossView()->topLabel()->text(), *order.stopLoss);
    EXPECT_EQ(row->takeProfitView()->topLabel()->text(), "--");
    // The order carries its symbol's terms: the edit sheet steps and bounds its prices by them.
    EXPECT_EQ(page->orders().first().priceScale, 5);
    EXPECT_FALSE(page->orders().first().tickSize.isEmpty());
    EXPECT_GT(page->orders().first().limitLevel, 0);
    QTest::qWait(50);
    Screenshots::save(wiring->window(), "trade-pending");

    tap(row->titleLabel());
    auto *detail = qobject_cast<PendingDetailViewController *>(CommonClass::topViewController());
    ASSERT_NE(detail, nullptr);
    // Read with no wait, unlike the position detail: the rows have to be there as soon as the
    // screen opens.
    ASSERT_EQ(detail->rows().size(), 4);
    EXPECT_EQ(detail->rows().at(1).second, *order.stopLoss + "/--");
    ASSERT_TRUE(settle());
    QTest::qWait(300);
    Screenshots::save(wiring->window(), "trade-pending-detail");
    detail->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());

    // Cancel: the broker drops it and the row goes without a new list request.
    row = qobject_cast<PendingListCell *>(page->orv_table()->cellForRow(IndexPath{0, 0}));
    ASSERT_NE(row, nullptr);
    tap(row->cancelButton());
    // No alert is answered in between, so the tap on the button alone has to lead to the cancel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orders().isEmpty(); }, 5000));
    EXPECT_TRUE(trade->book(MarketOperations::demoUser()).pendings.isEmpty());
    EXPECT_EQ(page->orv_table()->numberOfRows(0), 1);
}

// The profit is distance times lots times contract size times rate. Using the rate named like the
// pair would turn the expected $100.00 into about $127, so the label's text shows which rate was
// taken.
TEST_F(TradeInAppTest, APendingOrdersExpectedProfitGoesByItsProfitCurrencyNotARateNamedLikeItsSymbol)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    ASSERT_TRUE(settle());
    // GBPUSD profits in USD (rate 1); the channel also quotes the pair GBPUSD (about 1.27) as a rate.
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("GBPUSD");
    order.lots = QStringLiteral("0.1");
    order.type = CommonTranscationType::pending(true);
    // Rounded to five decimals before the take profit is derived, so both printed prices come from
    // one value and lie 0.01 apart: a quote of 1.27123 gives 1.22123 and 1.23123.
    const double at = std::round((trade->quote("GBPUSD")->second - 0.05) * 1e5) / 1e5;
    order.pendingPrice = QString::number(at, 'f', 5);
    order.takeProfit = QString::number(at + 0.01, 'f', 5);
    placeOrder(order);

    tapSegment(tradeTab, 1);
    PendingViewController *page = tradeTab->pendingPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orv_table()->cellForRow(IndexPath{0, 0}) != nullptr; }, 5000));
    // The rates are sent before the sheet opens, so that the misleading one is already known when
    // the profit is first worked out. The wait after them lets the event loop deliver them.
    for (int i = 0; i < 3; ++i)
        sandbox->simulator.publishRates();
    QTest::qWait(200);
    auto *row = qobject_cast<PendingListCell *>(page->orv_table()->cellForRow(IndexPath{0, 0}));
    ASSERT_NE(row, nullptr);
    tap(row->updateButton());
    TradePendingSLTPPopup *edit = nullptr;
    // The search is repeated on each try because the sheet may not exist yet right after the tap.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            edit = wiring->window()->findChild<TradePendingSLTPPopup *>();
            return edit && edit->isVisible();
        },
        5000));
    ASSERT_TRUE(edit->takeProfitCell()->isOn());
    // 0.01 x 0.1 lots x 100000 x 1.
    const QString expected = QStringLiteral("Expected Profit: $100.00");
    EXPECT_EQ(edit->takeProfitCell()->amountDescLabel()->text(), expected);
    // Rate ticks of another pair change nothing once the sheet knows the order's currency.
    QTest::qWait(500);
    sandbox->simulator.publishRates();
    QTest::qWait(200);
    EXPECT_EQ(edit->takeProfitCell()->amountDescLabel()->text(), expected);
    edit->hide();
}

TEST_F(TradeInAppTest, PendingListStartsOverForAnotherUser)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    // Written straight into the broker's book, so no alert has to be closed. It is added before
    // the segment is tapped so that the list the page asks for contains it.
    TradeOperations::Pending pending;
    pending.orderId = 991;
    pending.symbol = QStringLiteral("EURUSD");
    pending.volume = 0.1;
    pending.pendingPrice = 1.0;
    trade->book(MarketOperations::demoUser()).pendings.append(pending);
    tapSegment(tradeTab, 1);
    PendingViewController *page = tradeTab->pendingPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orders().size() == 1; }, 5000));

    // Logged out: the previous user's orders leave at once.
    const QString token = session->tokenValue;
    // The session changes first and the notice follows, because whoever hears the notice has to
    // find the new state. The checks after it do not wait, so the page must drop its rows while
    // the notice is being delivered.
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_TRUE(page->orders().isEmpty());
    EXPECT_TRUE(tradeTab->unloginView()->isVisible());
    // Back in: the list is asked for again.
    session->tokenValue = token;
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_FALSE(tradeTab->unloginView()->isVisible());
    // The broker's book was not touched by the logout, so the same single order comes back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->orders().size() == 1; }, 5000));
}

TEST_F(TradeInAppTest, PublishingAPositionAsksFirstAndRefreshesAfterwards)
{
    TradeViewController *tradeTab = openTradeTab(tabs);
    ASSERT_NE(tradeTab, nullptr);
    ASSERT_TRUE(settle());
    PositionViewController *page = tradeTab->positionPage();
    QList<qint64> published;
    qint64 answer = 500;
    TradeRequests requests = TradeScreens::requests();
    // Records the id and answers at once. The code is captured by reference, so each case below
    // sets its own answer without installing the request again.
    requests.publishOrder = [&](qint64 orderId, std::function<void(qint64, const QString &)> done) {
        published.append(orderId);
        done(answer, QStringLiteral("msg"));
    };
    TradeScreens::setRequests(requests);

    // Once the page's first load has been answered, the manager announces a position that may be posted.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            TableViewCell *cell = page->orv_table()->cellForRow(IndexPath{0, 0});
            return cell && PageLoadView::pageLoadView(cell->contentView()) && !PageLoadView::pageLoadView(page);
        },
        3000));
    PositionModel p;
    p.orderId = 7100001;
    p.symbol = QStringLiteral("EURUSD");
    p.direction = QStringLiteral("BUY");
    p.tradeOpen = true;
    p.publishOrderFlag = true;
    // Handed directly to the page, so neither the manager nor the broker knows this position. Any
    // real refresh therefore makes it disappear, which is how the cases detect one.
    page->positionsDidChange({p});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return positionRow(page) && positionRow(page)->postButton()->isVisible(); }, 3000));
    // A row that offers posting needs the taller height, so the height has to follow the
    // position's flags.
    EXPECT_EQ(page->heightForRow(page->orv_table(), IndexPath{0, 0}), PositionListCell::kHeightWithPublish);

    // One answer to the question alert: the key of the button to tap, the code the request would
    // return, the ids expected to be sent, and whether the list is fetched anew.
    struct Case
    {
        const char *label;
        const char *button;
        qint64 code;
        QList<qint64> sent;
        bool refreshed;
    };
    // The cancel case carries 200 on purpose: a post sent by mistake would succeed and refresh,
    // and so fail both checks.
    const std::vector<Case> cases{
        {"cancel sends nothing", "Btn_Cancel", 200, {}, false},
        {"a refused post only shows the message", "Genius_Order_Publish", 500, {7100001}, false},
        {"a post refreshes the positions", "Genius_Order_Publish", 200, {7100001}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        published.clear();
        answer = c.code;
        // Puts the position back for each case, so that no case depends on what the one before
        // left in the list.
        page->positionsDidChange({p});
        ASSERT_TRUE(QTest::qWaitFor([&] { return positionRow(page) != nullptr; }, 3000));
        tap(positionRow(page)->postButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return alertButton(wiring->window(), QLatin1String(c.button)); }, 3000));
        tap(alertButton(wiring->window(), QLatin1String(c.button)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !alertButton(wiring->window(), QLatin1String(c.button)); }, 3000));
        EXPECT_EQ(published, c.sent);
        // The refresh brings the broker's positions, where this one does not exist.
        EXPECT_EQ(QTest::qWaitFor([&] { return page->positions().isEmpty(); }, 1500), c.refreshed);
    }
    // The replacement refers to local variables of this test, so the network requests are put back
    // before those go out of scope.
    TradeScreens::setRequests(TradeRequests::network());
}

} // namespace
