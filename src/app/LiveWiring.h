#pragma once

class RouteScreens;

// Live broadcasts: the live list and the live room the routes open, the room's order popup and the teacher's web
// page. Keeps nothing of a user.
namespace LiveWiring {

void installScreens(RouteScreens &screens);
void uninstall();

} // namespace LiveWiring
