#pragma once

#include <optional>

// Where the buttons and the slider of a segmented selector go. Titles beyond maxButtonInPage make the row
// scroll.
struct SegmentGeometry
{
    int count = 0;
    double viewWidth = 0;
    double maxButtonInPage = 6;
    double padding = 0;
    double buttonWidth = 0;
    double contentWidth = 0;

    // Nothing for a row without titles or without room for a button: such a selector draws nothing.
    static std::optional<SegmentGeometry> make(double viewWidth, int count, double maxButtonInPage,
                                               double horizontalSideMargin, double padding);

    bool scrolls() const;
    // Left edge of the slider under the button at index.
    double sliderX(int index) const;
    // Horizontal scroll offset that brings the button at index towards the centre, never negative.
    double scrollOffset(int index) const;
};
