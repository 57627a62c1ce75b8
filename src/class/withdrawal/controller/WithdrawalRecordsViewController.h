#pragma once

#include "CapitalRecordsPage.h"
#include "class/withdrawal/model/WithdrawalRecordsModel.h"

// The withdrawal orders, page by page: pull down for page 1, up for the next; Revoke on a revocable order; a tap
// opens the order's audit page.
class WithdrawalRecordsViewController : public CapitalRecordsPage<WithdrawalRecordsModel>
{
    Q_OBJECT
public:
    explicit WithdrawalRecordsViewController(QWidget *parent = nullptr);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void loadPage(const PageRequest &request) override;
    void showCancelAlert(const QString &withdrawNo);
    void cancelWithdraw(const QString &withdrawNo);

protected:
    void viewDidLoad() override;
};
