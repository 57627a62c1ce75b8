#pragma once

#include "base/view/BaseView.h"
#include "class/withdrawal/model/WithdrawalPageInfoModel.h"

// The notice under the withdrawal page: a white box with the title and the channel's prompt.
class WithdrawalTextFooterView : public BaseView
{
    Q_OBJECT
public:
    explicit WithdrawalTextFooterView(const WithdrawalPageInfoModel &pageInfo, QWidget *parent = nullptr);
};
