#pragma once

#include "OfflineOrderPage.h"
#include "class/capital/model/DepositInfoModel.h"

#include <memory>

// One coin-transfer order: the order card with its countdown, where to send the coins, and the bar of what the
// user can do at its status.
class USDTInfoViewController : public OfflineOrderPage
{
    Q_OBJECT
public:
    explicit USDTInfoViewController(QWidget *parent = nullptr);

    std::shared_ptr<USDTDepositInfoModel> model;
    bool isFromRecord = false;

    void loadDetail();

protected:
    void viewDidLoad() override;
    void openReportForm() override;
    DepositChannelType channelType() const override { return DepositChannelType::digital; }
    void cancelOrder() override;

private:
    void buildHeader();
};
