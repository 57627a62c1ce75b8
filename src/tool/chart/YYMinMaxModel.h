#pragma once

// A value range for vertical scaling.
struct YYMinMaxModel
{
    double min = 0;
    double max = 0;

    double distance() const { return max - min; }
    // Widens this range to cover the other one.
    void combine(const YYMinMaxModel &other);
    static YYMinMaxModel modelWithMin(double min, double max) { return YYMinMaxModel{min, max}; }
    // The range the vertical mapping divides by: a flat or broken range gets a spread around its value, so one
    // bar, a flat slice or an all-zero MACD map to the middle instead of dividing by zero.
    YYMinMaxModel widenedForMapping() const;
};
