#pragma once

#include "CLPlayerConfigure.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

enum class CLPlayerPlayState { unknow, readyToPlay, playing, buffering, failed, pause, ended };
enum class CLPlayerScreenState { small, animating, fullScreen };
// Which way a pan over the full-screen picture goes: sideways, or up and down on the left or the right half.
enum class CLPanDirection { unknow, horizontal, leftVertical, rightVertical };
// The side full screen is shown on: turned left, turned right, or by the full-screen button.
enum class CLAnimationOrientation { left, right, fullRight };
// What turning the device does to the player.
enum class CLOrientationTurn { none, enterLeft, enterRight, exit };

// The overlay's decisions, apart from its widgets.
namespace CLPlayerRules {

// "59:59", "01:00:00", "100:00:00": the ceiling of the seconds; nothing finite and positive shows "00:00".
QString timeText(double seconds);
// Whether the top tool bar is hidden in a screen state (animating keeps whatever it was: nullopt).
std::optional<bool> topBarHidden(CLPlayerTopBarHiddenStyle style, CLPlayerScreenState state);

// What a new play state does to the controls; nullopt leaves a control as it was.
struct PlayStateEffect
{
    bool sliderEnabled = true;
    std::optional<bool> failVisible;
    std::optional<bool> playSelected;
    std::optional<bool> loadingRuns;
    // true: no overlay image; false: the configured mask image again.
    std::optional<bool> clearsMask;
};
PlayStateEffect effectOf(CLPlayerPlayState state);
QString stateName(CLPlayerPlayState state);

// Played or buffered fraction: the ratio kept within 0..1; no duration, or anything not finite, gives 0.
double fraction(double part, double whole);

// The more panel's rates and fill modes.
const QList<float> &rates();
QString rateTitle(float rate);
struct GravityEntry
{
    QString textKey;
    CLVideoGravity mode;
};
const QList<GravityEntry> &gravities();

// The position slider's thin track and its enlarged touch area around the thumb.
namespace Slider {
constexpr double kBoundX = 30;
constexpr double kBoundY = 40;
QRectF trackRect(const QRectF &bounds);
// The track the thumb may travel: 6 points beyond each end.
QRectF thumbTrack(const QRectF &track);
bool pointInside(const QRectF &lastThumb, const QPointF &p);
// The hit test's own claim besides the point-inside test.
bool claims(double width, const QRectF &lastThumb, const QPointF &p);
} // namespace Slider

// A pan's direction when it begins, from its speed and where it is across the overlay's width.
CLPanDirection panDirection(QPointF velocity, double x, double width);
// The brightness or volume change of one pan step at this vertical speed: upwards (negative) raises it, and a
// faster swipe changes it more.
double panStep(double verticalVelocity);
// Landscape right enters full screen on the right, landscape left on the left, portrait leaves it; flat, upside
// down and unknown change nothing. Takes the device's numbering (1 portrait, 3 landscape left, 4 landscape right).
CLOrientationTurn orientationTurn(int deviceOrientation);
// The full-screen stage turned to the left serves the "right" side (the device turned right shows the picture
// turned left); the left side and the button get the right-hand stage.
bool presentsLeftController(CLAnimationOrientation orientation);

} // namespace CLPlayerRules
