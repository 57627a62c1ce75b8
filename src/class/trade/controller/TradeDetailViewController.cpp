/*
 * Builds the header and rows that the derived trade detail screens have in common.
 * addPricesAndChart stacks the price view and the chart in the table header, and showRows sets the
 * title and takes over the rows. The rows live in m_rows, which the cells read, and are also
 * handed to the base controller as title and content maps.
 */
#include "TradeDetailViewController.h"

#include "TradeDetailHeader.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/chart/view/KLineChartView.h"

#include <QLabel>

void TradeDetailViewController::addPricesAndChart(const QString &symbol)
{
    QWidget *header = orv_tableHeader();
    m_dataView = new PositionDetailDataView(&QuotationSocket::shared(), header);
    AnchorLayout::make(m_dataView).left(leftOf(header)).top(topOf(header)).size(m_dataView->size());
    m_klineView = TradeDetailHeader::addChart(header, m_dataView, symbol);
}

void TradeDetailViewController::showRows(const QString &direction, const QString &symbol, TradeDisplay::Rows rows)
{
    navigationItem()->setTitle(localized(TradeDisplay::directionKey(direction)) + QLatin1Char(' ') + symbol);
    // Replaced before setOrv_datas, so a reload started by that call would already find the new
    // rows.
    m_rows = std::move(rows);
    QVariantList data;
    // row.first is a localization key, translated here for the maps and again in cellForRow for
    // the label.
    for (const auto &row : std::as_const(m_rows))
        data.append(
            QVariantMap{{QStringLiteral("title"), localized(row.first)}, {QStringLiteral("content"), row.second}});
    setOrv_datas(data);
}

TableViewCell *TradeDetailViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = qobject_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    const auto &row = m_rows.at(indexPath.row);
    cell->titleLabel()->setText(localized(row.first));
    cell->contentLabel()->setText(row.second);
    return cell;
}
