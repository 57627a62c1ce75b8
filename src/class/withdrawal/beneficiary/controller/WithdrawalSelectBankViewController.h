#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/view/table/SearchListOverlay.h"
#include "class/withdrawal/beneficiary/model/BankListModel.h"

#include <QList>

#include <functional>

class QLineEdit;

// The receiving bank of a beneficiary: the channel's bank list with a search over the names. A tap hands the bank
// to selectBlock and closes the screen.
class WithdrawalSelectBankViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit WithdrawalSelectBankViewController(QWidget *parent = nullptr);

    bool isEpay = true;
    std::function<void(const BankListModel &)> selectBlock;

    QLineEdit *searchView() const { return m_search.field(); }
    TableView *resultTable() const { return m_search.results(); }
    const QList<BankListModel> &banks() const { return m_banks; }
    const QList<BankListModel> &resultDatas() const { return m_resultDatas; }

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 44; }
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadBanks();
    void filterBanks();

    SearchListOverlay m_search;
    QList<BankListModel> m_banks;
    QList<BankListModel> m_resultDatas;
    QString m_searchText;
};
