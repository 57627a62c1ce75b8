#pragma once

#include "pages/ui/page/ModulePage.h"

#include <QVariantMap>

class QNetworkAccessManager;
class QStackedWidget;

namespace lumen {

class RankingMasterPageView;
class RankingProfitPageView;
class TabBarWidget;

// The two rankings in two tabs: the daily profit ranking and the masters of the week or month. The route's
// "type=master" opens the master tab and "range=MONTH" its month.
class RankingPage : public ModulePage
{
    Q_OBJECT
public:
    RankingPage(ModuleContext *context, const QVariantMap &parameters, QWidget *parent = nullptr);
    TabBarWidget *tabBar() const { return m_tabs; }
    RankingProfitPageView *profitView() const { return m_profit; }
    RankingMasterPageView *masterView() const { return m_master; }
    int currentTab() const;

protected:
    void retranslate() override;

private:
    QNetworkAccessManager *m_network;
    TabBarWidget *m_tabs;
    QStackedWidget *m_stack;
    RankingProfitPageView *m_profit;
    RankingMasterPageView *m_master;
};

} // namespace lumen
