#include "network/socket/ReconnectBackoff.h"

#include <gtest/gtest.h>

namespace {

struct BackoffFixture : ::testing::Test
{
    qint64 now = 0;
    double random = 0.0;
    ReconnectBackoff::Options options{100, 1000, 2.0, 0.5, 5000};
    ReconnectBackoff backoff{options, [this] { return now; }, [this] { return random; }};

    std::vector<int> delays(int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(backoff.nextDelayMs());
        return out;
    }
};

TEST_F(BackoffFixture, GrowsExponentiallyUpToTheCapWithinTheJitterBand)
{
    random = 0.0; // lowest point of each band: half the step
    EXPECT_EQ(delays(6), (std::vector<int>{50, 100, 200, 400, 500, 500}));
    backoff.reset();
    random = 0.999999; // highest point: the full step
    EXPECT_EQ(delays(6), (std::vector<int>{100, 200, 400, 800, 1000, 1000}));
}

TEST_F(BackoffFixture, OnlyAStableConnectionResetsTheSchedule)
{
    delays(4); // next would be 500..1000
    backoff.connectionEstablished();
    now += 4999; // dropped before it counts as stable
    backoff.connectionLost();
    random = 0.0;
    EXPECT_EQ(backoff.nextDelayMs(), 500);

    backoff.connectionEstablished();
    now += 5000;
    backoff.connectionLost();
    EXPECT_EQ(backoff.nextDelayMs(), 50);
}

TEST_F(BackoffFixture, AFailedAttemptWithoutAConnectionDoesNotReset)
{
    delays(3);
    now += 100000;
    backoff.connectionLost(); // no connection was made
    random = 0.0;
    EXPECT_EQ(backoff.nextDelayMs(), 400);
}

} // namespace
