#pragma once

// Bar width and gap of one chart view. Each view owns its own, so two charts alive at once (portrait page under
// the landscape screen) never redraw with each other's values.
struct YYKlineBarGeometry
{
    static constexpr double kMinLineWidth = 0.2;
    static constexpr double kMaxLineWidth = 20;

    double kLineWidth = 2.0;
    double kLineGap = 1.0;

    // Stores the width clamped into 0.2 ... 20.
    void setkLineWith(double width);
    void setkLineGap(double gap) { kLineGap = gap; }
    double slot() const { return kLineWidth + kLineGap; }
    // Every how many bars the time axis writes a time: integer part of 50 / width + gap.
    long long timeLabelStep() const;
};
