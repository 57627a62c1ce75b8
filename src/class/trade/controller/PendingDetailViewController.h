#pragma once

#include "TradeDetailViewController.h"

#include "class/trade/model/PendingModel.h"

#include <optional>

// One pending order, read only: the live current price against the pending price and a chart of the symbol over
// the order number, stops, lots and order time.
class PendingDetailViewController : public TradeDetailViewController
{
    Q_OBJECT
public:
    using TradeDetailViewController::TradeDetailViewController;

    // Set by the opener before the view loads.
    std::optional<PendingModel> pending;

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void setupPendingDetail();
};
