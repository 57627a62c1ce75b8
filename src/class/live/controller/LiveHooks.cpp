/*
 * Keeps one process-wide set of hooks, empty until installed; installing again replaces it whole.
 */
#include "LiveHooks.h"

namespace LiveHooks {

namespace {
Hooks &stored()
{
    static Hooks h;
    return h;
}
} // namespace

void install(Hooks hooks)
{
    stored() = std::move(hooks);
}

const Hooks &hooks()
{
    return stored();
}

} // namespace LiveHooks
