/*
 * Drives the task centre as a user would, with mouse clicks on real widgets, and checks both what
 * the widgets show and what the sandbox broker recorded. A test changes state on the broker's
 * side, posts taskListRefresh so that the lists load again, and waits until a row or the box
 * header shows the new status. Links and account refreshes leave the screen through the hooks
 * installed by TaskSandbox, so they are read back from opened and accountRefreshes. Rows are
 * looked up anew after a reload instead of being kept.
 */
#include "BrokerLinks.h"
#include "OrderOperations.h"
#include "TaskSandbox.h"
#include "TradeOperations.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "class/task/controller/TaskListViewController.h"
#include "class/task/controller/TaskViewController.h"
#include "class/task/popup/TaskBoxPopup.h"
#include "class/task/view/TaskActionButton.h"
#include "class/task/view/TaskBubble.h"
#include "class/task/view/TaskCell.h"
#include "class/task/view/TaskHeaderView.h"
#include "class/task/view/TaskProgressHeaderView.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/core/AwaitAnswer.h"

namespace {

class TaskCentreTest : public TaskSandbox
{
protected:
    // The wait sits in a void lambda because this method returns a pointer, and a fatal check can
    // only leave a void function. The screen is returned even when the wait fails.
    TaskViewController *openCentre()
    {
        auto *screen = push(new TaskViewController);
        [&] { WAIT_TRUE(screen->controllers.size() == 4 && screen->pointsCard()); }();
        return screen;
    }
    // Selecting the tab comes first, since the wait also needs the page to be visible. A
    // controller of another type casts to null, which fails the wait instead of crashing in it.
    TaskListViewController *list(TaskViewController *screen, int index)
    {
        screen->segmented()->selectItemAt(index);
        auto *page = dynamic_cast<TaskListViewController *>(screen->controllers.at(std::size_t(index)));
        [&] { WAIT_TRUE(page && page->task() && page->isVisible()); }();
        return page;
    }
    // Searches just the cells now on view, so null means either that the list has not loaded the
    // task or that its row is scrolled out. Callers test for null before they use the result.
    TaskCell *row(TaskListViewController *page, const QString &taskId)
    {
        for (TableViewCell *cell : page->orv_table()->visibleCells()) {
            auto *taskCell = qobject_cast<TaskCell *>(cell);
            if (taskCell && taskCell->model() && taskCell->model()->id == taskId)
                return taskCell;
        }
        return nullptr;
    }
};

// One tab per category, the points of the records, and a claimed task: the lists reload, the points grow.
TEST_F(TaskCentreTest, ClaimATask)
{
    auto *screen = openCentre();
    EXPECT_EQ(screen->titles, QStringList({"Newbie", "Daily", "Weekly", "Other"}));
    const QString before = screen->pointsCard()->integralL()->text();
    EXPECT_NE(before, "0");
    auto *newbie = list(screen, 0);
    TaskCell *verify = nullptr;
    // The assignment inside the condition keeps the cell found by the poll that succeeded, for use
    // in the checks below.
    WAIT_TRUE((verify = row(newbie, "n1")) != nullptr);
    EXPECT_EQ(verify->actionB()->title(), "Receive");
    EXPECT_TRUE(verify->amountView()->isVisible());
    EXPECT_EQ(verify->amountView()->titleL()->text(), "+20");
    Screenshots::save(phone.window.get(), QStringLiteral("task-centre-newbie"));

    QTest::mouseClick(verify->actionB(), Qt::LeftButton);
    // A reload may rebuild or reuse cells, so the row is fetched again here and verify is no
    // longer used.
    WAIT_TRUE(row(newbie, "n1") && row(newbie, "n1")->actionB()->type() == CommonTaskStatus::received);
    EXPECT_FALSE(row(newbie, "n1")->actionB()->isEnabled());
    EXPECT_FALSE(ScreenLock::isLocked(screen));
    // One accepted claim gives one account refresh; the same count after the refused claim below
    // shows that a refusal triggers none.
    EXPECT_EQ(accountRefreshes, 1);
    EXPECT_EQ(rewards->desk(demoId()).points.first().value("title").toString(), "Verify your e-mail");

    // A task to be done opens its link; a claim the server refuses changes nothing and unlocks the screen.
    TaskCell *deposit = row(newbie, "n2");
    ASSERT_NE(deposit, nullptr);
    QTest::mouseClick(deposit->actionB(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({"tallyvane://qmz/account/recharge"}));

    // Finishing the task changes the broker alone; the notice makes the open list fetch the new
    // status.
    tasks->finish(demoId(), "n2");
    NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
    WAIT_TRUE(row(newbie, "n2") && row(newbie, "n2")->actionB()->type() == CommonTaskStatus::receive);
    // Set only once the row is claimable, so that the reload before it is still answered normally.
    tasks->failing = true;
    QTest::mouseClick(row(newbie, "n2")->actionB(), Qt::LeftButton);
    WAIT_TRUE(toasts.contains("Task service busy"));
    EXPECT_FALSE(ScreenLock::isLocked(screen));
    EXPECT_EQ(accountRefreshes, 1);
    // Lets late replies arrive first, so the row is judged after anything that could still have
    // changed it.
    settleRequests();
    EXPECT_EQ(row(newbie, "n2")->actionB()->type(), CommonTaskStatus::receive);
}

// The trading missions follow the user's trades: a position opened finishes "Open a trade", a voucher order "Trade
// with your voucher".
TEST_F(TaskCentreTest, TradesFinishTheTradingMissions)
{
    TradeOperations trade(*server, *api);
    OrderOperations orders(*server, *api, trade);
    // Must come before the orders below, as it is what lets the task desk learn of trades.
    BrokerLinks::shareTrades(*api, trade, *tasks);
    auto *screen = openCentre();
    auto *daily = list(screen, 1);
    WAIT_TRUE(row(daily, "d2") != nullptr);
    EXPECT_EQ(row(daily, "d2")->actionB()->type(), CommonTaskStatus::init);

    TranscationSubmitModel order;
    order.type = CommonTranscationType::buy();
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.01");
    const auto cash = awaitAnswer<CommonResponse>(ORVNetwork::openOrder(order, QString()));
    ASSERT_TRUE(cash && cash->code == 200);
    VouchersInfoModel voucher;
    voucher.voucherId = 1;
    voucher.volume = QStringLiteral("0.01");
    // The same order is reused with another symbol; its type and lots of 0.01 stay as they were
    // for the cash order.
    order.symbolCode = QStringLiteral("XAUUSD");
    const auto voucherOrder = awaitAnswer<CommonResponse>(ORVNetwork::openVoucherOrder(order, voucher));
    ASSERT_TRUE(voucherOrder && voucherOrder->code == 200);
    NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
    WAIT_TRUE(row(daily, "d2") && row(daily, "d2")->actionB()->type() == CommonTaskStatus::receive);
    // Its points can be claimed at once.
    QTest::mouseClick(row(daily, "d2")->actionB(), Qt::LeftButton);
    WAIT_TRUE(row(daily, "d2") && row(daily, "d2")->actionB()->type() == CommonTaskStatus::received);
    EXPECT_EQ(rewards->desk(demoId()).points.first().value("title").toString(), "Open a trade");
    auto *newbie = list(screen, 0);
    WAIT_TRUE(row(newbie, "n3") && row(newbie, "n3")->actionB()->type() == CommonTaskStatus::receive);
}

// The daily chest: three missions on the track, done one by one, then opened from the box.
TEST_F(TaskCentreTest, OpenTheDailyChest)
{
    auto *screen = openCentre();
    auto *daily = list(screen, 1);
    TaskProgressHeaderView *box = daily->progressHeader();
    ASSERT_NE(box, nullptr);
    WAIT_TRUE(box->model().has_value());
    EXPECT_EQ(box->stepLabels().size(), 3);
    EXPECT_FALSE(box->bubble()->isVisible());
    EXPECT_EQ(box->actionB()->type(), CommonTaskStatus::init);
    EXPECT_EQ(box->titleL()->text().contains("LV1"), true);
    // The sandbox clock stands at noon UTC, so twelve hours of the day are left; the header counts
    // one second off at once, which turns 12:00:00 into 11:59:59.
    EXPECT_TRUE(box->descL()->text().startsWith("till end 11:59:59")) << box->descL()->text().toStdString();

    // A tap while the box is not claimable sends nothing.
    settleRequests();
    // Counted after the loads have settled, otherwise a late request of the screen itself would
    // look like one sent by the tap.
    const qsizetype sent = server->requestLog().size();
    QTest::mouseClick(box->actionB(), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(server->requestLog().size(), sent);

    tasks->finish(demoId(), "d2");
    NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
    WAIT_TRUE(box->model()->finishedMission == 1);
    EXPECT_TRUE(box->bubble()->isVisible());
    // The step labels are placed inside the track, the bubble beside it, so the track's x is added
    // before comparing centres. One finished mission puts the bubble over the first label, index
    // 0.
    EXPECT_EQ(box->bubble()->geometry().center().x(),
              box->shapeView()->x() + box->stepLabels().at(0)->geometry().center().x());
    tasks->finish(demoId(), "d1");
    tasks->finish(demoId(), "d3");
    NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
    WAIT_TRUE(box->actionB()->type() == CommonTaskStatus::receive);
    EXPECT_TRUE(box->boxIsOpen());
    Screenshots::save(phone.window.get(), QStringLiteral("task-centre-daily-chest"));

    QTest::mouseClick(box->boxImageView(), Qt::LeftButton);
    TaskBoxPopup *popup = nullptr;
    // value(0) gives null while no popup is up, so the condition can be polled safely.
    WAIT_TRUE((popup = qobject_cast<TaskBoxPopup *>(shownPopups().value(0))) != nullptr);
    EXPECT_EQ(popup->contentLabel()->text().contains("+50 Points"), true);
    EXPECT_EQ(popup->contentLabel()->text().contains("+$1.5"), true);
    Screenshots::save(phone.window.get(), QStringLiteral("task-centre-chest-opened"));
    // Opening the daily chest must not have asked the broker for the weekly one.
    EXPECT_TRUE(server->requestLog().join(u' ').contains("WEEK_TREASURE_CHEST") == false);
    QTest::mouseClick(popup->ikonwButton(), Qt::LeftButton);
    WAIT_TRUE(shownPopups().isEmpty());
    WAIT_TRUE(box->actionB()->type() == CommonTaskStatus::received);
    EXPECT_FALSE(ScreenLock::isLocked(screen));
}

// A locked category shows only its card; the card's button opens the unlocking link.
TEST_F(TaskCentreTest, LockedCategory)
{
    // Locked before the screen opens, so that its first load already finds the category closed.
    demoDesk().lockedCategories.insert("EVERY_WEEK");
    auto *screen = openCentre();
    auto *weekly = list(screen, 2);
    WAIT_TRUE(weekly->showsLockCard());
    EXPECT_FALSE(weekly->orv_table()->isVisible());
    PageLoadView *card = PageLoadView::pageLoadView(weekly);
    ASSERT_NE(card, nullptr);
    Screenshots::save(phone.window.get(), QStringLiteral("task-centre-locked"));
    QTest::mouseClick(card->actionButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({"tallyvane://qmz/account/recharge"}));

    // The points card leads to the mall.
    QTest::mouseClick(screen->pointsCard()->exchangeB(), Qt::LeftButton);
    EXPECT_EQ(opened.last(), "points mall");
}

} // namespace
