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
    return Orvantel::shared().openRoute(OrvantelPages::route(page)) != nullptr;
}

} // namespace PageHostEntry
