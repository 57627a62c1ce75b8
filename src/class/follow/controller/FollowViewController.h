#pragma once

#include "FollowOrdersPage.h"

// The "Copy Master" page of a symbol's detail screen: the master orders published on that symbol.
class FollowViewController : public FollowOrdersPage
{
    Q_OBJECT
public:
    using FollowOrdersPage::FollowOrdersPage;
    QString symbolCode;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    std::optional<ORVNetwork> target(int page) const override;
    void setupRows() override;
};
