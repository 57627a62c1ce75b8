/*
 * Shows recordings in a grid laid over the base class's table, requests them once when the view
 * loads and opens the selected one as playback. The answer is kept in m_recordings, which both the
 * cells and the selection read by row, while the base class receives a list of equal length. The
 * grid has to exist before the request goes out, because the answer reloads it.
 */
#include "LiveListChildViewController.h"

#include "LiveRoomOpener.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/view/LiveGrid.h"
#include "class/live/view/LivePlaybackCell.h"
#include "extension/ui/Palette.h"

#include <QPointer>

LiveListChildViewController::LiveListChildViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("liveRecordings"));
}

void LiveListChildViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    setupCollection();
    requestRecordings();
}

// Until setupCollection has run there is no grid, and the base class's table stands in.
ScrollView *LiveListChildViewController::listScrollView()
{
    return m_collection ? static_cast<ScrollView *>(m_collection) : orv_table();
}

void LiveListChildViewController::setupCollection()
{
    // The table stays alive but hidden, and the empty-state view moves to the grid.
    orv_table()->hide();
    m_collection = LiveGrid::make(this, 150, QStringLiteral("recordingGrid"), this, this);
    m_collection->registerClass<LivePlaybackCell>();
    AnchorLayout::make(m_collection).edges(this);
    setEmptySuperView(m_collection);
}

void LiveListChildViewController::requestRecordings()
{
    QPointer<LiveListChildViewController> self(this);
    FollowRequests::list<LiveBroadcastModel>(ORVNetwork::playbackList(1, QString()),
                                             [self](std::optional<QList<LiveBroadcastModel>> page) {
                                                 // A missing page leaves the recordings already shown
                                                 // in place.
                                                 if (!self || !page)
                                                     return;
                                                 // Stored before the reload, since cellForItem reads
                                                 // m_recordings by row without a range check.
                                                 self->m_recordings = *page;
                                                 QVariantList rows;
                                                 // Three recordings become the rows 0, 1 and 2; the
                                                 // models themselves stay in m_recordings.
                                                 for (qsizetype i = 0; i < page->size(); ++i)
                                                     rows.append(QVariant::fromValue(i));
                                                 self->setOrv_datas(rows);
                                                 self->m_collection->reloadData();
                                             });
}

BaseCollectionViewCell *LiveListChildViewController::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell =
        static_cast<LivePlaybackCell *>(view->dequeueReusableCell(QStringLiteral("LivePlaybackCell"), indexPath));
    LiveBroadcastModel model = m_recordings.at(indexPath.row);
    // Set on a copy, so the stored recording keeps its own value.
    model.u_isplayback = true;
    cell->setModel(model);
    return cell;
}

void LiveListChildViewController::didSelectItem(CollectionView *, IndexPath indexPath)
{
    // A row beyond the current recordings is ignored.
    if (indexPath.row < m_recordings.size())
        LiveRoomOpener::open(m_recordings.at(indexPath.row).id, LiveType::playback);
}

void LiveListChildViewController::scrollViewDidScroll(ScrollView *scrollView)
{
    if (scrollBlock)
        scrollBlock(scrollView);
}
