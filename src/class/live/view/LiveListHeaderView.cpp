/*
 * Stacks the carousel, the notice title, the broadcast grid and the playback title, and takes its
 * height from the number of broadcasts. Everything is built once in the constructor from the two
 * lists. The view is the grid's data source and delegate, so cells are filled from m_broadcasts,
 * and subscription changes made in a cell are written back there. Taps from the carousel and the
 * grid both leave through openLive, told apart by its flag.
 */
#include "LiveListHeaderView.h"

#include "LiveBroadcastCell.h"
#include "LiveGrid.h"
#include "LiveListBannerView.h"
#include "LiveListTitleView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "class/live/model/LiveRules.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

LiveListHeaderView::LiveListHeaderView(const QList<LiveListModel> &lives, const QList<LiveBroadcastModel> &broadcasts,
                                       QWidget *parent)
    : QWidget(parent)
    , m_lives(lives)
    , m_broadcasts(broadcasts)
{
    setObjectName(QStringLiteral("liveListHeader"));
    const double width = KitScreen::width();
    const int rows = LiveRules::gridRows(int(broadcasts.size()));
    resize(int(width), int(LiveRules::headerHeight(int(broadcasts.size()))));

    m_banner = new LiveListBannerView(this);
    m_banner->datas = LiveRules::bannerEntries(lives, broadcasts);
    m_banner->reloadBanner();
    QPointer<LiveListHeaderView> self(this);
    m_banner->openLive = [self](qint64 id) {
        if (self && self->openLive)
            self->openLive(id, true);
    };
    m_broadcastTitleView = new LiveListTitleView(localized(QStringLiteral("Living_Live_Boradcast")), this);
    m_collection = LiveGrid::make(this, 182, QStringLiteral("broadcastGrid"), this, this);
    // The anchors below give the grid the height of all its rows, 364 for two, so it has nothing
    // to scroll itself.
    m_collection->setScrollEnabled(false);
    m_collection->registerClass<LiveBroadcastCell>();
    m_playbackTitleView = new LiveListTitleView(localized(QStringLiteral("Living_Live_Playback")), this);

    AnchorLayout::make(m_banner).left(leftOf(this)).top(topOf(this)).size(width, 183);
    AnchorLayout::make(m_broadcastTitleView).left(leftOf(this)).top(bottomOf(m_banner), 6.5).size(width, 20);
    AnchorLayout::make(m_collection)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(bottomOf(m_broadcastTitleView), 11.5)
        .height(rows * 182.0);
    AnchorLayout::make(m_playbackTitleView).left(leftOf(this)).top(bottomOf(m_collection), 3).size(width, 20);
    AnchorLayout::of(this)->apply();
    // Loaded after the anchors are applied, when the grid has its final size.
    m_collection->reloadData();
}

BaseCollectionViewCell *LiveListHeaderView::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell =
        static_cast<LiveBroadcastCell *>(view->dequeueReusableCell(QStringLiteral("LiveBroadcastCell"), indexPath));
    // A copy is marked as not being a playback; the stored entry keeps its own flag.
    LiveBroadcastModel model = m_broadcasts.at(indexPath.row);
    model.u_isplayback = false;
    cell->setModel(model);
    QPointer<LiveListHeaderView> self(this);
    cell->subscribeChanged = [self](qint64 columnId, bool on) {
        if (!self)
            return;
        // Without this a cell filled again later would show the old subscription. The loop doesn't
        // stop at the first match, since several broadcasts may share a column.
        for (LiveBroadcastModel &entry : self->m_broadcasts) {
            if (entry.columnId == columnId)
                entry.subscribeFlag = on ? 1 : 0;
        }
    };
    return cell;
}

void LiveListHeaderView::didSelectItem(CollectionView *, IndexPath indexPath)
{
    // The row is checked against the list before it is used as an index.
    if (openLive && indexPath.row < m_broadcasts.size())
        openLive(m_broadcasts.at(indexPath.row).id, false);
}
