/*
 * Shows one open position in two stages. The header's prices, chart and profit are built at once
 * from the model the opener set, while the title and rows wait for the server's detail record,
 * which then replaces that model. Without a model the page shows the network error instead and
 * sends nothing.
 */
#include "PositionDetailViewController.h"

#include "TradeScreens.h"

#include "base/cell/BaseTextCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/loading/PageLoadView.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "class/trade/view/detail/PositionDetailProfitView.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "tool/chart/view/KLineChartView.h"

#include <QPointer>

void PositionDetailViewController::setupUI()
{
    BaseTableViewController::setupUI();
    setHidesBottomBarWhenPushed(true);
    QWidget *header = orv_tableHeader();
    if (!model)
        return;
    addPricesAndChart(model->symbol);
    m_dataView->setModel(*model);
    m_profitView = new PositionDetailProfitView(&QuotationSocket::shared(), header);
    m_profitView->setModel(*model);
    // The header stacks prices, chart and profit, so the profit view, being last, is the one tied
    // to its bottom edge.
    AnchorLayout::make(m_profitView)
        .left(leftOf(header))
        .top(bottomOf(m_klineView))
        .size(m_profitView->size())
        .bottom(bottomOf(header));
    header->show();
}

void PositionDetailViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setRowHeight(38);
    loadDetail();
}

void PositionDetailViewController::loadDetail()
{
    if (!model) {
        showPageLoad(this, PageLoadConfig::networkError(), Palette::background());
        return;
    }
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<PositionDetailViewController> self(this);
    // The page can be popped while the request runs, so the answer holds it weakly and does
    // nothing once it is gone. A missing record swaps the loading placeholder for the error and
    // leaves the opener's model untouched.
    TradeScreens::requests().positionDetail(
        *model, [self](std::optional<PositionModel> record, qint64, const QString &) {
            if (!self)
                return;
            if (!record) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            self->model = *record;
            self->updateTitleAndRows();
            self->orv_table()->reloadData();
        });
}

void PositionDetailViewController::updateTitleAndRows()
{
    showRows(model->direction, model->symbol, TradeDisplay::positionRows(*model));
}
