/*
 * Forwards the kit's screen size to Metrics and stores nothing itself, so both read the same
 * values.
 */
#include "base/KitScreen.h"

#include "extension/ui/Metrics.h"

namespace KitScreen {
double width()
{
    return Metrics::kScreenWidth();
}

double height()
{
    return Metrics::kScreenHeight();
}

void setSizeOverride(std::optional<double> width, std::optional<double> height)
{
    Metrics::setScreenSizeOverride(width, height);
}
} // namespace KitScreen
