/*
 * Supplies the colours as functions that build their value on the first call and return the same
 * object from then on, and maps a status to a start and end pair. The fillStart and fillEnd pair
 * serves both the claim button and the box track, so changing it recolours both.
 */
#include "TaskColors.h"

#include "extension/ui/Palette.h"

namespace TaskColors {

#define ORV_TASK_COLOR(name, value)                                                                                    \
    const QColor &name()                                                                                               \
    {                                                                                                                  \
        static const QColor c = Palette::rgb(value);                                                                   \
        return c;                                                                                                      \
    }

// A function-local static needs no start-up order between source files, and the returned reference
// stays valid after the call.
ORV_TASK_COLOR(disabledTitle, 0x745018)
ORV_TASK_COLOR(headerTop, 0x725AFE)
ORV_TASK_COLOR(headerBottom, 0x6043EB)
ORV_TASK_COLOR(redeemStart, 0xF7A010)
ORV_TASK_COLOR(redeemEnd, 0xFC6D02)
ORV_TASK_COLOR(redeemShadow, 0xF79E0F)
ORV_TASK_COLOR(fillStart, 0xFF8500)
ORV_TASK_COLOR(fillEnd, 0xFF4137)
ORV_TASK_COLOR(track, 0xFFEFDF)
ORV_TASK_COLOR(pill, 0xFFF4E1)
ORV_TASK_COLOR(pillText, 0xFF5C05)
ORV_TASK_COLOR(lockStart, 0xF7A002)
ORV_TASK_COLOR(lockEnd, 0xFD6E05)
ORV_TASK_COLOR(signOrange, 0xFF801F)
ORV_TASK_COLOR(dayPale, 0xF8FAFF)
ORV_TASK_COLOR(dayAmount, 0xFFB76B)
ORV_TASK_COLOR(dayTitle, 0xD3D9E7)
ORV_TASK_COLOR(popupText, 0xFF7615)

#undef ORV_TASK_COLOR

QList<QColor> gradientColors(CommonTaskStatus status)
{
    switch (status) {
    case CommonTaskStatus::init:
        // A transparent pair, not an empty list: TaskActionButton::paintEvent fills only when it
        // gets two colours, and every branch here supplies two.
        return {Palette::clear(), Palette::clear()};
    case CommonTaskStatus::receive:
        return {fillStart(), fillEnd()};
    case CommonTaskStatus::using_:
        return {lockStart(), lockEnd()};
    case CommonTaskStatus::received:
    case CommonTaskStatus::expired:
        break;
    }
    static const QColor pale = Palette::rgb(0xFFF3DD);
    return {pale, pale};
}

} // namespace TaskColors
