#pragma once

#include "base/controller/BaseViewController.h"

// The trade novice guide: its title only.
class TradeGuideViewController : public BaseViewController
{
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

protected:
    void viewDidLoad() override;
};
