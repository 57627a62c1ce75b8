/*
 * Base for order lists that load page by page: a subclass names the request and the row, and this
 * code connects them to the paging controls. Rows are kept as QVariants and turned back into
 * orders on reading.
 */
#include "FollowOrdersPage.h"

#include "FollowPages.h"
#include "extension/ui/Palette.h"

#include <QPointer>

FollowOrdersPage::FollowOrdersPage(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

QList<FollowListModel> FollowOrdersPage::orders() const
{
    QList<FollowListModel> out;
    for (const QVariant &row : orv_datas())
        out.append(row.value<FollowListModel>());
    return out;
}

std::optional<FollowListModel> FollowOrdersPage::orderAt(int row) const
{
    // With 20 rows, 0 to 19 give an order, while -1 and 20 give nothing.
    if (row < 0 || row >= orv_datas().size())
        return std::nullopt;
    return orv_datas().at(row).value<FollowListModel>();
}

void FollowOrdersPage::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::background());
    // A failed first page shows the network error, with no retry of its own.
    setOffersRetry(false);
    setupRows();
    QPointer<FollowOrdersPage> self(this);
    addPagingControls([self](const PageRequest &request) {
        if (!self)
            return;
        const std::optional<ORVNetwork> target = self->target(request.page);
        if (!target) {
            // Without a target no reply would ever come, so the request is ended as failed here.
            self->handlePageFailed(request);
            return;
        }
        requestFollowPage<FollowListModel>(self, request, *target);
    });
    // A subclass's inputs must be set before the view loads, or this first load is skipped.
    if (target(1))
        refreshFirstPage();
}
