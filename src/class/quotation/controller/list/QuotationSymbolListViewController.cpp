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
            endRefreshing(self->orv_table());
            if (data.kind != ResponseData<QuotationSymbolModel>::Kind::List)
                return;
            self->setRows(QuotationListMerge::mergeReload(self->rows(), data.list));
            self->orv_table()->reloadData();
            self->syncLatestPrice();
        });
}
