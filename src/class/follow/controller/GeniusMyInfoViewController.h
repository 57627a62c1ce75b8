#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/follow/model/GeniusInfoModel.h"
#include "class/follow/model/GeniusRecordModel.h"
#include "class/follow/model/StatisticsModel.h"

#include <optional>

// The user's own master page: identity, counts, the entries to followed masters, orders and records, the profit
// rank and the progress of the current week and month. Three requests load it together.
class GeniusMyInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit GeniusMyInfoViewController(QWidget *parent = nullptr);

    const std::optional<GeniusInfoModel> &info() const { return m_info; }
    const QList<GeniusRecordModel> &records() const { return m_records; }
    QWidget *headerContainer() const { return m_container; }

    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;

private:
    void loadData();
    void setupHeader();

    std::optional<GeniusInfoModel> m_info;
    QList<GeniusRecordModel> m_records;
    std::optional<StatisticsProfitRankingInfoModel> m_profitRankingInfo;
    QWidget *m_container = nullptr;
};
