/*
 * Compares the scheme, host and port of a page address with allow-list entries. The one-argument
 * isAllowed feeds the settings into the three-argument one, which turns away unusable addresses,
 * then tries the host of an https base, then the entries in order until one matches.
 */
#include "WebOriginPolicy.h"

#include "platform/AppConfig.h"

namespace WebOriginPolicy {

namespace {
// QUrl::port returns its argument when no port is written, so an https origin with ":443" equals
// one without.
int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
}

bool matches(const QUrl &url, const QString &entry)
{
    if (entry.contains(u"://")) {
        const QUrl origin(entry);
        return origin.isValid() && !origin.host().isEmpty() &&
               origin.scheme().compare(url.scheme(), Qt::CaseInsensitive) == 0 &&
               origin.host().compare(url.host(), Qt::CaseInsensitive) == 0 &&
               effectivePort(origin) == effectivePort(url);
    }
    // A bare host must equal the page's host in full, so a subdomain needs its own entry; the port
    // is not compared.
    return url.scheme().compare(u"https", Qt::CaseInsensitive) == 0 &&
           entry.compare(url.host(), Qt::CaseInsensitive) == 0;
}
} // namespace

bool isAllowed(const QUrl &url, const QStringList &entries, const QString &webBase)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QUrl base(webBase);
    if (base.scheme().compare(u"https", Qt::CaseInsensitive) == 0 && !base.host().isEmpty() &&
        matches(url, base.host()))
        return true;
    for (const QString &entry : entries) {
        if (!entry.trimmed().isEmpty() && matches(url, entry.trimmed()))
            return true;
    }
    return false;
}

bool isAllowed(const QUrl &url)
{
    const AppConfig &config = AppConfig::shared();
    return isAllowed(url, config.allowedWebHosts(), config.webBase());
}

} // namespace WebOriginPolicy
