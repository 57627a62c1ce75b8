#pragma once

#include <QColor>

// The coupon card's own colours, beside the palette's: its amount and live dashed line, the tag of a live coupon,
// the condition text and a spent card's line.
namespace RewardColors {

const QColor &couponRed();
const QColor &couponTag();
const QColor &couponCondition();
const QColor &couponDash();
const QColor &spentTag();

} // namespace RewardColors
