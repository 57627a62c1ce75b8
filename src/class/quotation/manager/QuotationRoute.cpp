#include "QuotationRoute.h"

#include "platform/Logging.h"

#include <QUrl>

namespace QuotationRoute {

namespace {
std::function<void(const QString &)> &opener()
{
    static std::function<void(const QString &)> open;
    return open;
}
} // namespace

QString withQuery(const QString &url, const QString &key, const QString &value)
{
    const QChar joiner = url.contains(u'?') ? u'&' : u'?';
    return url + joiner + key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString detailURL(const QString &symbolCode)
{
    return withQuery(detail, QStringLiteral("symbolCode"), symbolCode);
}

void setOpener(std::function<void(const QString &)> open)
{
    opener() = std::move(open);
}

void open(const QString &url)
{
    if (opener())
        opener()(url);
    else
        LOG(LogLevel::Info, "no router for", url);
}

} // namespace QuotationRoute
