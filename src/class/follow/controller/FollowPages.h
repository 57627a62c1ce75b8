#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/follow/model/FollowRequests.h"

#include <QPointer>

#include <functional>

// One page of a copy-trading list: its rows into the list under the paging rule, or the failure that keeps the rows.
// adjust marks each row before it is shown (the monthly records).
template <class M>
void requestFollowPage(BaseTableViewController *list, const PageRequest &request, const ORVNetwork &target,
                       std::function<void(M &)> adjust = {})
{
    QPointer<BaseTableViewController> self(list);
    FollowRequests::list<M>(target, [self, request, adjust](std::optional<QList<M>> page) {
        if (!self)
            return;
        if (!page) {
            self->handlePageFailed(request);
            return;
        }
        QVariantList rows;
        for (M row : *page) {
            if (adjust)
                adjust(row);
            rows.append(QVariant::fromValue(row));
        }
        self->handlePageData(request, rows);
    });
}
