#pragma once

#include "base/view/BaseView.h"
#include "class/capital/model/DepositInfoModel.h"

#include <memory>

// The bank account to pay a remittance into: one row per filled value, each with its copy link, and a tip below.
class RemitAccountInfoView : public BaseView
{
    Q_OBJECT
public:
    explicit RemitAccountInfoView(std::shared_ptr<const RemitDepositInfoModel> remit, QWidget *parent = nullptr);
    void setupUI();

private:
    std::shared_ptr<const RemitDepositInfoModel> m_remit;
};
