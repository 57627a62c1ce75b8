#pragma once

#include "extension/ui/EdgeInsets.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// The pure computations behind the view extensions: button title/image insets, badge and hairline frames, the
// shake key frames, gradient end points and the hexadecimal text of a colour.
namespace ViewGeometry {

// Where a button's title stands relative to its image.
enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

struct ButtonInsets
{
    EdgeInsets title;
    EdgeInsets image;
    EdgeInsets content;
};

// The three insets that place a title of titleSize around an image in imageRect, spacing points apart.
ButtonInsets arrangeWithTitleSize(const QSizeF &titleSize, const QRectF &imageRect, Position position, double spacing);

// Frame of a badge dot of the given diameter centred on the view's top-right corner moved by (dx, dy).
QRectF badgeFrame(const QRectF &view, double diameter, double dx, double dy);

// Frames of one-pixel hairlines along the top or bottom edge of a container, inside the insets.
QRectF makeTopHairline(const QSizeF &container, const EdgeInsets &insets, double onePixel);
QRectF makeBottomHairline(const QSizeF &container, const EdgeInsets &insets, double onePixel);

// The horizontal shake: nine x offsets over shakeDuration seconds, linear timing, under the key "shake".
inline constexpr double shakeDuration = 0.6;
inline constexpr const char *shakeAnimationKey = "shake";
std::array<double, 9> shakeOffsets(double distance);

enum class GradientDirection { topToBottom, leftToRight, topLeftToBottomRight, bottomLeftToTopRight };
// Start and end point of a gradient in the unit square of the view.
std::pair<QPointF, QPointF> gradientPoints(GradientDirection direction);

// "#RRGGBB" for an opaque colour, "#RRGGBBAA" otherwise (components cut after scaling by 255.999999); nothing for
// an invalid colour.
std::optional<QString> hexString(const QColor &color);

} // namespace ViewGeometry
