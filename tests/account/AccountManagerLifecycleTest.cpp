/*
 * Drives an account manager through start, logout, refresh and its timer, with a fake session and
 * server in place of real ones. A test acts on the manager, lets answerAll() release the queued
 * answers, then compares two logs: server.sent for the requests and listener.notices for what
 * listeners were told. Both logs grow across steps, so tests clear them before the part they want
 * to check. Where time matters, setIntervals shortens the recompute timer or the refresh delay,
 * and QTest::qWait runs the event loop until they fire.
 */
#include "AccountTestSupport.h"
#include "support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

// Load order, notices, sessions, listeners and the refresh timing of the account manager.
namespace {

class AccountLifecycleTest : public ::testing::Test
{
protected:
    FakeSession session;
    FakeServer server;
    AccountManager manager{server.api(), session};
    RecordingListener listener;
    void SetUp() override
    {
        // Without a model here the fake answers capital requests with code 500, and no capital
        // would load.
        server.capital = CapitalModel{};
        manager.addListener(&listener);
    }
};

TEST_F(AccountLifecycleTest, StartLoadsInOrderAndTellsListeners)
{
    manager.start();
    EXPECT_EQ(server.sent, (QStringList{"accountList", "openInfo", "kyc"}));
    EXPECT_TRUE(manager.hasTimer());
    server.answerAll();
    // The capital follows the account list's answer, positions its completion; the positions recompute it.
    EXPECT_EQ(server.sent, (QStringList{"accountList", "openInfo", "kyc", "capital:81", "positions"}));
    // The plain capital notice appears twice: once for its own answer and once for the recompute,
    // which is told before positions:0.
    EXPECT_EQ(listener.notices, (QStringList{"accountState", "accountList", "identity", "accountState", "identity",
                                             "accountState", "capital", "capital", "positions:0"}));
    ASSERT_TRUE(manager.kycInfo().has_value());
    EXPECT_EQ(manager.kycInfo()->status, "APPROVED");
}

TEST_F(AccountLifecycleTest, LoggedOutStartOnlyResets)
{
    session.loggedIn = false;
    manager.start();
    EXPECT_TRUE(server.sent.isEmpty());
    EXPECT_FALSE(manager.hasTimer());
}

TEST_F(AccountLifecycleTest, EmptyAccountListNeverAsksForCapital)
{
    server.accounts = QList<AccountModel>{};
    manager.start();
    server.answerAll();
    EXPECT_FALSE(server.sent.contains("capital:81"));
    EXPECT_FALSE(manager.capitalModel().has_value());
}

TEST_F(AccountLifecycleTest, LogoutForgetsTheUserAndDropsLateAnswers)
{
    manager.start();
    server.answerAll();
    ASSERT_TRUE(manager.openInfo().has_value());
    manager.refresh(); // nothing answered yet when the user leaves
    manager.loadAccountList();
    listener.notices.clear();

    // The manager handles the notice inside this call, so the whole reset can be checked at once,
    // in its order.
    session.setLoggedIn(false);
    EXPECT_EQ(listener.notices,
              (QStringList{"capital:none", "identity", "positions:0", "accountState", "accountList"}));
    EXPECT_FALSE(manager.kycInfo().has_value());
    EXPECT_FALSE(manager.openInfo().has_value());
    EXPECT_FALSE(manager.hasTimer());

    // The old session's account list arrives after the logout: dropped, nobody told.
    listener.notices.clear();
    server.answerAll();
    EXPECT_TRUE(manager.accountList().isEmpty());
    EXPECT_TRUE(listener.notices.isEmpty());

    // A new login is not blocked by the old session's requests in flight.
    server.sent.clear();
    session.setLoggedIn(true);
    server.answerAll();
    EXPECT_TRUE(server.sent.contains("capital:81"));
    EXPECT_TRUE(server.sent.contains("positions"));
    EXPECT_EQ(manager.accountList().size(), 1);
}

TEST_F(AccountLifecycleTest, ListenersAreWeakAndCountedPerEntry)
{
    RecordingListener twice;
    manager.addListener(&twice);
    manager.addListener(&twice);
    {
        RecordingListener gone;
        manager.addListener(&gone);
    }
    manager.start();
    server.answerAll();
    EXPECT_EQ(twice.notices.size(), 2 * listener.notices.size());
    // One removal must take out both entries, or the recompute below would still reach twice.
    manager.removeListener(&twice);
    twice.notices.clear();
    manager.recalculateCapital();
    EXPECT_TRUE(twice.notices.isEmpty());
}

TEST_F(AccountLifecycleTest, RefreshWaitsAndInFlightGuardsHoldDuplicates)
{
    manager.setIntervals(30000, 20);
    manager.start();
    server.answerAll();
    server.sent.clear();
    manager.refresh();
    manager.refresh();
    // refresh() only schedules; nothing leaves before the 20 ms are over.
    EXPECT_TRUE(server.sent.isEmpty());
    // By 80 ms both refreshes have run, but the first one's requests are still unanswered, so the
    // second sends nothing.
    QTest::qWait(80);
    EXPECT_EQ(server.sent, (QStringList{"positions", "capital:81"}));

    // Becoming active reloads while logged in with accounts.
    server.answerAll();
    server.sent.clear();
    // answerAll above ended the requests in flight; otherwise the guards would hold this reload
    // back too.
    NotificationCenter::shared().post(QStringLiteral("applicationDidBecomeActiveNotification"));
    QTest::qWait(80);
    EXPECT_EQ(server.sent, (QStringList{"positions", "capital:81"}));
}

TEST_F(AccountLifecycleTest, TimerRecomputesTheCapital)
{
    manager.setIntervals(20, 500);
    manager.start();
    server.answerAll();
    listener.notices.clear();
    manager.start(); // a second start keeps the one timer
    server.answerAll();
    listener.notices.clear();
    QTest::qWait(70);
    // At 20 ms the timer can fire about three times in 70 ms; two timers would give about six and
    // break the upper bound.
    EXPECT_GE(listener.notices.count("capital"), 2);
    EXPECT_LE(listener.notices.count("capital"), 4);
}

} // namespace
