/*
 * Keeps one process-wide set of Hooks and one of Sections; an install call replaces the whole set,
 * so references handed out earlier read the new values.
 */
#include "HomeScreens.h"

#include <QStringList>

namespace HomeScreens {

namespace {

Hooks &installedHooks()
{
    // Built on the first call: before any install, the functions are empty and the zone is UTC.
    static Hooks h;
    return h;
}

Sections &installedSections()
{
    static Sections s;
    return s;
}

} // namespace

const Hooks &hooks()
{
    return installedHooks();
}

void install(Hooks hooks)
{
    installedHooks() = std::move(hooks);
}

const Sections &sections()
{
    return installedSections();
}

void installSections(Sections sections)
{
    installedSections() = std::move(sections);
}

QStringList missingHooks()
{
    // Looks at three sections only; others can be empty without being listed.
    QStringList missing;
    const Sections &s = sections();
    if (!s.makeProfitPostView)
        missing << QStringLiteral("HomeScreens.makeProfitPostView");
    if (!s.makeIntroducerView)
        missing << QStringLiteral("HomeScreens.makeIntroducerView");
    if (!s.requestProfitRankingPopup)
        missing << QStringLiteral("HomeScreens.requestProfitRankingPopup");
    return missing;
}

} // namespace HomeScreens
