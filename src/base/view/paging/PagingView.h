#pragma once

#include "base/view/paging/PagingListContainerView.h"
#include "base/view/scroll/ScrollView.h"

#include <QPointer>

#include <functional>

class PagingViewListViewDelegate
{
public:
    virtual ~PagingViewListViewDelegate() = default;
    virtual QWidget *listView() = 0;
    virtual ScrollView *listScrollView() = 0;
    virtual void listViewDidScrollCallback(std::function<void(ScrollView *)> callback) = 0;
};

class PagingViewDelegate
{
public:
    virtual ~PagingViewDelegate() = default;
    virtual int tableHeaderViewHeight() = 0;
    virtual QWidget *tableHeaderView() = 0;
    virtual int heightForPinSectionHeader() = 0;
    virtual QWidget *viewForPinSectionHeader() = 0;
    virtual int numberOfLists() = 0;
    virtual PagingViewListViewDelegate *listAt(int index) = 0;
    virtual void mainTableViewDidScroll(ScrollView *) {}
};

// A header, a bar that sticks at the top once the header has scrolled away, and below it sideways-paged lists.
// Scrolling up first moves the header away, then the current list; scrolling down first brings the list back to
// its top, then the header. A flick carries on across that hand-over. In the list-refresh kind a list pulled down at
// the very top shows its own refresh.
class PagingView : public ScrollView
{
    Q_OBJECT
public:
    enum class Kind { Normal, ListRefresh };

    PagingView(PagingViewDelegate *delegate, Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    PagingListContainerView *listContainerView() const { return m_container; }
    void reloadData();
    int defaultSelectedIndex = 0;
    bool automaticallyDisplayListVerticalScrollIndicator = true;
    int pinSectionHeaderVerticalOffset = 0;
    // The header height: scrolled this far, the bar is pinned.
    double pinOffset() const;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void layoutParts();
    void listDidScroll(ScrollView *list);
    void listReleased(ScrollView *list, double velocity);

    PagingViewDelegate *m_delegate;
    Kind m_kind;
    PagingListContainerView *m_container;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_pin;
    bool m_syncing = false;
};
