#pragma once

#include "FollowOrdersPage.h"

// One master's published orders: the latest ones (which can be copied) or the history.
class GeniusTranscationViewController : public FollowOrdersPage
{
    Q_OBJECT
public:
    using FollowOrdersPage::FollowOrdersPage;
    struct Model
    {
        QString geniusId;
        bool isLatest = true;
    };
    std::optional<Model> model;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    std::optional<ORVNetwork> target(int page) const override;
    void setupRows() override;
};
