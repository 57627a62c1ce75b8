/*
 * Tests how a Linux route dump is judged: the machine counts as reachable only if the dump holds a
 * usable default route. Route rows are turned by dumpOf into the bytes of a netlink reply and
 * passed to hasDefaultRoute, so these cases do not depend on the machine's network. Only the last
 * test opens a real monitor, and it therefore checks how often the state is reported, not its
 * value.
 */
#include "tool/shell/RouteReachability.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The defaults describe a usable IPv4 default route: a destination length of 0 matches every
// address. Route{} alone therefore makes a dump reachable, and each case changes one field to see
// whether that still holds.
struct Route
{
    unsigned short messageType = RTM_NEWROUTE;
    unsigned char family = AF_INET;
    unsigned char destinationLength = 0;
    unsigned char table = RT_TABLE_MAIN;
    unsigned char type = RTN_UNICAST;
};

// A route dump as the kernel sends it: one aligned netlink message per route.
std::vector<char> dumpOf(const std::vector<Route> &routes)
{
    std::vector<char> out;
    for (const Route &r : routes) {
        const std::size_t offset = out.size();
        // Grows the buffer by the padded size, which keeps the next header aligned, while
        // nlmsg_len below holds the length without padding. Here both are 28 bytes: 16 for the
        // header and 12 for rtmsg. The new bytes are zero, so fields not set stay 0. Pointers are
        // taken only after the resize, which may move the buffer.
        out.resize(offset + NLMSG_SPACE(sizeof(rtmsg)));
        auto *header = reinterpret_cast<nlmsghdr *>(out.data() + offset);
        header->nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
        header->nlmsg_type = r.messageType;
        auto *route = static_cast<rtmsg *>(NLMSG_DATA(header));
        route->rtm_family = r.family;
        route->rtm_dst_len = r.destinationLength;
        route->rtm_table = r.table;
        route->rtm_type = r.type;
    }
    return out;
}

struct DumpCase
{
    const char *name;
    std::vector<Route> routes;
    bool reachable;
};

// A default route in a policy table counts, one in the local table does not. The NLMSG_DONE row
// carries a body that would pass as a default route, so the message type has to be checked before
// the body.
TEST(RouteReachability, ReachableOnlyWithAUsableDefaultRoute)
{
    const Route subnet{.destinationLength = 24};
    const DumpCase cases[] = {
        {"no routes", {}, false},
        {"only the local subnet", {subnet}, false},
        {"an IPv4 default route", {subnet, Route{}}, true},
        {"an IPv6 default route", {Route{.family = AF_INET6}}, true},
        {"a default in a policy table", {Route{.table = 100}}, true},
        {"a blackhole default", {Route{.type = RTN_BLACKHOLE}}, false},
        {"an unreachable default", {Route{.type = RTN_UNREACHABLE}}, false},
        {"the local table's own", {Route{.table = RT_TABLE_LOCAL}}, false},
        {"a removed default", {Route{.messageType = RTM_DELROUTE}}, false},
        {"the end of the dump", {Route{.messageType = NLMSG_DONE}}, false},
    };
    for (const DumpCase &c : cases) {
        const std::vector<char> dump = dumpOf(c.routes);
        EXPECT_EQ(RouteReachability::hasDefaultRoute(dump.data(), dump.size()), c.reachable) << c.name;
    }
}

TEST(RouteReachability, TruncatedDumpReadsNoRouteBeyondItsEnd)
{
    std::vector<char> dump = dumpOf({Route{.destinationLength = 24}, Route{}});
    // The default route's message cut short: its header claims more bytes than the buffer holds.
    const std::size_t cut = dump.size() - 4;
    EXPECT_FALSE(RouteReachability::hasDefaultRoute(dump.data(), cut));
    // A header shorter than a route message is skipped, not read past.
    auto *header = reinterpret_cast<nlmsghdr *>(dump.data() + NLMSG_SPACE(sizeof(rtmsg)));
    // Now claims 16 bytes, the bare header, although the default route's data still follows it in
    // the buffer.
    header->nlmsg_len = NLMSG_LENGTH(0);
    EXPECT_FALSE(RouteReachability::hasDefaultRoute(dump.data(), dump.size()));
}

// The first report must arrive before start returns, since no event loop runs before the count is
// checked. A monitor takes one listener, so a second start returns false.
TEST(RouteReachability, StartsWithTheMachinesStateOnce)
{
    auto monitor = RouteReachability::open();
    ASSERT_NE(monitor, nullptr);
    std::vector<bool> reported;
    ASSERT_TRUE(monitor->start([&](bool reachable) { reported.push_back(reachable); }));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(monitor->start([](bool) {})) << "a second listener";
}

} // namespace
