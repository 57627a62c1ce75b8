#pragma once

#include <QColor>

// The community screens' own colours, beside the palette's: the profit plaza's band (top and bottom of its
// gradient) and the ranking reward's violet button and orange figures.
namespace CommunityColors {

const QColor &plazaTop();
const QColor &plazaBottom();
const QColor &rewardViolet();
const QColor &rewardOrange();

} // namespace CommunityColors
