/*
 * Sorts a link into app scheme, universal or foreign. The app's own prefix is tested first and
 * needs no valid web base; a universal link must match the base's scheme, host, port and path.
 */
#include "IncomingLink.h"

#include <QUrl>

namespace IncomingLink {

Kind classify(const QString &url, const QString &webBase)
{
    if (url.startsWith(appScheme))
        return Kind::appScheme;
    const QUrl link(url, QUrl::StrictMode);
    const QUrl base(webBase);
    if (!link.isValid() || !base.isValid() || base.host().isEmpty())
        return Kind::foreign;
    const bool web = link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http");
    // A missing port counts as the scheme's default, so an https base without a port matches a
    // link that names 443.
    if (!web || link.scheme() != base.scheme() || link.host().compare(base.host(), Qt::CaseInsensitive) != 0 ||
        link.port(link.scheme() == QLatin1String("https") ? 443 : 80) !=
            base.port(base.scheme() == QLatin1String("https") ? 443 : 80) ||
        !link.userInfo().isEmpty())
        return Kind::foreign;
    // Under the base's path, on a segment boundary: "/h5" takes "/h5" and "/h5/x", not "/h5x".
    QString basePath = base.path();
    // The base path "/" becomes empty, which takes every path on the host.
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Dot segments are resolved before the comparison: "/h5/../x" becomes "/x" and is foreign to
    // the base path "/h5".
    const QString path = link.adjusted(QUrl::NormalizePathSegments).path();
    if (basePath.isEmpty() || path == basePath || path.startsWith(basePath + QLatin1Char('/')))
        return Kind::universalLink;
    return Kind::foreign;
}

} // namespace IncomingLink
