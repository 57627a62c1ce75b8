#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/view/paging/PagingView.h"

#include <functional>

// One child list of a paging screen: its table is the pager's list and scroll view.
class BasePagingChildViewController : public BaseTableViewController, public PagingViewListViewDelegate
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    std::function<void(ScrollView *)> scrollBlock;

    QWidget *listView() override;
    ScrollView *listScrollView() override { return orv_table(); }
    void listViewDidScrollCallback(std::function<void(ScrollView *)> callback) override { scrollBlock = callback; }
    void scrollViewDidScroll(ScrollView *scrollView) override;
};
