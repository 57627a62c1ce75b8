#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Which pages may use the privileged services of the web bridge (token, user, device header, encryption, trading,
// analytics, images). An entry of the allow-list is either a bare host, allowing https pages of that host, or an
// origin "scheme://host[:port]" allowed exactly as written (the sandbox's loopback origin in tests). The host of the
// web-page base counts as an entry when that base is https.
namespace WebOriginPolicy {
bool isAllowed(const QUrl &url, const QStringList &entries, const QString &webBase);
// With the allow-list and the web-page base of the settings.
bool isAllowed(const QUrl &url);
} // namespace WebOriginPolicy
