/*
 * Splits the work between two thin lists and a shared base. A list supplies the request for a
 * given page and the cell for a given row, while RewardListPage sends the request, stores the
 * records and hands them back through recordAt. The outer screen only builds the two lists and
 * frames them.
 */
#pragma once

#include "RewardListPage.h"
#include "base/controller/BaseNormalPagingViewController.h"
#include "class/reward/model/CashBackRecordsModel.h"

// Makes the records known to Qt's meta-type system, which recordAt relies on when it reads a row
// back with value<M>(). Keep this above the classes that instantiate RewardListPage with these
// types.
Q_DECLARE_METATYPE(CashBackRecordsModel)
Q_DECLARE_METATYPE(CashBackWithdrawRecordsModel)

// The cashback credits, page by page.
class CashBackHistoryController : public RewardListPage<CashBackRecordsModel>
{
    Q_OBJECT
public:
    explicit CashBackHistoryController(QWidget *parent = nullptr);
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    // The page number comes from the paging request, so the list keeps no counter of its own.
    ORVNetwork pageTarget(int page) const override { return ORVNetwork::cashBackRecords(page); }
};

// The cashback exchanges, page by page.
class CashBackWithdrawController : public RewardListPage<CashBackWithdrawRecordsModel>
{
    Q_OBJECT
public:
    explicit CashBackWithdrawController(QWidget *parent = nullptr);
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    ORVNetwork pageTarget(int page) const override { return ORVNetwork::cashBackExchangeRecords(page); }
};

// The cashback records: "History" (credits) and "Withdrawal to" (exchanges).
class CashBackRecordsViewController : public BaseRefreshPagingViewController
{
    Q_OBJECT
public:
    explicit CashBackRecordsViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;
};
