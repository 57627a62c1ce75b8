#pragma once

class RouteScreens;

// Web pages: the in-app web page screen and what its bridge and the embedded page's bridge read of the session
// and call the shell with.
// Keeps nothing of a user: the bridge reads the session on every call, and an open page tells its script of a
// logout itself.
namespace WebWiring {

void installScreens(RouteScreens &screens);
// Part of the services; web view tests install it alone.
void installBridge();

} // namespace WebWiring
