#include "base/KitScreen.h"

#include "extension/ui/Metrics.h"

namespace {
std::optional<double> &widthOverride()
{
    static std::optional<double> w;
    return w;
}
std::optional<double> &heightOverride()
{
    static std::optional<double> h;
    return h;
}
} // namespace

namespace KitScreen {
double width()
{
    return widthOverride().value_or(Metrics::kScreenWidth());
}

double height()
{
    return heightOverride().value_or(Metrics::kScreenHeight());
}

void setSizeOverride(std::optional<double> width, std::optional<double> height)
{
    widthOverride() = width;
    heightOverride() = height;
}
} // namespace KitScreen
