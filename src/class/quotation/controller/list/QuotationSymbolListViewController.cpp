/*
 * Loads the symbols of one category from the server, merges the answer into the rows on screen and
 * then has the latest prices laid over them.
 */
#include "QuotationSymbolListViewController.h"

#include "base/view/scroll/RefreshControl.h"
#include "class/quotation/model/QuotationListMerge.h"

#include <QPointer>

void QuotationSymbolListViewController::getListData()
{
    QuotationBaseListViewController::getListData();
    QPointer<QuotationSymbolListViewController> self(this);
    task = ORVNetworkProvider::request<QuotationSymbolModel>(
        ORVNetwork::symbolList(categoryCode, std::nullopt),
        [self](const ResponseData<QuotationSymbolModel> &data, qint64, const QString &) {
            if (!self)
                return;
            const bool ok = data.kind == ResponseData<QuotationSymbolModel>::Kind::List;
            // Reported before the check below, so that a failed answer ends the load too, with the
            // old rows left standing.
            self->listLoadFinished(ok);
            if (!ok)
                return;
            self->setRows(QuotationListMerge::mergeReload(self->rows(), data.list));
            self->orv_table()->reloadData();
            self->syncLatestPrice();
        });
}
