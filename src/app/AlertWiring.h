#pragma once

class RouteScreens;

// Price alerts: the alert screens, the detail page's way to them, the notice text of an alert push and the check
// whether notices can reach the user. Keeps nothing of a user: the alerts live on the server.
namespace AlertWiring {

void installScreens(RouteScreens &screens);
void uninstall();

} // namespace AlertWiring
