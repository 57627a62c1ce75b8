#include "HomeOperations.h"
#include "MeOperations.h"
#include "RewardOperations.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/TradingAppSandbox.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/community/popup/ProfitRankingPopup.h"
#include "class/community/view/HomeProfitPostCell.h"
#include "class/community/view/HomeProfitPostView.h"
#include "class/follow/controller/FollowDetailViewController.h"
#include "class/follow/model/FollowTexts.h"
#include "class/follow/popup/GeniusRankingPopup.h"
#include "class/follow/view/FollowListCell.h"
#include "class/home/controller/HomePopupSequence.h"
#include "class/home/controller/HomeScreens.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/home/view/home/HomeFilterView.h"
#include "class/home/view/home/HomePagerStrip.h"
#include "class/home/view/home/HomeUserInfoView.h"
#include "class/home/view/home/HomeWatchListCell.h"
#include "class/home/view/home/HomeWatchListView.h"
#include "class/home/view/update/UpdatePopup.h"
#include "class/invite/view/HomeIntroducerPathView.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/reward/popup/VoucherPopup.h"
#include "class/reward/popup/VoucherSheetView.h"
#include "class/user/controller/NotifySettingViewController.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/UserDefaults.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/TextLines.h"
#include "support/UrlCatcher.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QWheelEvent>

// The Home tab in the running app against the in-process broker: the first screen after launch, its banners,
// entrances and master orders opening their screens, and the forced update popup.
namespace {

class HomeInAppTest : public AppDriving<TradingAppSandbox>
{
protected:
    void prepareBroker() override
    {
        if (!home) {
            home = std::make_unique<HomeOperations>(*server);
            me = std::make_unique<MeOperations>(*server, sandbox->api);          // the home menu
            rewards = std::make_unique<RewardOperations>(*server, sandbox->api); // the welcome-bonus figures
        }
        home->versionState = versionState;
        // The page module built with the app, for the banners' embedded pages.
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
        launchPopups = !versionState.isEmpty() && versionState != QLatin1String("none");
    }
    static void TearDownTestSuite()
    {
        home.reset();
        me.reset();
        rewards.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    HomeViewController *filledHome()
    {
        auto *screen = waitFront<HomeViewController>();
        if (!screen)
            return nullptr;
        const bool filled = QTest::qWaitFor(
            [screen] {
                HomeViewModel *m = screen->viewModel();
                return m && !m->isLoading() && m->banners.size() == 2 && !m->follows().isEmpty() &&
                       screen->enteranceView() && screen->enteranceView()->datas().size() == 5;
            },
            8000);
        QTest::qWait(50); // the header rebuild after the last reply
        return filled ? screen : nullptr;
    }

    // Declines the notification prompt with its Cancel button; returns the update popup that follows it.
    UpdatePopup *declinePromptForUpdate(AlertActionPopupView *prompt)
    {
        KitButton *cancel = nullptr;
        for (KitButton *b : prompt->findChildren<KitButton *>()) {
            if (b->title() == QStringLiteral("Cancel"))
                cancel = b;
        }
        if (!cancel)
            return nullptr;
        tap(cancel);
        UpdatePopup *popup = nullptr;
        [[maybe_unused]] const bool shown = QTest::qWaitFor(
            [&] {
                for (auto *p : wiring->window()->findChildren<UpdatePopup *>()) {
                    if (p->isVisible())
                        popup = p;
                }
                return popup != nullptr;
            },
            8000);
        return popup;
    }

    static inline std::unique_ptr<HomeOperations> home;
    static inline std::unique_ptr<MeOperations> me;
    static inline std::unique_ptr<RewardOperations> rewards;
    QString versionState = QStringLiteral("none");
};

TEST_F(HomeInAppTest, LaunchLandsOnAFilledHomeAndItsTapsOpenTheirScreens)
{
    HomeViewController *screen = filledHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    Screenshots::save(wiring->window(), QStringLiteral("home-first-screen"));

    tap(screen->bannerView()->pagerView(), QPoint(100, 40));
    auto *ranking = waitFront<EngineViewController>();
    ASSERT_NE(ranking, nullptr) << "the first banner's route";
    EXPECT_TRUE(ranking->initialRoute().startsWith(QStringLiteral("/app/master/ranking"))) << "the module's ranking";
    tabs->selectedViewController()->popToRootViewController(false);
    ASSERT_EQ(waitFront<HomeViewController>(), screen);

    HomePagerStrip *row = screen->enteranceView()->collection();
    tap(row, QPoint(int(row->width() * 2.5 / 4), 20));
    ASSERT_NE(waitFront<QuotationDetailViewController>(), nullptr) << "the Gold entrance";
    tabs->selectedViewController()->popToRootViewController(false);
    ASSERT_EQ(waitFront<HomeViewController>(), screen);

    // Scroll the header away and tap the first master order.
    TableView *table = screen->orv_table();
    table->setContentOffset(QPointF(0, screen->headerView()->height()));
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->cellForRow({0, 0}) != nullptr; }, 3000));
    auto *cell = qobject_cast<FollowListCell *>(table->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    const QString id = screen->viewModel()->follows().first().followOrderId;
    tap(cell, QPoint(60, 30));
    auto *detail = waitFront<FollowDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->followOrderId, id);
}

// Wheeled past "Copy Master" and on down the orders, the filter bar hangs at the top of the list, over the orders,
// and a tap on one of its chips there still filters them.
TEST_F(HomeInAppTest, TheFilterBarStaysOnTopOfTheOrdersAndStillFilters)
{
    HomeViewController *screen = filledHome();
    ASSERT_NE(screen, nullptr);
    TableView *table = screen->orv_table();
    HomeFilterView *filter = screen->filterView();
    ASSERT_NE(filter, nullptr);
    const double past = screen->headerView()->height() + 600;
    const QPointF at(table->width() / 2.0, table->height() / 2.0);
    for (int turn = 0; turn < 100 && table->contentOffset().y() < past; ++turn) {
        QWheelEvent wheel(at, table->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table, &wheel);
    }
    QCoreApplication::processEvents();
    ASSERT_GE(table->contentOffset().y(), past) << "too few orders to scroll past the header";
    EXPECT_EQ(filter->mapTo(table, QPoint()).y(), 0);
    Screenshots::save(wiring->window(), QStringLiteral("home-filter-pinned"));

    QStringList conditions;
    server->setReplyFilter([&conditions](const SandboxRequest &request, SandboxReply &) {
        if (request.path == QLatin1String("/follow/order/orderList"))
            conditions << request.params.value(QStringLiteral("orderCondition"));
    });
    // The finger lands where the chip shows: on the bar, not on the order drawn under it.
    KitButton *profit = filter->buttons().at(2);
    QWidget *window = wiring->window();
    const QPoint finger = profit->mapTo(window, QRect(QPoint(), profit->size()).center());
    QWidget *hit = window->childAt(finger);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == profit || profit->isAncestorOf(hit)) << hit->metaObject()->className();
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, finger));
    const bool asked = QTest::qWaitFor([&conditions] { return conditions.contains(QStringLiteral("PROFIT")); }, 5000);
    server->setReplyFilter({});
    ASSERT_TRUE(asked);
    EXPECT_TRUE(filter->state().isSelected(2));
    const auto byProfit = [screen] {
        const auto &follows = screen->viewModel()->follows();
        for (qsizetype i = 1; i < follows.size(); ++i) {
            if (follows.at(i).profitPercent.toDouble() > follows.at(i - 1).profitPercent.toDouble())
                return false;
        }
        return !follows.isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(byProfit, 5000));
    QTest::qWait(50);
    EXPECT_EQ(filter->mapTo(table, QPoint()).y(), 0) << "the reloaded orders keep the bar on top";
    Screenshots::save(wiring->window(), QStringLiteral("home-filter-pinned-profit"));
}

// Home keeps its figures only while it shows; ticks that came while another tab was in front show the moment the
// user comes back, before anything is painted.
TEST_F(HomeInAppTest, FiguresThatMovedWhileAnotherTabShowedAreCurrentOnReturn)
{
    HomeViewController *screen = filledHome();
    ASSERT_NE(screen, nullptr);
    const QList<HomeWatchListCell *> cards = screen->watchListView()->cells();
    ASSERT_FALSE(cards.isEmpty());
    TableView *table = screen->orv_table();
    table->setContentOffset(QPointF(0, screen->headerView()->height()));
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->cellForRow({0, 0}) != nullptr; }, 3000));
    auto *row = qobject_cast<FollowListCell *>(table->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);

    tap(tabs->items().at(2));
    ASSERT_TRUE(QTest::qWaitFor([screen] { return !screen->isVisible(); }, 3000));
    // The market moves on while Home is away.
    QStringList left;
    for (HomeWatchListCell *card : cards)
        left.append(card->model() ? card->model()->bid : QString());
    const auto moved = [&] {
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (cards.at(i)->model() && cards.at(i)->model()->bid != left.at(i))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(moved, 5000));

    // No event is processed between the return and the checks: a tick arriving after it shows with the next frame.
    QWidget *homeTab = tabs->items().at(0);
    QTest::mouseClick(homeTab, Qt::LeftButton, {}, QRect(QPoint(), homeTab->size()).center());
    ASSERT_TRUE(screen->isVisible());
    for (HomeWatchListCell *card : cards) {
        ASSERT_TRUE(card->model().has_value());
        SCOPED_TRACE(card->model()->symbolCode.toStdString());
        EXPECT_EQ(card->priceLabel->text(), card->model()->bid);
        EXPECT_EQ(card->offsetLabel->text(), HomeWatchListCell::changeText(*card->model()));
        EXPECT_EQ(card->offsetPercentLabel->text(), HomeWatchListCell::percentText(*card->model()));
    }
    ASSERT_TRUE(row->model().has_value());
    EXPECT_EQ(row->profitView()->topLabel()->text(), FollowTexts::signedMoney(row->model()->shownProfit()));
}

// The welcome journey's next step stands between the profit posts and the watch list, and its button leads on.
TEST_F(HomeInAppTest, TheNextStepGuideStandsOnHomeAndItsButtonLeadsOn)
{
    HomeViewController *screen = filledHome();
    ASSERT_NE(screen, nullptr);
    // The demo user still holds the trial voucher: the guide offers to use it.
    auto *bar = qobject_cast<HomeIntroducerPathView *>(screen->introducerView());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, 5000)) << "no guide on Home";
    EXPECT_EQ(bar->actionButton()->text(), QStringLiteral("use"));
    EXPECT_TRUE(bar->contentLabel()->text().contains(QStringLiteral("$100")));
    const QWidget *above = screen->liveView()->isVisible() ? screen->liveView() : screen->profitPostView();
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(bar->y(), above->geometry().bottom() + 1 + 15);
    EXPECT_EQ(screen->watchListView()->y(), bar->geometry().bottom() + 1);
    Screenshots::save(wiring->window(), QStringLiteral("home-next-step-guide"));

    tap(bar->actionButton());
    const auto sheet = [this] {
        for (auto *s : wiring->window()->findChildren<VoucherSheetView *>()) {
            if (s->isVisible())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(sheet, 5000)) << "the voucher step opens the voucher order sheet";
}

// Back on Home the notice ticker and the profit posts go on from the line they had reached, at rest in place.
TEST_F(HomeInAppTest, TickersKeepTheirLineWhenHomeReappears)
{
    HomeViewController *screen = filledHome();
    ASSERT_NE(screen, nullptr);
    HomeNoticeView *notices = screen->noticeView();
    auto *posts = qobject_cast<HomeProfitPostView *>(screen->profitPostView());
    ASSERT_NE(posts, nullptr);
    ASSERT_GE(notices->datas.size(), 2);
    ASSERT_GE(posts->profitPosts().size(), 2);
    notices->showNext(); // what their timers do
    posts->scrollToNext();

    // Away and straight back, while both rolls are still on their way.
    tap(tabs->items().at(2));
    ASSERT_TRUE(QTest::qWaitFor([screen] { return !screen->isVisible(); }, 3000));
    QWidget *homeTab = tabs->items().at(0);
    QTest::mouseClick(homeTab, Qt::LeftButton, {}, QRect(QPoint(), homeTab->size()).center());
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(notices->currentIndex(), 1);
    EXPECT_EQ(notices->currentText(), notices->datas.at(1).content);
    EXPECT_EQ(notices->findChild<QLabel *>(QStringLiteral("noticeLine"))->y(), 0);
    EXPECT_EQ(posts->currentIndex(), 1);
    ASSERT_TRUE(posts->currentCell()->model().has_value());
    EXPECT_EQ(posts->currentCell()->model()->symbol, posts->profitPosts().at(1).symbol);
    EXPECT_EQ(posts->currentCell()->y(), 0);
}

TEST_F(HomeInAppTest, TheMasterPopupComesOncePerRankingPeriod)
{
    ASSERT_NE(filledHome(), nullptr);
    const auto shownMasterPopup = [this] {
        for (auto *p : wiring->window()->findChildren<GeniusRankingPopup *>()) {
            if (p->isVisible())
                return p;
        }
        return static_cast<GeniusRankingPopup *>(nullptr);
    };
    HomePopupSequence::requestMasterPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMasterPopup() != nullptr; }, 5000));
    GeniusRankingPopup *popup = shownMasterPopup();
    EXPECT_EQ(popup->model.weekRanking, 3);
    EXPECT_TRUE(popup->tipLabel()->text().contains(QStringLiteral("Master of the week")));
    EXPECT_TRUE(linesJustified(popup->tipLabel())) << "the tip is a justified paragraph";
    QTest::qWait(600);
    Screenshots::save(popup->window(), QStringLiteral("home-master-popup"));
    QPointer<GeniusRankingPopup> watched(popup);
    NavigationController *stack = tabs->selectedViewController();
    const std::size_t depth = stack->viewControllers().size();
    tap(popup->iknowButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched || !watched->isVisible(); }, 3000));
    EXPECT_EQ(stack->viewControllers().size(), depth) << "nothing opens while the popup goes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->viewControllers().size() > depth; }, 3000))
        << "the points mall half a second after the popup has gone";

    // The same week again: the flag kept under the user's key holds it back.
    HomePopupSequence::requestMasterPopup();
    QTest::qWait(600);
    EXPECT_EQ(shownMasterPopup(), nullptr);
}

// Signed in before the user record came: the reward popup still shows, once, under the "UNLOGIN" key.
TEST_F(HomeInAppTest, TheRankingRewardOfASessionWithoutItsUserShowsOnce)
{
    ASSERT_NE(filledHome(), nullptr);
    session->withoutUser = true;
    const QString key = QStringLiteral("PROFIT-RANKING-UNLOGIN-") + CommunityOperations::popupDate();
    UserDefaults::standard().remove(key);
    const auto shownPopup = [this] {
        for (auto *p : wiring->window()->findChildren<ProfitRankingPopup *>()) {
            if (p->isVisible())
                return p;
        }
        return static_cast<ProfitRankingPopup *>(nullptr);
    };
    const auto &request = HomeScreens::sections().requestProfitRankingPopup;
    ASSERT_TRUE(request);
    request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != nullptr; }, 5000));
    EXPECT_TRUE(UserDefaults::standard().boolValue(key));
    QPointer<ProfitRankingPopup> watched(shownPopup());
    tap(watched->closeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched || !watched->isVisible(); }, 3000));

    request();
    QTest::qWait(600);
    EXPECT_EQ(shownPopup(), nullptr) << "the same period again";
    UserDefaults::standard().remove(key);
}

// Home's launch asks for the new-user voucher once: a failed reply is not sent again, and the retry series that a
// later login's request counts on is left where it stood.
TEST_F(HomeInAppTest, TheLaunchVoucherRequestIsSentOnceAndLeavesTheLoginsRetriesAlone)
{
    ASSERT_NE(filledHome(), nullptr);
    QStringList toasts;
    RequestContext::shared().setToastSink([&toasts](const QString &text) { toasts << text; });
    const auto asked = [this] { return server->requestLog().filter(QStringLiteral("/voucher/indexVoucher")).size(); };
    const qsizetype before = asked();
    const int attempts = VoucherPopup::retry().attempts();
    rewards->failingVoucherReplies = 1;
    const auto &request = HomeScreens::sections().requestVoucherPopup;
    ASSERT_TRUE(request);
    request();
    const bool failed = QTest::qWaitFor([&] { return toasts.contains(QStringLiteral("Voucher service busy")); }, 5000);
    RequestContext::shared().setToastSink([](const QString &text) { CommonClass::showToast(text); });
    ASSERT_TRUE(failed);
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(VoucherPopup::retry().attempts(), attempts) << "the launch's failure counted against the login's retries";
    VoucherPopup::retry().giveUp(); // no retry of this test's reaches the next one
}

class HomeForcedUpdateTest : public HomeInAppTest
{
protected:
    HomeForcedUpdateTest() { versionState = QStringLiteral("forced"); }
};

TEST_F(HomeForcedUpdateTest, OnlyTheUpdateButtonClosesItAndOpensTheStoreAddress)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // This desktop has no notification service: the permission prompt comes first; declining it lets the queue go
    // on and keeps it away for a week.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() != nullptr; }, 8000));
    AlertActionPopupView *prompt = shownAlert();
    EXPECT_EQ(prompt->objectName(), QStringLiteral("notificationPrompt"));
    UpdatePopup *popup = declinePromptForUpdate(prompt);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(UserDefaults::standard().dictionary(QStringLiteral("kNotificationInfoKey")).has_value());
    QTest::qWait(400); // the card's fade-in, for the picture
    Screenshots::save(wiring->window(), QStringLiteral("home-forced-update"));
    EXPECT_TRUE(popup->force);
    EXPECT_EQ(popup->closeButton(), nullptr);
    EXPECT_FALSE(popup->backgoundTapDismissEnable);
    QPointer<UpdatePopup> watched(popup);
    tap(popup->actionButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched || !watched->isVisible(); }, 3000));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().host(), QStringLiteral("apps.apple.com"));
}

class HomeOptionalUpdateTest : public HomeInAppTest
{
protected:
    HomeOptionalUpdateTest() { versionState = QStringLiteral("optional"); }
    void prepareBroker() override
    {
        // A decline in an earlier test holds the prompt back for a week.
        UserDefaults::standard().remove(QStringLiteral("kNotificationInfoKey"));
        HomeInAppTest::prepareBroker();
    }
};

// Without a notification service the prompt's Confirm leads to the app's own notification settings.
TEST_F(HomeOptionalUpdateTest, NotificationPromptConfirmOpensTheNotificationSettings)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() != nullptr; }, 8000));
    AlertActionPopupView *prompt = shownAlert();
    ASSERT_EQ(prompt->objectName(), QStringLiteral("notificationPrompt"));
    KitButton *confirm = nullptr;
    for (KitButton *b : prompt->findChildren<KitButton *>()) {
        if (b->title() == QStringLiteral("Confirm"))
            confirm = b;
    }
    ASSERT_NE(confirm, nullptr);
    tap(confirm);
    EXPECT_NE(waitFront<NotifySettingViewController>(), nullptr);
}

// Idle on a filled Home while prices tick in the rows under the tab bar, signed in or out, on a phone with a home
// indicator or without one: nothing on the bar changes, so none of its buttons is painted, and nothing the bar hides
// wholly is painted either.
struct IdleHomeRow
{
    const char *name;
    bool signedIn;
    const char *profile;
};

void PrintTo(const IdleHomeRow &row, std::ostream *os)
{
    *os << row.name;
}

class HomeIdleTabBarTest : public HomeInAppTest, public ::testing::WithParamInterface<IdleHomeRow>
{
protected:
    void prepareBroker() override
    {
        AppConfig::shared().setValue(QStringLiteral("device/profile"), QLatin1String(GetParam().profile));
        HomeInAppTest::prepareBroker();
    }
};

TEST_P(HomeIdleTabBarTest, AnIdleHomeNeverPaintsTheTabBar)
{
    ASSERT_NE(filledHome(), nullptr);
    if (!GetParam().signedIn) {
        session->logout();
        ASSERT_NE(filledHome(), nullptr);
    }
    QWidget *window = wiring->window();
    QWidget *tabBar = tabs->tabBar();
    const QRect bar(tabBar->mapTo(window, QPoint()), tabBar->size());
    // The reach of the bar's shadow above it.
    const QRect shaded = bar.adjusted(0, -20, 0, 0);
    const QList<HomeWatchListCell *> cells = window->findChildren<HomeWatchListCell *>();
    ASSERT_TRUE(std::any_of(cells.begin(), cells.end(), [&](HomeWatchListCell *cell) {
        return cell->isVisible() && shaded.intersects(QRect(cell->mapTo(window, QPoint()), cell->size()));
    })) << "a row of prices lies under the bar or its shadow";
    // What the white bar hides for certain: all of it but the squares of its rounded top corners.
    const int corner = 20;
    const QRegion hidden = QRegion(bar) - QRect(bar.topLeft(), QSize(corner, corner)) -
                           QRect(bar.right() - corner + 1, bar.top(), corner, corner);
    QTest::qWait(300); // the paints of the launch itself
    struct PaintCount : QObject
    {
        QWidget *window = nullptr;
        QWidget *tabBar = nullptr;
        QRegion hidden;
        QStringList buttons;
        QStringList covered;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Paint || !watched->isWidgetType())
                return false;
            auto *widget = static_cast<QWidget *>(watched);
            const QRegion painted =
                static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(window, QPoint()));
            const QRect r = painted.boundingRect();
            const QString at = QStringLiteral("%1 at %2,%3 %4x%5")
                                   .arg(QLatin1String(widget->metaObject()->className()))
                                   .arg(r.x())
                                   .arg(r.y())
                                   .arg(r.width())
                                   .arg(r.height());
            if (auto *item = qobject_cast<TabBarItemButton *>(widget))
                buttons << item->text() + u' ' + at;
            else if (widget->window() == window && !tabBar->isAncestorOf(widget) && widget != tabBar &&
                     (painted - hidden).isEmpty())
                covered << at;
            return false;
        }
    } count;
    count.window = window;
    count.tabBar = tabBar;
    count.hidden = hidden;
    qApp->installEventFilter(&count);
    const int ticks = sandbox->simulator.ticks();
    QTest::qWait(2000);
    qApp->removeEventFilter(&count);
    ASSERT_GT(sandbox->simulator.ticks(), ticks + 50) << "prices ticked meanwhile";
    EXPECT_TRUE(count.buttons.isEmpty()) << count.buttons.size()
                                         << " paints of the bar: " << count.buttons.join(u", ").toStdString();
    EXPECT_TRUE(count.covered.isEmpty()) << count.covered.size()
                                         << " paints under the bar: " << count.covered.join(u", ").toStdString();
}

constexpr IdleHomeRow idleHomeRows[] = {
    {"SignedInNotched", true, "notched"},
    {"SignedOutNotched", false, "notched"},
    {"SignedOutClassic", false, "classic"},
    {"SignedInClassic", true, "classic"},
};

INSTANTIATE_TEST_SUITE_P(Rows, HomeIdleTabBarTest, ::testing::ValuesIn(idleHomeRows),
                         [](const ::testing::TestParamInfo<IdleHomeRow> &row) { return std::string(row.param.name); });

// A launch whose Home load is slow: its menus answer late.
class HomeSlowFirstLoadTest : public HomeInAppTest
{
protected:
    HomeSlowFirstLoadTest() { versionState = QStringLiteral("optional"); }
    void prepareBroker() override
    {
        UserDefaults::standard().remove(QStringLiteral("kNotificationInfoKey"));
        versionAsked = versionRequests();
        server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
            if (request.path == QLatin1String("/front/common/menu"))
                reply.delayMs = 800;
        });
        HomeInAppTest::prepareBroker();
    }
    void TearDown() override
    {
        server->setReplyFilter({});
        UserDefaults::standard().remove(QStringLiteral("kNotificationInfoKey"));
        HomeInAppTest::TearDown();
    }
    qsizetype versionRequests() const
    {
        return server->requestLog().filter(QStringLiteral("/front/common/update")).size();
    }

    qsizetype versionAsked = 0;
};

// The launch popups wait until Home's first load has ended: none shows, and the version is not asked, while its
// cover is up. Then they come in their order: the notification prompt, then the update.
TEST_F(HomeSlowFirstLoadTest, TheLaunchPopupsWaitForHomesFirstLoad)
{
    auto *screen = waitFront<HomeViewController>();
    ASSERT_NE(screen, nullptr);
    QStringList early;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const bool loading = !screen->viewModel() || screen->viewModel()->isLoading() ||
                                 PageLoadView::pageLoadView(screen->orv_table()) != nullptr;
            if (loading && shownAlert())
                early << QStringLiteral("the notification prompt showed");
            if (loading && versionRequests() > versionAsked)
                early << QStringLiteral("the version was asked");
            return shownAlert() != nullptr;
        },
        8000));
    EXPECT_TRUE(early.isEmpty()) << early.join(u", ").toStdString() << " while Home's first load ran";
    AlertActionPopupView *prompt = shownAlert();
    ASSERT_EQ(prompt->objectName(), QStringLiteral("notificationPrompt"));
    EXPECT_EQ(screen->bannerView()->pages().size(), 2) << "Home is filled under it";
    UpdatePopup *update = declinePromptForUpdate(prompt);
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->force);
}

} // namespace
