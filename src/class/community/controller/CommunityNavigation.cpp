/*
 * Keeps one set of hooks for the whole program, empty until install replaces it.
 */
#include "CommunityNavigation.h"

namespace CommunityNavigation {

namespace {

Hooks &installed()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

} // namespace CommunityNavigation
