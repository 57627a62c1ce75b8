/*
 * Registers the task screens with the router and supplies the actions they call to leave the page
 * or reload accounts. installScreens and installServices are separate steps, and uninstall undoes
 * only the second.
 */
#include "TaskWiring.h"

#include "class/account/manager/AccountManager.h"
#include "class/task/controller/TaskScreens.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace TaskWiring {

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : TaskScreens::routeScreens())
        screens.setFactory(name, factory);
}

void installServices()
{
    // The hooks are filled by position, so their order here must match the order of the fields in
    // Hooks.
    TaskScreens::install(TaskScreens::Hooks{
        [](const QString &url) { Router::openURL(url); },
        [] { Router::openType(RouterType::tab, QStringLiteral("tab=trade")); },
        [] { Router::openType(RouterType::pointsMall); },
        [] {
            // The manager may not exist; the reload is then skipped.
            if (AccountManager *accounts = AccountManager::shared())
                accounts->refresh();
        },
    });
}

void uninstall()
{
    TaskScreens::install({});
}

QStringList missingHooks()
{
    return TaskScreens::missingHooks();
}

} // namespace TaskWiring
