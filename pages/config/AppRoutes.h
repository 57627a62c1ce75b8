#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace lumen {

// The module's own pages by route name, and how an address is told apart from one the app must open.
namespace AppRoutes {

inline constexpr const char *nativePrefix = "tallyvane://qmz";

// The route names of the module's pages, in matching order.
const QStringList &routeNames();
// The route name of the first page whose name ends the address's path; nothing when none does.
std::optional<QString> match(const QString &address, const QStringList &names = routeNames());
// The first route of a page: the whole address when it matches a page, else "/".
QString returnPage(const QString &route, const QStringList &names = routeNames());
// The app address for a native path and its parameters, keys and values percent-encoded, in the map's order.
QString nativeAddress(const QString &path, const std::optional<QList<std::pair<QString, QString>>> &params);
// The query of an address as page parameters.
QVariantMap pageParameters(const QString &address);

} // namespace AppRoutes
} // namespace lumen
