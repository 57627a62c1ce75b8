/*
 * Links are built through LinkQuery, and opened through a single process-wide callback that
 * setOpener replaces and open calls.
 */
#include "QuotationRoute.h"

#include "network/LinkQuery.h"
#include "platform/Logging.h"
#include "tool/router/LinkPolicy.h"

namespace QuotationRoute {

namespace {
// The function-local static is constructed at first use, so setOpener also works when called
// during static initialisation.
std::function<void(const QString &)> &opener()
{
    static std::function<void(const QString &)> open;
    return open;
}
} // namespace

QString withQuery(const QString &url, const QString &key, const QString &value)
{
    return LinkQuery::append(url, {{key, value}});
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
        LOG(LogLevel::Info, "no router for", LinkPolicy::loggable(url));
}

} // namespace QuotationRoute
