#pragma once

#include "base/view/collection/CollectionView.h"
#include "class/live/model/LiveBroadcastModel.h"
#include "class/live/model/LiveListModel.h"

#include <QWidget>

#include <functional>

class LiveListBannerView;
class LiveListTitleView;

// The upper part of the live list: the carousel, "Live notice" with the grid of announced broadcasts, and the
// "Playback" title of the recordings grid below it.
class LiveListHeaderView : public QWidget, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    LiveListHeaderView(const QList<LiveListModel> &lives, const QList<LiveBroadcastModel> &broadcasts,
                       QWidget *parent = nullptr);

    // Opens a room: the carousel's as on air (its default kind), the grid's as announced.
    std::function<void(qint64 id, bool fromCarousel)> openLive;

    LiveListBannerView *banner() const { return m_banner; }
    CollectionView *collection() const { return m_collection; }
    const QList<LiveBroadcastModel> &broadcasts() const { return m_broadcasts; }

    int numberOfItems(CollectionView *, int) override { return int(m_broadcasts.size()); }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *, IndexPath indexPath) override;

private:
    QList<LiveListModel> m_lives;
    QList<LiveBroadcastModel> m_broadcasts;
    LiveListBannerView *m_banner = nullptr;
    LiveListTitleView *m_broadcastTitleView = nullptr;
    LiveListTitleView *m_playbackTitleView = nullptr;
    CollectionView *m_collection = nullptr;
};
