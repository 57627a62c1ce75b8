#pragma once

#include <QWidget>

#include <functional>

class ActivityIndicatorView;
class ListPaging;
class QLabel;
class ScrollView;

// Pull-to-refresh above a list and load-more below it.
class RefreshControl : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing, NoMoreData };

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    // Starts refreshing (runs the action once).
    void beginRefreshing();
    void endRefreshing();
    std::function<void()> action;
    static constexpr int kHeight = 54;

Q_SIGNALS:
    void stateChanged(State state);

protected:
    explicit RefreshControl(ScrollView *scrollView);
    friend class ScrollView;
    void setState(State s);
    virtual void applyState() = 0;
    virtual void insetForRefreshing(bool on) = 0;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Centres the indicator and the label across the control's width. Waits while there is no text or the control
    // is out of its list's view (a header at rest above the top): measuring the text loads its font.
    void layoutContent();

    ScrollView *m_scroll;
    State m_state = State::Idle;
    ActivityIndicatorView *m_indicator;
    QLabel *m_label;
    bool m_layoutWaits = false;
};

// The pull-down header: runs its action when pulled past its height and released, or when started in code.
class RefreshHeader : public RefreshControl
{
    Q_OBJECT
public:
    explicit RefreshHeader(ScrollView *scrollView, std::function<void()> action);

protected:
    void applyState() override;
    void insetForRefreshing(bool on) override;
};

// The load-more footer under the last row: runs its action when pulled up past the end; ends plainly (a next pull
// loads again) or with no more data (pulls load nothing until reset). Idle and no-more-data show no text.
class RefreshFooter : public RefreshControl
{
    Q_OBJECT
public:
    explicit RefreshFooter(ScrollView *scrollView, std::function<void()> action);
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();

protected:
    void applyState() override;
    void insetForRefreshing(bool on) override;
};

// The list helpers: add a header or footer once (a second call keeps the first and its action), start the header,
// and end whichever is running.
void addHeaderRefresh(ScrollView *scrollView, std::function<void()> action);
void addFooterRefresh(ScrollView *scrollView, std::function<void()> action);
void beginHeaderRefreshing(ScrollView *scrollView);
void endRefreshing(ScrollView *scrollView);
// After a reply of a paged list: the pull ends, and the load-more ends idle or, once the list is complete, with no
// more data.
void endPagingControls(ScrollView *scrollView, const ListPaging &paging);
