/*
 * Tells the module's own pages from other addresses by the end of the path, and converts
 * parameters to and from a query string. The route table is the default list for both match and
 * returnPage, so a row there decides what counts as a page. Nothing here opens a page; callers get
 * names, addresses and maps.
 */
#include "AppRoutes.h"

#include <QUrl>
#include <QUrlQuery>

namespace lumen::AppRoutes {

const QStringList &routeNames()
{
    // Each page's row joins the table with the page itself; until then its address opens the fallback page.
    static const QStringList names{
        QStringLiteral("/"),
        QStringLiteral("/html"),
        QStringLiteral("/app/feedback"),
        QStringLiteral("/message/center"),
        // Profit posts, rankings and masters' trading.
        QStringLiteral("/app/home/profit"),
        QStringLiteral("/app/mine/statistics"),
        QStringLiteral("/app/master/ranking"),
        QStringLiteral("/app/home/mogul/trade/person"),
        QStringLiteral("/app/home/mogul/order/follow"),
        QStringLiteral("/app/home/mogul/order/person/history"),
        // Coupons, cashback and invitations.
        QStringLiteral("/account/redpackage"),
        QStringLiteral("/app/invite/home"),
        QStringLiteral("/invite/friends/cash"),
        QStringLiteral("/app/invite/history"),
        QStringLiteral("/app/invite/progress"),
        QStringLiteral("/app/invite/inviter/bind"),
        QStringLiteral("/app/message/bonus"),
        QStringLiteral("/app/person/bonus/info"),
        QStringLiteral("/app/person/bonus/history"),
        QStringLiteral("/app/person/bonus/rule"),
    };
    return names;
}

std::optional<QString> match(const QString &address, const QStringList &names)
{
    // Only the path is compared, so "/app/feedback?id=7" still matches "/app/feedback". An address
    // with an empty path matches nothing.
    const QString path = QUrl(address).path();
    // The first hit wins, and "/" heads the module's table, so a path ending in a slash gives "/".
    for (const QString &name : names) {
        if (path.endsWith(name))
            return name;
    }
    return std::nullopt;
}

QString returnPage(const QString &route, const QStringList &names)
{
    // The route goes back with its query, so pageParameters can still read it.
    return match(route, names) ? route : QStringLiteral("/");
}

QString nativeAddress(const QString &path, const std::optional<QList<std::pair<QString, QString>>> &params)
{
    QString address = QLatin1String(nativePrefix) + path;
    if (!params)
        return address;
    QStringList entries;
    // Encoding keeps a "&" or "=" inside a value from splitting the query: key k with value x&y
    // becomes k=x%26y.
    for (const auto &[key, value] : *params)
        entries.append(QString::fromUtf8(QUrl::toPercentEncoding(key)) + u'=' +
                       QString::fromUtf8(QUrl::toPercentEncoding(value)));
    return address + u'?' + entries.join(u'&');
}

QVariantMap pageParameters(const QString &address)
{
    QVariantMap parameters;
    const QUrlQuery query(QUrl(address).query());
    // Items are split before they are decoded, so an encoded "&" stays inside its value. For a
    // repeated key the last value stays: a=1&a=2 gives 2.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        parameters.insert(key, value);
    return parameters;
}

} // namespace lumen::AppRoutes
