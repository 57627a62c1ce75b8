#pragma once

#include "RouteContext.h"
#include "URLRouter.h"
#include "app/ShellHooks.h"
#include "tool/router/RouterType.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class RouterHost;

// Navigation by app URL. Creating the shared router registers every route; openURL and openType open a link.
class Router
{
public:
    static Router &shared();
    static bool exists();

    void registerType(RouterType type);

    // Any link: web addresses open the web route, "forex://" is read as "tallyvane://", the rest is matched as is.
    static void openURL(const std::optional<QString> &text, RouteOrigin origin = RouteOrigin::app);
    // A named route with an optional query (name=value pairs, already encoded).
    static void openType(RouterType type, const std::optional<QString> &query = std::nullopt,
                         RouteOrigin origin = RouteOrigin::app);
    static URLRouter &urlRouter();

    // The screen world the routes act on; the app delegate installs the window's host.
    static RouterHost &host();
    static void setHost(std::unique_ptr<RouterHost> host);
    // What the entry checks read of accounts and bonus information, and where their analytics go.
    static const ShellHooks &hooks();
    static void setHooks(ShellHooks hooks);

    // Deposit and withdrawal entries with their checks.
    void recharge();
    void withdrawal();
    bool checkBinding();
    bool checkIdentity();
    void openKycForm();
    void openWithdrawal();

    // Pushes screen on front with the return-point rule; the screen is dropped when it cannot be shown.
    static void pushWithReturnPoint(QWidget *front, QWidget *screen);
    // Logged in: true. Logged out: the login screen is pushed on the front-most screen and false is given; the
    // route is not opened after that login.
    static bool passLoginGate();
    static bool isLoggedIn();

private:
    Router();
};
