#pragma once

class AttributionSdk;
class QWidget;
class RouteScreens;

// The floating quote windows: their settings screen, the manager's services, and the host that lays them over
// the app window and spreads a symbol's detail page out of a window.
// At logout the manager itself takes the user's windows down; they stay stored under that user for their next
// sign-in.
namespace FloatingWindowWiring {

void installScreens(RouteScreens &screens);
void installServices(AttributionSdk *analytics);
// The windows float over every screen of window from start-up on.
void attach(QWidget *window);
// The windows outlive window (the host is process-wide): they leave it before it goes, and join the next one.
void detach(QWidget *window);
void uninstall();

} // namespace FloatingWindowWiring
