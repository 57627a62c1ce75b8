#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/account/manager/AccountManagerDelegate.h"
#include "class/trade/view/trade/PendingListCell.h"

class AccountManager;

// The pending orders page of the Trade tab: the current account's pending orders from the server, one live row
// each. Reloads when first shown, on a pull, and for the user or account it belongs to; applies the changes and
// cancels that "updatePendingListNotification" carries without a request.
class PendingViewController : public BasePagingChildViewController, public AccountManagerDelegate
{
    Q_OBJECT
public:
    explicit PendingViewController(AccountManager *manager, QWidget *parent = nullptr);
    ~PendingViewController() override;

    QList<PendingModel> orders() const;

    int numberOfRows(TableView *table, int section) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void showEmptyView() override {}

    void accountListDidChange() override;
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

protected:
    void viewDidLoad() override;

private:
    void setupTable();
    void requestPendingList();
    void updatePendingWithNotification(const QVariantMap &userInfo);
    void showRows(const QList<PendingModel> &orders);
    // Another user or account: the old one's orders go at once, the new one's are asked for.
    void startOver();
    QString currentAccountId() const;
    void cancelPendingOrder(const PendingModel &order);

    AccountManager *m_manager;
    // Bumped whenever the list starts over: an answer asked for before that is dropped.
    quint64 m_generation = 0;
    QString m_accountId;
};
