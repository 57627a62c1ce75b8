/*
 * Each colour is a function-local static: built on its first call, then handed out by reference,
 * so callers share one object and static initialisation order does not matter.
 */
#include "RewardColors.h"

#include "extension/ui/Palette.h"

namespace RewardColors {

const QColor &couponRed()
{
    static const QColor c = Palette::rgb(0xE83861);
    return c;
}

const QColor &couponTag()
{
    static const QColor c = Palette::rgb(0xE5ECFD);
    return c;
}

const QColor &couponCondition()
{
    static const QColor c = Palette::rgb(0x818181);
    return c;
}

const QColor &couponDash()
{
    static const QColor c = Palette::rgb(0xCBCBCB);
    return c;
}

const QColor &spentTag()
{
    static const QColor c = Palette::rgb(0x000000, 0.2);
    return c;
}

} // namespace RewardColors
