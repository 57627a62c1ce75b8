#pragma once

#include "base/view/BaseView.h"

#include <functional>

class KitButton;

// The header of the withdrawal confirm pages: the title, the tip and the "Modify information" button.
class WithdrawalInfoHeader : public BaseView
{
    Q_OBJECT
public:
    explicit WithdrawalInfoHeader(QWidget *parent = nullptr);

    // The confirm page's Modify action.
    std::function<void()> modifyInformation;
};
