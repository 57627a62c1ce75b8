/*
 * Lists the user's own orders, either copied or published; isPublish chooses both the request and
 * the look of the cells. Loading and paging come from FollowOrdersPage.
 */
#include "GeniusMyOrderViewController.h"

#include "base/view/KitButton.h"
#include "class/follow/view/FollowListCell.h"
#include "extension/ui/Palette.h"

std::optional<ORVNetwork> GeniusMyOrderViewController::target(int page) const
{
    // There is a request for any page, so the first one loads without further input.
    return ORVNetwork::geniusMyOrderList(isPublish, page);
}

void GeniusMyOrderViewController::setupRows()
{
    TableView *table = orv_table();
    table->registerCell<FollowListCell>();
    table->setRowHeight(FollowListCell::kHeight);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
}

TableViewCell *GeniusMyOrderViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<FollowListCell *>(table->dequeueReusableCell(QStringLiteral("FollowListCell")));
    const auto order = orderAt(indexPath.row);
    // A row outside the data gets the cell without a new order.
    if (!order)
        return cell;
    // Copied orders never offer Copy, also in a cell that showed it for another order before.
    cell->isInFollowed = !isPublish;
    cell->setModel(*order);
    return cell;
}
