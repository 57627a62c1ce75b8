/*
 * Fills the live list screen from two requests that run side by side and rebuilds its content once
 * both have answered. viewDidLoad and the pull-to-refresh control both go through loadData, which
 * stores each reply in livingList or broadcastList. reloadPages then makes a new child page and a
 * new header from those lists. A generation counter ties each reply to the load that asked for it.
 */
#include "LiveListViewController.h"

#include "LiveListChildViewController.h"
#include "LiveRoomOpener.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/view/LiveListHeaderView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

LiveListViewController::LiveListViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setObjectName(QStringLiteral("LiveListViewController"));
    setHidesBottomBarWhenPushed(true);
}

void LiveListViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Living_Live_Stream")));
    QPointer<LiveListViewController> self(this);
    addHeaderRefresh(pager(), [self] {
        if (self)
            self->loadData(false);
    });
    loadData(true);
}

void LiveListViewController::loadData(bool showLoading)
{
    if (showLoading)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // A pull during a running load raises the count, say from 1 to 2. Replies that captured 1 then
    // no longer match, so they neither store rows nor rebuild the page.
    const int generation = ++m_generation;
    // Both replies join before one rebuild.
    auto pending = std::make_shared<int>(2);
    QPointer<LiveListViewController> self(this);
    auto done = [self, pending, generation] {
        // The decrement must come first in the condition so that every reply is counted, failed
        // ones included. With 2 pending, the first reply leaves 1 and returns, and the second
        // reaches 0 and goes on.
        if (--*pending > 0 || !self || generation != self->m_generation)
            return;
        hidePageLoad(self);
        endRefreshing(self->pager());
        self->reloadPages();
    };
    FollowRequests::list<LiveListModel>(ORVNetwork::livingList(),
                                        [self, done, generation](std::optional<QList<LiveListModel>> list) {
                                            // A failed reply carries no list, so the rows of the
                                            // last good load stay and the rebuild uses them.
                                            if (self && list && generation == self->m_generation)
                                                self->livingList = *list;
                                            done();
                                        });
    FollowRequests::list<LiveBroadcastModel>(ORVNetwork::columnList(),
                                             [self, done, generation](std::optional<QList<LiveBroadcastModel>> list) {
                                                 if (self && list && generation == self->m_generation)
                                                     self->broadcastList = *list;
                                                 done();
                                             });
}

void LiveListViewController::reloadPages()
{
    titles = QStringList{localized(QStringLiteral("Home_Genius_Filter_All"))};
    reloadSegmentTitles();
    auto *child = new LiveListChildViewController(this);
    // The old page is deleted through the event loop, so it still exists while the pager refers to
    // it, up to the reload at the end of this method.
    if (m_child)
        m_child->deleteLater();
    m_child = child;
    controllers = {child};
    if (SegmentedTitleBar *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->hide();
    }
    pinSectionHeaderVerticalOffset = 40;
    pager()->pinSectionHeaderVerticalOffset = 40;

    auto *header = new LiveListHeaderView(livingList, broadcastList, this);
    header->openLive = [](qint64 id, bool fromCarousel) {
        LiveRoomOpener::open(id, fromCarousel ? LiveType::live : LiveType::broadcast);
    };
    if (m_header)
        m_header->deleteLater();
    m_header = header;
    // The local variable hides the member of the same name, hence the explicit this.
    this->header = header;
    pager()->reloadData();
}
