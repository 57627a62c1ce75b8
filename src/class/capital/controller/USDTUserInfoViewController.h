#pragma once

#include "OfflineReportPage.h"
#include "class/capital/model/DepositInfoModel.h"

#include <memory>

// The proof of a coin transfer: the amount sent, the transaction id, the sending address and a screenshot. The
// amount sent is the user's own entry; the ordered amount stays as the server made it.
class USDTUserInfoViewController : public OfflineReportPage
{
    Q_OBJECT
public:
    explicit USDTUserInfoViewController(QWidget *parent = nullptr);

    std::shared_ptr<USDTDepositInfoModel> infoModel;
    bool isFromRecord = false;

    void loadFormRows() override;
    void submit() override;

protected:
    QString sectionTitleKey() const override { return QStringLiteral("USDT_TranscationInfomation"); }
    std::shared_ptr<DepositInfoModel> reportedOrder() const override { return infoModel; }
    bool openedFromRecord() const override { return isFromRecord; }
    void prepareCell(BaseHintOnBorderFieldCell *cell, int row) override;
};
