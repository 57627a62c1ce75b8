/*
 * Declares a page that is both data source and delegate of its own collection view. The item count
 * is read straight from m_recordings, so that list is the one source of the grid's size.
 */
#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/view/collection/CollectionView.h"
#include "class/live/model/LiveBroadcastModel.h"

#include <QList>

// The live list's grid of recordings: the first 20, loaded when the view loads.
class LiveListChildViewController : public BasePagingChildViewController,
                                    public CollectionViewDataSource,
                                    public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit LiveListChildViewController(QWidget *parent = nullptr);

    CollectionView *collection() const { return m_collection; }
    const QList<LiveBroadcastModel> &recordings() const { return m_recordings; }
    ScrollView *listScrollView() override;

    // The grid must be reloaded whenever m_recordings changes, because cells are looked up by
    // positions this count handed out.
    int numberOfItems(CollectionView *, int) override { return int(m_recordings.size()); }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *, IndexPath indexPath) override;
    void scrollViewDidScroll(ScrollView *scrollView) override;

protected:
    void viewDidLoad() override;

private:
    void setupCollection();
    void requestRecordings();
    // Starts null, so collection() can return null before the grid has been built.
    CollectionView *m_collection = nullptr;
    QList<LiveBroadcastModel> m_recordings;
};
