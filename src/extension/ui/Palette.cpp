/*
 * Turns packed 0xRRGGBB numbers into QColor values and hands them out by name. The fixed colours
 * sit in function-local statics that are filled on first call and returned by reference. The rise
 * and fall colours go through RiseFallColor::current() instead, and RiseFallColor builds its
 * schemes from the fixed colours here. That loop between the two files works because no fixed
 * colour reads the scheme.
 */
#include "extension/ui/Palette.h"

#include "extension/ui/RiseFallColor.h"

#include <algorithm>
#include <cmath>

namespace Palette {

// Bits above the low 24 are masked away, so a leading alpha byte has no effect: 0x4F61C0 and
// 0xFF4F61C0 both give 79, 97, 192.
QColor rgb(quint32 value)
{
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor rgb(quint32 value, double alpha)
{
    // Goes through the 16-bit form so that alpha keeps finer steps than 8 bits can hold.
    QRgba64 c = rgb(value).rgba64();
    // Clamping keeps the product within quint16. The 1e-9 guards values that should be whole:
    // 230/255 times 65535 is exactly 59110, and a floating-point result a hair below would
    // otherwise be cut to 59109.
    c.setAlpha(quint16(std::floor(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 1e-9)));
    return QColor::fromRgba64(c);
}

// A static inside a function is built at its first call, so one colour can use another in its
// expression whatever the order of static initialisation across files; separator() relies on this
// when it copies line().
#define ORV_PALETTE_COLOR(name, expr)                                                                                  \
    const QColor &name()                                                                                               \
    {                                                                                                                  \
        static const QColor color = expr;                                                                              \
        return color;                                                                                                  \
    }

ORV_PALETTE_COLOR(background, rgb(0xFFFFFF))
ORV_PALETTE_COLOR(lightBackground, rgb(0xF8FAFF))
ORV_PALETTE_COLOR(placeholderGray, rgb(0xD8D8D8))
ORV_PALETTE_COLOR(theme, rgb(0x4F61C0))
ORV_PALETTE_COLOR(lightTheme, rgb(0x6675BD))
ORV_PALETTE_COLOR(disabledTheme, rgb(0xDCDFED))
ORV_PALETTE_COLOR(whiteText, rgb(0xFFFFFF))
ORV_PALETTE_COLOR(text, rgb(0x2A314D))
ORV_PALETTE_COLOR(subText, rgb(0xAFB3C0))
ORV_PALETTE_COLOR(staleText, rgb(0xCDD0DA))
ORV_PALETTE_COLOR(orange, rgb(0xFF7615))
ORV_PALETTE_COLOR(lightOrange, rgb(0xFF801F))
ORV_PALETTE_COLOR(amber, rgb(0xFF9500))
ORV_PALETTE_COLOR(bonusTagStart, rgb(0xFF9112))
ORV_PALETTE_COLOR(bonusTagEnd, rgb(0xFFB526))
ORV_PALETTE_COLOR(activityCardStart, rgb(0x725AFE))
ORV_PALETTE_COLOR(activityCardEnd, rgb(0x6043EB))
ORV_PALETTE_COLOR(activityHighlight, rgb(0xFF952E))
ORV_PALETTE_COLOR(lightAmber, rgb(0xFFEFDF))
ORV_PALETTE_COLOR(grayGreen, rgb(0xDDE5E4))
ORV_PALETTE_COLOR(themeBackground, rgb(0xE9EEFF))
ORV_PALETTE_COLOR(mask, rgb(0xEEEEEE, 0.6))
ORV_PALETTE_COLOR(border, rgb(0xDEDDE5))
ORV_PALETTE_COLOR(lightBorder, rgb(0xF5F6F8))
ORV_PALETTE_COLOR(themeBorder, rgb(0xE9EDF7))
ORV_PALETTE_COLOR(avatarBorder, rgb(0x979797))
ORV_PALETTE_COLOR(red, rgb(0xDB3E5C))
ORV_PALETTE_COLOR(line, rgb(0xEBECF3))
ORV_PALETTE_COLOR(iconBackground, rgb(0xE9EEF9))
ORV_PALETTE_COLOR(green, rgb(0x00B18D))
ORV_PALETTE_COLOR(blue, rgb(0x4479FC))
ORV_PALETTE_COLOR(lightGreen, rgb(0xE6F7F4))
ORV_PALETTE_COLOR(lightRed, rgb(0xFFE7EB))
ORV_PALETTE_COLOR(lightBlue, rgb(0x4479FC, 0.5))
ORV_PALETTE_COLOR(separator, line())

ORV_PALETTE_COLOR(dimOverlay, rgb(0x000000, 0.4))
ORV_PALETTE_COLOR(toastBackground, rgb(0x2A314D, 230.0 / 255))
ORV_PALETTE_COLOR(pressedOverlay, rgb(0x000000, 18.0 / 255))
ORV_PALETTE_COLOR(groupedBackground, rgb(0xF2F2F7))
ORV_PALETTE_COLOR(systemGray, rgb(0x8E8E93))
ORV_PALETTE_COLOR(systemLightGray, rgb(0xAAAAAA))
ORV_PALETTE_COLOR(systemCyan, rgb(0x32ADE6))
ORV_PALETTE_COLOR(systemRed, rgb(0xFF3B30))
ORV_PALETTE_COLOR(deleteZone, rgb(0x000000, 127.0 / 255))
ORV_PALETTE_COLOR(deleteZoneActive, rgb(0xFF1911, 127.0 / 255))
ORV_PALETTE_COLOR(clear, rgb(0x000000, 0.0))

#undef ORV_PALETTE_COLOR

QColor increase()
{
    // Returned by value: RiseFallColor::reload() overwrites the scheme in place, so a colour the
    // caller already holds stays as it was and has to be asked for again after a change.
    return RiseFallColor::current().increase;
}

QColor decrease()
{
    return RiseFallColor::current().decrease;
}

QColor lightIncrease()
{
    return RiseFallColor::current().lightIncrease;
}

QColor lightDecrease()
{
    return RiseFallColor::current().lightDecrease;
}

std::pair<QColor, QColor> rankingPlaceColors(int index)
{
    // Folds later places into 3, so index 7 takes the default branch; a negative index passes
    // through min unchanged and ends there too.
    switch (std::min(index, 3)) {
    case 0:
        return {rgb(0xFDD10C), rgb(0xF5B640)};
    case 1:
        return {rgb(0xD1DDE1), rgb(0x9EC0CC)};
    case 2:
        return {rgb(0xECCA95), rgb(0xCB9B4A)};
    default:
        return {background(), background()};
    }
}

} // namespace Palette
