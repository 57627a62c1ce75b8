#pragma once

#include "Reachability.h"

#include <QObject>

#include <cstddef>

class QSocketNotifier;

// Network status from the kernel's routing table: reachable while a default route (IPv4 or IPv6) exists. Watches
// the route changes on a netlink socket on the main thread, so no network-information plugin, GLib main loop or
// thread of its own is loaded for it.
class RouteReachability : public QObject, public Reachability
{
    Q_OBJECT
public:
    ~RouteReachability() override;
    bool start(Listener listener) override;

    // Null when the platform has no route netlink.
    static std::unique_ptr<RouteReachability> open();

    // Whether a route dump (a run of netlink messages) holds a usable default route; false for a truncated or
    // malformed buffer's remainder.
    static bool hasDefaultRoute(const void *messages, std::size_t size);

private:
    explicit RouteReachability(int socket);
    void changed();

    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
    Listener m_listener;
    bool m_reachable = false;
};
