#pragma once

#include "TradeListPage.h"

#include "class/trade/view/trade/PendingListCell.h"

// The pending orders page of the Trade tab: the current account's pending orders from the server, one live row
// each. Reloads when first shown, on a pull, and for the user or account it belongs to; applies the changes and
// cancels that "updatePendingListNotification" carries without a request.
class PendingViewController : public TradeListPage
{
    Q_OBJECT
public:
    explicit PendingViewController(AccountManager *manager, QWidget *parent = nullptr);
    ~PendingViewController() override;

    QList<PendingModel> orders() const;

    double heightForRow(TableView *table, IndexPath indexPath) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void accountListDidChange() override;

protected:
    void viewDidLoad() override;

private:
    void requestPendingList();
    void updatePendingWithNotification(const QVariantMap &userInfo);
    // Another user or account: the old one's orders go at once, the new one's are asked for.
    void startOver();
    QString currentAccountId() const;
    void cancelPendingOrder(const PendingModel &order);

    // Bumped whenever the list starts over: an answer asked for before that is dropped.
    quint64 m_generation = 0;
    QString m_accountId;
};
