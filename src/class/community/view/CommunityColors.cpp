/*
 * Each colour is built on its first call and kept in a function-local static, so the returned
 * reference stays valid for later callers.
 */
#include "CommunityColors.h"

#include "extension/ui/Palette.h"

namespace CommunityColors {

const QColor &plazaTop()
{
    static const QColor c = Palette::rgb(0x725AFE);
    return c;
}

const QColor &plazaBottom()
{
    static const QColor c = Palette::rgb(0x6043EB);
    return c;
}

const QColor &rewardViolet()
{
    static const QColor c = Palette::rgb(0x6F61EC);
    return c;
}

const QColor &rewardOrange()
{
    static const QColor c = Palette::rgb(0xFE9133);
    return c;
}

} // namespace CommunityColors
