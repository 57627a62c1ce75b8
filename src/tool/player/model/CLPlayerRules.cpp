/*
 * Turns playback state, times, sizes and pan speeds into plain values for a caller to apply,
 * without touching a widget. Results depend only on the arguments, and the shared lists are built
 * once and handed out by const reference. A play state becomes a set of control changes in which
 * an unset field means the control stays as it is, so the look of the controls depends on the
 * states passed through before. The time and ratio functions sort out non-finite input before they
 * convert or return a number.
 */
#include "CLPlayerRules.h"

#include <cmath>
#include <limits>

namespace CLPlayerRules {

QString timeText(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return QStringLiteral("00:00");
    // Rounding up means a started second counts in full: 59.2 becomes 60 and shows "01:00".
    const double ceiling = std::ceil(seconds);
    // Far beyond any video: shown as the largest whole count, never an overflow.
    const qint64 s = ceiling >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(ceiling);
    if (s >= 3600) {
        // The hours are not wrapped or cut: 3661 gives "01:01:01" and 360000 gives "100:00:00".
        return QString::asprintf("%02lld:%02lld:%02lld", (long long)(s / 3600), (long long)((s % 3600) / 60),
                                 (long long)(s % 60));
    }
    return QString::asprintf("%02lld:%02lld", (long long)(s / 60), (long long)(s % 60));
}

std::optional<bool> topBarHidden(CLPlayerTopBarHiddenStyle style, CLPlayerScreenState state)
{
    // Tested before the style, so even the style that always hides the bar changes nothing in
    // mid-animation.
    if (state == CLPlayerScreenState::animating)
        return std::nullopt;
    if (style == CLPlayerTopBarHiddenStyle::always)
        return true;
    if (state == CLPlayerScreenState::small)
        return style == CLPlayerTopBarHiddenStyle::onlySmall;
    return false;
}

PlayStateEffect effectOf(CLPlayerPlayState state)
{
    PlayStateEffect e;
    switch (state) {
    case CLPlayerPlayState::unknow:
        e.sliderEnabled = false;
        e.failVisible = false;
        e.playSelected = false;
        e.loadingRuns = true;
        break;
    // Only the slider is enabled here. A loading indicator started by unknow keeps running until
    // playing, failed or ended stops it.
    case CLPlayerPlayState::readyToPlay:
        break;
    case CLPlayerPlayState::playing:
        e.failVisible = false;
        e.playSelected = true;
        e.loadingRuns = false;
        e.clearsMask = true;
        break;
    // The play button is left alone, so it still shows whether the user was playing when the data
    // ran short.
    case CLPlayerPlayState::buffering:
        e.failVisible = false;
        e.loadingRuns = true;
        break;
    case CLPlayerPlayState::failed:
        e.sliderEnabled = false;
        e.failVisible = true;
        e.loadingRuns = false;
        break;
    case CLPlayerPlayState::pause:
        e.playSelected = false;
        break;
    case CLPlayerPlayState::ended:
        e.failVisible = false;
        e.playSelected = false;
        e.loadingRuns = false;
        // Unlike an unset value, false actively brings the mask image back.
        e.clearsMask = false;
        break;
    }
    return e;
}

QString stateName(CLPlayerPlayState state)
{
    // Indexed by the enum's value, so the names must keep the enum's order and a new state needs
    // its name at the same position.
    static const char *names[] = {"unknow", "readyToPlay", "playing", "buffering", "failed", "pause", "ended"};
    return QLatin1String(names[int(state)]);
}

double fraction(double part, double whole)
{
    if (!std::isfinite(part) || !std::isfinite(whole) || whole <= 0)
        return 0;
    const double f = part / whole;
    // Two finite numbers can still overflow when divided, as 1e308 by 1e-10 does.
    if (!std::isfinite(f))
        return 0;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

const QList<float> &rates()
{
    static const QList<float> list{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    return list;
}

QString rateTitle(float rate)
{
    // The 'g' format drops trailing zeros, so 1.0 arrives as "1" and gets its ".0" back below,
    // while 0.75 is left as it is.
    QString text = QString::number(double(rate), 'g', 6);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

const QList<GravityEntry> &gravities()
{
    static const QList<GravityEntry> list{{QStringLiteral("Living_Player_Fit"), CLVideoGravity::resizeAspect},
                                          {QStringLiteral("Living_Player_Fill"), CLVideoGravity::resizeAspectFill},
                                          {QStringLiteral("Living_Player_Stretch"), CLVideoGravity::resize}};
    return list;
}

namespace Slider {

QRectF trackRect(const QRectF &bounds)
{
    return QRectF(bounds.x(), bounds.y(), bounds.width(), 2);
}

QRectF thumbTrack(const QRectF &track)
{
    return QRectF(track.x() - 6, track.y(), track.width() + 12, track.height());
}

bool pointInside(const QRectF &lastThumb, const QPointF &p)
{
    // With the thumb at x 100 and 20 by 20 in size, x may run from 70 to 150 and y from -40 to
    // just under 60. The y limits count from 0, not from the thumb's top.
    return p.x() >= lastThumb.left() - kBoundX && p.x() <= lastThumb.left() + lastThumb.width() + kBoundX &&
           p.y() >= -kBoundY && p.y() < kBoundY + lastThumb.height();
}

bool claims(double width, const QRectF &lastThumb, const QPointF &p)
{
    return p.x() >= 0 && p.x() < width && p.y() >= -15 && p.y() < lastThumb.height() + kBoundY;
}

} // namespace Slider

CLPanDirection panDirection(QPointF velocity, double x, double width)
{
    // A tie, including no movement at all, counts as vertical.
    if (std::abs(velocity.y()) < std::abs(velocity.x()))
        return CLPanDirection::horizontal;
    return x < width / 2 ? CLPanDirection::leftVertical : CLPanDirection::rightVertical;
}

double panStep(double verticalVelocity)
{
    // A speed of -500 gives a step of 0.05.
    return verticalVelocity / -10000.0;
}

CLOrientationTurn orientationTurn(int deviceOrientation)
{
    switch (deviceOrientation) {
    case 1:
        return CLOrientationTurn::exit;
    case 3:
        return CLOrientationTurn::enterLeft;
    case 4:
        return CLOrientationTurn::enterRight;
    default:
        return CLOrientationTurn::none;
    }
}

bool presentsLeftController(CLAnimationOrientation orientation)
{
    return orientation == CLAnimationOrientation::right;
}

} // namespace CLPlayerRules
