/*
 * Decides whether the host is online by looking for a default route in the kernel's tables, and
 * reports when that answer flips. open() subscribes a netlink socket to route and link changes and
 * start() attaches the listener to it. The notices themselves are thrown away: each wake-up drains
 * them and asks for a new dump over a separate short-lived socket. m_reachable holds the last
 * reported answer, so a burst of route changes that leaves it the same stays silent.
 */
#include "RouteReachability.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#endif

#include <optional>

namespace {
#ifdef Q_OS_LINUX
// Asks the kernel for every route of one family and reads the dump to its end; nullopt when the dump fails.
std::optional<bool> dumpHasDefaultRoute(int family)
{
    // A blocking socket of its own, so the dump's replies never mix with the change notices queued
    // on m_socket.
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return std::nullopt;
    struct
    {
        nlmsghdr header;
        rtmsg route;
    } request{};
    // The kernel reads the header and the route message as one run: 16 + 12 = 28 bytes.
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.route.rtm_family = static_cast<unsigned char>(family);
    // Stays empty unless an end message is seen, so a dump cut short by a receive error is not
    // mistaken for "no route".
    std::optional<bool> found;
    if (::send(fd, &request, sizeof request, 0) == static_cast<ssize_t>(sizeof request)) {
        bool any = false;
        // Aligned because the message headers are read in place.
        alignas(nlmsghdr) std::array<char, 16384> buffer;
        for (bool done = false; !done;) {
            const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            // A long dump arrives in several reads, so a match in an earlier one has to be
            // remembered. Reading still goes on to the end message.
            any = any || RouteReachability::hasDefaultRoute(buffer.data(), static_cast<std::size_t>(got));
            auto left = static_cast<unsigned>(got);
            for (auto *m = reinterpret_cast<const nlmsghdr *>(buffer.data()); NLMSG_OK(m, left);
                 m = NLMSG_NEXT(m, left)) {
                if (m->nlmsg_type == NLMSG_DONE || m->nlmsg_type == NLMSG_ERROR) {
                    // The break leaves only the walk over this buffer; the flag ends the receive
                    // loop, which would otherwise block waiting for more.
                    done = true;
                    found = any;
                    break;
                }
            }
        }
    }
    ::close(fd);
    return found;
}
#endif
} // namespace

RouteReachability::RouteReachability(int socket)
    : m_socket(socket)
{}

RouteReachability::~RouteReachability()
{
#ifdef Q_OS_LINUX
    if (m_socket >= 0)
        ::close(m_socket);
#endif
}

std::unique_ptr<RouteReachability> RouteReachability::open()
{
#ifdef Q_OS_LINUX
    // Non-blocking, because the drain in start() reads until nothing is left and must not hang the
    // main thread there.
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return nullptr;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE | RTMGRP_LINK;
    // The trial dump only proves that the table can be read: the test is on the optional, not on
    // the bool inside. A host that is offline right now still gets a monitor.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || !dumpHasDefaultRoute(AF_INET)) {
        ::close(fd);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<RouteReachability>(new RouteReachability(fd));
#else
    return nullptr;
#endif
}

bool RouteReachability::hasDefaultRoute(const void *messages, std::size_t size)
{
#ifdef Q_OS_LINUX
    auto left = static_cast<unsigned>(size);
    for (auto *m = static_cast<const nlmsghdr *>(messages); NLMSG_OK(m, left); m = NLMSG_NEXT(m, left)) {
        // The length check ensures a whole rtmsg lies behind the header before it is read.
        // Messages of other types, such as the dump's end mark, are skipped.
        if (m->nlmsg_type != RTM_NEWROUTE || m->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
            continue;
        const auto *route = static_cast<const rtmsg *>(NLMSG_DATA(m));
        // Blackhole, unreachable and prohibit defaults lead nowhere; the local table holds only this host's own.
        if (route->rtm_dst_len == 0 && route->rtm_type == RTN_UNICAST && route->rtm_table != RT_TABLE_LOCAL &&
            (route->rtm_family == AF_INET || route->rtm_family == AF_INET6))
            return true;
    }
#else
    Q_UNUSED(messages);
    Q_UNUSED(size);
#endif
    return false;
}

bool RouteReachability::start(Listener listener)
{
    // Works once per object: an empty listener or a second start is refused and leaves the first
    // subscription alone.
    if (!listener || m_listener)
        return false;
    m_listener = std::move(listener);
    m_notifier = new QSocketNotifier(static_cast<qintptr>(m_socket), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
#ifdef Q_OS_LINUX
        // The notices only say that something changed: drain them and read the table afresh.
        std::array<char, 8192> buffer;
        // Emptied before the table is read, so a change that comes later wakes the notifier again.
        // Unread notices would keep it firing.
        for (;;) {
            const ssize_t got = ::recv(m_socket, buffer.data(), buffer.size(), 0);
            if (got <= 0 && !(got < 0 && errno == EINTR))
                break;
        }
#endif
        changed();
    });
#ifdef Q_OS_LINUX
    // A failed IPv4 dump counts as reachable, so an unreadable table never reports an outage. IPv6
    // is asked only when IPv4 has no default route, and its failure adds nothing.
    m_reachable = dumpHasDefaultRoute(AF_INET).value_or(true) || dumpHasDefaultRoute(AF_INET6).value_or(false);
#endif
    m_listener(m_reachable);
    return true;
}

void RouteReachability::changed()
{
#ifdef Q_OS_LINUX
    const bool reachable = dumpHasDefaultRoute(AF_INET).value_or(true) || dumpHasDefaultRoute(AF_INET6).value_or(false);
    if (reachable == m_reachable)
        return;
    // Stored before the listener runs, so the next notice is compared with the value just
    // reported.
    m_reachable = reachable;
    m_listener(reachable);
#endif
}
