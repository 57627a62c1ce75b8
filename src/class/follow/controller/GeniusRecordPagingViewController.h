#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/controller/BasePagingChildViewController.h"
#include "network/model/CommonTypes.h"

// The user's records of past weeks or months, one card per period (the first page of the server's list).
class GeniusRecordViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    using BasePagingChildViewController::BasePagingChildViewController;
    CommonRankingType type = CommonRankingType::week;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
};

// "Previous records": the weekly and the monthly records in two tabs.
class GeniusRecordPagingViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit GeniusRecordPagingViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;
};
