/*
 * Builds the user's own master page from up to three requests that run side by side. Each reply
 * stores its part in a member and then counts down a shared counter; the last one hides the
 * loading view and calls setupHeader. That method stacks the section views in one container and
 * makes it the table's header. The master record and exactly two period records are required,
 * while the profit rank may be missing.
 */
#include "GeniusMyInfoViewController.h"

#include "FollowNavigation.h"
#include "GeniusFocusedViewController.h"
#include "GeniusMyOrderPagingViewController.h"
#include "GeniusRecordPagingViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitView.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/follow/view/GeniusBaseInfoView.h"
#include "class/follow/view/GeniusMyInfoViews.h"
#include "class/follow/view/GeniusRankInfoView.h"
#include "class/follow/view/ProfitRankInfoView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QPointer>

#include <memory>

GeniusMyInfoViewController::GeniusMyInfoViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void GeniusMyInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Info")));
    loadData();
}

// Without a user the master record is not asked for; the page then stays empty under its title.
void GeniusMyInfoViewController::loadData()
{
    const auto user = UserSession::shared().user();
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<GeniusMyInfoViewController> self(this);
    // Runs once the last reply is in.
    auto pending = std::make_shared<int>(user ? 3 : 2);
    // Copies of this callback share one counter, which is set before the first request starts.
    // With a user it goes 3, 2, 1, 0 and only the third reply passes the test. Every reply handler
    // must call it exactly once, also on failure, or the loading view would stay up.
    auto done = [self, pending] {
        if (--*pending > 0 || !self)
            return;
        hidePageLoad(self);
        self->setupHeader();
    };
    // The master request needs the user's id, so without a user it is left out here and in the
    // count of 2.
    if (user) {
        FollowRequests::model<GeniusInfoModel>(ORVNetwork::geniusInfo(user->id, std::nullopt),
                                               [self, done](std::optional<GeniusInfoModel> info) {
                                                   if (self && info)
                                                       self->m_info = info;
                                                   done();
                                               });
    }
    FollowRequests::list<GeniusRecordModel>(ORVNetwork::geniusAlternativeProgress(),
                                            [self, done](std::optional<QList<GeniusRecordModel>> records) {
                                                if (self && records) {
                                                    // Two records are the week's, then the month's.
                                                    if (records->size() == 2) {
                                                        (*records)[0].u_isMonth = false;
                                                        (*records)[1].u_isMonth = true;
                                                    }
                                                    // A list of another length is stored too, but its
                                                    // records get no period mark and setupHeader then
                                                    // shows nothing.
                                                    self->m_records = *records;
                                                }
                                                done();
                                            });
    FollowRequests::model<StatisticsProfitRankingInfoModel>(
        ORVNetwork::profitRankingInfo(), [self, done](std::optional<StatisticsProfitRankingInfoModel> entry) {
            // A failed reply leaves the profit rank empty, which does not hold back the header.
            if (self && entry)
                self->m_profitRankingInfo = entry;
            done();
        });
}

void GeniusMyInfoViewController::setupHeader()
{
    // The page shows its header only with the user's master record and both period records.
    if (!m_info || m_records.size() != 2)
        return;
    const double W = KitScreen::width();
    m_container = new QWidget;
    // The order in which views are added here is their order on the page from top to bottom.
    QList<QWidget *> views;
    views.append(new GeniusBaseInfoView(*m_info, m_container));
    views.append(new GeniusTranscationInfoView(*m_info, m_container));
    views.append(new GeniusActionInfoView(
        [](GeniusActionInfoView::Entry entry) {
            switch (entry) {
            case GeniusActionInfoView::Entry::following:
                FollowNavigation::push(new GeniusFocusedViewController);
                break;
            case GeniusActionInfoView::Entry::orders:
                FollowNavigation::push(new GeniusMyOrderPagingViewController);
                break;
            case GeniusActionInfoView::Entry::records:
                FollowNavigation::push(new GeniusRecordPagingViewController);
                break;
            }
        },
        m_container));
    auto *rank = new ProfitRankInfoView(m_container);
    rank->setStatistics(m_profitRankingInfo);
    views.append(rank);
    auto *week = new GeniusRankInfoView(m_records.at(0), m_container);
    // The line is a child of the week's view and lies on its last pixel row: at a height of 120 it
    // sits at y = 119. It parts the week from the month below and adds no height of its own.
    auto *line = new KitView(week);
    line->setBackgroundColor(Palette::line());
    line->setGeometry(0, week->height() - 1, int(W), 1);
    views.append(week);
    views.append(new GeniusRankInfoView(m_records.at(1), m_container));
    // Each view starts where the one before it ended. Heights of 100 and 60 give positions 0 and
    // 100, and y ends at 160, the container's height.
    int y = 0;
    for (QWidget *view : views) {
        view->move(0, y);
        y += view->height();
    }
    // The container gets its full size before it becomes the header, since nothing here lays it
    // out later.
    m_container->resize(int(W), y);
    orv_table()->setTableHeaderView(m_container);
}
