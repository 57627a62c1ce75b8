#pragma once

#include <QString>

// What a link handed to the app from outside is: a link of the app's own scheme, a universal link (an address
// under the app's web base), or something the app does not open.
namespace IncomingLink {

enum class Kind { appScheme, universalLink, foreign };

inline const QString appScheme = QStringLiteral("tallyvane://");

// webBase: the web-page base; a universal link has its scheme, host and port and lies under its path.
Kind classify(const QString &url, const QString &webBase);

} // namespace IncomingLink
