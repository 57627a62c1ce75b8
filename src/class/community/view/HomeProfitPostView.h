#pragma once

#include "base/view/BaseView.h"
#include "class/community/model/ProfitPostModel.h"

#include <QList>
#include <QTimer>

class HomeProfitPostCell;
class KitView;
class QVariantAnimation;

// The home screen's profit-post ticker: one post per line in a rounded strip, rolling up to the next post every
// 5 seconds (after the last, the first again); the user cannot swipe it. A tap opens the page of all posts.
// Made with no arguments (screen wide, 44 high); the home screen sets profitPosts whenever its data has loaded.
class HomeProfitPostView : public BaseView
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 5000;

    explicit HomeProfitPostView(QWidget *parent = nullptr);

    const QList<ProfitPostModel> &profitPosts() const { return m_profitPosts; }
    // Shows the list from its first post.
    void setProfitPosts(const QList<ProfitPostModel> &posts);
    // The post on show (-1 when there are none).
    int currentIndex() const { return m_profitPosts.isEmpty() ? -1 : m_index; }
    // Rolls to the next post (what the timer does).
    void scrollToNext();
    // A reappearing screen: a roll left half-way ends, and the post on show stands in place.
    void adjustWhenAppear();
    // The line on show.
    HomeProfitPostCell *currentCell() const { return m_cells[0]; }
    bool isTicking() const { return m_timer.isActive(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells(double offset);
    // Ends a running roll with the incoming line on show.
    void settleRoll();

    QList<ProfitPostModel> m_profitPosts;
    KitView *m_cycle = nullptr;
    HomeProfitPostCell *m_cells[2] = {nullptr, nullptr};
    QVariantAnimation *m_roll = nullptr;
    QTimer m_timer;
    int m_index = 0;
};
