/*
 * Supplies the request, the row setup and the cells for one master's orders, leaving the loading
 * to the base page. All of it hangs on the optional model: its isLatest flag picks both the list
 * that is requested and the way a cell shows its order.
 */
#include "GeniusTranscationViewController.h"

#include "class/follow/view/GeniusTranscationCell.h"
#include "extension/ui/Palette.h"

std::optional<ORVNetwork> GeniusTranscationViewController::target(int page) const
{
    // Without a model there is no master to ask about, so no request is offered; the model has to
    // be set before the page loads.
    if (!model)
        return std::nullopt;
    return ORVNetwork::geniusOrderList(
        model->isLatest ? CommonGeniusOrderListType::new_ : CommonGeniusOrderListType::history, model->geniusId, page);
}

void GeniusTranscationViewController::setupRows()
{
    TableView *table = orv_table();
    table->registerCell<GeniusTranscationCell>();
    table->setRowHeight(GeniusTranscationCell::kHeight);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
}

TableViewCell *GeniusTranscationViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<GeniusTranscationCell *>(table->dequeueReusableCell(QStringLiteral("GeniusTranscationCell")));
    // Both the order and the model must be there; otherwise the cell is returned without new
    // content.
    if (const auto order = orderAt(indexPath.row); order && model)
        cell->setModel(*order, model->isLatest);
    return cell;
}
