/*
 * Draws a view's soft shadow into an image, either outline by outline or by stretching a smaller
 * drawing. render() chooses: with a whole pixel ratio and a side longer than its corners need, it
 * has renderDirect() draw a shortened copy of the look and spreads that out row by row through
 * Span; otherwise renderDirect() draws the full size. Both size the image with padding(), so
 * either result is placed the same way. Nothing is kept between calls.
 */
#include "base/view/KitShadow.h"

#include "base/view/KitView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace KitShadow {

int padding(const KitShadowLook &look)
{
    // Both offset parts are added up so that one margin serves all four sides, whichever way the
    // shadow is shifted.
    return int(std::ceil(look.radius + std::abs(look.offset.x()) + std::abs(look.offset.y()))) + 2;
}

QImage renderDirect(const KitShadowLook &look, qreal dpr)
{
    const int pad = padding(look);
    QImage image((QSizeF(look.ownerSize + QSize(2 * pad, 2 * pad)) * dpr).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath base =
        KitView::roundedPath(QRectF(QPointF(), QSizeF(look.ownerSize)), look.cornerRadius, look.corners)
            .translated(pad + look.offset.x(), pad + look.offset.y());
    // One outline per 1.5 of radius, at least one: radius 12 gives 8 outlines reaching 12, 10.5
    // and so on down to 1.5.
    const int steps = std::max(1, int(look.radius / 1.5));
    QColor c = look.color;
    for (int i = steps; i >= 1; --i) {
        const double spread = look.radius * i / steps;
        // The outlines overlap towards the shape, so these small shares add up to a fade: opacity
        // 0.4 over 8 outlines is 0.045 each.
        c.setAlphaF(std::clamp(look.opacity * 0.9 / steps, 0.0, 1.0));
        // A stroke is centred on the path, so twice the spread reaches that far outwards.
        QPen pen(c, spread * 2);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(base, pen);
    }
    c.setAlphaF(std::clamp(look.opacity, 0.0, 1.0));
    p.fillPath(base, c);
    return image;
}

namespace {

// Maps a target pixel to the small image's: the first `head` pixels as they are, the middle onto one repeated
// pixel, the last `tail` pixels from the small image's end.
struct Span
{
    int head = 0;
    int tail = 0;
    int target = 0;
    int source = 0;
    int at(int i) const
    {
        if (i < head)
            return i;
        if (i >= target - tail)
            return i - (target - source);
        return head;
    }
};

} // namespace

QImage render(const KitShadowLook &look, qreal dpr)
{
    const int scale = int(dpr);
    const int w = look.ownerSize.width();
    const int h = look.ownerSize.height();
    // Stretching repeats whole pixels, which only a whole ratio lines up with.
    if (scale != dpr || w <= 0 || h <= 0)
        return renderDirect(look, dpr);
    // How far along a side a corner (its arc, the widest outline's round join, the offset) reaches, plus a pixel of
    // smoothing: past it every row and column of a side is the same.
    const double rounded = std::min({look.cornerRadius, w / 2.0, h / 2.0});
    const int reach = int(std::ceil(std::max(rounded, 0.0) + look.radius + std::abs(look.offset.x()) +
                                    std::abs(look.offset.y()))) +
                      2;
    const int small = 2 * reach + 1;
    if (w <= small && h <= small)
        return renderDirect(look, dpr);
    KitShadowLook part = look;
    // A shortened side is still longer than two corner radii, so roundedPath() rounds it as it
    // would the full one.
    part.ownerSize = QSize(std::min(w, small), std::min(h, small));
    const QImage source = renderDirect(part, dpr);

    const int pad = padding(look);
    QImage image((QSizeF(look.ownerSize + QSize(2 * pad, 2 * pad)) * dpr).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    auto span = [&](int size, int sourceSize, int targetSize) {
        // An unshortened side has as many pixels in both images, so it maps one to one.
        if (size <= small)
            return Span{targetSize, 0, targetSize, sourceSize};
        // Width 300, corner 10, radius 12 and offset (0, 4) at ratio 1: reach 28 and pad 18 make
        // head and tail 46, and column 46 of the 93 fills the 244 between.
        return Span{(pad + reach) * scale, (pad + reach) * scale, targetSize, sourceSize};
    };
    const Span across = span(w, source.width(), image.width());
    const Span down = span(h, source.height(), image.height());
    const int middle = across.target - across.head - across.tail;
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(source.constScanLine(down.at(y)));
        auto *to = reinterpret_cast<quint32 *>(image.scanLine(y));
        std::memcpy(to, from, size_t(across.head) * sizeof(quint32));
        // The index is read even when there is nothing to fill, and head then equals the source
        // width, hence the limit.
        std::fill_n(to + across.head, std::max(middle, 0), from[std::min(across.head, across.source - 1)]);
        std::memcpy(to + across.target - across.tail, from + across.source - across.tail,
                    size_t(across.tail) * sizeof(quint32));
    }
    return image;
}

} // namespace KitShadow
