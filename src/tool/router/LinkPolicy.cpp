/*
 * Sorts a link into an in-app page, the system browser, an app route or a refusal, and shortens
 * links for logs. The general decision passes texts beginning with "http" to the web address check
 * and treats the others as possible app links. The overloads without a check plug in
 * WebOriginPolicy.
 */
#include "LinkPolicy.h"

#include "RouterType.h"
#include "tool/bridge/WebOriginPolicy.h"

namespace LinkPolicy {

namespace {
const QString forexScheme = QStringLiteral("forex://");
constexpr qsizetype loggedLength = 160;
} // namespace

Decision webAddress(const QString &text, const OriginCheck &isAllowedOrigin)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    // With an empty check function no origin is allowed, and the address goes to the browser.
    if (isAllowedOrigin && isAllowedOrigin(url))
        return {Action::inAppPage, {}, url};
    return {Action::systemBrowser, {}, url};
}

Decision decide(const QString &text, const OriginCheck &isAllowedOrigin)
{
    if (text.startsWith(QLatin1String("http")))
        return webAddress(text, isAllowedOrigin);
    QString link = text;
    if (link.startsWith(forexScheme))
        link.replace(forexScheme, RouterTypes::scheme);
    if (link.startsWith(RouterTypes::prefix))
        return {Action::appRoute, link, {}};
    return {};
}

Decision decide(const QString &text)
{
    return decide(text, [](const QUrl &url) { return WebOriginPolicy::isAllowed(url); });
}

Decision webAddress(const QString &text)
{
    return webAddress(text, [](const QUrl &url) { return WebOriginPolicy::isAllowed(url); });
}

QString loggable(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    QString shown =
        url.isValid()
            ? url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded)
            : text.section(u'?', 0, 0).section(u'#', 0, 0);
    if (shown.size() > loggedLength)
        shown = shown.left(loggedLength) + QStringLiteral("...");
    return shown;
}

} // namespace LinkPolicy
