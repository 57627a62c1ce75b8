#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/follow/model/GeniusRankingModel.h"
#include "network/model/CommonTypes.h"

#include <optional>

class CommonSegmentViewForRank;
class GeniusRankingBottomView;
class GeniusRankingHeaderView;

// The masters of the week or the month, best first: the first three on the podium, the rest as rows, and a bar
// at the bottom to the user's own master page. The period shown is the one whose ranking arrived last; the reply
// for a period the user has left is dropped.
class GeniusRankingViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit GeniusRankingViewController(QWidget *parent = nullptr);

    CommonRankingType type() const { return m_type; }
    // Asks for a period's ranking; the page shows it once it arrives.
    void requestRanking(CommonRankingType type);
    const std::optional<GeniusRankingModel> &ranking() const { return m_ranking; }

    GeniusRankingHeaderView *header() const { return m_header; }
    CommonSegmentViewForRank *rankSegment() const { return m_rankSegment; }
    GeniusRankingBottomView *bottomView() const { return m_bottomView; }

    bool usesLightNavigationBar() override { return true; }
    TableView::Style tableStyle() const override { return TableView::Style::Grouped; }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    // Only an empty ranking is "no data": three masters stand on the podium without rows.
    void showEmptyView() override;

protected:
    void viewDidLoad() override;

private:
    CommonRankingType m_type = CommonRankingType::week;
    CommonRankingType m_requested = CommonRankingType::week;
    std::optional<GeniusRankingModel> m_ranking;
    GeniusRankingHeaderView *m_header = nullptr;
    CommonSegmentViewForRank *m_rankSegment = nullptr;
    GeniusRankingBottomView *m_bottomView = nullptr;
};
