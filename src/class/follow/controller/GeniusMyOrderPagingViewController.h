#pragma once

#include "base/controller/BaseNormalPagingViewController.h"

// "My orders": the orders the user copied and those he published, in two tabs.
class GeniusMyOrderPagingViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit GeniusMyOrderPagingViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;
};
