#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/TradeDisplay.h"

#include <optional>

class KLineChartView;
class PositionDetailDataView;

// One pending order, read only: the live current price against the pending price and a chart of the symbol over
// the order number, stops, lots and order time.
class PendingDetailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    // Set by the opener before the view loads.
    std::optional<PendingModel> pending;

    PositionDetailDataView *dataView() const { return m_dataView; }
    KLineChartView *klineView() const { return m_klineView; }
    const TradeDisplay::Rows &rows() const { return m_rows; }

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 12; }

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void setupPendingDetail();

    PositionDetailDataView *m_dataView = nullptr;
    KLineChartView *m_klineView = nullptr;
    TradeDisplay::Rows m_rows;
};
