/*
 * Shows one period's ranking of masters at a time, with a segment to change the period, a podium
 * as the table header and the remaining masters as rows. A segment tap or the first load goes
 * through requestRanking, whose reply fills the header and m_ranking and then hands the rows to
 * the base page. The table callbacks read those rows back from orv_datas, while the header
 * callbacks and showEmptyView decide from m_ranking. m_requested is the period asked for last and
 * m_type the one on screen, so the two differ while a reply is pending.
 */
#include "GeniusRankingViewController.h"

#include "FollowNavigation.h"
#include "GeniusMyInfoViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/follow/view/GeniusRankingBottomView.h"
#include "class/follow/view/GeniusRankingCell.h"
#include "class/follow/view/GeniusRankingHeaderView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/segment/view/CommonSegmentViewForRank.h"

#include <QPointer>

// The header exists from construction on, while the segment and the bottom bar stay null until
// viewDidLoad. It starts hidden because only viewForHeader decides whether it is seen.
GeniusRankingViewController::GeniusRankingViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
    , m_header(new GeniusRankingHeaderView(this))
{
    setHidesBottomBarWhenPushed(true);
    m_header->hide();
}

void GeniusRankingViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    m_rankSegment = new CommonSegmentViewForRank(this);
    m_rankSegment->values =
        QStringList{localized(QStringLiteral("Genius_Rank_Week")), localized(QStringLiteral("Genius_Rank_Month"))};
    m_rankSegment->setupUI();
    QPointer<GeniusRankingViewController> self(this);
    // The block holds a guarded pointer, so a call after the page is gone does nothing.
    m_rankSegment->selectValueChangedBlock = [self](const QString &title) {
        if (!self)
            return;
        const CommonRankingType type =
            title == self->m_rankSegment->values.value(0) ? CommonRankingType::week : CommonRankingType::month;
        // Compares with the period asked for, not the one shown: with the week on screen and the
        // month loading, a second tap on the month sends nothing, while a tap on the week asks for
        // the week again.
        if (type != self->m_requested)
            self->requestRanking(type);
    };
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::background());
    table->registerCell<GeniusRankingCell>();
    table->setRowHeight(GeniusRankingCell::kHeight);
    m_bottomView = new GeniusRankingBottomView(this);
    connect(m_bottomView->button(), &KitButton::clicked, this,
            [] { FollowNavigation::push(new GeniusMyInfoViewController); });
    // The segment's width is read once here, so setupUI has to run before this.
    AnchorLayout::make(m_rankSegment)
        .left(leftOf(this), 15)
        .top(topOf(this), 8)
        .height(25)
        .width(m_rankSegment->width());
    AnchorLayout::remake(table)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(bottomOf(m_rankSegment), 8)
        .bottom(bottomOf(this));
    AnchorLayout::make(m_bottomView)
        .left(leftOf(this))
        .bottom(bottomOf(this))
        .size(m_bottomView->width(), GeniusRankingBottomView::kHeight);
    m_bottomView->raise();
    // The table runs down behind the bottom bar; an inset of the bar's height lets the last row
    // scroll clear of it.
    table->setContentInset(QMarginsF(0, 0, 0, GeniusRankingBottomView::kHeight));
    // Asked for directly, since m_requested already starts as the week and the segment block would
    // skip it.
    requestRanking(CommonRankingType::week);
}

void GeniusRankingViewController::requestRanking(CommonRankingType type)
{
    // Set before the request goes out, because the reply is checked against it. If the week and
    // then the month are asked for, a late week reply finds the month here and is dropped.
    m_requested = type;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<GeniusRankingViewController> self(this);
    FollowRequests::model<GeniusRankingModel>(
        ORVNetwork::geniusRanking(type), [self, type](std::optional<GeniusRankingModel> ranking) {
            // A reply for a period the user has left is dropped.
            if (!self || type != self->m_requested)
                return;
            // A failure leaves m_type, m_ranking and the rows as they were, so they still describe
            // the last ranking that arrived.
            if (!ranking) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            // The period, the header and m_ranking change together before handlePageData, because
            // the table's header callbacks and showEmptyView work from m_ranking.
            self->m_type = type;
            self->m_header->type = type;
            self->m_ranking = ranking;
            self->m_header->setModel(*ranking);
            QVariantList rows;
            for (const GeniusRankingListModel &row : ranking->rows())
                rows.append(QVariant::fromValue(row));
            self->handlePageData(rows);
        });
}

TableViewCell *GeniusRankingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<GeniusRankingCell *>(table->dequeueReusableCell(QStringLiteral("GeniusRankingCell")));
    // A row past the current data gets its cell back without a model being set.
    if (indexPath.row < orv_datas().size())
        cell->setModel(orv_datas().at(indexPath.row).value<GeniusRankingListModel>());
    return cell;
}

double GeniusRankingViewController::heightForHeader(TableView *, int)
{
    // Uses the same condition as viewForHeader, and the two must stay alike: otherwise the table
    // would reserve room for no header or give a header no height.
    return m_ranking && m_ranking->hasPodium() ? m_header->height() : 0;
}

QWidget *GeniusRankingViewController::viewForHeader(TableView *, int)
{
    const bool shown = m_ranking && m_ranking->hasPodium();
    m_header->setVisible(shown);
    return shown ? m_header : nullptr;
}

void GeniusRankingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row >= orv_datas().size())
        return;
    // Opens the master with m_type rather than m_requested: while the month loads, the rows on
    // screen are still the week's.
    FollowNavigation::openMaster(orv_datas().at(indexPath.row).value<GeniusRankingListModel>().userId, m_type);
}

void GeniusRankingViewController::showEmptyView()
{
    // Looks at the full ranking list instead of the table rows. With exactly three masters the
    // rows are empty but the list holds three entries, so the load view is taken off the table and
    // the podium stays.
    if (m_ranking && !m_ranking->rankingList.isEmpty()) {
        hidePageLoad(orv_table());
        return;
    }
    BasePagingChildViewController::showEmptyView();
}
