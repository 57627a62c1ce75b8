/*
 * Shows one pending order handed over by its opener: setupUI fills the header with prices and
 * chart, and viewDidLoad fills the rows, with no request for the order itself. Without an order
 * both steps stop early.
 */
#include "PendingDetailViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/layout/AnchorLayout.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "tool/chart/view/KLineChartView.h"

void PendingDetailViewController::setupUI()
{
    BaseTableViewController::setupUI();
    setHidesBottomBarWhenPushed(true);
    QWidget *header = orv_tableHeader();
    if (!pending)
        return;
    addPricesAndChart(pending->symbol);
    m_dataView->setPendingModel(*pending);
    // The chart is the last view here, so it is the one tied to the header's bottom edge.
    AnchorLayout::make(m_klineView).bottom(bottomOf(header));
    header->show();
}

void PendingDetailViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupPendingDetail();
}

void PendingDetailViewController::setupPendingDetail()
{
    if (!pending)
        return;
    showRows(pending->direction, pending->symbol, TradeDisplay::pendingRows(*pending));
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setRowHeight(38);
    orv_table()->reloadData();
}
