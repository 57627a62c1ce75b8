/*
 * Keeps one scheme in a function-local static, filled from the stored index on first use and
 * overwritten by reload(), so storing an index does not alter a scheme already loaded.
 */
#include "extension/ui/RiseFallColor.h"

#include "extension/ui/Palette.h"
#include "platform/UserDefaults.h"

namespace {

RiseFallColor &currentScheme()
{
    static RiseFallColor scheme = RiseFallColor::scheme(RiseFallColor::storedIndex());
    return scheme;
}

} // namespace

RiseFallColor RiseFallColor::scheme(int index)
{
    using namespace Palette;
    switch (index) {
    case 1:
        return {red(), green(), lightRed(), lightGreen()};
    case 2:
        return {blue(), red(), lightBlue(), lightRed()};
    case 3:
        return {red(), blue(), lightRed(), lightBlue()};
    default:
        return {green(), red(), lightGreen(), lightRed()};
    }
}

int RiseFallColor::storedIndex()
{
    const auto stored = UserDefaults::standard().integer(storageKey());
    // Checked before the cast to int, so an oversized value cannot wrap into a valid index.
    if (!stored || *stored < 0 || *stored >= schemeCount)
        return 0;
    return int(*stored);
}

void RiseFallColor::storeIndex(int index)
{
    UserDefaults::standard().setInteger(storageKey(), index);
    UserDefaults::standard().sync();
}

const RiseFallColor &RiseFallColor::current()
{
    return currentScheme();
}

void RiseFallColor::reload()
{
    // Assigns into the same object, so references from current() stay valid and show the new
    // colours.
    currentScheme() = scheme(storedIndex());
}
