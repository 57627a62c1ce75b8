/*
 * Drives the running app's copy-trading screens and compares what they show with the sandbox
 * desk's own records. Expected values are read from the desk, a screen is reached by a route, a
 * push or a tap, and the view is polled until the asynchronous replies are in before it is judged.
 * A copy travels from a list row through the notice and the popup into the user's book, and from
 * there to the master's profile and the user's own orders. A remembered flag in the user defaults
 * decides whether a copy meets the notice or goes straight to the popup, so it has to be right
 * before a copy starts.
 */
#include "FollowOperations.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/PagingView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/controller/FollowDetailViewController.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/controller/FollowViewController.h"
#include "class/follow/controller/GeniusFocusedViewController.h"
#include "class/follow/controller/GeniusInfoViewController.h"
#include "class/follow/controller/GeniusMyOrderViewController.h"
#include "class/follow/controller/GeniusRankingViewController.h"
#include "class/follow/controller/GeniusRecordPagingViewController.h"
#include "class/follow/controller/GeniusTranscationViewController.h"
#include "class/follow/model/CopyFlow.h"
#include "class/follow/popup/FollowPopup.h"
#include "class/follow/view/FollowDetailView.h"
#include "class/follow/view/FollowListCell.h"
#include "class/follow/view/GeniusInfoHeaderView.h"
#include "class/follow/view/GeniusRankingCell.h"
#include "class/follow/view/GeniusRankingHeaderView.h"
#include "class/transcation/model/OrderValidation.h"
#include "class/transcation/popup/QuickTranscationLotsCell.h"
#include "extension/ui/Fonts.h"
#include "network/LinkQuery.h"
#include "orderentry/OrderInAppFixture.h"
#include "platform/Localization.h"
#include "tool/segment/view/CommonSegmentViewForRank.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

// Copy trading in the running app against the sandbox's copy-trading desk: the symbol page's masters, the copy
// notice, the follow popup with the master's stops, the order in the user's book with its copy id; the detail
// route; the ranking and a master's profile.
namespace {

// The lookups here return null or an empty order when they find nothing, since a gtest ASSERT
// cannot be used in a function that returns a value. The calling test has to check the result
// before it relies on it.
class CopyTradingInAppTest : public OrderInAppFixture
{
protected:
    // The notice flag sits in a shared store, not in this object, and several tests turn it on.
    // Clearing it here gives each test the same start, whichever ran before; a test that wants no
    // notice sets it to true itself.
    void SetUp() override
    {
        OrderInAppFixture::SetUp();
        UserDefaults::standard().setBool(CopyFlow::kGeniusFollowAlertKey, false);
    }
    // The base class qualifier is needed: plain "desk" would find this method, which hides the
    // fixture's member of the same name. The result is a reference, so a later read sees what the
    // app's requests have changed in the meantime.
    FollowOperations &desk() const { return OrderInAppFixture::desk->follow; }
    // A master's stop as the desk answers it.
    static QString levelOf(double level) { return TradeOperations::levelText(QStringLiteral("EURUSD"), level); }
    // The desk's first open order of a symbol that carries stops.
    FollowOperations::Order openOrderWithStops(const QString &symbol) const
    {
        for (const FollowOperations::Order &o : desk().orders()) {
            // Stops are judged by the stop loss alone, with zero meaning none; the take profit is
            // not looked at.
            if (!o.closed && o.position.symbol == symbol && o.position.sl != 0)
                return o;
        }
        // A miss gives a default order. Its empty followOrderId is how a test can tell.
        return {};
    }
    // Polls for up to 5 s until the top controller is a T. The cast is repeated in each round, so
    // a timeout leaves null, and that is what callers test instead of the discarded wait result. A
    // screen of the same class that is already on top satisfies the wait at once, so this cannot
    // tell a newly opened page from an older one of its class.
    template <typename T> T *front() const
    {
        T *screen = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                screen = qobject_cast<T *>(CommonClass::topViewController());
                return screen != nullptr;
            },
            5000);
        return screen;
    }
    // Searches the table's cell widgets, not its data, so an order whose cell is not built or not
    // visible yet gives null; callers therefore poll. Hidden cells are passed over even if their
    // model matches, and cells without a model are skipped before it is read.
    static FollowListCell *rowOf(TableView *table, const QString &followOrderId)
    {
        for (FollowListCell *cell : table->findChildren<FollowListCell *>()) {
            if (cell->isVisible() && cell->model() && cell->model()->followOrderId == followOrderId)
                return cell;
        }
        return nullptr;
    }
};

// Follows a single copy through every screen it touches. The steps build on each other: the
// profile and "My orders" checks at the end need the position that the popup created.
TEST_F(CopyTradingInAppTest, CopyingAMastersOrderFromTheSymbolPageOpensItWithItsStops)
{
    // Held by value and taken before anything is tapped, so the comparisons below use the master's
    // figures as they stood at the start.
    const FollowOperations::Order master = openOrderWithStops(QStringLiteral("EURUSD"));
    ASSERT_FALSE(master.followOrderId.isEmpty());
    // The profile shows one figure per master, so the copiers of all his orders are added up,
    // closed ones included. With orders of 3 and 5 copiers this gives 8, and the profile must read
    // 9 after the copy. It has to be summed before the copy, because the desk's figures are live.
    int copiersBefore = 0;
    for (const FollowOperations::Order &o : desk().orders())
        copiersBefore += o.masterId == master.masterId ? o.copiers : 0;
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    // The third segment lists the symbol's master orders.
    page->segmented()->selectItemAt(2);
    auto *list = page->findChild<FollowViewController *>();
    ASSERT_NE(list, nullptr);
    FollowListCell *row = nullptr;
    // The assignment inside the predicate is intended: the row is looked up anew in each round,
    // and the pointer from the round that succeeded is kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = rowOf(list->orv_table(), master.followOrderId)); }, 5000));
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("follow-symbol-masters"));
    EXPECT_TRUE(row->followButton()->isVisible());
    // Stop loss first, then take profit. The comparison is on text, so the digits shown have to
    // match the desk's formatting, not just the value.
    EXPECT_EQ(row->sltpView()->topLabel()->text(), levelOf(master.position.sl) + u'/' + levelOf(master.position.tp));

    // The first copy shows the notice; "Do not remind" goes on to the popup and is remembered.
    tap(row->followButton());
    auto *notice = arrived<AlertActionPopupView>();
    ASSERT_NE(notice, nullptr);
    Screenshots::save(wiring->window(), QStringLiteral("follow-copy-notice"));
    EXPECT_EQ(notice->contentAttr, AttributedString(localized(QStringLiteral("Genius_Alert_Text2")),
                                                    AlertActionPopupView::defaultContentAttributes()));
    QList<KitButton *> buttons = notice->findChildren<KitButton *>();
    // The button is found by its localized title, which keeps the search independent of the
    // language the app runs in.
    auto declined = std::find_if(buttons.begin(), buttons.end(), [](KitButton *b) {
        return b->title() == localized(QStringLiteral("Btn_No_Nore_Tip"));
    });
    // Dereferencing end() would be undefined, so a missing button has to stop the test before the
    // tap.
    ASSERT_NE(declined, buttons.end());
    tap(*declined);
    FollowPopup *popup = nullptr;
    // A popup on screen is not yet a popup with a price. The button's title carries the price, so
    // a decimal point in it shows that a quote has come in and that the fields are ready to be
    // compared.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            popup = arrived<FollowPopup>(200);
            return popup && popup->actionButton()->title().contains(u'.');
        },
        5000));
    // SetUp stored false, so a true value here comes from the notice's button.
    EXPECT_TRUE(UserDefaults::standard().boolValue(CopyFlow::kGeniusFollowAlertKey));
    EXPECT_EQ(popup->followOrderId(), master.followOrderId);
    // The master's stops are copied as offered: switched on, his levels in the rows.
    EXPECT_TRUE(popup->isSLOn());
    EXPECT_TRUE(popup->isTPOn());
    EXPECT_EQ(popup->stopLossCell()->amountView()->field()->text(), levelOf(master.position.sl));
    EXPECT_EQ(popup->takeProfitCell()->amountView()->field()->text(), levelOf(master.position.tp));
    // For a double, QString::number drops trailing zeros, so 0.10 is expected as "0.1". Comparing
    // against a filled optional also fails if the popup holds no lots at all.
    EXPECT_EQ(popup->submitModel().lots, std::optional<QString>(QString::number(master.position.volume)));
    // "Total: " in the small system font; only the margin figure in the large figure font.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->totalLabel()->text().contains(u'$'); }, 5000));
    // The label's text is HTML. Parsing it splits the line into fragments, each a stretch of text
    // with one character format, so the words can be checked together with the font they carry.
    QTextDocument total;
    total.setHtml(popup->totalLabel()->text());
    QList<std::pair<QString, QFont>> runs;
    for (QTextBlock::iterator it = total.begin().begin(); !it.atEnd(); ++it)
        runs.append({it.fragment().text(), it.fragment().charFormat().font()});
    // Neighbouring text of equal format forms one fragment, so two entries mean a single change of
    // format, between caption and figure. The check also guards the at(0) and at(1) calls below.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.at(0).first, localized(QStringLiteral("Deal_Margin")) + QStringLiteral(": "));
    EXPECT_EQ(runs.at(0).second.pixelSize(), 12);
    EXPECT_EQ(runs.at(0).second.family(), Fonts::system(12).family());
    EXPECT_EQ(runs.at(0).second.weight(), Fonts::system(12).weight());
    EXPECT_EQ(runs.at(1).first, prefixedAmount(popup->margin()));
    EXPECT_EQ(runs.at(1).second.pixelSize(), 18);
    EXPECT_EQ(runs.at(1).second.family(), Fonts::din(18).family());
    EXPECT_EQ(runs.at(1).second.weight(), Fonts::din(18).weight());
    Screenshots::save(wiring->window(), QStringLiteral("follow-popup"));

    tap(popup->actionButton());
    // A refused order leaves the popup standing, as the send button test shows, so its going away
    // means the order passed the popup's checks.
    ASSERT_TRUE(gone<FollowPopup>());
    dismissDeal();
    // The order went through the order desk with the master order as its copy id and the master's stops.
    ASSERT_EQ(book().positions.size(), 1);
    // This is a reference into the book, and it is read down to the last checks of the test. A
    // step inserted in between must not add or remove positions.
    const TradeOperations::Position &copied = book().positions.first();
    EXPECT_EQ(copied.copyId, master.followOrderId);
    EXPECT_EQ(copied.buy, master.position.buy);
    // The levels are compared without a tolerance, so a stop that was rounded on its way from the
    // popup to the order desk would fail here.
    EXPECT_EQ(copied.sl, master.position.sl);
    EXPECT_EQ(copied.tp, master.position.tp);
    reloadPositions();
    EXPECT_TRUE(managed(copied.orderId).has_value()) << "the copy shows in the user's positions";
    Screenshots::save(wiring->window(), QStringLiteral("follow-copied-in-positions"));

    // The copy counts on the master's profile at once, before "My orders" was ever opened.
    Router::openType(RouterType::geniusInfo, LinkQuery::pair(QStringLiteral("geniusId"), master.masterId));
    auto *profile = front<GeniusInfoViewController>();
    ASSERT_NE(profile, nullptr);
    // The screen comes to the front before its header exists, so being on top is not enough to
    // read the figures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile->infoHeader() != nullptr; }, 5000));
    QLabel *copiers = nullptr;
    // The header's cells share one class and differ by caption. The copiers cell is the one whose
    // lower label has the right caption; its upper label holds the figure.
    for (TitleValueLabelView *cell : profile->infoHeader()->findChildren<TitleValueLabelView *>()) {
        if (cell->bottomLabel()->text() == localized(QStringLiteral("Home_Follows_Number")))
            copiers = cell->topLabel();
    }
    ASSERT_NE(copiers, nullptr);
    EXPECT_EQ(copiers->text(), QString::number(copiersBefore + 1));

    // My orders lists the user's own copy: opened at the user's price, with the user's lots, not the master's.
    Router::openType(RouterType::myGeniusOrder, std::nullopt);
    auto *mine = front<GeniusMyOrderViewController>();
    ASSERT_NE(mine, nullptr);
    FollowListCell *mineRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (mineRow = rowOf(mine->orv_table(), master.followOrderId)); }, 5000));
    // The model keeps the price as text, and 1e-5 leaves room for its rounding. The next check
    // asks for a gap of more than 1e-4 to the master's price, ten times that room, so a row
    // showing his price cannot pass both. With the user at 1.08500 and the master at 1.08300 the
    // gap is 0.002.
    EXPECT_NEAR(mineRow->model()->openPrice.toDouble(), copied.openPrice, 1e-5);
    EXPECT_GT(std::abs(mineRow->model()->openPrice.toDouble() - master.position.openPrice), 1e-4);
    EXPECT_EQ(mineRow->model()->lots(), QString::number(copied.volume));
    EXPECT_FALSE(mineRow->model()->alreadyCloseAll);
}

// The symbol's master orders have no end of list; the period records are one page with no pull controls.
TEST_F(CopyTradingInAppTest, EachListEndsAsItsServerSays)
{
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    page->segmented()->selectItemAt(2);
    auto *list = page->findChild<FollowViewController *>();
    ASSERT_NE(list, nullptr);
    // Waiting for the load to finish as well as for rows makes sure that the page number checked
    // below belongs to the next request, not to this one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->orv_datas().isEmpty() && !list->paging().isLoading(); }, 5000));
    const qsizetype rows = list->orv_datas().size();
    // A short page would normally mark the end of a list, which is what gives the next check its
    // meaning: hasNoMore has to stay false all the same.
    ASSERT_LT(rows, 20) << "a short first page";
    EXPECT_FALSE(list->paging().hasNoMore());
    list->loadNextPage();
    // The row count cannot show that page 2 was answered, since it does not change. The page
    // number together with the finished load does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->paging().isLoading() && list->paging().pageNo() == 2; }, 5000));
    EXPECT_EQ(list->orv_datas().size(), rows) << "a page past the last appends nothing";
    EXPECT_FALSE(list->paging().hasNoMore()) << "and the next pull asks for page 3";

    auto *records = new GeniusRecordPagingViewController;
    FollowNavigation::push(records);
    ASSERT_EQ(front<GeniusRecordPagingViewController>(), records);
    const auto lists = records->findChildren<GeniusRecordViewController *>();
    // Without this count an empty search result would let the loop below pass with nothing
    // checked.
    ASSERT_EQ(lists.size(), 2);
    for (GeniusRecordViewController *recordList : lists) {
        EXPECT_EQ(recordList->orv_table()->refreshHeader(), nullptr);
        EXPECT_EQ(recordList->orv_table()->refreshFooter(), nullptr);
    }
}

// A first page that fails shows the network error over the list, with no retry button: never the empty list's "no
// data", never a loading cover left behind. The symbol's page is never covered while it loads.
TEST_F(CopyTradingInAppTest, AFailedFirstPageShowsTheNetworkErrorWithoutARetry)
{
    // A case names the request to fail and how to reach the list that sends it. The open function
    // returns null when the screen was not reached, and the loop turns that into a fatal failure.
    struct Case
    {
        const char *label;
        const char *method;
        const char *path;
        std::function<BaseTableViewController *()> open;
    };
    // The template parameter is deduced from the new screen, so front waits for exactly that
    // class. The pointer comparison then rejects another screen of the same class.
    const auto onTop = [this]<typename T>(T *screen) {
        FollowNavigation::push(screen);
        return front<T>() == screen ? screen : nullptr;
    };
    const Case cases[] = {
        {"a symbol's master orders", "GET", "/follow/order/orderListBySymbolCode",
         [this]() -> BaseTableViewController * {
             QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
             if (!page)
                 return nullptr;
             page->segmented()->selectItemAt(2);
             auto *list = page->findChild<FollowViewController *>();
             // The failing reply is held back for 200 ms, which leaves time for this check to run
             // while the first page is still pending.
             EXPECT_TRUE(list && !PageLoadView::pageLoadView(list)) << "no cover while the orders load";
             return list;
         }},
        {"a master's latest orders", "GET", "/follow/order/masterOrderList",
         [this]() -> BaseTableViewController * {
             // The desk must hold at least one master, since first() on an empty list is not
             // allowed.
             FollowNavigation::openMaster(desk().masters().first().userId);
             auto *profile = front<GeniusInfoViewController>();
             return profile ? profile->findChild<GeniusTranscationViewController *>() : nullptr;
         }},
        {"my copied orders", "POST", "/follow/order/mineOrder",
         [this]() -> BaseTableViewController * {
             Router::openType(RouterType::myGeniusOrder, std::nullopt);
             return front<GeniusMyOrderViewController>();
         }},
        {"the weekly records", "GET", "/follow/master/beMasterHistory",
         [onTop]() -> BaseTableViewController * {
             auto *records = onTop(new GeniusRecordPagingViewController);
             return records ? records->findChild<GeniusRecordViewController *>() : nullptr;
         }},
        {"the followed masters", "GET", "/follow/likeMaster/followList",
         [onTop]() -> BaseTableViewController * { return onTop(new GeniusFocusedViewController); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The handler has to be in place before the screen opens, because opening it sends the
        // request. The delay lets the list pass through its loading state, so the later check for
        // a leftover cover has something to prove.
        server->setHandler(QLatin1String(c.method), QLatin1String(c.path), [](const SandboxRequest &) {
            SandboxReply busy = SandboxReply::error(500, QStringLiteral("Server busy"));
            busy.delayMs = 200;
            return busy;
        });
        BaseTableViewController *list = c.open();
        ASSERT_NE(list, nullptr);
        PageLoadView *state = nullptr;
        // A state view may exist during loading too, so the wait goes on until its config says
        // otherwise. This one lies over the table; a loading cover would lie over the list's own
        // view, which is looked up separately below.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                state = PageLoadView::pageLoadView(list->orv_table());
                return state && state->config() && !state->config()->isLoading;
            },
            5000));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(state->isVisible());
        ASSERT_TRUE(state->config()->titleAttr.has_value());
        EXPECT_EQ(state->config()->titleAttr->string(), localized(QStringLiteral("Load_Tip_NetError")));
        EXPECT_FALSE(state->config()->buttonTitle.has_value());
        EXPECT_FALSE(state->actionButton()->isVisible()) << "no retry";
        EXPECT_EQ(PageLoadView::pageLoadView(list), nullptr) << "no loading cover is left";
        EXPECT_TRUE(list->orv_datas().isEmpty());
    }
    Screenshots::save(wiring->window(), QStringLiteral("follow-list-failed"));
}

// The seeded order breaks all three rules at once. Each step repairs what was refused last and
// taps again, so the toast that follows shows which check comes next.
TEST_F(CopyTradingInAppTest, TheSendButtonChecksLotsThenTakeProfitThenStopLoss)
{
    UserDefaults::standard().setBool(CopyFlow::kGeniusFollowAlertKey, true);
    const FollowOperations::Order master = openOrderWithStops(QStringLiteral("EURUSD"));
    // A sell gains when the price falls, so its take profit belongs below the market and its stop
    // loss above it. With EURUSD between 0.5 and 9, a take profit of 9 and a stop loss of 0.5 are
    // both on the wrong side, and 0.015 lots is off the lot step.
    FollowListModel order = *JsonModel::fromJson<FollowListModel>(QJsonObject{{"followOrderId", master.followOrderId},
                                                                              {"symbol", "EURUSD"},
                                                                              {"direction", "SELL"},
                                                                              {"openVolume", "0.015"},
                                                                              {"sl", "0.5"},
                                                                              {"tp", "9"}});
    FollowNavigation::startCopyOrder(order);
    FollowPopup *popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            popup = arrived<FollowPopup>(200);
            return popup && popup->actionButton()->title().contains(u'.');
        },
        5000));
    // The fix clears the refusal of the step before, while the label and the toast key describe
    // the refusal expected after it. The first step therefore has nothing to fix.
    struct Step
    {
        const char *label;
        std::function<void()> fix;
        const char *toastKey;
    };
    const Step steps[] = {
        {"lots off the step", [] {}, "Deal_InvalidLots"},
        {"take profit on the wrong side", [&] { type(popup->lotsCell()->amountView(), QStringLiteral("0.02")); },
         "Deal_InvalidTakeProfit"},
        // Switched on, take profit takes its default; the seeded stop loss goes with any switch, so one is typed.
        {"stop loss on the wrong side",
         [&] {
             tap(popup->takeProfitCell()->switchView()->button());
             tap(popup->stopLossCell()->switchView()->button());
             type(popup->stopLossCell()->amountView(), QStringLiteral("0.5"));
         },
         "Deal_InvalidStopLoss"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        step.fix();
        tap(popup->actionButton());
        // Each step expects a different text, so a toast still showing from the step before cannot
        // satisfy the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return toastText() == localized(QLatin1String(step.toastKey)); }, 2000))
            << toastText().toStdString();
        EXPECT_TRUE(popup->isVisible()) << "nothing is sent";
    }
    // The popup staying open does not prove that no order went out; the empty book does.
    EXPECT_TRUE(book().positions.isEmpty());
    popup->closeTapped();
    ASSERT_TRUE(gone<FollowPopup>());
}

// Opens two orders by route, the closed one on top of the open one, so the second wait has to tell
// two screens of the same class apart.
TEST_F(CopyTradingInAppTest, TheDetailRouteShowsTheOrderAndOffersCopyAlsoWhenItIsClosed)
{
    const FollowOperations::Order open = openOrderWithStops(QStringLiteral("XAUUSD"));
    FollowOperations::Order closed;
    // There is no break, so the last closed order in the desk's list is taken. If there is none,
    // the default order remains and the check below stops the test.
    for (const FollowOperations::Order &o : desk().orders()) {
        if (o.closed)
            closed = o;
    }
    ASSERT_FALSE(closed.followOrderId.isEmpty());
    Router::openType(RouterType::follow, LinkQuery::pair(QStringLiteral("followOrderId"), open.followOrderId));
    auto *detail = front<FollowDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->card() != nullptr; }, 5000));
    ASSERT_NE(detail->copyButton(), nullptr);
    EXPECT_TRUE(detail->copyButton()->isVisible());
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("follow-detail"));
    // The card's current price follows the market.
    const QString before = detail->card()->currentPriceView()->topLabel()->text();
    // This relies on the sandbox's price feed running: within 8 s a tick has to change the digits
    // shown.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return detail->card()->currentPriceView()->topLabel()->text() != before; }, 8000));

    Router::openType(RouterType::follow, LinkQuery::pair(QStringLiteral("followOrderId"), closed.followOrderId));
    // Calling front alone would return the first detail page at once, as it has the same class.
    // The wait excludes it by address and also asks for the card, so the order's data is in before
    // the button is checked.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *screen = qobject_cast<FollowDetailViewController *>(CommonClass::topViewController());
            return screen && screen != detail && screen->card();
        },
        5000));
    // A fully closed order is copied like any other: Copy starts the flow (the first copy's notice).
    auto *closedDetail = front<FollowDetailViewController>();
    ASSERT_NE(closedDetail->copyButton(), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(closedDetail->copyButton()->isVisible());
    tap(closedDetail->copyButton());
    auto *notice = arrived<AlertActionPopupView>();
    ASSERT_NE(notice, nullptr);
    // The popup class is a general one, so the object name is what identifies the copy notice. It
    // appears because SetUp cleared the flag.
    EXPECT_EQ(notice->objectName(), QStringLiteral("copyNotice"));
}

// While the market channel is down a price shown may have moved: the copy sheet's price line and send button and the
// detail card's current price turn grey, and the symbol's first fresh tick gives them their colours back.
TEST_F(CopyTradingInAppTest, ThePricesGreyWhileTheChannelIsDownUntilAFreshTick)
{
    UserDefaults::standard().setBool(CopyFlow::kGeniusFollowAlertKey, true);
    // A case runs open, then sideButton, then close. The last two look their view up again, so
    // they need an open that succeeded.
    struct Case
    {
        const char *label;
        QString symbol;
        // Opens the view and gives its price label, or nullptr.
        std::function<QLabel *()> open;
        std::function<void()> close;
        // The view's button that shows a price on its side's colour, if it has one.
        std::function<KitButton *()> sideButton = [] { return nullptr; };
    };
    const Case cases[] = {
        {"copy sheet's price line", QStringLiteral("EURUSD"),
         [this]() -> QLabel * {
             // The BUY direction is what makes the increase colour the expected one for the send
             // button below.
             FollowListModel order = *JsonModel::fromJson<FollowListModel>(
                 QJsonObject{{"followOrderId", openOrderWithStops(QStringLiteral("EURUSD")).followOrderId},
                             {"symbol", "EURUSD"},
                             {"direction", "BUY"},
                             {"openVolume", "0.01"}});
             FollowNavigation::startCopyOrder(order);
             FollowPopup *popup = nullptr;
             // The popup can be on screen before its first price, so the wait also asks for text
             // in the label whose colour is to be judged.
             const bool priced = QTest::qWaitFor(
                 [&] { return (popup = arrived<FollowPopup>(200)) && !popup->priceLabel()->text().isEmpty(); }, 5000);
             return priced ? popup->priceLabel() : nullptr;
         },
         [this] {
             arrived<FollowPopup>()->closeTapped();
             ASSERT_TRUE(gone<FollowPopup>());
         },
         [this] { return arrived<FollowPopup>()->actionButton(); }},
        {"detail card's current price", QStringLiteral("XAUUSD"),
         [this]() -> QLabel * {
             Router::openType(RouterType::follow,
                              LinkQuery::pair(QStringLiteral("followOrderId"),
                                              openOrderWithStops(QStringLiteral("XAUUSD")).followOrderId));
             auto *detail = front<FollowDetailViewController>();
             if (!detail || !QTest::qWaitFor([&] { return detail->card() != nullptr; }, 5000))
                 return nullptr;
             return detail->card()->currentPriceView()->topLabel();
         },
         [this] {
             tabs->selectedViewController()->popToRootViewController(false);
             ASSERT_TRUE(settle());
         }},
    };
    // WindowText is the palette role in which a QLabel draws its plain text.
    const auto colour = [](QLabel *label) { return label->palette().color(QPalette::WindowText); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QLabel *price = c.open();
        ASSERT_NE(price, nullptr);
        // The symbol must have a fresh price first, or the checks for the normal colours would
        // fail for want of a tick.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QuotationSocket::shared().isStale(c.symbol); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_NE(colour(price), Palette::staleText());
        KitButton *side = c.sideButton();
        // A view without a side button passes this check, so the detail card's case is judged by
        // its price label alone.
        const auto sideIs = [side](const QColor &wanted) { return !side || side->backgroundColor() == wanted; };
        EXPECT_TRUE(sideIs(Palette::increase()));

        // The feed stops before the connections are dropped. In the other order a client that
        // reconnects quickly could receive a tick and lose the grey before it is checked.
        sandbox->simulator.stop();
        sandbox->broker.dropAllConnections();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QuotationSocket::shared().isStale(c.symbol); }, 5000));
        // Lets events already queued by the change run, so the view has had its turn before its
        // colour is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(colour(price), Palette::staleText()) << price->text().toStdString();
        EXPECT_TRUE(sideIs(Palette::staleText()));
        Screenshots::save(wiring->window(), QStringLiteral("follow-stale-%1").arg(c.symbol));

        // Reconnecting is not enough to end the grey, it takes a new tick, so the feed is started
        // again. The longer limit leaves time for the reconnect, and the next case needs the
        // running feed for its own first check.
        sandbox->simulator.start(15, 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QuotationSocket::shared().isStale(c.symbol); }, 20000));
        QCoreApplication::processEvents();
        EXPECT_NE(colour(price), Palette::staleText());
        EXPECT_TRUE(sideIs(Palette::increase()));
        c.close();
    }
}

TEST_F(CopyTradingInAppTest, RankingLeadsToAMastersProfileWithNoFollowButton)
{
    // No route opens the native ranking (the rank route opens the page module's); it is pushed here by hand.
    auto *ranking = new GeniusRankingViewController;
    FollowNavigation::push(ranking);
    ASSERT_EQ(front<GeniusRankingViewController>(), ranking);
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranking->ranking().has_value(); }, 5000));
    ASSERT_TRUE(settle());
    // The podium in this header takes the first three places and the list below gets the rest.
    // With nine masters the demo user makes ten, which leaves seven rows.
    EXPECT_TRUE(ranking->header()->isVisible());
    // The desk's masters and the demo user, third of the week; the first three stand on the podium.
    EXPECT_EQ(ranking->orv_datas().size(), desk().masters().size() + 1 - 3);
    Screenshots::save(wiring->window(), QStringLiteral("follow-ranking-week"));

    // Monthly: the period is the reply's; the podium's first place opens with it.
    tap(ranking->rankSegment()->buttons().at(1));
    // The type follows the reply, not the tap. Reading the first place before this wait is over
    // could give the week's leader instead of the month's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranking->type() == CommonRankingType::month; }, 5000));
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("follow-ranking-month"));
    const QString first = ranking->ranking()->rankingList.first().userId;
    tap(ranking->header()->place(0));
    auto *profile = front<GeniusInfoViewController>();
    ASSERT_NE(profile, nullptr);
    // The model is checked without a wait, since it comes with the opening of the profile, whereas
    // the header has to be waited for. It must carry both the master tapped and the period of the
    // ranking he was tapped in.
    ASSERT_TRUE(profile->model.has_value());
    EXPECT_EQ(profile->model->geniusId, first);
    EXPECT_EQ(profile->model->masterType, std::optional<CommonRankingType>(CommonRankingType::month));
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile->infoHeader() != nullptr; }, 5000));
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("follow-master-profile"));

    // The fan relation comes with the data but is neither shown nor changed on the profile.
    const bool following = desk().isFollowing(MarketOperations::demoUser(), first);
    EXPECT_TRUE(profile->infoHeader()->findChildren<KitButton *>().isEmpty());
    // Outside the header other buttons are allowed, so the rest of the profile is searched by
    // title instead of being required to have none.
    for (KitButton *button : profile->findChildren<KitButton *>())
        EXPECT_NE(button->title(), localized(QStringLiteral("Genius_Info_Focused")));
    EXPECT_EQ(desk().isFollowing(MarketOperations::demoUser(), first), following);
}

} // namespace
