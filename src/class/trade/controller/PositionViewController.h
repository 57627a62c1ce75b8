#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/account/manager/AccountManagerDelegate.h"
#include "class/trade/view/trade/PositionListCell.h"

class AccountManager;

// The open positions page of the Trade tab: the account manager's positions, one live row each, in the server's
// order. Reloads through the manager when it first shows and on a pull; follows every positions notice.
class PositionViewController : public BasePagingChildViewController, public AccountManagerDelegate
{
    Q_OBJECT
public:
    // manager may be nullptr (none installed): the page shows its empty row.
    explicit PositionViewController(AccountManager *manager, QWidget *parent = nullptr);
    ~PositionViewController() override;

    QList<PositionModel> positions() const;

    int numberOfRows(TableView *table, int section) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void showEmptyView() override {}

    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &positions) override;
    void positionDidUpdate(const PositionModel &) override {}

protected:
    void viewDidLoad() override;

private:
    void setupTable();
    void loadPositionList();
    void showRows(const QList<PositionModel> &positions);
    void rowAction(PositionListCell::Action action, const PositionModel &position);
    void publish(const PositionModel &position);

    AccountManager *m_manager;
};
