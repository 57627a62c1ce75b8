#pragma once

#include <optional>

// The screen size the kit lays out for: the shared metrics (Metrics), overrides included.
namespace KitScreen {
double width();
double height();
// Overrides the screen size for the kit and for Metrics alike.
void setSizeOverride(std::optional<double> width, std::optional<double> height = std::nullopt);
} // namespace KitScreen
