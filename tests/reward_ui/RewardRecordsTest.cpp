/*
 * Runs the points, cashback, mall and cash-bonus screens against the sandbox broker, and checks
 * the cash-bonus cell's time text and height without a screen. Records that a test needs are put
 * on the broker before the push, and the row count is waited for because rows arrive later. Paging
 * state and counts are read from the list controllers, while texts are read from the visible
 * cells.
 */
#include "MarketOperations.h"
#include "MeOperations.h"
#include "RewardSandbox.h"
#include "class/reward/controller/CashBackRecordsViewController.h"
#include "class/reward/controller/CashBonusViewController.h"
#include "class/reward/controller/IntegralMallViewController.h"
#include "class/reward/controller/IntegralRecordViewController.h"
#include "class/reward/view/CashBackRecordCells.h"
#include "class/reward/view/CashBonusCell.h"
#include "class/reward/view/IntegralRecordListCell.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QJsonObject>

namespace {

class RewardRecordsTest : public RewardSandbox
{
protected:
    // Replaces the desk's points with the given number of incoming records, titled and valued by
    // their index from 0, and adds one outgoing record. givePoints(45) therefore stores 46
    // records, of which the received tab must list 45 and the used tab 1.
    void givePoints(int received)
    {
        demoDesk().points.clear();
        for (int i = 0; i < received; ++i)
            demoDesk().points.append(QJsonObject{{"title", QString("Task %1").arg(i)},
                                                 {"integral", QString::number(i)},
                                                 {"direction", "IN"},
                                                 {"expireTime", 0.0}});
        demoDesk().points.append(
            QJsonObject{{"title", "Voucher"}, {"integral", "100"}, {"direction", "OUT"}, {"exchangeTime", 0.0}});
    }
};

// Pages of 20 in turn; a failed load-more keeps the rows and asks for the same page again.
TEST_F(RewardRecordsTest, PointsPagesAndAFailedLoadMore)
{
    // With pages of 20, 45 records make two full pages and one of 5, so the count goes 20, 40, 45
    // and the short page ends the paging.
    givePoints(45);
    auto *screen = push(new IntegralRecordViewController);
    auto *received = dynamic_cast<IntegralRecordListViewController *>(screen->controllers.at(0));
    ASSERT_NE(received, nullptr);
    WAIT_TRUE(received->orv_datas().size() == 20);
    EXPECT_FALSE(received->paging().hasNoMore());

    rewards->setListFailing(QStringLiteral("points"), true);
    received->loadNextPage();
    // A failed load leaves the row count as it was, so the end of loading is the only change to
    // wait for.
    WAIT_TRUE(!received->paging().isLoading());
    EXPECT_EQ(received->orv_datas().size(), 20);
    // The number stays at the last page that loaded, so the next call asks for page 2 again. Had
    // it moved on, records 21 to 40 would be missing from the list.
    EXPECT_EQ(received->paging().pageNo(), 1);

    rewards->setListFailing(QStringLiteral("points"), false);
    received->loadNextPage();
    WAIT_TRUE(received->orv_datas().size() == 40);
    received->loadNextPage();
    WAIT_TRUE(received->orv_datas().size() == 45);
    EXPECT_TRUE(received->paging().hasNoMore());

    // Rows show the side of their tab.
    auto *cell = qobject_cast<IntegralRecordListCell *>(received->orv_table()->visibleCells().front());
    ASSERT_NE(cell, nullptr);
    // The first record is worth "0", and it still gets the plus of the received side.
    EXPECT_EQ(cell->amountL()->text(), "+0");
    EXPECT_TRUE(cell->timeL()->text().startsWith("Expire date: "));
    Screenshots::save(phone.window.get(), QStringLiteral("reward-points-received"));

    screen->segmented()->selectItemAt(1);
    auto *used = dynamic_cast<IntegralRecordListViewController *>(screen->controllers.at(1));
    WAIT_TRUE(used->orv_datas().size() == 1);
    auto *usedCell = qobject_cast<IntegralRecordListCell *>(used->orv_table()->visibleCells().front());
    ASSERT_NE(usedCell, nullptr);
    // The sign comes from the side: the stored amount is a plain "100".
    EXPECT_EQ(usedCell->amountL()->text(), "-100");
    EXPECT_TRUE(usedCell->timeL()->text().startsWith("Time redeemed: "));
}

TEST_F(RewardRecordsTest, CashbackTabs)
{
    auto *screen = push(new CashBackRecordsViewController);
    auto *history = dynamic_cast<CashBackHistoryController *>(screen->controllers.at(0));
    ASSERT_NE(history, nullptr);
    WAIT_TRUE(history->orv_datas().size() == 4);
    // The checks below pick cells by position, so all four must be laid out first; loaded data
    // alone does not guarantee that.
    WAIT_TRUE(history->orv_table()->visibleCells().size() == 4);
    // Newest first; each credit's status follows its expiry: one expiring in five days is available, one that
    // expired today is not.
    auto *inFiveDays = qobject_cast<CashBackHistoryCell *>(history->orv_table()->visibleCells().at(1));
    ASSERT_NE(inFiveDays, nullptr);
    EXPECT_EQ(inFiveDays->descLabel()->text(), "Available: $12.5");
    auto *expired = qobject_cast<CashBackHistoryCell *>(history->orv_table()->visibleCells().at(2));
    ASSERT_NE(expired, nullptr);
    EXPECT_EQ(expired->descLabel()->text(), "$3.00 has expired");
    EXPECT_EQ(expired->descLabel()->palette().color(QPalette::WindowText), Palette::disabledTheme());
    Screenshots::save(phone.window.get(), QStringLiteral("reward-cashback-history"));

    screen->segmented()->selectItemAt(1);
    auto *exchanges = dynamic_cast<CashBackWithdrawController *>(screen->controllers.at(1));
    WAIT_TRUE(exchanges->orv_datas().size() == 1);
    // The record keeps the amount as the server sent it; grouping and decimals are added only when
    // a row is formatted.
    EXPECT_EQ(exchanges->recordAt(0)->money, "1234.5");
}

// The mall is an empty frame with a back control; it asks nothing.
TEST_F(RewardRecordsTest, MallShowsItsFrame)
{
    // The sign-in's own loads end first.
    qsizetype before = -1;
    // Polls until the request log keeps its size for 300 ms. The start value of -1 matches no
    // size, so at least one pause is made, and before ends up as the baseline for the last check.
    while (before != server->requestLog().size()) {
        before = server->requestLog().size();
        QTest::qWait(300);
    }
    auto *mall = push(new IntegralMallViewController);
    EXPECT_TRUE(mall->isVisible());
    EXPECT_TRUE(mall->controllers.empty());
    // Gives a request from the mall time to reach the log; checked at once, the count could pass
    // before the request arrived.
    QTest::qWait(50);
    EXPECT_EQ(server->requestLog().size(), before);
}

// The cash-bonus messages: the server's "BONUS" list in cards whose height follows the text, one for each cash
// bonus the account received, newest first.
TEST_F(RewardRecordsTest, CashBonusMessagesInCards)
{
    // Nothing below names this object, but it is set up on the server before the list asks for its
    // messages and stays in place until the test ends.
    MeOperations messages(*server, *api);
    Ledger &book = api->ledger(MarketOperations::demoUser());
    ASSERT_NE(book.post(Ledger::Kind::CashBonus, 15, QStringLiteral("First deposit bonus")), nullptr);
    // Posted second, so newest-first order puts it in the front cell examined below.
    const Ledger::Entry *latest = book.post(Ledger::Kind::CashBonus, 5, QStringLiteral("First trade bonus"));
    ASSERT_NE(latest, nullptr);
    const qint64 time = latest->time;
    auto *list = push(new CashBonusViewController);
    WAIT_TRUE(list->orv_datas().size() == 2);
    EXPECT_TRUE(list->paging().hasNoMore());
    WAIT_TRUE(!list->orv_table()->visibleCells().empty());
    auto *cell = qobject_cast<CashBonusCell *>(list->orv_table()->visibleCells().front());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "First trade bonus");
    EXPECT_EQ(cell->contentLabel()->text(), "$5.00 of cash bonus was credited to your trading account.");
    // The posting time differs from run to run, so the expected text is built with the cell's own
    // function; the format itself is pinned by fixed values in CashBonusCellTest.
    EXPECT_EQ(cell->timeLabel()->text(), CashBonusCell::timeText(double(time)));
    Screenshots::save(phone.window.get(), QStringLiteral("reward-cash-bonus"));
}

TEST(CashBonusCellTest, TimesAndHeights)
{
    // The year is left out of the text. Zero at UTC+8 is eight hours past midnight on 1 January,
    // hence 08:00:00.
    const struct
    {
        const char *label;
        double time;
        QTimeZone zone;
        const char *text;
    } times[] = {
        {"UTC", 1700000000000.0, QTimeZone::utc(), "11-14 22:13:20"},
        {"zero at UTC+8", 0, QTimeZone(8 * 3600), "01-01 08:00:00"},
    };
    for (const auto &t : times)
        EXPECT_EQ(CashBonusCell::timeText(t.time, t.zone), t.text) << t.label;

    MessageListModel shortText;
    shortText.content = QStringLiteral("Credited.");
    MessageListModel longText = shortText;
    longText.content = QString(QStringLiteral("A long bonus message that wraps. ")).repeated(12);
    const double one = CashBonusCell::rowHeight(shortText, 375);
    // Twelve copies of a 33-character sentence make 396 characters, which wrap over several lines
    // at width 375. The row must be more than 3 * 14 = 42 taller than the short one, so a height
    // that ignored the text would fail.
    EXPECT_GT(CashBonusCell::rowHeight(longText, 375), one + 3 * 14);
    // Narrower lists wrap more.
    EXPECT_GT(CashBonusCell::rowHeight(longText, 300), CashBonusCell::rowHeight(longText, 375));
    // Without a message there is still a height to return, and it must be smaller than that of a
    // short text.
    EXPECT_LT(CashBonusCell::rowHeight(std::nullopt, 375), one);
}

} // namespace
