#pragma once

#include "TradeDetailViewController.h"

#include "class/trade/model/PositionModel.h"

#include <optional>

class PositionDetailProfitView;

// One open position in full: live prices and change, a chart of the symbol and the live profit split into its
// parts, over the server's detail record (order number, stops, lots, open time, reason, margin). No actions.
class PositionDetailViewController : public TradeDetailViewController
{
    Q_OBJECT
public:
    using TradeDetailViewController::TradeDetailViewController;

    // Set by the opener before the view loads; replaced by the server's record.
    std::optional<PositionModel> model;

    PositionDetailProfitView *profitView() const { return m_profitView; }
    void showEmptyView() override {}

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void loadDetail();
    void updateTitleAndRows();

    PositionDetailProfitView *m_profitView = nullptr;
};
