#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// What the app does with a link it is handed: a server's banner, notice, menu, message, coupon, task, article or
// update address, a push, a web or embedded page's request. One decision serves every caller; the router carries
// it out.
namespace LinkPolicy {

enum class Action {
    // An https page of an allow-listed host (or an allow-listed origin): the in-app web page with its bridge.
    inAppPage,
    // Any other web address: the system browser; the bridge never sees it.
    systemBrowser,
    // An app link: the router opens it, with the login gate of its route.
    appRoute,
    // Anything else (file:, javascript:, data:, other schemes, no address): nothing opens; it is logged.
    refused,
};

struct Decision
{
    Action action = Action::refused;
    // appRoute: the link to open ("forex://" read as "tallyvane://").
    QString link;
    // inAppPage and systemBrowser: the address.
    QUrl url;
};

using OriginCheck = std::function<bool(const QUrl &url)>;

// Any link. A text that begins with "http" is a web address (as webAddress decides it); "tallyvane://qmz" links,
// and "forex://" links with every "forex://" replaced by "tallyvane://", are app routes; the rest is refused.
// Scheme prefixes are compared exactly, as the router always has ("HTTPS://..." is refused).
Decision decide(const QString &text, const OriginCheck &isAllowedOrigin);
// A web address alone (the web route's url): allowed origins open in the app; other https and http addresses
// open in the system browser; every other scheme, a relative address or one without a host is refused.
Decision webAddress(const QString &text, const OriginCheck &isAllowedOrigin);
// The same with the settings' allow-list.
Decision decide(const QString &text);
Decision webAddress(const QString &text);

// The link as a log may show it: scheme, host and path, without user info, query or fragment.
QString loggable(const QString &text);

} // namespace LinkPolicy
