/*
 * Checks how the client's and the server's heart-beat offers combine into one interval for sending
 * and one for expecting, and which header texts are accepted. It works on plain values, with no
 * socket and no event loop.
 */
#include "network/socket/StompHeartBeat.h"

#include <gtest/gtest.h>

namespace {

TEST(StompHeartBeatTest, NegotiatesEachDirection)
{
    struct Row
    {
        const char *label;
        // cx and cy are the client's pair, sx and sy the server's. Sending weighs cx against sy,
        // expecting weighs cy against sx. A zero on either side gives 0, otherwise the larger
        // wins: 5000 against 8000 sends every 8000 ms.
        int cx, cy, sx, sy;
        int send, expect;
    };
    const Row rows[] = {
        {"larger value wins both ways", 5000, 10000, 10000, 3000, 5000, 10000},
        {"server asks for more often than we can: ours", 5000, 10000, 0, 1000, 5000, 0},
        {"server slower than we want: server's", 5000, 10000, 20000, 8000, 8000, 20000},
        {"server sends none: no silence check", 5000, 10000, 0, 5000, 5000, 0},
        {"server wants none: we send none", 5000, 10000, 4000, 0, 0, 10000},
        {"we offer none: we send none", 0, 10000, 4000, 4000, 0, 10000},
        {"we want none: no silence check", 5000, 0, 4000, 4000, 5000, 0},
        {"both off", 0, 0, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        const StompHeartBeat beat = StompHeartBeat::negotiate(r.cx, r.cy, r.sx, r.sy);
        EXPECT_EQ(beat.sendEveryMs, r.send);
        EXPECT_EQ(beat.expectEveryMs, r.expect);
        // Follows the expected interval, so 0 stays 0 and means no silence check.
        EXPECT_EQ(beat.silenceLimitMs(), 2 * r.expect);
    }
}

TEST(StompHeartBeatTest, ParsesOnlyTwoNonNegativeIntegers)
{
    EXPECT_EQ(StompHeartBeat::parseHeader("5000,10000"), (std::pair{5000, 10000}));
    EXPECT_EQ(StompHeartBeat::parseHeader(" 0 , 0 "), (std::pair{0, 0}));
    for (const char *bad : {"", "5000", "5000,", "-1,0", "a,b", "1,2,3"})
        EXPECT_FALSE(StompHeartBeat::parseHeader(QString::fromLatin1(bad))) << bad;
}

} // namespace
