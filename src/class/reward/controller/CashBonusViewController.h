#pragma once

#include "RewardListPage.h"
#include "class/user/model/MessageListModel.h"

// The server's cash-bonus messages, 20 a page, newest first as the server sends them.
class CashBonusViewController : public RewardListPage<MessageListModel>
{
    Q_OBJECT
public:
    explicit CashBonusViewController(QWidget *parent = nullptr);
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    ORVNetwork pageTarget(int page) const override { return ORVNetwork::messageList(QStringLiteral("BONUS"), page); }
};
