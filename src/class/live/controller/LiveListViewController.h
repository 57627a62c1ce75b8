#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/live/model/LiveBroadcastModel.h"
#include "class/live/model/LiveListModel.h"

#include <QList>
#include <QPointer>

#include "LiveListChildViewController.h"
#include "class/live/view/LiveListHeaderView.h"

// The live list: the carousel of broadcasts on air, the announced broadcasts and the recordings. It is a screen of
// its own (the "livingList" route) and a page of the Community tab's pager.
class LiveListViewController : public BaseNormalPagingViewController, public PagingViewListViewDelegate
{
    Q_OBJECT
public:
    explicit LiveListViewController(QWidget *parent = nullptr);

    QList<LiveListModel> livingList;
    QList<LiveBroadcastModel> broadcastList;
    std::function<void(ScrollView *)> scrollBlock;

    // As a page of a containing pager.
    // As a page of another pager its view loads when the pager first asks for it, as a child page's does.
    QWidget *listView() override
    {
        loadViewIfNeeded();
        return this;
    }
    ScrollView *listScrollView() override { return pager(); }
    void listViewDidScrollCallback(std::function<void(ScrollView *)> callback) override { scrollBlock = callback; }

    int pinHeaderHeight() override { return 0; }
    void loadData(bool showLoading);
    LiveListHeaderView *headerView() const { return m_header; }
    LiveListChildViewController *childList() const { return m_child; }

protected:
    void viewDidLoad() override;

private:
    void reloadPages();
    QPointer<LiveListHeaderView> m_header;
    QPointer<LiveListChildViewController> m_child;
    // Replies of an older load are dropped.
    int m_generation = 0;
};
