/*
 * Drives the coupon and cashback pages through a real module root against the sandbox broker,
 * using mouse clicks, and checks both sides: what the widgets show and which requests arrived. A
 * test opens a route, waits until the loaded data is on screen, acts, and then reads the labels or
 * the recorded requests. Loading is asynchronous, so results are polled with waitFor. The claim
 * that nothing was sent is checked by comparing request counts around a short fixed wait.
 */
#include "RewardsSandbox.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/ui/cashback/CashbackDetailController.h"
#include "pages/ui/cashback/CashbackDetailPage.h"
#include "pages/ui/cashback/CashbackRulePage.h"
#include "pages/ui/coupon/CouponItemWidget.h"
#include "pages/ui/coupon/CouponListController.h"
#include "pages/ui/coupon/CouponPage.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/widget/TabBarWidget.h"

#include <QPushButton>
#include <QScrollBar>

using namespace lumen;

namespace rewardpages_cases {

using RewardPagesTest = RewardsSandbox;

// Finds the first visible card with this coupon name, or null when there is none, so it doubles as
// a condition for waitFor. Cards are looked up afresh after a reload because earlier pointers may
// no longer belong to the list.
CouponItemWidget *card(QWidget *root, const QString &name)
{
    // Cards added to a shown list appear on the next turn of the loop.
    QCoreApplication::processEvents();
    for (auto *c : root->findChildren<CouponItemWidget *>()) {
        // Hidden cards are passed over: the same coupon name can turn up under both tabs, and the
        // card of the shown tab is wanted.
        if (c->isVisible() && c->coupon().name == name)
            return c;
    }
    return nullptr;
}

} // namespace rewardpages_cases

using namespace rewardpages_cases;

TEST_F(RewardPagesTest, couponPageReceivesOpensTasksAndLeavesTheArchiveAlone)
{
    open(QStringLiteral("/account/redpackage"));
    auto *coupons = page<CouponPage>();
    ASSERT_TRUE(coupons);
    ASSERT_TRUE(waitFor([&] { return card(root.get(), QStringLiteral("First trade bonus")); }));
    // This pointer is used up to the click that receives the coupon; from there on the card is
    // searched for by name again.
    CouponItemWidget *first = card(root.get(), QStringLiteral("First trade bonus"));
    EXPECT_EQ(first->actionButton()->text(), QStringLiteral("Receive"));
    EXPECT_TRUE(first->counting()) << "five hours left: the card counts down";
    // Both forms are accepted because the check may run before or after the first tick. Five hours
    // less the moment already gone gives 4 hours 59 minutes in either form.
    EXPECT_TRUE(first->expiryText().startsWith(QStringLiteral("Expires: 4Hour(s) 59Minute(s)")) ||
                first->expiryText().startsWith(QStringLiteral("Expires: 04:59:")))
        << first->expiryText().toStdString();
    EXPECT_TRUE(waitFor([&] { return first->expiryText().startsWith(QStringLiteral("Expires: 04:59:")); }, 2500))
        << "the first tick shows hours:minutes:seconds";
    EXPECT_FALSE(card(root.get(), QStringLiteral("Deposit cashback"))->counting()) << "three days left: no timer";
    shot(QStringLiteral("coupon-available"));

    // The task of an INIT coupon goes to the app.
    click(card(root.get(), QStringLiteral("Deposit cashback"))->actionButton());
    // The host records the address it is asked to open, so the jump to the app can be checked
    // without an app.
    EXPECT_TRUE(
        waitFor([&] { return host.openedUrls().contains(QStringLiteral("tallyvane://qmz/account/recharge")); }));

    // Receiving reloads the list from page 1; the coupon leaves the available list.
    click(first->actionButton());
    ASSERT_TRUE(waitFor([&] { return PageToast::current(coupons) == QStringLiteral("Received successfully"); }));
    // Waiting for Demo boost as well keeps a list that is empty in the middle of its reload from
    // passing as the finished one.
    EXPECT_TRUE(waitFor([&] {
        return !card(root.get(), QStringLiteral("First trade bonus")) && card(root.get(), QStringLiteral("Demo boost"));
    }));
    const auto receives = seen(QStringLiteral("/redpackage/get"));
    ASSERT_EQ(receives.size(), 1);
    EXPECT_EQ(receives[0].params.value(QStringLiteral("id")), QStringLiteral("rp-1"));
    // The last request is the one that counts here: the list was already loaded once when the page
    // opened.
    EXPECT_EQ(seen(QStringLiteral("/redpackage/available")).last().params.value(QStringLiteral("pageNum")),
              QStringLiteral("1"));

    // The archive loads when its tab shows; its buttons send nothing.
    EXPECT_TRUE(seen(QStringLiteral("/redpackage/archive")).isEmpty());
    QTest::mouseClick(coupons->tabs(), Qt::LeftButton, {}, coupons->tabs()->tabRect(1).center());
    ASSERT_TRUE(waitFor([&] { return card(root.get(), QStringLiteral("Weekend cashback")); }));
    EXPECT_EQ(card(root.get(), QStringLiteral("Weekend cashback"))->actionButton()->text(), QStringLiteral("Expired"));
    // Counts requests on all paths, so a call to an unexpected path would be noticed too.
    const qsizetype before = requests.size();
    click(card(root.get(), QStringLiteral("First trade bonus"))->actionButton());
    // No signal tells that a request was not sent, so the test leaves 200 ms for one to arrive
    // before it compares the counts.
    QTest::qWait(200);
    EXPECT_EQ(requests.size(), before) << "an archived coupon never calls the server";
    shot(QStringLiteral("coupon-archive"));

    // The title's tip shows what the kinds mean.
    click(child(QStringLiteral("couponTipIcon")));
    // The dialog may sit under the top page or elsewhere in the root, so both places are searched.
    ASSERT_TRUE(waitFor([&] {
        return child(QStringLiteral("couponTipDialog")) ||
               root->findChild<QWidget *>(QStringLiteral("couponTipDialog"));
    }));
    EXPECT_TRUE(visibleTexts(QStringLiteral("tipCashText")).value(0).startsWith(QStringLiteral("A cash bonus")));
    shot(QStringLiteral("coupon-tip"));
}

TEST_F(RewardPagesTest, couponListFailuresShowNoDataAndAFailedLoadMoreIsAskedAgain)
{
    // The coupons go into the demo user's desk before the page opens, so that the first load
    // already finds more than one page of them.
    auto &desk = rewards.desk(demoUser());
    for (int i = 0; i < 25; ++i)
        desk.coupons.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("x-%1").arg(i)},
                                        {QStringLiteral("name"), QStringLiteral("Extra %1").arg(i)},
                                        {QStringLiteral("status"), QStringLiteral("CAN_RECEIVE")},
                                        {QStringLiteral("receiveType"), QStringLiteral("SOMETHING_NEW")}});
    open(QStringLiteral("/account/redpackage"));
    auto *coupons = page<CouponPage>();
    CouponListController *list = coupons->list(true);
    // A page holds 20 rows. With at least 25 coupons on the desk the first load stops at 20 and
    // more data remains.
    ASSERT_TRUE(waitFor([&] { return list->rows().size() == 20; }));
    EXPECT_FALSE(list->noMoreData());
    EXPECT_TRUE(card(root.get(), QStringLiteral("Extra 0"))) << "an unknown kind keeps the coupon in the list";

    // Load-more fails: the next load-more asks for the same page again.
    rewards.setListFailing(QStringLiteral("coupons"), true);
    RefreshWidget *view = coupons->listView(true);
    // The bar gets a range once the rows are laid out. With a maximum of 0, setting the value to
    // the maximum would move nothing and no load-more would start.
    ASSERT_TRUE(waitFor([&] { return view->scrollArea()->verticalScrollBar()->maximum() > 0; }));
    view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitFor([&] { return list->pageState() == BaseGetPageController::error; }));
    EXPECT_TRUE(child(QStringLiteral("noDataView"))) << "a failed load shows the no-data view";
    rewards.setListFailing(QStringLiteral("coupons"), false);
    // Refreshing leaves the error state and begins again at page 1, so the next load-more has to
    // ask for page 2.
    list->onLoadRefresh();
    ASSERT_TRUE(waitFor([&] { return list->pageState() == BaseGetPageController::content; }));
    ASSERT_TRUE(waitFor([&] { return view->scrollArea()->verticalScrollBar()->maximum() > 0; }));
    view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitFor([&] { return list->noMoreData(); }));
    QStringList pages;
    for (const SandboxRequest &r : seen(QStringLiteral("/redpackage/available")))
        pages << r.params.value(QStringLiteral("pageNum"));
    // In order: page 1 on opening, page 2 failing, page 1 from the refresh, and page 2 again from
    // the second scroll to the end.
    EXPECT_EQ(pages, (QStringList{"1", "2", "1", "2"})) << "the failed page 2 is asked for again, not page 3";
    EXPECT_EQ(view->footerText(), QStringLiteral("No more data"));
    // A pull from the top starts "no more data" afresh.
    desk.coupons.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("late")},
                                    {QStringLiteral("status"), QStringLiteral("INIT")}});
    for (int i = 0; i < 20; ++i)
        desk.coupons.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("y-%1").arg(i)},
                                        {QStringLiteral("status"), QStringLiteral("INIT")}});
    // The list goes back to its top first, because the pull is meant to start there. The drag then
    // runs 100 pixels down, from y 20 to y 120.
    view->scrollArea()->verticalScrollBar()->setValue(0);
    QTest::mousePress(view->scrollArea()->viewport(), Qt::LeftButton, {}, QPoint(180, 20));
    QTest::mouseMove(view->scrollArea()->viewport(), QPoint(180, 120));
    QTest::mouseRelease(view->scrollArea()->viewport(), Qt::LeftButton, {}, QPoint(180, 120));
    // Four requests were counted above, so the fifth is the one the pull caused.
    ASSERT_TRUE(waitFor([&] { return seen(QStringLiteral("/redpackage/available")).size() == 5; }));
    // The list had grown past 20 rows, so exactly 20 shows that the refresh replaced the rows
    // instead of adding to them.
    ASSERT_TRUE(waitFor([&] { return !list->noMoreData() && list->rows().size() == 20; }));
    EXPECT_EQ(view->footerText(), QStringLiteral("Pull up to load more"));
}

TEST_F(RewardPagesTest, cashbackPageExchangesOnlyAboveZeroAndShowsTheDetailsSheet)
{
    open(QStringLiteral("/app/person/bonus/info"));
    auto *cash = page<CashbackDetailPage>();
    ASSERT_TRUE(cash);
    // Both the figures and the four tasks have to be in before the checks below, which use the one
    // and the other.
    ASSERT_TRUE(
        waitFor([&] { return cash->controller()->stat().has_value() && cash->controller()->tasks().size() == 4; }));
    auto *exchange = child<QPushButton>(QStringLiteral("exchangeButton"));
    // All the pot holds can be exchanged.
    EXPECT_EQ(visibleTexts(QStringLiteral("bonusAvailable")), QStringList{"$25"});
    EXPECT_EQ(visibleTexts(QStringLiteral("convertibleBonus")), QStringList{"$25"});
    EXPECT_TRUE(visibleTexts(QStringLiteral("exchangeHint")).value(0).contains(QStringLiteral(" 500 ")));
    EXPECT_TRUE(exchange->isEnabled());
    shot(QStringLiteral("cashback-detail"));

    click(exchange);
    // The exchange takes the whole pot: $25 before, $0 after. The button's state is read after the
    // label has changed.
    ASSERT_TRUE(waitFor([&] { return visibleTexts(QStringLiteral("convertibleBonus")) == QStringList{"$0"}; }));
    EXPECT_FALSE(exchange->isEnabled()) << "nothing left to exchange";
    EXPECT_EQ(visibleTexts(QStringLiteral("bonusReceived")), QStringList{"$1259.5"});
    EXPECT_TRUE(seen(QStringLiteral("/activity/bonus/bonusExchange")).value(0).params.isEmpty()) << "no parameters";
    // The count is taken after the successful exchange, so that the click on the disabled button
    // can be measured against it.
    const qsizetype exchanges = seen(QStringLiteral("/activity/bonus/bonusExchange")).size();
    click(exchange);
    QTest::qWait(200);
    EXPECT_EQ(seen(QStringLiteral("/activity/bonus/bonusExchange")).size(), exchanges) << "a grey button sends nothing";

    // A finished task does nothing; an unfinished one with a module route opens it inside the module.
    QList<QPushButton *> tasks;
    // The buttons are used by position below: index 1 is the finished task, index 2 the unfinished
    // one with a module route.
    for (auto *b : root->findChildren<QPushButton *>(QStringLiteral("taskButton")))
        tasks << b;
    ASSERT_EQ(tasks.size(), 4);
    click(tasks[1]);
    // The page count includes the cashback page itself, so 1 means that nothing was pushed on top
    // of it.
    EXPECT_EQ(root->pageCount(), 1);
    click(tasks[2]);
    ASSERT_EQ(root->pageCount(), 2) << "\"/app/invite/home\" is a page of the module";
    // The cashback page has to be on top again, because child() searches the top page alone and
    // would not find the details button otherwise.
    root->back();

    click(child<QPushButton>(QStringLiteral("detailsButton")));
    // The search starts at the root, so the sheet is found wherever in the module view it is
    // attached.
    ASSERT_TRUE(waitFor([&] { return root->findChild<QWidget *>(QStringLiteral("cashbackTradeSheet")) != nullptr; }));
    EXPECT_EQ(visibleTexts(QStringLiteral("sheetTitle")), QStringList{"How your bonus is counted"});
    EXPECT_TRUE(visibleTexts(QStringLiteral("sheetNote")).value(0).startsWith(QStringLiteral("Cashback is credited")));
    shot(QStringLiteral("cashback-sheet"));
}

TEST_F(RewardPagesTest, cashbackRulesHistoryAndBonusRecordPages)
{
    open(QStringLiteral("/app/person/bonus/rule"));
    auto *rules = page<CashbackRulePage>();
    ASSERT_TRUE(rules);
    // The rule texts are empty until the answer arrives, so the first one filled marks the load as
    // done.
    ASSERT_TRUE(waitFor([&] { return !rules->rules()[0].isEmpty(); }));
    EXPECT_EQ(rules->rules()[0], QStringLiteral("Trade more, earn more cashback"));
    EXPECT_TRUE(rules->rules()[4].endsWith(QStringLiteral("applies.\n\n")));
    shot(QStringLiteral("cashback-rules"));

    // Opening a route replaces the root and destroys the pages of the last one, so rules must not
    // be used from here on. The recorded requests are kept.
    open(QStringLiteral("/app/person/bonus/history"));
    ASSERT_TRUE(waitFor([&] { return visibleTexts(QStringLiteral("recordMoney")).size() == 4; }));
    EXPECT_EQ(visibleTexts(QStringLiteral("recordMoney")), (QStringList{"+$12.5", "+$12.5", "+$3", "+$12"}));
    EXPECT_EQ(seen(QStringLiteral("/activity/bonus/bonusRecord")).value(0).method, QStringLiteral("POST"));
    // The page number is read from the URL's query although the method is POST.
    EXPECT_EQ(
        seen(QStringLiteral("/activity/bonus/bonusRecord")).value(0).query.queryItemValue(QStringLiteral("pageNum")),
        QStringLiteral("1"));
    shot(QStringLiteral("cashback-history"));

    open(QStringLiteral("/app/message/bonus"));
    ASSERT_TRUE(waitFor(
        [&] { return root->findChildren<QWidget *>(QStringLiteral("inviteCashHistoryStatItem")).size() == 3; }));
    EXPECT_TRUE(seen(QStringLiteral("/front/message/list")).isEmpty()) << "the other tabs load when shown";
    // The tab bar is taken from the top page and stays valid for both tab clicks below.
    auto *tabs = root->topPage()->findChild<TabBarWidget *>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // The request is recorded when the broker gets it, so this wait says nothing yet about rows
    // being drawn.
    ASSERT_TRUE(waitFor([&] { return !seen(QStringLiteral("/front/message/list")).isEmpty(); }));
    const SandboxRequest bonus = seen(QStringLiteral("/front/message/list")).first();
    EXPECT_EQ(bonus.params.value(QStringLiteral("type")), QStringLiteral("BONUS"));
    // This list names its page parameter pageNo, while the coupon list and the cashback history
    // use pageNum.
    EXPECT_EQ(bonus.params.value(QStringLiteral("pageNo")), QStringLiteral("1"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    // Hidden labels are not counted, so the four amounts belong to the third tab now shown.
    ASSERT_TRUE(waitFor([&] { return visibleTexts(QStringLiteral("recordMoney")).size() == 4; }));
    shot(QStringLiteral("bonus-record"));
}
