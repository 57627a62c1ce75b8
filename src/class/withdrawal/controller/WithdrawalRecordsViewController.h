#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/withdrawal/model/WithdrawalRecordsModel.h"

// The withdrawal orders, page by page: pull down for page 1, up for the next; Revoke on a revocable order; a tap
// opens the order's audit page.
class WithdrawalRecordsViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit WithdrawalRecordsViewController(QWidget *parent = nullptr);

    const QList<WithdrawalRecordsModel> &records() const { return m_records; }

    bool usesLightNavigationBar() override { return true; }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void handlePageData(const QVariantList &rows) override;

    void loadData();
    void showCancelAlert(const QString &withdrawNo);
    void cancelWithdraw(const QString &withdrawNo);

protected:
    void viewDidLoad() override;

private:
    void setupRecordsUI();

    QList<WithdrawalRecordsModel> m_records;
    QList<WithdrawalRecordsModel> m_incoming;
};
