#pragma once

#include "base/controller/BaseNormalPagingViewController.h"

// The capital records: the withdrawal orders and the deposit orders, one tab each.
class CapitalRecordViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit CapitalRecordViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;
};
