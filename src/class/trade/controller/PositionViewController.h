#pragma once

#include "TradeListPage.h"

#include "class/trade/view/trade/PositionListCell.h"

// The open positions page of the Trade tab: the account manager's positions, one live row each, in the server's
// order. Reloads through the manager when it first shows and on a pull; follows every positions notice.
class PositionViewController : public TradeListPage
{
    Q_OBJECT
public:
    // manager may be nullptr (none installed): the page shows its empty row.
    explicit PositionViewController(AccountManager *manager, QWidget *parent = nullptr);

    QList<PositionModel> positions() const;

    double heightForRow(TableView *table, IndexPath indexPath) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void positionsDidChange(const QList<PositionModel> &positions) override;

protected:
    void viewDidLoad() override;

private:
    void loadPositionList();
    void rowAction(PositionListCell::Action action, const PositionModel &position);
    void publish(const PositionModel &position);
};
