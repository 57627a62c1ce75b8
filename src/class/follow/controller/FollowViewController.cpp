#include "FollowViewController.h"

#include "class/follow/view/FollowListCell.h"
#include "extension/ui/Palette.h"

std::optional<ORVNetwork> FollowViewController::target(int page) const
{
    if (symbolCode.isEmpty())
        return std::nullopt;
    return ORVNetwork::followListWithSymbol(symbolCode, page);
}

void FollowViewController::setupRows()
{
    TableView *table = orv_table();
    table->registerCell<FollowListCell>();
    table->setRowHeight(FollowListCell::kHeight);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // The server gives no end: every pull on the footer asks for the next page.
    setPagingEndRule(ListPaging::EndRule::never);
    // Nothing covers the symbol's page while its orders load.
    setCoversScreenWhileLoading(false);
}

TableViewCell *FollowViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<FollowListCell *>(table->dequeueReusableCell(QStringLiteral("FollowListCell")));
    if (const auto order = orderAt(indexPath.row))
        cell->setModel(*order);
    return cell;
}
