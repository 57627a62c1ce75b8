/*
 * Assembles the ordered section list of a screen and answers each section's title and item count
 * from its kind.
 */
#include "UserCentreSections.h"

QString UserViewControllerSectionType::title() const
{
    switch (kind) {
    case Kind::action:
        return action.title;
    case Kind::menu:
        return menuTitle;
    default:
        return QString();
    }
}

int UserViewControllerSectionType::itemCount() const
{
    switch (kind) {
    case Kind::action:
        return int(action.list.size());
    case Kind::menu:
        // Both lists count towards one section: 4 menus and 2 entries give 6 items.
        return int(menus.size() + entries.size());
    default:
        return 1;
    }
}

namespace UserCentreSections {

QList<UserViewControllerSectionType> build(const Input &input)
{
    using Kind = UserViewControllerSectionType::Kind;
    QList<UserViewControllerSectionType> out;
    out.append({Kind::userInfo, {}, {}, {}, {}});
    out.append({Kind::card, {}, {}, {}, {}});
    // The optional is tested first, because hasNoLoss may be asked only of a value that exists.
    if (input.transferInfo && !input.transferInfo->hasNoLoss())
        out.append({Kind::transfer, input.transferInfo, {}, {}, {}});
    if (input.hasAssemble)
        out.append({Kind::assemble, {}, {}, {}, {}});
    // Added even when its list is empty, which gives a section of zero items.
    out.append({Kind::action, {}, input.actions, {}, {}});
    out.append({Kind::menu, {}, {}, input.serviceMenus, input.serviceMenusTitle});
    out.append({Kind::menu, {}, {}, input.menus, input.menusTitle, input.recordEntries});
    return out;
}

} // namespace UserCentreSections
