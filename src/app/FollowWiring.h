#pragma once

class RouteScreens;

// Copy trading: the master order, master profile and my-orders screens the routes open, the symbol page's copy
// segment, the copy flow's ways out (order entry's market notice, the account manager, the symbol page, the
// rankings and the points mall). Keeps nothing of a user: the feature's data lives on the server.
namespace FollowWiring {

void installScreens(RouteScreens &screens);
void uninstall();

} // namespace FollowWiring
