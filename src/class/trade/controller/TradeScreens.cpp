/*
 * Holds the hooks and server operations that the trade screens share, and creates the screens
 * reached by route. Both sets are function-local statics, built on first use and then replaced as
 * a whole by install and setRequests. Screens read them through const references and pass a hook's
 * presence to checkHook before calling it.
 */
#include "TradeScreens.h"

#include "TradeGuideViewController.h"
#include "TradeViewController.h"

#include "platform/Logging.h"

namespace TradeScreens {

namespace {

Hooks &installed()
{
    static Hooks hooks;
    return hooks;
}

TradeRequests &installedRequests()
{
    // Starts with the network operations, so the screens work without any call to setRequests.
    static TradeRequests api = TradeRequests::network();
    return api;
}

} // namespace

void install(Hooks hooks)
{
    // Nothing is merged: a hook left empty in the new set is empty from now on, even if an earlier
    // set had it.
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

QStringList missingHooks()
{
    QStringList missing;
    const Hooks &h = installed();
    if (!h.makeHistoryPage)
        missing.append(QStringLiteral("TradeScreens.makeHistoryPage"));
    if (!h.closePosition)
        missing.append(QStringLiteral("TradeScreens.closePosition"));
    if (!h.editPositionStops)
        missing.append(QStringLiteral("TradeScreens.editPositionStops"));
    if (!h.editPending)
        missing.append(QStringLiteral("TradeScreens.editPending"));
    if (!h.marketClosed)
        missing.append(QStringLiteral("TradeScreens.marketClosed"));
    if (!h.openURL)
        missing.append(QStringLiteral("TradeScreens.openURL"));
    return missing;
}

bool checkHook(bool present, const char *name)
{
    if (!present)
        LOG(LogLevel::Warning, QStringLiteral("hook missing: TradeScreens.") + QLatin1String(name));
    return present;
}

void setRequests(TradeRequests requests)
{
    installedRequests() = std::move(requests);
}

const TradeRequests &requests()
{
    return installedRequests();
}

ViewController *makeGuide()
{
    return new TradeGuideViewController;
}

QList<QPair<QString, Factory>> routeScreens()
{
    // The strings are the route names under which the screens are found; the factories ignore the
    // route's fields.
    return {
        {QStringLiteral("TradeViewController"), [](const QVariantMap &) { return new TradeViewController; }},
        {QStringLiteral("TradeGuideViewController"), [](const QVariantMap &) { return new TradeGuideViewController; }}};
}

} // namespace TradeScreens
