#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "class/home/model/HomeLayoutRules.h"
#include "class/user/manager/MessageManager.h"

#include <QPointer>

#include <memory>

class HomeBannerView;
class HomeEnteranceView;
class HomeFilterView;
class HomeLiveView;
class HomeNoticeView;
class HomeUserInfoView;
class HomeViewModel;
class HomeWatchListView;
class KitButton;
class QLabel;

// The Home tab: a header of sections (greeting, banners, notices, entrances, profit posts, live entry, next-step
// guide, watch list, the title of the master orders) over the master orders, whose filter bar pins at the top.
// The first load fills the header once, when its last reply is in; later loads fill it in as their replies come.
class HomeViewController : public BaseTableViewController,
                           public RootViewControllerDelegate,
                           public MessageManagerDelegate
{
    Q_OBJECT
public:
    explicit HomeViewController(QWidget *parent = nullptr);
    ~HomeViewController() override;

    HomeViewModel *viewModel() const { return m_viewModel.get(); }
    void createViewModel();
    // A full load: page 1 of the orders in the filter the bar shows, and every section.
    void loadData(bool showLoading);
    void reachabilityChanged(bool reachable);
    void rebuildHeader();
    void updateMessageBadge(int count);

    KitButton *taskButton() const { return m_taskB; }
    KitButton *messageButton() const { return m_messageB; }
    QWidget *headerView() const { return m_header; }
    HomeUserInfoView *userInfoView() const { return m_userInfoView; }
    HomeBannerView *bannerView() const { return m_bannerView; }
    HomeNoticeView *noticeView() const { return m_noticeView; }
    HomeEnteranceView *enteranceView() const { return m_enteranceView; }
    HomeLiveView *liveView() const { return m_liveView; }
    HomeWatchListView *watchListView() const { return m_watchListView; }
    QWidget *profitPostView() const { return m_profitPostView; }
    QWidget *introducerView() const { return m_introducerView; }
    HomeFilterView *filterView() const { return m_filterView; }
    HomeLayoutRules::Screen screenRules() const;

    void setupUI() override {}
    void layoutTableHeader() override {}
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    bool usesLightNavigationBar() override { return true; }
    void rootViewDidAppear() override {}
    void rootViewWillDisappear() override {}
    void unreadCountChanged(int count) override { updateMessageBadge(count); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupNavigationItem();
    void setupTable();
    void ensureHeaderSections();
    void loadCompleted();
    void coverWhileLoading();
    void scheduleHeaderRebuild();
    void reloadRows();
    void loginOrLogout();
    void retryAfterNetworkError();
    void filterChanged();
    void loadMoreFollows();
    int orderCount() const;

    std::unique_ptr<HomeViewModel> m_viewModel;
    KitButton *m_taskB = nullptr;
    KitButton *m_messageB = nullptr;
    QWidget *m_header = nullptr;
    HomeUserInfoView *m_userInfoView = nullptr;
    HomeBannerView *m_bannerView = nullptr;
    HomeNoticeView *m_noticeView = nullptr;
    HomeEnteranceView *m_enteranceView = nullptr;
    QWidget *m_profitPostView = nullptr;
    HomeLiveView *m_liveView = nullptr;
    QWidget *m_introducerView = nullptr;
    HomeWatchListView *m_watchListView = nullptr;
    QLabel *m_titleLabel = nullptr;
    HomeFilterView *m_filterView = nullptr;
    bool m_rebuildScheduled = false;
    // The launch popups start when the first load has ended.
    bool m_launchPopupsPending = false;
    bool m_loadingShown = false;
    bool m_networkErrorShown = false;
    bool m_notReachable = false;
    bool m_reachabilityReported = false;
    // The first load went before the network's first report: that report, when it says reachable, starts no other.
    bool m_firstLoadBeforeReport = false;
};
