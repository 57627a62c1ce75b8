/*
 * Tests a gate that holds work back until it opens. Work is handed over with whenOpen and runs on
 * a later turn of the event loop, never inside the call; close returns a ticket, and open takes
 * effect for the latest ticket. The gate is state of the whole program, so the fixture opens it
 * again after each test, and each test pumps the loop itself to decide when waiting work may run.
 */
#include "platform/FirstFrameGate.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test leaves the gate open, as the other tests of the program expect it.
class FirstFrameGateTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Closing first yields the newest ticket, which opens the gate whatever tickets the test
        // took. The opening completes on the next turn, hence the pumping below.
        FirstFrameGate::open(FirstFrameGate::close(0));
        QCoreApplication::processEvents();
        ASSERT_TRUE(FirstFrameGate::isOpen());
    }

    // Hands over work that appends its name to ran, so the list shows what ran and in which order.
    // The work holds the fixture's address, so it must have run or been dropped before the fixture
    // goes.
    void hand(const QString &name, QObject *context = nullptr)
    {
        FirstFrameGate::whenOpen(context, [this, name] { ran.append(name); });
    }

    QStringList ran;
};

TEST_F(FirstFrameGateTest, OpenByDefaultWorkRunsOnTheNextTurn)
{
    EXPECT_TRUE(FirstFrameGate::isOpen());
    hand(QStringLiteral("a"));
    EXPECT_TRUE(ran.isEmpty()) << "never inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("a")});
}

TEST_F(FirstFrameGateTest, ClosedWorkWaitsThenRunsInOrderOnTheTurnAfterOpening)
{
    // The fallback of a minute is far longer than the test, so it cannot open the gate in its
    // place.
    const int ticket = FirstFrameGate::close(60000);
    EXPECT_FALSE(FirstFrameGate::isOpen());
    hand(QStringLiteral("a"));
    hand(QStringLiteral("b"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());

    FirstFrameGate::open(ticket);
    EXPECT_TRUE(ran.isEmpty()) << "never inside open()";
    // Until the waiting work ran the gate counts as closed: what comes now goes behind it, not before.
    EXPECT_FALSE(FirstFrameGate::isOpen());
    hand(QStringLiteral("c"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(FirstFrameGate::isOpen());
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(FirstFrameGateTest, OnlyTheLatestTicketOpens)
{
    struct Case
    {
        const char *label;
        // Closes twice, opens with the first ticket, and then with the second when asked.
        bool closeAgainAfterFirstOpen;
        bool openWithSecond;
        bool open;
    } cases[] = {
        {"an earlier ticket opens nothing", false, false, false},
        {"the latest ticket opens", false, true, true},
        {"a close while an open is on its way keeps the gate closed", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        int first = FirstFrameGate::close(60000);
        int second = first;
        if (!c.closeAgainAfterFirstOpen)
            second = FirstFrameGate::close(60000);
        // One piece of work per round: ran then tells both whether the gate opened and whether the
        // work ran twice.
        hand(QStringLiteral("w"));
        FirstFrameGate::open(first);
        // In the third case the second close falls between open and the turn that would complete
        // it, and so cancels that opening.
        if (c.closeAgainAfterFirstOpen)
            second = FirstFrameGate::close(60000);
        QCoreApplication::processEvents();
        if (c.openWithSecond) {
            FirstFrameGate::open(second);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(FirstFrameGate::isOpen(), c.open);
        EXPECT_EQ(ran.size(), c.open ? 1 : 0);
        // Opens with the latest ticket in all cases, so that held work runs before the next round.
        // Where the gate was already open, the work must not run again.
        FirstFrameGate::open(second);
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, QStringList{QStringLiteral("w")}) << "the waiting work runs once, when the gate opens";
    }
}

// Nobody opens the gate (a window that never gets exposed): its fallback does.
TEST_F(FirstFrameGateTest, FallbackOpensAGateNobodyOpens)
{
    // Nothing calls open here; the 20 ms fallback is the only way for the work to run.
    FirstFrameGate::close(20);
    hand(QStringLiteral("a"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ran.isEmpty(); }, 5000));
    EXPECT_TRUE(FirstFrameGate::isOpen());
    EXPECT_EQ(ran, QStringList{QStringLiteral("a")});
}

TEST_F(FirstFrameGateTest, WorkWhoseContextWentIsSkipped)
{
    const int ticket = FirstFrameGate::close(60000);
    auto context = std::make_unique<QObject>();
    hand(QStringLiteral("a"));
    hand(QStringLiteral("gone"), context.get());
    hand(QStringLiteral("b"));
    // The context dies while its work still waits. That entry is dropped, and its neighbours keep
    // their order.
    context.reset();
    FirstFrameGate::open(ticket);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
