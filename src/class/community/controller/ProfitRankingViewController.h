#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/community/model/ProfitRankingModel.h"

#include <optional>

class ProfitRankingBottomView;
class ProfitRankingHeaderView;

// The users with the highest profit of one day (today or one of the four before), page by page, with the reward
// points of each place and the viewing user's own entry in a bar at the bottom.
class ProfitRankingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit ProfitRankingViewController(QWidget *parent = nullptr);

    int daysAgo() const { return m_daysAgo; }
    ProfitRankingHeaderView *header() const { return m_header; }
    ProfitRankingBottomView *bottomView() const { return m_bottomView; }
    std::optional<ProfitRankingListModel> rowAt(int row) const;
    // The day chosen in the header: page 1 of that day.
    void chooseDay(int daysAgo);

    bool usesLightNavigationBar() override { return true; }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    // The list draws its own no-data row.
    void showEmptyView() override {}

protected:
    void viewDidLoad() override;

private:
    void loadRanking(const PageRequest &request);

    ProfitRankingHeaderView *m_header = nullptr;
    int m_daysAgo = 0;
    ProfitRankingBottomView *m_bottomView = nullptr;
};
