#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/StatisticsModel.h"

#include <optional>

class KitButton;
class QLabel;
class TitleValueLabelView;

// Where the user stands in the day's profit ranking: the ranking's date, closed positions, lots and profit, the
// place, and "Check" to the rankings.
class ProfitRankInfoView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 188;

    explicit ProfitRankInfoView(QWidget *parent = nullptr);
    // Shows the entry's figures; an absent entry keeps what the card shows.
    void setStatistics(const std::optional<StatisticsProfitRankingInfoModel> &statistics);

    QLabel *titleLabel() const { return m_titleLabel; }
    TitleValueLabelView *closeView() const { return m_closeView; }
    TitleValueLabelView *lotsView() const { return m_lotsView; }
    TitleValueLabelView *profitView() const { return m_profitView; }
    QLabel *rankingLabel() const { return m_rankingLabel; }
    KitButton *checkButton() const { return m_checkButton; }

    // "Profit rankings 3/07" on 7 March: the device's date today.
    static QString titleText();
    // "Ranked 12" with the place emphasised.
    static QString rankingText(int ranking);

private:
    QLabel *m_titleLabel = nullptr;
    TitleValueLabelView *m_closeView = nullptr;
    TitleValueLabelView *m_lotsView = nullptr;
    TitleValueLabelView *m_profitView = nullptr;
    QLabel *m_rankingLabel = nullptr;
    KitButton *m_checkButton = nullptr;
};
