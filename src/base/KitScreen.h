#pragma once

#include <optional>

// The screen size the kit lays out for: the shared metrics, or a size set for one run (tests of other phones).
namespace KitScreen {
double width();
double height();
void setSizeOverride(std::optional<double> width, std::optional<double> height = std::nullopt);
} // namespace KitScreen
