#include "QtReachability.h"
#include "RouteReachability.h"

#include <QNetworkInformation>

namespace {
bool isReachable(QNetworkInformation::Reachability reachability)
{
    // An unknown state counts as reachable so that reconnection is never held back by a backend that cannot tell.
    return reachability != QNetworkInformation::Reachability::Disconnected;
}
} // namespace

QtReachability::QtReachability(QNetworkInformation *information)
    : m_information(information)
{}

bool QtReachability::start(Listener listener)
{
    if (!m_information || !listener)
        return false;
    connect(m_information, &QNetworkInformation::reachabilityChanged, this,
            [listener](QNetworkInformation::Reachability r) { listener(isReachable(r)); });
    listener(isReachable(m_information->reachability()));
    return true;
}

std::unique_ptr<Reachability> Reachability::makeSystem()
{
    // The routing table answers where the kernel has one; Qt's backends (GLib's GIO with its own thread, or
    // NetworkManager) cost megabytes of resident libraries for the same one bit.
    if (auto routes = RouteReachability::open())
        return routes;
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return nullptr;
    return std::make_unique<QtReachability>(QNetworkInformation::instance());
}
