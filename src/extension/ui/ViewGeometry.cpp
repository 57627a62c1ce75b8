/*
 * Pure geometry: each function works from its arguments alone and keeps no state, so calls may
 * come in any order.
 */
#include "extension/ui/ViewGeometry.h"

#include <cmath>

namespace ViewGeometry {

ButtonInsets arrangeWithTitleSize(const QSizeF &titleSize, const QRectF &imageRect, Position position, double spacing)
{
    const double tw = titleSize.width();
    const double th = titleSize.height();
    const double iw = imageRect.width();
    const double ih = imageRect.height();
    const double s = spacing;
    switch (position) {
    case Position::top:
        // A 40 x 20 title, a 24 x 24 image and spacing 4 give {-48, -24, 0, 0} for the title, {0,
        // 0, 0, -40} for the image and {22, -12, 0, -12} for the content.
        return {{-(th + ih + s), -iw, 0, 0}, {0, 0, 0, -tw}, {th + s / 2, -iw / 2, 0, -iw / 2}};
    case Position::bottom:
        return {{th + ih + s, -iw, 0, 0}, {0, 0, 0, -tw}, {0, -iw / 2, th + s / 2, -iw / 2}};
    case Position::left:
        return {{0, -2 * iw, 0, 0}, {0, 0, 0, -(2 * tw + s)}, {0, 0, 0, s / 2}};
    case Position::right:
        return {{0, 0, 0, -s}, {0, 0, 0, 0}, {0, 0, 0, s / 2}};
    }
    return {};
}

QRectF badgeFrame(const QRectF &view, double diameter, double dx, double dy)
{
    // QRectF::right() is x plus width, with no off-by-one as in QRect. A 40 x 40 view at the
    // origin, diameter 8 and offset (-2, 2) give right 42 and top -2, so the dot is centred on
    // (38, 2).
    const double right = view.right() + diameter / 2 + dx;
    const double top = view.top() + dy - diameter / 2;
    return QRectF(right - diameter, top, diameter, diameter);
}

QRectF makeTopHairline(const QSizeF &container, const EdgeInsets &insets, double onePixel)
{
    return QRectF(insets.left, insets.top, container.width() - insets.left - insets.right, onePixel);
}

QRectF makeBottomHairline(const QSizeF &container, const EdgeInsets &insets, double onePixel)
{
    // The line's own thickness is subtracted so that it lies inside the edge: height 44, no bottom
    // inset and 0.5 thickness put it at 43.5.
    return QRectF(insets.left, container.height() - insets.bottom - onePixel,
                  container.width() - insets.left - insets.right, onePixel);
}

std::array<double, 9> shakeOffsets(double d)
{
    return {-d, d, -d, d, -d / 2, d / 2, -d / 4, d / 4, d / 4};
}

std::pair<QPointF, QPointF> gradientPoints(GradientDirection direction)
{
    switch (direction) {
    case GradientDirection::topToBottom:
        return {{0, 0}, {0, 1}};
    case GradientDirection::leftToRight:
        return {{0, 0}, {1, 0}};
    case GradientDirection::topLeftToBottomRight:
        return {{0, 0}, {1, 1}};
    case GradientDirection::bottomLeftToTopRight:
        return {{0, 1}, {1, 0}};
    }
    return {};
}

std::optional<QString> hexString(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    const QColor rgb = color.toRgb();
    const auto component = [](double value) {
        // The factor just under 256 maps 1.0 to 255 rather than 256, which would need three hex
        // digits; 0.5 gives 7F.
        return QStringLiteral("%1").arg(int(std::floor(value * 255.999999)), 2, 16, QLatin1Char('0')).toUpper();
    };
    QString text = QLatin1Char('#') + component(rgb.redF()) + component(rgb.greenF()) + component(rgb.blueF());
    // An alpha slightly below 1 can still read as 255 in 8 bits, so alphaF() is tested too; such a
    // colour gets the suffix "FF".
    if (rgb.alpha() != 255 || rgb.alphaF() < 1.0)
        text += component(rgb.alphaF());
    return text;
}

} // namespace ViewGeometry
