#pragma once

#include "pages/ui/page/ModulePage.h"

class QScrollArea;

namespace lumen {

class ProfitRankSummary;
class RankingMasterProgressWidget;
class TradeStatisticController;

// The user's trading summary under a heading with the app's name, then the profit-rank summary and the progress
// in both periods.
class TradeStatisticPage : public ModulePage
{
    Q_OBJECT
public:
    explicit TradeStatisticPage(ModuleContext *context, QWidget *parent = nullptr);
    TradeStatisticController *controller() const { return m_controller; }
    // The shown value of a labelled row ("Statistics_Closed_Profit", ...), or of "heading", "days",
    // "registerTime", "firstProfit".
    QString valueOf(const QString &key) const;
    ProfitRankSummary *summary() const { return m_summary; }
    RankingMasterProgressWidget *progress(bool month) const { return month ? m_month : m_week; }

protected:
    void retranslate() override;

private:
    void redraw();

    TradeStatisticController *m_controller = nullptr;
    QScrollArea *m_scroll;
    QHash<QString, QString> m_values;
    ProfitRankSummary *m_summary = nullptr;
    RankingMasterProgressWidget *m_week = nullptr;
    RankingMasterProgressWidget *m_month = nullptr;
};

} // namespace lumen
