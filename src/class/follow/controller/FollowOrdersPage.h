#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/follow/model/FollowListModel.h"

#include <QList>

#include <optional>

#include "network/ORVNetwork.h"

// A list of master orders loaded page by page under the shared paging rule: pull down for page 1, up for the next;
// a failed page keeps the rows. Each kind of list names its request and its row.
class FollowOrdersPage : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit FollowOrdersPage(QWidget *parent = nullptr);

    QList<FollowListModel> orders() const;
    std::optional<FollowListModel> orderAt(int row) const;

    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;
    // The request of one page; none while the list has nothing to ask for.
    virtual std::optional<ORVNetwork> target(int page) const = 0;
    // Registers the row class and sets the row height.
    virtual void setupRows() = 0;
};
