/*
 * Computes button width, content width, slider position and scroll offset for a row of equal
 * segments. make() rejects input that leaves no usable button, and the other methods work from the
 * fields it filled.
 */
#include "tool/segment/SegmentGeometry.h"

#include <algorithm>

std::optional<SegmentGeometry> SegmentGeometry::make(double viewWidth, int count, double maxButtonInPage,
                                                     double horizontalSideMargin, double padding)
{
    if (count <= 0 || maxButtonInPage < 1)
        return std::nullopt;
    SegmentGeometry g;
    g.count = count;
    g.viewWidth = viewWidth;
    g.maxButtonInPage = maxButtonInPage;
    g.padding = padding;
    const double visible = std::min(maxButtonInPage, double(count));
    // With width 320, 4 titles, side margin 2 and padding 4, this is (320 - 12 - 4) / 4 = 76.
    g.buttonWidth = (viewWidth - (visible - 1) * padding - 2 * horizontalSideMargin) / visible;
    if (g.buttonWidth <= 0)
        return std::nullopt;
    g.contentWidth = count > maxButtonInPage ? g.buttonWidth * count + (count + 1) * padding : viewWidth;
    return g;
}

bool SegmentGeometry::scrolls() const
{
    return count > int(maxButtonInPage);
}

double SegmentGeometry::sliderX(int index) const
{
    return padding + index * (buttonWidth + padding);
}

double SegmentGeometry::scrollOffset(int index) const
{
    if (!scrolls())
        return 0;
    // The second term centres the button and the first caps the offset near the row's end. With
    // width 300, ten 50-wide buttons and no padding, index 5 gives min(225, 125) = 125.
    const double offset = std::min(contentWidth - viewWidth + buttonWidth / 2 + padding,
                                   sliderX(index) - viewWidth / 2 + buttonWidth / 2);
    return std::max(0.0, offset);
}
