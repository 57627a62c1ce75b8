/*
 * Loads recordings page by page into a collection view and opens the one that is tapped. The
 * paging object in m_list decides which page to ask for and whether a reply still counts; request
 * only carries its answers out. The first page is asked for when the view loads, later ones by the
 * footer control through loadMore.
 */
#include "LivePlaybackViewController.h"

#include "LiveRoomOpener.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/scroll/PagedReply.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/view/LiveGrid.h"
#include "class/live/view/LivePlaybackCell.h"

#include <QPointer>

LivePlaybackViewController::LivePlaybackViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("livePlaybacks"));
    // The recordings have no end of their own: every pull asks for the next page.
    m_list.paging.setEndRule(ListPaging::EndRule::never);
}

ScrollView *LivePlaybackViewController::listScrollView()
{
    // Until viewDidLoad has made the grid, the base class's table stands in, so a containing pager
    // gets a scroll view at any time.
    return m_collection ? static_cast<ScrollView *>(m_collection) : orv_table();
}

void LivePlaybackViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // The base class brings a table that this page doesn't use, so it is hidden behind the grid.
    orv_table()->hide();
    m_collection = LiveGrid::make(this, 150, QStringLiteral("playbackGrid"), this, this);
    m_collection->registerClass<LivePlaybackCell>();
    AnchorLayout::make(m_collection).edges(this);
    setEmptySuperView(m_collection);
    QPointer<LivePlaybackViewController> self(this);
    addFooterRefresh(m_collection, [self] {
        if (self)
            self->loadMore();
    });
    request(m_list.paging.refresh());
}

void LivePlaybackViewController::loadMore()
{
    // When paging offers no next page there will be no reply to finish the footer control, so it
    // has to be ended here.
    if (const auto next = m_list.paging.loadMore())
        request(*next);
    else
        endPagingControls(m_collection, m_list.paging);
}

void LivePlaybackViewController::request(const PageRequest &page)
{
    QPointer<LivePlaybackViewController> self(this);
    ORVNetworkProvider::request<LivePlaybackModel>(
        ORVNetwork::playbackList(page.page, QString()),
        [self, page](const ResponseData<LivePlaybackModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            const std::optional<QList<LivePlaybackModel>> rows = pageRows(data, code);
            const ListPaging::Outcome outcome = self->m_list.accept(page, rows);
            // A stale reply leaves the controls alone, since they belong to the request that
            // replaced it.
            if (outcome == ListPaging::Outcome::stale)
                return;
            endPagingControls(self->m_collection, self->m_list.paging);
            // A failed page still ends the controls above, but the rows already on screen stay as
            // they are.
            if (!ListPaging::arrived(outcome))
                return;
            QVariantList marks;
            for (qsizetype i = 0; i < self->m_list.rows().size(); ++i)
                marks.append(QVariant::fromValue(i));
            self->setOrv_datas(marks);
            self->m_collection->reloadData();
        });
}

BaseCollectionViewCell *LivePlaybackViewController::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell =
        static_cast<LivePlaybackCell *>(view->dequeueReusableCell(QStringLiteral("LivePlaybackCell"), indexPath));
    // The index needs no check as long as the grid is reloaded after each accepted page, because
    // its item count comes from the same list.
    cell->setPlayback(m_list.rows().at(indexPath.row));
    return cell;
}

void LivePlaybackViewController::didSelectItem(CollectionView *, IndexPath indexPath)
{
    if (indexPath.row < m_list.rows().size())
        LiveRoomOpener::open(m_list.rows().at(indexPath.row).id, LiveType::playback);
}

void LivePlaybackViewController::scrollViewDidScroll(ScrollView *scrollView)
{
    if (scrollBlock)
        scrollBlock(scrollView);
}
