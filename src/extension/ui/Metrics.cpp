/*
 * Supplies screen dimensions and the scale factors derived from them. The scales go through
 * kScreenWidth, so an override reaches them as well, while the functions ending in For depend only
 * on their argument.
 */
#include "extension/ui/Metrics.h"

#include "platform/AppConfig.h"
#include "quandel/QDLDeviceInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace Metrics {
namespace {

// A value that is not a number, or not above 0, gives way to the fallback.
double configured(const char *key, double fallback)
{
    bool ok = false;
    const double value = AppConfig::shared().value(QString::fromLatin1(key), fallback).toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}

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

// Replaces both overrides at once; an empty side goes back to the configured size.
void setScreenSizeOverride(std::optional<double> width, std::optional<double> height)
{
    widthOverride() = width;
    heightOverride() = height;
}

double widthScaleFor(double screenWidth)
{
    return screenWidth / designWidth;
}

double widthScaleMax1For(double screenWidth)
{
    // Sizes shrink on screens narrower than the design but do not grow on wider ones.
    return std::min(widthScaleFor(screenWidth), 1.0);
}

double onePixelFor(double screenScale)
{
    return screenScale > 0 ? 1.0 / screenScale : 1.0;
}

double kScreenWidth()
{
    // Configuration is read at the first call only, whereas the override is consulted every time.
    static const double width = configured("device/width", designWidth);
    return widthOverride().value_or(width);
}

double kScreenHeight()
{
    static const double height = configured("device/height", 812.0);
    return heightOverride().value_or(height);
}

double kWidthScale()
{
    return widthScaleFor(kScreenWidth());
}

double kWidthScaleMax1()
{
    return widthScaleMax1For(kScreenWidth());
}

double kOnePixel()
{
    // Kept from the first call on, so calling this before the application object exists fixes it
    // at 1.
    static const double pixel = [] {
        const QScreen *screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
        return onePixelFor(screen ? screen->devicePixelRatio() : 1.0);
    }();
    return pixel;
}

double navigationBarHeight()
{
    return QDLDeviceInfo::safeAreaTopAdapter(64);
}

} // namespace Metrics
