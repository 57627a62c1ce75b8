#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/BasePagingChildViewController.h"

// The points mall: where every "Redeem" and "Use Now" of the points leads. It has no content of its own yet, only
// the paging frame with its back control, and sends no request.
class IntegralMallViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit IntegralMallViewController(QWidget *parent = nullptr)
        : BaseNormalPagingViewController(parent)
    {
        setObjectName(QStringLiteral("IntegralMallViewController"));
        setHidesBottomBarWhenPushed(true);
    }
    bool usesLightNavigationBar() override { return true; }
};

// A page of the mall; nothing creates one yet.
class IntegralMallListViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    using BasePagingChildViewController::BasePagingChildViewController;
};
