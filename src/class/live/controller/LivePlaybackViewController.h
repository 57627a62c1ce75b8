/*
 * Declares a page that feeds a collection view from a paged list and is its delegate as well. Item
 * count, cells and taps all read m_list, so a reply changes the screen only after the list has
 * accepted it.
 */
#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/model/ListPaging.h"
#include "base/view/collection/CollectionView.h"
#include "class/live/model/LivePlaybackModel.h"

// The live room's recordings, 20 at a time with a load-more footer; a tap opens the recording as a new room.
class LivePlaybackViewController : public BasePagingChildViewController,
                                   public CollectionViewDataSource,
                                   public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit LivePlaybackViewController(QWidget *parent = nullptr);

    CollectionView *collection() const { return m_collection; }
    const PagedList<LivePlaybackModel> &list() const { return m_list; }
    ScrollView *listScrollView() override;
    // Also callable from outside; it does nothing but end the footer control when paging has no
    // further page to give.
    void loadMore();

    int numberOfItems(CollectionView *, int) override { return int(m_list.rows().size()); }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *, IndexPath indexPath) override;
    void scrollViewDidScroll(ScrollView *scrollView) override;

protected:
    void viewDidLoad() override;

private:
    // Takes the page description from m_list.paging, which later matches the reply against it.
    void request(const PageRequest &page);
    CollectionView *m_collection = nullptr;
    PagedList<LivePlaybackModel> m_list;
};
