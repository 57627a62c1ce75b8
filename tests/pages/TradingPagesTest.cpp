/*
 * Drives the trading pages in real windows against the demo broker: a test opens a route, clicks
 * or drags as a user would, and compares the widgets with the broker's data. open() returns once
 * the first requests have gone quiet; loads started later need qWaitFor, waitForCalls or settle().
 * What a page asked for is read from the broker's received calls, and what it handed to the app
 * from host.openedUrls(). Tests of failures replace or switch off a broker path, which has to
 * happen before the request it should meet. The screenshots saved on the way are not asserted on
 * here.
 */
#include "FingerDrag.h"
#include "TradingPagesSandbox.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/config/AppRoutes.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/ui/listing/TapArea.h"
#include "pages/ui/profit/ProfitController.h"
#include "pages/ui/profit/ProfitItemWidget.h"
#include "pages/ui/profit/ProfitPage.h"
#include "pages/ui/ranking/RankingMasterPageView.h"
#include "pages/ui/ranking/RankingPage.h"
#include "pages/ui/ranking/RankingProfitController.h"
#include "pages/ui/ranking/RankingProfitPageView.h"
#include "pages/ui/trade_data/FollowingController.h"
#include "pages/ui/trade_data/FollowingPage.h"
#include "pages/ui/trade_data/ProfitRankSummary.h"
#include "pages/ui/trade_data/RankingMasterProgressWidget.h"
#include "pages/ui/trade_data/TradeDataPage.h"
#include "pages/ui/trade_data/TradeDataRecordController.h"
#include "pages/ui/trade_data/TradeDataRecordPage.h"
#include "pages/ui/trade_statistic/TradeStatisticPage.h"
#include "pages/widget/TabBarWidget.h"
#include "pages/widget/TitleBar.h"

#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace lumen;

namespace {
// Texts of the labels with this object name anywhere below root, hidden ones included, in the
// order of the widget tree. Comparing the whole list therefore checks the number of labels as well
// as their texts.
QStringList texts(const QWidget *root, const QString &name)
{
    QStringList out;
    for (const QLabel *l : root->findChildren<QLabel *>(name))
        out.append(l->text());
    return out;
}

// A scroll bar signals a change only when its value differs. Setting the maximum on a bar that is
// already there would tell the list nothing, so the bar goes to 0 first.
void scrollToEnd(QScrollArea *list)
{
    // The rows just added lay out first, so the end is the new end; from the top, so the move is seen.
    QTest::qWait(50);
    list->verticalScrollBar()->setValue(0);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
}

// A press and a release dy further down, with no move events between them. On a list at its top,
// the 90 used below counts as a pull, so a list that has been scrolled must go back to 0 first.
void drag(QWidget *on, int dy)
{
    const QPoint start(on->width() / 2, on->height() / 3);
    QTest::mousePress(on, Qt::LeftButton, {}, start);
    QTest::mouseRelease(on, Qt::LeftButton, {}, start + QPoint(0, dy));
}
} // namespace

using TradingPages = TradingPagesSandbox;

TEST_F(TradingPages, everyRouteOpensItsPage)
{
    struct Case
    {
        const char *route;
        const char *page;
    };
    const Case cases[] = {
        {"/app/home/profit", "lumenProfitPage"},
        {"/app/mine/statistics", "lumenTradeStatisticPage"},
        {"/app/master/ranking", "lumenRankingPage"},
        {"tallyvane://qmz/app/master/ranking?type=master", "lumenRankingPage"},
        {"/app/home/mogul/trade/person", "lumenTradeDataPage"},
        {"/app/home/mogul/order/follow", "lumenFollowingPage"},
        {"/app/home/mogul/order/person/history", "lumenTradeDataRecordPage"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        // A new window for each row, destroyed at the end of its turn. The broker and the host
        // stay, so their recorded calls add up over the loop.
        auto root = open(QString::fromUtf8(c.route));
        ASSERT_EQ(root->pageCount(), 1);
        EXPECT_EQ(root->topPage()->objectName(), QString::fromUtf8(c.page));
        Screenshots::save(root.get(), QStringLiteral("pages-") + root->topPage()->objectName());
    }
}

// The broker has 30 posts in pages of 20: page 1 brings 20, page 2 brings 10, page 3 none. The
// short page 2 does not end the list yet; the empty page 3 does.
TEST_F(TradingPages, profitPostsPageByPageUntilAnEmptyPage)
{
    auto root = open(QStringLiteral("/app/home/profit"));
    auto *page = qobject_cast<ProfitPage *>(root->topPage());
    ASSERT_TRUE(page);
    RefreshWidget *list = page->list();
    ASSERT_EQ(list->rows().size(), 20);
    EXPECT_EQ(lastParam(QStringLiteral("/front/common/profitPost"), QStringLiteral("pageNo")), "1");
    // value(0) gives null on an empty list, so the assertion reports it instead of the test
    // crashing.
    auto *first = qobject_cast<ProfitItemWidget *>(list->rows().value(0));
    ASSERT_TRUE(first);
    // The newest post, as the broker made it from its market.
    const QJsonObject &newest = community->posts.first();
    // Profit and direction come from the broker's market, so the expected texts are built from its
    // post; symbol, lots and age are fixed.
    EXPECT_EQ(first->findChild<QLabel *>(QStringLiteral("profit"))->text(),
              QStringLiteral("+$") + newest[QStringLiteral("profit")].toString());
    EXPECT_EQ(first->findChild<QLabel *>(QStringLiteral("trade"))->text(),
              QStringLiteral("%1 XAUUSD 0.5 lots")
                  .arg(newest[QStringLiteral("openDirection")].toString() == u"BUY" ? "Buy" : "Sell"));
    EXPECT_EQ(first->findChild<QLabel *>(QStringLiteral("closeAge"))->text(), QStringLiteral("12 minutes ago"));

    // Scrolling to the end loads page 2 (the last 10 posts), then an empty page 3 ends the list.
    scrollToEnd(list->scrollArea());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rows().size() == 30; }, 5000));
    scrollToEnd(list->scrollArea());
    // An empty page changes no rows, so a wait for 30 rows would pass before page 3 had arrived.
    // The controller's flag is what changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->controller()->noMoreData(); }, 5000));
    EXPECT_EQ(list->rows().size(), 30) << "an empty page keeps the rows";
    EXPECT_EQ(list->footerText(), QStringLiteral("No more data"));

    // A pull at the top reloads page 1 and replaces the rows; the end of the list is lifted.
    list->scrollArea()->verticalScrollBar()->setValue(0);
    drag(list->scrollArea()->viewport(), 90);
    // Only a replaced list falls from 30 rows to 20.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rows().size() == 20; }, 5000));
    EXPECT_FALSE(page->controller()->noMoreData());
    Screenshots::save(root.get(), QStringLiteral("pages-profit"));

    // "Copy" opens the symbol's screen in the app.
    QTest::mouseClick(qobject_cast<ProfitItemWidget *>(list->rows().value(0))->followButton(), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(host.openedUrls().last(), QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=XAUUSD"));

    // The title turns dark once the white bar has faded in half way.
    list->scrollArea()->verticalScrollBar()->setValue(31);
    EXPECT_EQ(page->visibleTitleBar()->title(), QStringLiteral("Trading posts"));
    EXPECT_GT(page->barOpacity(), 0.5);
}

// Module pages move with the finger as the app's lists do, also when the drag starts on a row's button (which then
// does not fire), and a pull past the top of a list reloads it.
TEST_F(TradingPages, pagesScrollWhenDraggedOverTheirRows)
{
    struct Case
    {
        const char *label;
        const char *route;
    };
    const Case cases[] = {
        {"profit posts", "/app/home/profit"},
        {"trade data", "/app/home/mogul/trade/person"},
        {"trade statistics", "/app/mine/statistics"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto root = open(QLatin1String(c.route));
        QWidget *page = root->topPage();
        ASSERT_TRUE(page);
        settle();
        QScrollArea *scroll = nullptr;
        for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
            // Hidden areas and those with a range of 40 or less are passed over; if none is left,
            // scroll stays null and the assertion below reports it.
            if (area->isVisible() && area->verticalScrollBar()->maximum() > 40)
                scroll = area;
        }
        ASSERT_TRUE(scroll) << "a page taller than the screen";
        QScrollBar *bar = scroll->verticalScrollBar();
        bar->setValue(0);
        QCoreApplication::processEvents();
        // Never more than the bar can move: a page with a range of 60 is dragged by 60, so the
        // bounds checked below can be reached.
        const int distance = std::min(150, bar->maximum());
        const int opened = int(host.openedUrls().size());
        QWidget *viewport = scroll->viewport();
        // Started on a button in sight when there is one, else on whatever lies under the finger.
        QWidget *under = nullptr;
        for (QAbstractButton *button : viewport->findChildren<QAbstractButton *>()) {
            const QRect area(button->mapTo(viewport, QPoint()), button->size());
            // The button must lie wholly inside the viewport, with its centre lower than distance,
            // so that the finger stays inside while it moves up: from 200 with a distance of 150
            // it ends at 50.
            if (!under && button->isVisible() && QRect(QPoint(), viewport->size()).contains(area) &&
                area.center().y() > distance)
                under = button;
        }
        const QPoint start = under ? under->mapTo(viewport, under->rect().center())
                                   : QPoint(viewport->width() / 2, viewport->height() * 2 / 3);
        // childAt gives null where no child lies under the point, and the viewport itself then
        // takes the drag. start is in viewport coordinates, hence the mapFrom when the drag is
        // made.
        if (!under)
            under = viewport->childAt(start) ? viewport->childAt(start) : viewport;
        // Let go at rest: the content stays where the finger left it, with no coasting on.
        fingerDrag(under, under->mapFrom(viewport, start), -distance, 200);
        // Ten points of slack each way: after a drag of 150 the bar must stand between 140 and
        // 160.
        EXPECT_GE(bar->value(), distance - 10) << "the content follows the finger";
        EXPECT_LE(bar->value(), distance + 10);
        // A button that fired would have added an address; the count was taken before the drag.
        EXPECT_EQ(int(host.openedUrls().size()), opened) << "a drag is no tap";
        fingerDrag(viewport, QPoint(viewport->width() / 2, 20), distance, 200);
        EXPECT_LE(bar->value(), 10);
    }

    // Pulled down past the top, the profit posts load page 1 again.
    auto root = open(QStringLiteral("/app/home/profit"));
    auto *page = qobject_cast<ProfitPage *>(root->topPage());
    ASSERT_TRUE(page);
    RefreshWidget *list = page->list();
    ASSERT_EQ(list->rows().size(), 20);
    // The loop above has already loaded the profit posts, so the pull is measured against the
    // count at this moment and not against a fixed number.
    const qsizetype loads = calls(QStringLiteral("/front/common/profitPost")).size();
    QWidget *row = list->rows().value(1);
    // The pull starts on a row and not on the bare viewport, so the list has to take it over from
    // the row.
    fingerDrag(row, QPoint(row->width() / 2, 10), 200, 1);
    EXPECT_TRUE(waitForCalls(QStringLiteral("/front/common/profitPost"), loads + 1));
    EXPECT_EQ(lastParam(QStringLiteral("/front/common/profitPost"), QStringLiteral("pageNo")), "1");
}

TEST_F(TradingPages, failedProfitPostsShowTheNoDataViewWithoutAToast)
{
    // Set before the window opens, since page 1 is asked for while it opens. Here the failure
    // shows the no-data view alone, while failed ranking days also show a toast.
    community->setFailing(QStringLiteral("posts"), true);
    auto root = open(QStringLiteral("/app/home/profit"));
    auto *page = qobject_cast<ProfitPage *>(root->topPage());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->list()->showsNoData());
    EXPECT_TRUE(PageToast::current(page).isEmpty());
}

TEST_F(TradingPages, profitRankingDaysFillUpAndOwnEntry)
{
    auto root = open(QStringLiteral("/app/master/ranking"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->currentTab(), 0);
    RankingProfitPageView *view = page->profitView();
    // The button's text begins with the day as MM-dd, so only its start is compared.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM-dd"));
    EXPECT_TRUE(view->dateButton()->text().startsWith(today));
    EXPECT_EQ(view->list()->rows().size(), 25) << "today's whole ranking, unpaged";
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/profitRankingList"), QStringLiteral("daysAgo")), "0");
    Screenshots::save(root.get(), QStringLiteral("pages-ranking-profit"));

    // The day with nobody ranked: three placeholders in the medal places.
    QTest::mouseClick(view->dateButton(), Qt::LeftButton);
    ASSERT_TRUE(view->menu());
    const QList<QAction *> days = view->menu()->actions();
    ASSERT_EQ(days.size(), 5);
    // The menu's entries count back from today, so the index equals the daysAgo sent: entry 3 asks
    // for "3".
    days.at(3)->trigger();
    // The day shown before has 25 rows, so a count of 3 can only come from the new day.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->list()->rows().size() == 3; }, 5000));
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/profitRankingList"), QStringLiteral("daysAgo")), "3");
    EXPECT_EQ(texts(view->list(), QStringLiteral("place")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(texts(view->list(), QStringLiteral("nickname")), (QStringList{"--", "--", "--"}));
    EXPECT_EQ(texts(view->list(), QStringLiteral("profit")), (QStringList{"--", "--", "--"}));
    const QString day3 = QDate::currentDate().addDays(-3).toString(QStringLiteral("MM-dd"));
    EXPECT_TRUE(view->dateButton()->text().startsWith(day3));
    // The day stands right before the word: for 14 March the text is "03-14Profit $0".
    EXPECT_EQ(view->ownEntryText(), day3 + QStringLiteral("Profit $0")) << "no own entry: $0";
    Screenshots::save(root.get(), QStringLiteral("pages-ranking-filled"));
}

// A ranking that fails to reload keeps the one shown: a toast, the same rows, no error view, and the pull ends as
// completed. Both lists, the profit ranking and a master period.
TEST_F(TradingPages, failedRankingReloadKeepsTheRankingShown)
{
    auto root = open(QStringLiteral("/app/master/ranking"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    RefreshWidget *profit = page->profitView()->list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return profit->rows().size() == 25; }, 5000));
    // Tab 1 is the master ranking and period 1 its month. The month loads when it is first shown,
    // so its two rows must be waited for.
    QTest::mouseClick(page->tabBar(), Qt::LeftButton, {}, page->tabBar()->tabRect(1).center());
    QTest::mouseClick(page->masterView()->periodButton(1), Qt::LeftButton);
    RefreshWidget *month = page->masterView()->child(1)->list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return month->rows().size() == 2; }, 5000));

    // Both lists are loaded by now, so the error replies set in the loop meet only the reloads.
    // rows is what each list held before and must still hold after the failure.
    const struct
    {
        const char *label;
        int tab;
        const char *path;
        RefreshWidget *list;
        qsizetype rows;
    } cases[] = {
        {"profit ranking", 0, "/follow/master/profitRankingList", profit, 25},
        {"master ranking", 1, "/follow/master/masterRankingList", month, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        server.setHandler(QStringLiteral("GET"), QLatin1String(c.path), [](const SandboxRequest &) {
            return SandboxReply::error(500, QStringLiteral("Ranking resting"));
        });
        // A list has to be on screen to take the drag, so its tab is brought to the front first.
        QTest::mouseClick(page->tabBar(), Qt::LeftButton, {}, page->tabBar()->tabRect(c.tab).center());
        QTest::qWait(50);
        // Counted after the tab change, so that a request made by the change itself is not taken
        // for the pull's.
        const qsizetype asked = calls(QLatin1String(c.path)).size();
        c.list->scrollArea()->verticalScrollBar()->setValue(0);
        drag(c.list->scrollArea()->viewport(), 90);
        ASSERT_TRUE(QTest::qWaitFor([&] { return calls(QLatin1String(c.path)).size() > asked; }, 5000));
        // Both rows expect the same message, so the toast alone could be the one from the turn
        // before. The wait for a new call comes first for that reason.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return PageToast::current(page) == QLatin1String("Ranking resting"); }, 5000));
        EXPECT_EQ(c.list->rows().size(), c.rows);
        EXPECT_FALSE(c.list->showsNoData());
        // The base controller ends a failed pull with Header::failed; these two lists end it with
        // completed.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return c.list->refreshState()->header() == RefreshState::Header::completed; }, 3000));
    }
}

// Module pages are drawn in design points of a 375-point-wide screen: at another width their fonts and sizes follow
// it, also in rows that arrive later, and back at 375 they are the design's again.
TEST_F(TradingPages, pagesScaleWithTheWidth)
{
    auto root = open(QStringLiteral("/app/master/ranking"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    RankingProfitPageView *view = page->profitView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->list()->rows().size() == 25; }, 5000));
    // ensurePolished applies the style sheet's font first; a widget not yet shown could otherwise
    // report its default font.
    const auto pixels = [](QWidget *w) {
        w->ensurePolished();
        return w->font().pixelSize();
    };
    // Looked up at each call, because choosing a day replaces the rows. It is the fourth "place"
    // label, and null while there are fewer than four.
    const auto firstPlace = [&] { return view->list()->findChildren<QLabel *>(QStringLiteral("place")).value(3); };
    ASSERT_TRUE(firstPlace());
    const int dateFont = pixels(view->dateButton());
    const int placeFont = pixels(firstPlace());
    const int barHeight = page->tabBar()->height();
    // pixelSize() is -1 for a font set in points, so a positive value makes sure that there is a
    // pixel size to double.
    ASSERT_GT(dateFont, 0);
    ASSERT_GT(placeFont, 0);

    // Twice the design width of 375, so the fonts must be exactly double.
    root->resize(750, 1624);
    QTest::qWait(50);
    EXPECT_EQ(pixels(view->dateButton()), 2 * dateFont);
    EXPECT_EQ(pixels(firstPlace()), 2 * placeFont);
    // A day chosen now brings new rows: they come at the new width's size.
    QTest::mouseClick(view->dateButton(), Qt::LeftButton);
    ASSERT_TRUE(view->menu());
    view->menu()->actions().at(1)->trigger();
    // The new day may have as many rows as the old one, so the wait is for the request with
    // daysAgo 1 and then for a visible label.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lastParam(QStringLiteral("/follow/master/profitRankingList"), QStringLiteral("daysAgo")) == "1"; },
        5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPlace() && firstPlace()->isVisible(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(pixels(firstPlace()), 2 * placeFont);
    Screenshots::save(root.get(), QStringLiteral("pages-ranking-wide"));

    root->resize(375, 812);
    QTest::qWait(50);
    // Compared with the sizes read at the start: going up and back must leave no drift.
    EXPECT_EQ(pixels(view->dateButton()), dateFont);
    EXPECT_EQ(pixels(firstPlace()), placeFont);
    EXPECT_EQ(page->tabBar()->height(), barHeight);
}

// The ranking is asked for by a day from the profitRankingDate reply. When that request fails
// there is no day to ask for, so the page has to end its loading without any call to
// profitRankingList.
TEST_F(TradingPages, failedRankingDaysEndTheLoading)
{
    server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/follow/master/profitRankingDate"),
        [](const SandboxRequest &) { return SandboxReply::error(500, QStringLiteral("Ranking resting")); });
    auto root = open(QStringLiteral("/app/master/ranking"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(PageToast::current(page), QStringLiteral("Ranking resting"));
    EXPECT_TRUE(page->profitView()->list()->showsNoData()) << "no day: the no-data view, not an endless load";
    EXPECT_TRUE(calls(QStringLiteral("/follow/master/profitRankingList")).isEmpty());
}

TEST_F(TradingPages, masterRankingPodiumRowsAndLinks)
{
    auto root = open(QStringLiteral("tallyvane://qmz/app/master/ranking?type=master&range=MONTH"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    // type=master selects tab 1 and range=MONTH selects period 1; the week is period 0.
    EXPECT_EQ(page->currentTab(), 1);
    RankingMasterPageView *masters = page->masterView();
    EXPECT_EQ(masters->period(), 1);
    EXPECT_TRUE(masters->periodButton(1)->isChecked());
    RankingMasterPageChildView *month = masters->child(1);
    EXPECT_EQ(month->list()->rows().size(), 2) << "five masters: three on the podium, two below";
    // The first three masters stand on the podium, so the list begins at the fourth place, written
    // with two digits.
    EXPECT_EQ(texts(month->list(), QStringLiteral("place")), (QStringList{"04", "05"}));
    const auto asked = calls(QStringLiteral("/follow/master/masterRankingList"));
    ASSERT_EQ(asked.size(), 1) << "only the shown period loads";
    EXPECT_EQ(asked.first().params.value(QStringLiteral("rankingRequest")), "MONTH");
    Screenshots::save(root.get(), QStringLiteral("pages-ranking-master"));

    // The first place opens the master's page in the app for the month.
    auto *first = month->podium()->findChild<TapArea *>(QStringLiteral("podiumPlace1"));
    ASSERT_TRUE(first);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::qWait(0);
    ASSERT_FALSE(host.openedUrls().isEmpty());
    // The address carries the master's id and the period shown, here 2001 and MONTH.
    EXPECT_EQ(host.openedUrls().last(), QStringLiteral("tallyvane://qmz/app/home/mogul/trade/info?geniusId=2001&"
                                                       "masterType=MONTH"));

    // The week loads when first shown.
    QTest::mouseClick(masters->periodButton(0), Qt::LeftButton);
    // The month's call from the opening is the first, so the week's is the second.
    ASSERT_TRUE(waitForCalls(QStringLiteral("/follow/master/masterRankingList"), 2));
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/masterRankingList"), QStringLiteral("rankingRequest")), "WEEK");

    // "Check" opens the trade data page inside the module.
    QTest::mouseClick(masters->examineButton(), Qt::LeftButton);
    // Checked without a wait: the new page is on top when the click returns.
    ASSERT_EQ(root->pageCount(), 2);
    EXPECT_EQ(root->topPage()->objectName(), QStringLiteral("lumenTradeDataPage"));
}

TEST_F(TradingPages, emptyMasterRankingShowsPlaceholdersThatDoNotOpen)
{
    // A successful reply with no masters in it, not an error: the podium keeps its three places
    // with dashes, and the list below has no rows.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/follow/master/masterRankingList"),
                      [](const SandboxRequest &) { return SandboxReply::envelope(QJsonObject{}); });
    auto root = open(QStringLiteral("/app/master/ranking?type=master"));
    auto *page = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(page);
    RankingMasterPageChildView *week = page->masterView()->child(0);
    EXPECT_EQ(week->list()->rows().size(), 0);
    EXPECT_EQ(texts(week->podium(), QStringLiteral("nickname")),
              (QStringList{"-- --", QStringLiteral("\u265B -- --"), "-- --"}));
    // Counted before the click; an unchanged count shows that a placeholder opens nothing.
    const qsizetype opened = host.openedUrls().size();
    QTest::mouseClick(week->podium()->findChild<TapArea *>(QStringLiteral("podiumPlace1")), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(host.openedUrls().size(), opened);
}

TEST_F(TradingPages, tradeDataHeaderSummaryProgressAndShortcuts)
{
    auto root = open(QStringLiteral("/app/home/mogul/trade/person"));
    auto *page = qobject_cast<TradeDataPage *>(root->topPage());
    ASSERT_TRUE(page);
    // The header comes from the user's own master record.
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/masterInfo"), QStringLiteral("masterUserId")), "77");
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("masterNickname"))->text(), QStringLiteral("Demo"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("masterDays"))->text(),
              QStringLiteral("Being a master for 9 days"));
    EXPECT_EQ(texts(page, QStringLiteral("count")), (QStringList{"14", "6", "0"}));
    EXPECT_EQ(page->summary()->figures(), (QStringList{"6", "3", "$412.5"}));
    // The week the user is ranked in at 11.2 % leaves nothing to do; the month it is not ranked in does.
    const auto week = page->progress(false)->shownRows();
    // A fatal check, because at(3) below needs an index in range.
    ASSERT_EQ(week.size(), 4);
    for (const auto &row : week)
        EXPECT_EQ(row.remaining, QStringLiteral("Done"));
    // Row 0 is about closed positions, row 1 about lots and row 3 about the return.
    EXPECT_EQ(week.at(0).achieved, QStringLiteral("17 positions closed"));
    EXPECT_EQ(week.at(1).achieved, QStringLiteral("8.3 lots completed"));
    EXPECT_EQ(week.at(3).achieved, QStringLiteral("This week:11.2%"));
    const auto month = page->progress(true)->shownRows();
    ASSERT_EQ(month.size(), 4);
    EXPECT_EQ(month.at(0).remaining, QStringLiteral("13 times left"));
    Screenshots::save(root.get(), QStringLiteral("pages-trade-data"));

    // The month's "Check" opens the master ranking on its month.
    QTest::mouseClick(page->progress(true)->examineButton(), Qt::LeftButton);
    ASSERT_EQ(root->pageCount(), 2);
    auto *ranking = qobject_cast<RankingPage *>(root->topPage());
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->currentTab(), 1);
    EXPECT_EQ(ranking->masterView()->period(), 1);
    // Leaves the trade data page on top with a count of 1, which the shortcut checks below start
    // from.
    root->back();

    struct Case
    {
        const char *shortcut;
        const char *opens; // a module page, or the app address
    };
    for (const Case &c :
         {Case{"shortcutFollowing", "lumenFollowingPage"}, Case{"shortcutRecords", "lumenTradeDataRecordPage"},
          Case{"shortcutOrders", "tallyvane://qmz/app/home/mogul/order/person"}}) {
        SCOPED_TRACE(c.shortcut);
        QTest::mouseClick(page->findChild<TapArea *>(QString::fromUtf8(c.shortcut)), Qt::LeftButton);
        QTest::qWait(0);
        // The prefix tells the two kinds apart. An app address leaves the module at one page and
        // is found among the opened ones; a module page raises the count to 2 and is closed again,
        // so the next shortcut can be clicked.
        if (QString::fromUtf8(c.opens).startsWith(u"tallyvane")) {
            EXPECT_EQ(root->pageCount(), 1);
            EXPECT_EQ(host.openedUrls().last(), QString::fromUtf8(c.opens));
        } else {
            ASSERT_EQ(root->pageCount(), 2);
            EXPECT_EQ(root->topPage()->objectName(), QString::fromUtf8(c.opens));
            root->back();
        }
    }
}

TEST_F(TradingPages, followingRowsUnfollowAndOpen)
{
    // Follow two masters as the app would, then pull the list.
    auto root = open(QStringLiteral("/app/home/mogul/order/follow"));
    // The module's own HttpUtil sends the two follows, so they go the same way as the requests of
    // its pages.
    HttpUtil *http = root->context()->http();
    for (const char *id : {"2001", "2003"}) {
        // The callback refers to this variable, which lives for one turn of the loop, so the wait
        // below keeps the turn open until the reply has set it.
        bool done = false;
        HttpUtil::Options options;
        options.params = QJsonObject{{QStringLiteral("followFlag"), true}, {QStringLiteral("masterUserId"), id}};
        http->request(QStringLiteral("/follow/likeMaster/follow"), QStringLiteral("get"), options,
                      [&](const ResultData &) { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    }
    auto *page = qobject_cast<FollowingPage *>(root->topPage());
    ASSERT_TRUE(page);
    // The page opened before the two follows were sent, so it needs a reload to show them.
    drag(page->list()->scrollArea()->viewport(), 90);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->list()->findChildren<TapArea *>(QStringLiteral("followingRow")).size() == 2; }, 5000));
    EXPECT_TRUE(page->controller()->noMoreData()) << "one page without more: the end shows at once";
    EXPECT_EQ(texts(page->list(), QStringLiteral("recentProfit")).first(), QStringLiteral("Recent ROI: 18.4%"));
    Screenshots::save(root.get(), QStringLiteral("pages-following"));

    // A row opens the trader's page for the week.
    QTest::mouseClick(page->list()->findChildren<TapArea *>(QStringLiteral("followingRow")).first(), Qt::LeftButton, {},
                      QPoint(60, 20));
    QTest::qWait(0);
    EXPECT_EQ(host.openedUrls().last(),
              QStringLiteral("tallyvane://qmz/app/home/mogul/trade/info?geniusId=2001&masterType=WEEK"));

    // Stopping to follow both: the first leaves one row, the last reloads an empty list.
    for (int left : {1, 0}) {
        // Looked up again on each turn, because the rows change after an unfollow.
        auto buttons = page->list()->findChildren<QPushButton *>(QStringLiteral("unfollowButton"));
        ASSERT_FALSE(buttons.isEmpty());
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Both sides must agree: the row has left the controller's list and the broker no
                // longer counts the master as followed.
                return page->controller()->followingList().size() == left &&
                       !follow->isFollowing(ApiOperations::demoUserId(), left ? "2001" : "2003");
            },
            5000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->list()->showsNoData(); }, 5000));
}

TEST_F(TradingPages, recordTabsAskTheirPeriodAndShowDone)
{
    auto root = open(QStringLiteral("/app/home/mogul/order/person/history"));
    auto *page = qobject_cast<TradeDataRecordPage *>(root->topPage());
    ASSERT_TRUE(page);
    // Index 0 is the week and 1 the month, for the lists, the controllers and the tabs alike.
    EXPECT_EQ(page->list(0)->rows().size(), 3);
    EXPECT_EQ(calls(QStringLiteral("/follow/master/beMasterHistory")).size(), 1) << "the month loads when shown";
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/beMasterHistory"), QStringLiteral("masterType")), "WEEK");
    // Last week fell short: no final place, and what it missed.
    EXPECT_EQ(texts(page->list(0)->rows().value(0), QStringLiteral("finalRank")).first(),
              QStringLiteral("Final ranking No.0"));
    // In order: closed positions, lots and return still missing.
    EXPECT_EQ(texts(page->list(0)->rows().value(0), QStringLiteral("remaining")),
              (QStringList{"6 times left", "3.4 lots left", "9.2% left"}));
    EXPECT_TRUE(page->controller(0)->noMoreData());
    Screenshots::save(root.get(), QStringLiteral("pages-records"));

    QTest::mouseClick(page->tabBar(), Qt::LeftButton, {}, page->tabBar()->tabRect(1).center());
    ASSERT_TRUE(waitForCalls(QStringLiteral("/follow/master/beMasterHistory"), 2));
    // waitForCalls ends when the broker has the request, which can be before the page has the
    // reply, so settle() gives the rows time to arrive.
    settle();
    EXPECT_EQ(lastParam(QStringLiteral("/follow/master/beMasterHistory"), QStringLiteral("masterType")), "MONTH");
    EXPECT_EQ(page->list(1)->rows().size(), 3);
    EXPECT_TRUE(texts(page->list(1)->rows().value(0), QStringLiteral("achieved")).last().startsWith(u"This month:"));
    // The month before qualified: fourth of the masters, nothing left.
    EXPECT_EQ(texts(page->list(1)->rows().value(0), QStringLiteral("finalRank")).first(),
              QStringLiteral("Final ranking No.4"));
    EXPECT_EQ(texts(page->list(1)->rows().value(0), QStringLiteral("remaining")),
              (QStringList{"Done", "Done", "Done"}));
}

TEST_F(TradingPages, statisticsOfTheTradingAccount)
{
    auto root = open(QStringLiteral("/app/mine/statistics"));
    auto *page = qobject_cast<TradeStatisticPage *>(root->topPage());
    ASSERT_TRUE(page);
    // The trading account's id goes as "accountId", not the user's.
    ASSERT_TRUE(waitForCalls(QStringLiteral("/trade/query/statistic")));
    // Waits until the broker is quiet, so that a second statistics call would be seen by the count
    // of 1 below.
    settle();
    const auto sent = calls(QStringLiteral("/trade/query/statistic"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().params.value(QStringLiteral("accountId")),
              trade->book(ApiOperations::demoUserId()).accountId);
    // 77 is the user id that the host lends. If the account had the same id, the check above could
    // not tell which one was sent.
    EXPECT_NE(sent.first().params.value(QStringLiteral("accountId")), QStringLiteral("77"));
    // The keys are passed to valueOf() exactly as spelled here, so renaming one in the page means
    // changing it in this list too.
    struct Case
    {
        const char *key;
        const char *value;
    };
    for (const Case &c :
         {Case{"heading", "Arrived at Veltra Trading"}, Case{"days", "128"}, Case{"Statistics_Closed_Profit", "$6870"},
          Case{"Statistics_Profit_Transcations", "73 trades"}, Case{"Statistics_Current_Leverage", "1:100"},
          Case{"Bonus_Transcations_In_Month", "27"}, Case{"Statistics_Transcation_Cycles", "1Hours55Minutes"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(page->valueOf(QString::fromUtf8(c.key)), QString::fromUtf8(c.value));
    }
    // Only the length of the date text is checked, 11 characters, not the date itself.
    EXPECT_EQ(page->valueOf(QStringLiteral("registerTime")).size(), 11);
    // The same three figures that the trade data page shows for this user.
    EXPECT_EQ(page->summary()->figures(), (QStringList{"6", "3", "$412.5"}));
    Screenshots::save(root.get(), QStringLiteral("pages-statistics"));
}

// Without a reply the page falls back to a default for each kind of value: no text for the days,
// "--" for dates and the cycle, $0 for money and 1:0 for the leverage.
TEST_F(TradingPages, failedStatisticsKeepTheEmptySummary)
{
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/trade/query/statistic"),
                      [](const SandboxRequest &) { return SandboxReply::error(500, QStringLiteral("Busy")); });
    auto root = open(QStringLiteral("/app/mine/statistics"));
    auto *page = qobject_cast<TradeStatisticPage *>(root->topPage());
    ASSERT_TRUE(page);
    // Waits for any toast and compares its text afterwards, so a wrong message is reported as a
    // mismatch and not as a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PageToast::current(page).isEmpty(); }, 10000));
    EXPECT_EQ(PageToast::current(page), QStringLiteral("Busy"));
    struct Case
    {
        const char *key;
        const char *value;
    };
    for (const Case &c : {Case{"days", ""}, Case{"registerTime", "--"}, Case{"firstProfit", "--"},
                          Case{"Statistics_Closed_Profit", "$0"}, Case{"Statistics_Current_Leverage", "1:0"},
                          Case{"Statistics_Transcation_Cycles", "--"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(page->valueOf(QString::fromUtf8(c.key)), QString::fromUtf8(c.value));
    }
}
