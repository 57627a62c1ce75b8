/*
 * Runs the sign-in page in the task sandbox and drives it with mouse clicks. A click on today's
 * box leads to a popup and a changed calendar, and the tests wait for these because they can
 * arrive after the click returns. Days pass by moving the sandbox's clock and opening a new page.
 * Where a test claims that nothing is sent, it lets earlier requests settle before it takes the
 * count.
 */
#include "TaskSandbox.h"
#include "base/popup/AlertPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchTextView.h"
#include "base/view/switch/SwitchView.h"
#include "class/task/controller/SignInViewController.h"
#include "class/task/controller/TaskListViewController.h"
#include "class/task/view/SignInDayView.h"
#include "class/task/view/SignInView.h"
#include "class/task/view/TaskHeaderView.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

namespace {

class SignInPageTest : public TaskSandbox
{
protected:
    SignInViewController *openPage()
    {
        auto *screen = push(new SignInViewController);
        // calendar() reads the sign view straight through the header, so the page is handed out
        // after a wait for both.
        [&] { WAIT_TRUE(screen->signInHeader() && screen->signInHeader()->signView()); }();
        return screen;
    }
    SignInView *calendar(SignInViewController *screen) { return screen->signInHeader()->signView(); }
    QString styles(SignInView *view)
    {
        QString out;
        for (SignInDayView *day : view->dayViews())
            out += day->style() == SignInDayStyle::selected ? u'S'
                   : day->style() == SignInDayStyle::today  ? u'T'
                                                            : u'-';
        return out;
    }
    // An empty list gives a null pointer through value(0), which is what the waits for a popup
    // test for.
    AlertPopupView *popup() { return qobject_cast<AlertPopupView *>(shownPopups().value(0)); }
    // Leaves the old page and its popups, so that the next popup() can't find one from the day
    // before. Pointers to the old screen and calendar have to be fetched again after this.
    void nextPage()
    {
        nav->popToRootViewController(false);
        closePopups();
    }
};

// Two days in a row: each day's box is the one to tap, the popup tells what it earned and what tomorrow brings, the
// calendar counts on.
TEST_F(SignInPageTest, SignInTwoDaysInARow)
{
    auto *screen = openPage();
    SignInView *view = calendar(screen);
    ASSERT_EQ(view->dayViews().size(), 7);
    EXPECT_EQ(styles(view), "T------");
    EXPECT_EQ(view->titleL()->text().contains("0"), true);
    EXPECT_EQ(screen->titles, QStringList({"Newbie", "Daily", "Weekly", "Other"}));
    EXPECT_EQ(screen->pointsCard()->integralL()->text().isEmpty(), false);
    EXPECT_EQ(view->dayViews().at(2)->amountL()->text(), "?");
    Screenshots::save(phone.window.get(), QStringLiteral("signin-day1-before"));

    // A day that is not today sends nothing.
    settleRequests();
    const qsizetype sent = server->requestLog().size();
    QTest::mouseClick(view->dayViews().at(1), Qt::LeftButton);
    // Time for a wrongly sent request to reach the log; without the wait the counts could match
    // too early.
    QTest::qWait(100);
    EXPECT_EQ(server->requestLog().size(), sent);

    QTest::mouseClick(view->dayViews().at(0), Qt::LeftButton);
    WAIT_TRUE(popup() != nullptr);
    EXPECT_EQ(popup()->objectName(), "icon_popup_coin");
    EXPECT_EQ(popup()->contentL()->text().contains("+5 Points"), true);
    EXPECT_EQ(popup()->tipL()->text().contains("+5 Points"), true); // tomorrow: day 2
    // The calendar may follow the popup, so its change is waited for rather than read at once.
    WAIT_TRUE(styles(view) == "S------");
    EXPECT_EQ(view->dayViews().at(0)->amountL()->text(), "+5");
    EXPECT_EQ(view->titleL()->text().contains("Signed in"), true);
    EXPECT_FALSE(ScreenLock::isLocked(screen));
    Screenshots::save(phone.window.get(), QStringLiteral("signin-day1-after"));

    // Once signed, today is no longer a day to tap.
    closePopups();
    settleRequests();
    const qsizetype after = server->requestLog().size();
    QTest::mouseClick(view->dayViews().at(0), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(server->requestLog().size(), after);

    // 86,400,000 ms is one day, which makes day 2 the today of the page opened next.
    tasks->moveClock(86'400'000);
    nextPage();
    screen = openPage();
    view = calendar(screen);
    EXPECT_EQ(styles(view), "ST-----");
    QTest::mouseClick(view->dayViews().at(1), Qt::LeftButton);
    WAIT_TRUE(popup() != nullptr);
    EXPECT_EQ(popup()->tipL()->text().contains("chests"), true); // day 3 is a chest
    WAIT_TRUE(styles(view) == "SS-----");
    EXPECT_EQ(demoDesk().signedDays.size(), 2);
    Screenshots::save(phone.window.get(), QStringLiteral("signin-day2-after"));

    // Day 3 is a chest day: the opened-box popup.
    tasks->moveClock(86'400'000);
    nextPage();
    screen = openPage();
    view = calendar(screen);
    QTest::mouseClick(view->dayViews().at(2), Qt::LeftButton);
    WAIT_TRUE(popup() != nullptr);
    EXPECT_EQ(popup()->objectName(), "icon_popup_box");
    EXPECT_EQ(popup()->contentL()->text().contains("+10Points+$1.5"), true);
    // The popup names both rewards of the chest, 10 points and $1.5, while the day in the calendar
    // shows just the cash.
    WAIT_TRUE(view->dayViews().at(2)->amountL()->text() == "+$1.5");
    EXPECT_EQ(view->dayViews().at(2)->imageName(), "icon_task_box_open");
}

// The card's first row: the count at the left, the box rule at the right on the count's middle, the reminder switch
// under the count; the switch turns on and off and sends nothing.
TEST_F(SignInPageTest, ReminderRowAndBoxRule)
{
    auto *screen = openPage();
    SignInView *view = calendar(screen);
    SwitchTextView *reminder = view->switchTextView();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->label()->text(), "Reminder");
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_EQ(reminder->x(), view->titleL()->x());
    // bottom() is the last row inside the label, so the 1 gives its edge and the 3 is the gap.
    EXPECT_EQ(reminder->y(), view->titleL()->geometry().bottom() + 1 + 3);
    EXPECT_EQ(view->descL()->text(), "Sign in everyday to unlock the treasure chest");
    EXPECT_EQ(view->descL()->geometry().right() + 1, view->width() - 15);
    // One point of slack, as the centres of rectangles with odd and even heights round to whole
    // points.
    EXPECT_LE(std::abs(view->descL()->geometry().center().y() - view->titleL()->geometry().center().y()), 1);
    EXPECT_GT(view->descL()->x(), view->titleL()->geometry().right()) << "the rule runs into the count";
    EXPECT_LT(reminder->geometry().bottom(), view->dayViews().at(0)->y());
    Screenshots::save(phone.window.get(), QStringLiteral("signin-reminder-row"));

    settleRequests();
    const qsizetype sent = server->requestLog().size();
    // Two clicks bring the switch back to off, and the request count below covers both.
    QTest::mouseClick(reminder->switchV()->button(), Qt::LeftButton);
    EXPECT_TRUE(reminder->switchV()->isOn());
    QTest::mouseClick(reminder->switchV()->button(), Qt::LeftButton);
    EXPECT_FALSE(reminder->switchV()->isOn());
    QTest::qWait(100);
    EXPECT_EQ(server->requestLog().size(), sent);
}

// A day missed: the page says the count starts again, once, and day 1 is today again.
TEST_F(SignInPageTest, BrokenStreak)
{
    auto *screen = openPage();
    QTest::mouseClick(calendar(screen)->dayViews().at(0), Qt::LeftButton);
    WAIT_TRUE(popup() != nullptr);
    // Two days on from the signed day 1 skips day 2, which breaks the row. nextPage closes the
    // popup of the signing, so the one found later belongs to the new page.
    tasks->moveClock(2 * 86'400'000);
    nextPage();
    screen = openPage();
    WAIT_TRUE(popup() != nullptr);
    EXPECT_EQ(popup()->objectName(), "icon_popup_cry");
    EXPECT_EQ(shownPopups().size(), 1);
    EXPECT_EQ(styles(calendar(screen)), "T------");
    Screenshots::save(phone.window.get(), QStringLiteral("signin-broken-streak"));
}

// Signing in finishes the daily sign-in mission; the sign-in page's own lists show it.
TEST_F(SignInPageTest, SigningInFinishesTheDailyMission)
{
    auto *screen = openPage();
    QTest::mouseClick(calendar(screen)->dayViews().at(0), Qt::LeftButton);
    WAIT_TRUE(popup() != nullptr);
    closePopups();
    // Index 1 is the Daily tab, and controllers holds its list at the same index.
    screen->segmented()->selectItemAt(1);
    auto *daily = dynamic_cast<TaskListViewController *>(screen->controllers.at(1));
    ASSERT_NE(daily, nullptr);
    NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
    // boxProgress can be empty until the progress has been loaded, so it is tested before it is
    // read.
    WAIT_TRUE(daily->boxProgress() && daily->boxProgress()->finishedMission == 1);
}

} // namespace
