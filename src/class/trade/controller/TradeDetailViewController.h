#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/trade/model/TradeDisplay.h"

class KLineChartView;
class PositionDetailDataView;

// What the open position and pending order details share: a header with the live prices over a chart of the
// symbol, the title "<direction> <symbol>" and the trade's rows of title and value under it.
class TradeDetailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    PositionDetailDataView *dataView() const { return m_dataView; }
    KLineChartView *klineView() const { return m_klineView; }
    const TradeDisplay::Rows &rows() const { return m_rows; }

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 12; }

protected:
    // The live prices at the top of the table header and the chart under them; the caller fills the prices.
    void addPricesAndChart(const QString &symbol);
    void showRows(const QString &direction, const QString &symbol, TradeDisplay::Rows rows);

    PositionDetailDataView *m_dataView = nullptr;
    KLineChartView *m_klineView = nullptr;
    TradeDisplay::Rows m_rows;
};
