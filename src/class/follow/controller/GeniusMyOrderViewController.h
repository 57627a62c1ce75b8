#pragma once

#include "FollowOrdersPage.h"

// The user's own copy-trading orders: those he copied (the default), or those he published as a master.
class GeniusMyOrderViewController : public FollowOrdersPage
{
    Q_OBJECT
public:
    using FollowOrdersPage::FollowOrdersPage;
    bool isPublish = false;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    std::optional<ORVNetwork> target(int page) const override;
    void setupRows() override;
};
