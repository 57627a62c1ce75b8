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
    // A page of the user's own: without one the login comes first, and the page loads once the user is back.
    if (pushLoginIfNeeded())
        loadData();
}

void GeniusMyInfoViewController::viewWillAppear(bool animated)
{
    BaseTableViewController::viewWillAppear(animated);
    if (!m_loadStarted && UserSession::shared().isLoggedIn())
        loadData();
}

void GeniusMyInfoViewController::loadData()
{
    const auto user = UserSession::shared().user();
    if (!user)
        return;
    m_loadStarted = true;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<GeniusMyInfoViewController> self(this);
    // Runs once the last of the three replies is in.
    auto pending = std::make_shared<int>(3);
    auto done = [self, pending] {
        if (--*pending > 0 || !self)
            return;
        hidePageLoad(self);
        self->setupHeader();
    };
    FollowRequests::model<GeniusInfoModel>(ORVNetwork::geniusInfo(user->id, std::nullopt),
                                           [self, done](std::optional<GeniusInfoModel> info) {
                                               if (self && info)
                                                   self->m_info = info;
                                               done();
                                           });
    FollowRequests::list<GeniusRecordModel>(ORVNetwork::geniusAlternativeProgress(),
                                            [self, done](std::optional<QList<GeniusRecordModel>> records) {
                                                if (self && records) {
                                                    // The week's record first, then the month's.
                                                    for (qsizetype i = 0; i < records->size(); ++i)
                                                        (*records)[i].u_isMonth = i == 1;
                                                    self->m_records = *records;
                                                }
                                                done();
                                            });
    FollowRequests::model<StatisticsProfitRankingInfoModel>(
        ORVNetwork::profitRankingInfo(), [self, done](std::optional<StatisticsProfitRankingInfoModel> entry) {
            if (self && entry)
                self->m_profitRankingInfo = entry;
            done();
        });
}

void GeniusMyInfoViewController::setupHeader()
{
    if (!m_info)
        return;
    const double W = KitScreen::width();
    m_container = new QWidget;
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
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        auto *card = new GeniusRankInfoView(m_records.at(i), m_container);
        if (i + 1 < m_records.size()) {
            auto *line = new KitView(card);
            line->setBackgroundColor(Palette::line());
            line->setGeometry(0, card->height() - 1, int(W), 1);
        }
        views.append(card);
    }
    int y = 0;
    for (QWidget *view : views) {
        view->move(0, y);
        y += view->height();
    }
    m_container->resize(int(W), y);
    orv_table()->setTableHeaderView(m_container);
}
