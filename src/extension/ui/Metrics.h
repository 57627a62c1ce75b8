#pragma once

#include <optional>

// Screen metrics, each computed once on first use. The screen size comes from the device settings
// ("device/width", "device/height"; 375 x 812 by default) so that the window can stand in for other phones.
namespace Metrics {

inline constexpr double designWidth = 375.0;

// The screen size and the scales follow an override while one is set (tests of other phones).
double kScreenWidth();
double kScreenHeight();
double kWidthScale();
double kWidthScaleMax1();
// Width of a hairline: one physical pixel.
double kOnePixel();
// Height of a screen's own navigation bar (64, or 88 on a phone with a bottom safe area).
double navigationBarHeight();

void setScreenSizeOverride(std::optional<double> width, std::optional<double> height = std::nullopt);

// The computations behind the constants, for any screen.
double widthScaleFor(double screenWidth);
double widthScaleMax1For(double screenWidth);
double onePixelFor(double screenScale);

} // namespace Metrics
