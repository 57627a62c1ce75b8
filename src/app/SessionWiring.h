#pragma once

class AppDelegate;
class AttributionSdk;
class RouteScreens;

// Sign-in and the session: the login, registration and profile screens, the kit's login gate, what the request
// road reads of the session and the device, and what the sign-in screens tell attribution.
// At logout the user manager itself drops the token, the user, its unread counters and its requests in flight.
namespace SessionWiring {

void installScreens(RouteScreens &screens);
void installServices(AppDelegate &delegate, AttributionSdk *attribution);
void uninstall();

} // namespace SessionWiring
