/*
 * Shows the loading placeholder over a page and removes it when the group completes, provided the
 * page still exists.
 */
#include "InviteLoadGroup.h"

#include "base/view/loading/PageLoadView.h"
#include "extension/ui/Palette.h"

#include <QPointer>

std::shared_ptr<InviteLoadGroup> InviteLoadGroup::coverUntilDone(QWidget *page)
{
    showPageLoad(page, PageLoadConfig::loading(), Palette::background());
    QPointer<QWidget> guard(page);
    return make([guard] {
        if (guard)
            hidePageLoad(guard);
    });
}
