#pragma once

#include "base/controller/BaseNormalPagingViewController.h"

class KitButton;

// The user's coupons in two tabs, "Available" and "Archived". The question mark beside the title explains the
// coupon kinds.
class RedPackageViewController : public BaseRefreshPagingViewController
{
    Q_OBJECT
public:
    explicit RedPackageViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }
    KitButton *questionButton() const { return m_questionButton; }

protected:
    void viewDidLoad() override;

private:
    KitButton *m_questionButton = nullptr;
};
