#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/trade/model/PositionModel.h"
#include "class/trade/model/TradeDisplay.h"

#include <optional>

class KLineChartView;
class PositionDetailDataView;
class PositionDetailProfitView;

// One open position in full: live prices and change, a chart of the symbol and the live profit split into its
// parts, over the server's detail record (order number, stops, lots, open time, reason, margin). No actions.
class PositionDetailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    // Set by the opener before the view loads; replaced by the server's record.
    std::optional<PositionModel> model;

    PositionDetailDataView *dataView() const { return m_dataView; }
    KLineChartView *klineView() const { return m_klineView; }
    PositionDetailProfitView *profitView() const { return m_profitView; }
    const TradeDisplay::Rows &rows() const { return m_rows; }

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 12; }
    void showEmptyView() override {}

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void loadDetail();
    void updateTitleAndRows();

    PositionDetailDataView *m_dataView = nullptr;
    KLineChartView *m_klineView = nullptr;
    PositionDetailProfitView *m_profitView = nullptr;
    TradeDisplay::Rows m_rows;
};
