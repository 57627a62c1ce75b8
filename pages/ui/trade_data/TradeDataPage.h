#pragma once

#include "pages/ui/page/ModulePage.h"

class QNetworkAccessManager;
class QScrollArea;

namespace lumen {

class ProfitRankSummary;
class RankingMasterProgressWidget;
class TradeDataController;

// The user's copy-trading dashboard: master header and counts, three shortcuts, the profit-rank summary and the
// progress in both periods. Each reply redraws it; nothing reloads.
class TradeDataPage : public ModulePage
{
    Q_OBJECT
public:
    explicit TradeDataPage(ModuleContext *context, QWidget *parent = nullptr);
    TradeDataController *controller() const { return m_controller; }
    ProfitRankSummary *summary() const { return m_summary; }
    RankingMasterProgressWidget *progress(bool month) const { return month ? m_month : m_week; }

protected:
    void retranslate() override;

private:
    void redraw();

    QNetworkAccessManager *m_network;
    TradeDataController *m_controller = nullptr;
    QScrollArea *m_scroll;
    ProfitRankSummary *m_summary = nullptr;
    RankingMasterProgressWidget *m_week = nullptr;
    RankingMasterProgressWidget *m_month = nullptr;
};

} // namespace lumen
