#pragma once

#include <QString>

#include <array>
#include <optional>

// The app's routes. Each route's raw value is its whole URL: "tallyvane://qmz" followed by its path.
enum class RouterType {
    tab,
    web,
    login,
    register_,
    setting,
    feedback,
    language,
    aboutus,
    service,
    color,
    userinfo,
    setpwd,
    mt5,
    mt5pwd,
    msgcenter,
    msglist,
    msgnotice,
    msgdetail,
    quodetail,
    quoadd,
    recharge,
    advert,
    withdrawal,
    card,
    history,
    reaudit,
    wiaudit,
    open,
    follow,
    living,
    livingList,
    warning,
    warningPage,
    signin,
    voutrade,
    toast,
    rank,
    floating,
    statistics,
    task,
    pointsMall,
    redpackage,
    msgBonus,
    invite,
    geniusInfo,
    myGeniusOrder,
};

// Who a route opens for: everyone, logged-in users only (others get the login screen), or logged-out users only.
enum class RouteGate { none, login, loggedOut };

namespace RouterTypes {

inline constexpr int count = 46;
inline const QString scheme = QStringLiteral("tallyvane://");
inline const QString prefix = QStringLiteral("tallyvane://qmz");

// Every route in declaration order.
const std::array<RouterType, count> &allCases();

QString rawValue(RouterType type);
QString path(RouterType type);
// The case's name in code, e.g. "quodetail" (also for logs).
QString caseName(RouterType type);
RouteGate gate(RouterType type);
// The fixed tag the route writes to the info log before anything else; empty for routes without one.
QString logTag(RouterType type);
// Exact, case-sensitive comparison with the raw values; a text with a query matches nothing.
std::optional<RouterType> fromRawValue(const QString &text);

} // namespace RouterTypes
