#pragma once

#include "base/view/textfield/BaseTipTextField.h"
#include "class/withdrawal/model/WithdrawalCardFieldViewState.h"
#include "class/withdrawal/model/WithdrawalPageInfoModel.h"

// The amount field of the withdrawal card: the limits as its placeholder and the state's tip under it.
class WithdrawalCardFieldView : public BaseTipTextField
{
    Q_OBJECT
public:
    explicit WithdrawalCardFieldView(QWidget *parent = nullptr);

    void setPageInfo(const WithdrawalPageInfoModel &info);
    void applyState(const WithdrawalCardFieldViewState &state);
};
