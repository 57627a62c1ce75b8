#pragma once

#include "base/view/BaseView.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <optional>

class EdgeLabel;

// The transfer-bonus strip that closes the tier card: "Deposit now to get $1,000.00 Bonus".
class DepositActivityTransferView : public BaseView
{
    Q_OBJECT
public:
    explicit DepositActivityTransferView(QWidget *parent = nullptr);

    std::optional<TransferInfoModel> model;
    void setupUI();
    QString text() const;
    static QString stripText(const TransferInfoModel &model);

private:
    EdgeLabel *m_label = nullptr;
};
