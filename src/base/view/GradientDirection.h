#pragma once

#include <QPointF>

// The directions of a view's gradient fill, as start and end points in the view's unit square.
enum class GradientDirection { topToBottom, leftToRight, topLeftToBottomRight, bottomLeftToTopRight };

inline QPointF gradientStart(GradientDirection d)
{
    return d == GradientDirection::bottomLeftToTopRight ? QPointF(0, 1) : QPointF(0, 0);
}

inline QPointF gradientEnd(GradientDirection d)
{
    switch (d) {
    case GradientDirection::topToBottom:
        return {0, 1};
    case GradientDirection::leftToRight:
        return {1, 0};
    case GradientDirection::topLeftToBottomRight:
        return {1, 1};
    case GradientDirection::bottomLeftToTopRight:
        return {1, 0};
    }
    return {0, 1};
}
