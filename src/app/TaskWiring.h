#pragma once

#include <QStringList>

class RouteScreens;

// Installs the task centre and the sign-in page that the routes "task" and "signin" open, with the ways out of
// them: server links, the Trade tab, the points mall and the account reload after a claimed reward.
namespace TaskWiring {
void installScreens(RouteScreens &screens);
void installServices();
void uninstall();
QStringList missingHooks();
} // namespace TaskWiring
