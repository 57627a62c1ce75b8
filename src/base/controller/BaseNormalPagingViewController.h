#pragma once

#include "base/controller/BaseViewController.h"
#include "base/view/paging/PagingView.h"
#include "base/view/paging/SegmentedTitleBar.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// The base of paging screens: a header, a segmented title bar that sticks at the top, and one child list per
// title paged sideways under it. A rightward swipe on the first page goes back; on the others it turns a page.
class BaseNormalPagingViewController : public BaseViewController,
                                       public PagingViewDelegate,
                                       public SegmentedTitleBarDelegate
{
    Q_OBJECT
public:
    explicit BaseNormalPagingViewController(QWidget *parent = nullptr);
    ~BaseNormalPagingViewController() override;

    PagingView *pager() const { return m_pager; }
    SegmentedTitleBar *segmented() const { return m_segmented; }
    QWidget *header;
    SegmentedTitleDataSource *titleDataSource() const { return m_segmented ? &m_segmented->dataSource : nullptr; }
    QStringList titles;
    std::vector<PagingViewListViewDelegate *> controllers;
    int pinSectionHeaderVerticalOffset = 0;
    int defaultSelectedIndex = 0;

    virtual void setupPager();
    virtual int pinHeaderHeight();
    virtual QWidget *pinHeaderView();
    virtual void mainTableDidScroll(ScrollView *) {}
    virtual void didSelectSegment(int index);
    void reloadSegmentTitles();
    // Measures a title at a font size (the text measurer; tests may replace it).
    static std::function<double(const QString &, double)> &titleWidthMeasurer();

    // Pager
    int tableHeaderViewHeight() override { return header->height(); }
    QWidget *tableHeaderView() override { return header; }
    int heightForPinSectionHeader() override { return pinHeaderHeight(); }
    QWidget *viewForPinSectionHeader() override { return pinHeaderView(); }
    int numberOfLists() override { return int(controllers.size()); }
    PagingViewListViewDelegate *listAt(int index) override;
    void mainTableViewDidScroll(ScrollView *sv) override;
    // Bar
    void didSelectedItemAt(SegmentedTitleBar *bar, int index) override;

    // The page on screen when this screen is, or nullptr.
    ViewController *pageOnScreen() const { return m_pageOnScreen; }

protected:
    void viewDidLoad() override;
    // The page on screen comes and goes with this screen, and a page turned to or away from comes or goes too.
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    virtual PagingView::Kind pagerKind() const { return PagingView::Kind::Normal; }

private:
    ViewController *currentPage() const;
    void syncPageOnScreen();

    PagingView *m_pager = nullptr;
    SegmentedTitleBar *m_segmented = nullptr;
    QPointer<ViewController> m_pageOnScreen;
    bool m_onScreen = false;
};

// The paging screen whose child lists carry their own pull-to-refresh right under the bar.
class BaseRefreshPagingViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    using BaseNormalPagingViewController::BaseNormalPagingViewController;
    void mainTableViewDidScroll(ScrollView *) override {}

protected:
    PagingView::Kind pagerKind() const override { return PagingView::Kind::ListRefresh; }
};
