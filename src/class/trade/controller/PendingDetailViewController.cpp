#include "PendingDetailViewController.h"

#include "TradeDetailHeader.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/chart/view/KLineChartView.h"

#include <QLabel>

void PendingDetailViewController::setupUI()
{
    BaseTableViewController::setupUI();
    setHidesBottomBarWhenPushed(true);
    QWidget *header = orv_tableHeader();
    if (!pending)
        return;
    m_dataView = new PositionDetailDataView(&QuotationSocket::shared(), header);
    m_dataView->setPendingModel(*pending);
    AnchorLayout::make(m_dataView).left(leftOf(header)).top(topOf(header)).size(m_dataView->size());
    m_klineView = TradeDetailHeader::addChart(header, m_dataView, pending->symbol);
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
    navigationItem()->setTitle(localized(TradeDisplay::directionKey(pending->direction)) + QLatin1Char(' ') +
                               pending->symbol);
    m_rows = TradeDisplay::pendingRows(*pending);
    QVariantList rows;
    for (const auto &row : std::as_const(m_rows))
        rows.append(
            QVariantMap{{QStringLiteral("title"), localized(row.first)}, {QStringLiteral("content"), row.second}});
    setOrv_datas(rows);
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setRowHeight(38);
    orv_table()->reloadData();
}

TableViewCell *PendingDetailViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = qobject_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    const auto &row = m_rows.at(indexPath.row);
    cell->titleLabel()->setText(localized(row.first));
    cell->contentLabel()->setText(row.second);
    return cell;
}
