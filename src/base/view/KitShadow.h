#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

// The soft shadow a KitView casts: its rounded shape stroked in a few widening translucent outlines, then filled.
struct KitShadowLook
{
    QSize ownerSize;
    double cornerRadius = 0;
    int corners = 0; // KitView::Corner flags
    QColor color;
    double radius = 0;
    QPointF offset;
    double opacity = 0;

    bool operator==(const KitShadowLook &) const = default;
};

namespace KitShadow {
// The margin around the view that its shadow may cover.
int padding(const KitShadowLook &look);
// The shadow on a transparent image of the view's size plus the padding on every side, at the pixel ratio. The
// long straight sides are drawn once and repeated (a large card costs what a small one does).
QImage render(const KitShadowLook &look, qreal dpr);
// The same with every pixel drawn.
QImage renderDirect(const KitShadowLook &look, qreal dpr);
} // namespace KitShadow
