#pragma once

#include "base/view/BaseView.h"

// The table footer of the activity page: the rounded end of the last white card.
class FirstDepositFooterView : public BaseView
{
    Q_OBJECT
public:
    explicit FirstDepositFooterView(QWidget *parent = nullptr);
};
