/*
 * Connects the live screens to the router and gives them their ways out. installScreens registers
 * two factories by route name, which run only when a route asks for a screen, then installs the
 * hooks for orders and links; uninstall replaces those hooks with empty ones and leaves the
 * factories registered.
 */
#include "LiveWiring.h"

#include "TranscationWiring.h"
#include "class/live/controller/LiveHooks.h"
#include "class/live/controller/LiveListViewController.h"
#include "class/live/controller/LiveViewController.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace LiveWiring {

void installScreens(RouteScreens &screens)
{
    screens.setFactory(QStringLiteral("LiveListViewController"),
                       [](const QVariantMap &) -> QWidget * { return new LiveListViewController; });
    screens.setFactory(QStringLiteral("LiveViewController"), [](const QVariantMap &fields) -> QWidget * {
        const QString id = fields.value(QStringLiteral("recordId")).toString();
        // A route without recordId yields an empty string here, so it gets no screen instead of a
        // room without a record.
        if (id.isEmpty())
            return nullptr;
        auto *room = new LiveViewController;
        room->recordId = id;
        return room;
    });
    LiveHooks::Hooks hooks;
    hooks.trade = &TranscationWiring::showQuickTranscationPopup;
    hooks.openURL = [](const QString &url) { Router::openURL(url); };
    LiveHooks::install(std::move(hooks));
}

void uninstall()
{
    LiveHooks::install({});
}

} // namespace LiveWiring
