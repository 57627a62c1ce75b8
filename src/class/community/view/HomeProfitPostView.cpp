/*
 * Rolls through a list of posts with just two line widgets that swap roles. m_cells[0] is the line
 * on show and m_cells[1] the spare, which scrollToNext fills and the animation moves in from
 * below. When the roll ends, or settleRoll cuts it short, the two are swapped and the old line is
 * hidden.
 */
#include "HomeProfitPostView.h"

#include "HomeProfitPostCell.h"
#include "base/KitScreen.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/community/controller/CommunityNavigation.h"
#include "extension/ui/Palette.h"

#include <QVariantAnimation>

HomeProfitPostView::HomeProfitPostView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeProfitPostView"));
    setGeometry(0, 0, int(KitScreen::width()), 44);
    m_cycle = new KitView(this);
    m_cycle->setBackgroundColor(Palette::lightBackground());
    m_cycle->setCornerRadius(15);
    m_cycle->setClipsChildren(true);
    for (HomeProfitPostCell *&cell : m_cells) {
        cell = new HomeProfitPostCell(m_cycle);
        cell->hide();
    }
    m_roll = new QVariantAnimation(this);
    m_roll->setDuration(300);
    m_roll->setStartValue(0.0);
    m_roll->setEndValue(1.0);
    connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { layoutCells(v.toDouble()); });
    connect(m_roll, &QVariantAnimation::finished, this, [this] {
        // The incoming line becomes the one on show.
        std::swap(m_cells[0], m_cells[1]);
        m_cells[1]->hide();
        // After the swap the spare stands above the strip; this puts it back below, ready for the
        // next roll.
        layoutCells(0);
    });
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HomeProfitPostView::scrollToNext);
    addTapAction(this, [](QWidget *) {
        if (const auto &open = CommunityNavigation::hooks().openProfitPage)
            open();
    });
    layoutCells(0);
}

void HomeProfitPostView::setProfitPosts(const QList<ProfitPostModel> &posts)
{
    // Stopping a roll half-way does not emit finished, so no swap follows and m_cells[0] can be
    // filled directly with the first post.
    m_roll->stop();
    m_profitPosts = posts;
    m_index = 0;
    m_cells[1]->hide();
    if (posts.isEmpty()) {
        m_cells[0]->hide();
        m_timer.stop();
        return;
    }
    m_cells[0]->setModel(posts.first());
    m_cells[0]->show();
    layoutCells(0);
    if (posts.size() > 1)
        m_timer.start();
    else
        m_timer.stop();
}

void HomeProfitPostView::scrollToNext()
{
    if (m_profitPosts.size() < 2)
        return;
    settleRoll();
    // The index wraps: with three posts, 2 becomes (2 + 1) % 3 = 0. It already names the incoming
    // post while the roll is still running.
    m_index = (m_index + 1) % int(m_profitPosts.size());
    m_cells[1]->setModel(m_profitPosts.at(m_index));
    m_cells[1]->show();
    m_roll->start();
}

void HomeProfitPostView::settleRoll()
{
    if (m_roll->state() != QAbstractAnimation::Running)
        return;
    // An early stop does not emit finished, so the swap done by that handler is repeated here.
    m_roll->stop();
    std::swap(m_cells[0], m_cells[1]);
    m_cells[1]->hide();
}

void HomeProfitPostView::adjustWhenAppear()
{
    settleRoll();
    layoutCells(0);
}

void HomeProfitPostView::resizeEvent(QResizeEvent *event)
{
    BaseView::resizeEvent(event);
    m_cycle->setGeometry(15, 0, std::max(0, width() - 30), height());
    layoutCells(0);
}

void HomeProfitPostView::layoutCells(double progress)
{
    const int h = m_cycle->height();
    // With a height of 44 and progress 0.5 the shift is 22: the outgoing line stands at -22 and
    // the incoming one at 22, edge to edge.
    const int shift = int(progress * h);
    m_cells[0]->setGeometry(0, -shift, m_cycle->width(), h);
    m_cells[1]->setGeometry(0, h - shift, m_cycle->width(), h);
}
