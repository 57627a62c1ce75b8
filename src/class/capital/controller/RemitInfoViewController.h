#pragma once

#include "OfflineOrderPage.h"
#include "class/capital/model/DepositInfoModel.h"

#include <memory>
#include <optional>

// One bank remittance order: the order card with its countdown, the account to pay into, and the bar of what the
// user can do at its status (cancel or report it paid, or look at the report).
class RemitInfoViewController : public OfflineOrderPage
{
    Q_OBJECT
public:
    struct Model
    {
        std::shared_ptr<RemitDepositInfoModel> remit;
        bool isFromRecord = false;
    };
    explicit RemitInfoViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    void loadData();

protected:
    void viewDidLoad() override;
    void openReportForm() override;
    DepositChannelType channelType() const override { return DepositChannelType::remit; }
    void cancelOrder() override;

private:
    void updateHeader();
};
