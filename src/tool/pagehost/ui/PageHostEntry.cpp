/*
 * Turns a page name or page value, with an optional query, into a route for Orvantel and reports
 * whether a screen was pushed.
 */
#include "PageHostEntry.h"

#include "tool/pagehost/OrvantelPage.h"
#include "tool/pagehost/ui/Orvantel.h"

namespace PageHostEntry {

bool openPageNamed(const QString &caseName)
{
    const auto page = OrvantelPages::fromCaseName(caseName);
    return page && openPage(*page);
}

bool openPage(OrvantelPage page)
{
    return openPage(page, QString());
}

bool openPage(OrvantelPage page, const QString &query)
{
    const QString route = OrvantelPages::route(page);
    // The query "type=master" gives the route followed by "?type=master".
    return Orvantel::shared().openRoute(query.isEmpty() ? route : route + u'?' + query) != nullptr;
}

} // namespace PageHostEntry
