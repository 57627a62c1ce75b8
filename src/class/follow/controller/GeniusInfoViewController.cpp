/*
 * Shows a master's profile as a header above two order tabs. When the view loads, the tabs are
 * built at once from the id in the model, while the header waits for the master's own request. The
 * opener must set the model before that, since both steps end early without it and are not
 * repeated. The tab styling is a free function that other paging screens use too.
 */
#include "GeniusInfoViewController.h"

#include "GeniusTranscationViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/follow/view/GeniusInfoHeaderView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

void styleFollowTabs(BaseNormalPagingViewController *screen)
{
    // A screen without a segmented bar is left as it is.
    if (SegmentedTitleBar *bar = screen->segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
}

GeniusInfoViewController::GeniusInfoViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void GeniusInfoViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Info")));
    setupPaging();
    requestInfo();
}

void GeniusInfoViewController::setupPaging()
{
    if (!model)
        return;
    // Titles and controllers are matched by position, so the latest orders come first in both
    // lists and the history second.
    titles = QStringList{localized(QStringLiteral("Home_Latest_Transactions")),
                         localized(QStringLiteral("Genius_Transcation_History"))};
    reloadSegmentTitles();
    auto *latest = new GeniusTranscationViewController(this);
    latest->setObjectName(QStringLiteral("geniusLatest"));
    // The two tabs use the same class and master id and differ only in this flag: true for the
    // latest orders, false for the history.
    latest->model = GeniusTranscationViewController::Model{model->geniusId, true};
    auto *history = new GeniusTranscationViewController(this);
    history->setObjectName(QStringLiteral("geniusHistory"));
    history->model = GeniusTranscationViewController::Model{model->geniusId, false};
    controllers = {latest, history};
    pager()->reloadData();
    styleFollowTabs(this);
}

void GeniusInfoViewController::requestInfo()
{
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<GeniusInfoViewController> self(this);
    FollowRequests::model<GeniusInfoModel>(
        ORVNetwork::geniusInfo(model->geniusId, model->masterType), [self](std::optional<GeniusInfoModel> info) {
            if (!self)
                return;
            if (!info) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            self->updateInfo(*info);
        });
}

void GeniusInfoViewController::updateInfo(const GeniusInfoModel &info)
{
    m_info = info;
    m_header = new GeniusInfoHeaderView(info, this);
    // The inherited header pointer may still hold an earlier view, which is deleted before the new
    // one takes its place; on the first call it may be null, which delete accepts. The pager is
    // reloaded last so that it picks up the new header.
    delete header;
    header = m_header;
    pager()->reloadData();
}
