#include "network/socket/ReconnectBackoff.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct BackoffFixture : ::testing::Test
{
    qint64 now = 0;
    double random = 0.0;
    ReconnectBackoff::Options options{100, 1000, 2.0, 0.5, 5000};
    ReconnectBackoff backoff{options, [this] { return now; }, [this] { return random; }};

    static std::vector<int> delays(ReconnectBackoff &b, int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(b.nextDelayMs());
        return out;
    }
    std::vector<int> delays(int n) { return delays(backoff, n); }
};

TEST_F(BackoffFixture, FirstRetryAtOnceThenGrowsUpToTheCapWithinTheJitterBand)
{
    random = 0.0; // lowest point of each band: half the step
    EXPECT_EQ(delays(7), (std::vector<int>{0, 50, 100, 200, 400, 500, 500}));
    backoff.reset();
    random = 0.999999; // highest point: the full step
    EXPECT_EQ(delays(7), (std::vector<int>{0, 100, 200, 400, 800, 1000, 1000}));

    ReconnectBackoff::Options waiting = options;
    waiting.firstAtOnce = false;
    ReconnectBackoff plain{waiting, [this] { return now; }, [this] { return random; }};
    EXPECT_EQ(delays(plain, 3), (std::vector<int>{100, 200, 400}));
}

// The app's own schedule: a refusing server is asked again at once, then never more than a second apart, so quotes
// come back soon after the server does, however long it was gone.
TEST_F(BackoffFixture, DefaultsNeverWaitMoreThanASecond)
{
    for (const double r : {0.0, 0.5, 0.999999}) {
        random = r;
        ReconnectBackoff app{ReconnectBackoff::Options{}, [this] { return now; }, [this] { return random; }};
        const std::vector<int> schedule = delays(app, 40);
        EXPECT_EQ(schedule.front(), 0) << "random " << r;
        EXPECT_GT(schedule.at(1), 0) << "random " << r << ": no busy loop against a refusing server";
        EXPECT_LE(*std::max_element(schedule.begin(), schedule.end()), 1000) << "random " << r;
    }
}

TEST_F(BackoffFixture, OnlyAStableConnectionResetsTheSchedule)
{
    delays(5); // next would be 500..1000
    backoff.connectionEstablished();
    now += 4999; // dropped before it counts as stable
    backoff.connectionLost();
    random = 0.0;
    EXPECT_EQ(backoff.nextDelayMs(), 500);

    backoff.connectionEstablished();
    now += 5000;
    backoff.connectionLost();
    EXPECT_EQ(backoff.nextDelayMs(), 0);
    EXPECT_EQ(backoff.nextDelayMs(), 50);
}

TEST_F(BackoffFixture, AFailedAttemptWithoutAConnectionDoesNotReset)
{
    delays(4);
    now += 100000;
    backoff.connectionLost(); // no connection was made
    random = 0.0;
    EXPECT_EQ(backoff.nextDelayMs(), 400);
}

} // namespace
