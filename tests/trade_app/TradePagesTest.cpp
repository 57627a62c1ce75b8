/*
 * Tests the trade pages without a broker by keeping each request's callback and calling it when
 * the test chooses. The number of callbacks held tells how many requests were made, and calling
 * one delivers its answer directly, so most checks need no wait. This makes it possible to place a
 * logout, an account change or a closed screen between a request and its answer. The fixture
 * supplies the session and the account manager, while requests made by the pages themselves are
 * replaced in TradeScreens.
 */
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "class/trade/controller/PendingViewController.h"
#include "class/trade/controller/PositionDetailViewController.h"
#include "class/trade/controller/PositionViewController.h"
#include "class/trade/controller/TradeScreens.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "tool/session/UserSession.h"

#include <QTest>

#include <gtest/gtest.h>

// The positions and pending pages against answers the test releases by hand: placeholders and pulls that end, and
// lists that belong to the user and account on screen.
namespace {

// One object serves both session interfaces, so the manager and the pages cannot disagree about
// the login. The token is the only state: emptying it logs out, while the user id stays the same.
struct Session : AccountSession, UserSession
{
    QString tokenValue = QStringLiteral("t1");
    bool isLoggedIn() const override { return !tokenValue.isEmpty(); }
    QString userId() const override { return QStringLiteral("u1"); }
    QString token() const override { return tokenValue; }
    std::optional<SessionUser> user() const override
    {
        return tokenValue.isEmpty() ? std::nullopt : std::optional<SessionUser>(SessionUser{"u1", "U", "", ""});
    }
};

// A session the pages read through UserSession::shared() and the manager through its reference.
class TradePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<Session>();
        // The plain pointer is taken before ownership moves away, and lets tests change the token
        // later. It is valid until the teardown replaces the shared session.
        session = owned.get();
        UserSession::setShared(std::move(owned));
        // Keeps the callback instead of answering, so the request stays open until the test calls
        // it.
        api.positions = [this](AccountApi::Done<QList<PositionModel>> done) { heldPositions.push_back(done); };
        api.accountList = [this](AccountApi::Done<QList<AccountModel>> done) { heldAccounts.push_back(done); };
        // What the account list asks for next stays unanswered here.
        api.capital = [](const QString &, AccountApi::Done<CapitalModel>) {};
        api.openInfo = [](AccountApi::Done<OpenAccountInfoModel>) {};
        api.kycInfo = [](AccountApi::Done<KycInfoModel>) {};
        manager = std::make_unique<AccountManager>(api, *session);
    }
    void TearDown() override
    {
        // The manager goes first because it refers to the session, which is released at the end.
        manager.reset();
        TradeScreens::setRequests(TradeRequests::network());
        UserSession::setShared(nullptr);
    }

    static PositionModel position(qint64 id)
    {
        PositionModel p;
        p.orderId = id;
        p.symbol = "EURUSD";
        return p;
    }
    static PendingModel order(qint64 id)
    {
        PendingModel p;
        p.orderId = id;
        p.symbol = "EURUSD";
        return p;
    }

    Session *session = nullptr;
    AccountApi api;
    // Callbacks in the order of the requests: index 0 answers the first, and the size is the
    // number made so far.
    std::vector<AccountApi::Done<QList<PositionModel>>> heldPositions;
    std::vector<AccountApi::Done<QList<AccountModel>>> heldAccounts;
    std::unique_ptr<AccountManager> manager;
};

TEST_F(TradePagesTest, APositionsNoticeEndsTheLoadingPlaceholderAndThePull)
{
    // The manager's own request is on its way: the page's load is skipped and never answered.
    manager->loadPositions();
    ASSERT_EQ(heldPositions.size(), 1u);
    PositionViewController page(manager.get());
    page.resize(375, 600);
    page.show();
    page.loadViewIfNeeded();
    // Still one request, so the page did not send a second beside the manager's. Its placeholder
    // can then end only through the manager's notice.
    ASSERT_EQ(heldPositions.size(), 1u);
    ASSERT_NE(PageLoadView::pageLoadView(&page), nullptr);

    heldPositions[0](QList<PositionModel>{position(1)}, 200, {});
    EXPECT_EQ(PageLoadView::pageLoadView(&page), nullptr);
    ASSERT_EQ(page.positions().size(), 1);

    // A pull while the manager's next request runs ends with the notice of that request.
    manager->loadPositions();
    ASSERT_EQ(heldPositions.size(), 2u);
    beginHeaderRefreshing(page.orv_table());
    // The header has to be seen running before the answer is given, or the later check that it
    // stopped would pass without a pull having begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.orv_table()->refreshHeader()->isRefreshing(); }, 2000));
    heldPositions[1](QList<PositionModel>{position(1), position(2)}, 200, {});
    EXPECT_FALSE(page.orv_table()->refreshHeader()->isRefreshing());
    EXPECT_EQ(page.positions().size(), 2);
}

TEST_F(TradePagesTest, PendingListBelongsToTheUserAndAccountOnScreen)
{
    std::vector<TradeRequests::Done<QList<PendingModel>>> held;
    TradeRequests requests;
    requests.pendingList = [&held](TradeRequests::Done<QList<PendingModel>> done) { held.push_back(done); };
    TradeScreens::setRequests(requests);

    manager->loadAccountList();
    ASSERT_EQ(heldAccounts.size(), 1u);
    heldAccounts[0](QList<AccountModel>{AccountModel{"81", {}, {}, "g1"}}, 200, {});

    PendingViewController page(manager.get());
    page.resize(375, 600);
    page.show();
    page.loadViewIfNeeded();
    ASSERT_EQ(held.size(), 1u);
    held[0](QList<PendingModel>{order(1), order(2)}, 200, {});
    ASSERT_EQ(page.orders().size(), 2);

    // Another account: the old orders go at once and the new account's are asked for.
    manager->loadAccountList();
    // Only the first field differs from the account before, 81 against 82. That alone has to count
    // as another account.
    heldAccounts[1](QList<AccountModel>{AccountModel{"82", {}, {}, "g1"}}, 200, {});
    EXPECT_TRUE(page.orders().isEmpty());
    ASSERT_EQ(held.size(), 2u);
    // The same account again asks for nothing.
    manager->loadAccountList();
    heldAccounts[2](QList<AccountModel>{AccountModel{"82", {}, {}, "g1"}}, 200, {});
    EXPECT_EQ(held.size(), 2u);

    // A logout while the list is on its way: the answer for the old session is dropped.
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // This request was made for account 82 and is answered only after the logout. Its order 9 must
    // not show up, although the callback can still be called.
    held[1](QList<PendingModel>{order(9)}, 200, {});
    EXPECT_TRUE(page.orders().isEmpty());
    EXPECT_EQ(held.size(), 2u) << "nothing is asked for while logged out";

    session->tokenValue = "t2";
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // Logging in again makes a third request, and only its answer fills the list.
    ASSERT_EQ(held.size(), 3u);
    held[2](QList<PendingModel>{order(5)}, 200, {});
    ASSERT_EQ(page.orders().size(), 1);
    EXPECT_EQ(page.orders().first().orderId, 5);

    // A failed reload keeps the rows.
    NotificationCenter::shared().post(CommonNotificationType::updatePendingList);
    ASSERT_EQ(held.size(), 4u);
    // No value together with code 500 stands for a failure, which is different from a successful
    // answer with an empty list: that one would clear the rows.
    held[3](std::nullopt, 500, "down");
    EXPECT_EQ(page.orders().size(), 1);
}

TEST_F(TradePagesTest, PositionDetailShowsTheServersRecordOrTheNetworkError)
{
    std::vector<std::pair<PositionModel, TradeRequests::Done<PositionModel>>> held;
    TradeRequests requests;
    requests.positionDetail = [&held](const PositionModel &p, TradeRequests::Done<PositionModel> done) {
        held.emplace_back(p, done);
    };
    TradeScreens::setRequests(requests);
    // Reduces the placeholder to a string that can be compared: empty when there is none,
    // "loading" while it waits, otherwise its title. The title is read only when it is not
    // loading.
    auto placeholder = [](QWidget *screen) {
        PageLoadView *view = PageLoadView::pageLoadView(screen);
        if (!view || !view->config())
            return QString();
        return view->config()->isLoading ? QStringLiteral("loading") : view->config()->titleAttr->string();
    };
    const QString networkError = localized(QStringLiteral("Load_Tip_NetError"));

    // Without a position nothing is asked for.
    {
        PositionDetailViewController detail;
        detail.loadViewIfNeeded();
        EXPECT_TRUE(held.empty());
        EXPECT_EQ(placeholder(&detail), networkError);
    }

    // An answer of nullopt stands for a failed request. The other fields are what the screen shows
    // afterwards.
    struct Case
    {
        const char *label;
        std::optional<PositionModel> answer;
        QString placeholder;
        int rows;
        QString title;
    };
    // Has the same id as the position the screen is given, plus a direction and a stop loss which
    // that one lacks. The title "Sell EURUSD" and the text "1.2/--" can therefore only come from
    // the answer.
    PositionModel record = position(77);
    record.direction = QStringLiteral("SELL");
    record.sl = QStringLiteral("1.2");
    const std::vector<Case> cases{
        {"the server's record", record, QString(), 6, "Sell EURUSD"},
        {"no record", std::nullopt, networkError, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        held.clear();
        PositionDetailViewController detail;
        detail.model = position(77);
        detail.loadViewIfNeeded();
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].first.orderId, 77);
        // Checked between request and answer, the one moment when the loading state can be seen.
        EXPECT_EQ(placeholder(&detail), "loading");
        held[0].second(c.answer, c.answer ? 200 : 500, {});
        EXPECT_EQ(placeholder(&detail), c.placeholder);
        EXPECT_EQ(detail.rows().size(), c.rows);
        EXPECT_EQ(detail.navigationItem()->title(), c.title);
        // The failed case has no rows, so indexing is limited to the case that has them.
        if (c.rows) {
            EXPECT_EQ(detail.rows().at(1).second, "1.2/--");
        }
    }

    // Leaving before the answer: the late answer finds no screen.
    held.clear();
    {
        PositionDetailViewController detail;
        detail.model = position(78);
        detail.loadViewIfNeeded();
    }
    ASSERT_EQ(held.size(), 1u);
    // The callback outlives the screen because the test holds it. There is no value to compare:
    // the call just has to return without touching the destroyed screen.
    held[0].second(position(78), 200, {});
}

} // namespace
