/*
 * Defines each colour as a function that returns a reference to one constant QColor.
 */
#include "InviteColors.h"

#include "extension/ui/Palette.h"

namespace InviteColors {

// The function-local static is built on the first call, so no colour depends on the order in which
// static objects of different source files are initialised, and later calls return the same
// object.
#define INVITE_COLOUR(name, value)                                                                                     \
    const QColor &name()                                                                                               \
    {                                                                                                                  \
        static const QColor c = value;                                                                                 \
        return c;                                                                                                      \
    }

// The comma in chipBackground lies inside the parentheses of rgb, so the macro still gets two
// arguments.
INVITE_COLOUR(cashOrange, Palette::rgb(0xFF8900))
INVITE_COLOUR(friendCash, Palette::rgb(0xFF9021))
INVITE_COLOUR(historyCash, Palette::rgb(0xFF902A))
INVITE_COLOUR(daysBlue, Palette::rgb(0x006CE3))
INVITE_COLOUR(stepBlue, Palette::rgb(0x136ADB))
INVITE_COLOUR(couponBlue, Palette::rgb(0x0057FF))
INVITE_COLOUR(couponDash, Palette::rgb(0xD9D9D9))
INVITE_COLOUR(remindBlue, Palette::rgb(0x32C5FF))
INVITE_COLOUR(progressStrip, Palette::rgb(0xF3F7FF))
INVITE_COLOUR(broadcastGold, Palette::rgb(0xFFD800))
INVITE_COLOUR(chipBackground, Palette::rgb(0x000000, 0.45))
INVITE_COLOUR(shadowGreen, Palette::rgb(0xDDE5E4))

#undef INVITE_COLOUR

} // namespace InviteColors
