/*
 * Builds the ranking page from a tab bar and a stack with one view per tab, and wires the
 * controllers to them. One profit controller and two master controllers, for week and month, are
 * registered first, then looked up and handed to the views. A tab change turns the stack and
 * activates the master view. The route's parameters are applied last, when all of this is
 * connected.
 */
#include "RankingPage.h"

#include "RankingMasterController.h"
#include "RankingMasterPageView.h"
#include "RankingProfitController.h"
#include "RankingProfitPageView.h"

#include "pages/global/ModuleContext.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/widget/TabBarWidget.h"

#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

RankingPage::RankingPage(ModuleContext *context, const QVariantMap &parameters, QWidget *parent)
    : ModulePage(context, QStringLiteral("Transcation_Ranking"), parent)
    , m_network(ModuleContext::pictures())
    , m_tabs(new TabBarWidget(
          {context->tr(QStringLiteral("Home_Profit_Rank")), context->tr(QStringLiteral("Home_Genius_Rank"))}))
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("lumenRankingPage"));
    HttpUtil *http = context->http();
    controllers().lazyPut<RankingProfitController>([http] { return std::make_unique<RankingProfitController>(http); });
    // Both controllers have the same type, so the period also serves as the key that tells them
    // apart in the lookups below.
    for (const QString &period : {QStringLiteral("WEEK"), QStringLiteral("MONTH")}) {
        controllers().lazyPut<RankingMasterController>(
            [http, period] { return std::make_unique<RankingMasterController>(http, period); }, period);
    }
    auto *profit = controllers().find<RankingProfitController>();
    auto *week = controllers().find<RankingMasterController>(QStringLiteral("WEEK"));
    auto *month = controllers().find<RankingMasterController>(QStringLiteral("MONTH"));
    // The controllers have different types; the list names their common base so that one loop can
    // connect their toasts.
    for (BaseGetPageController *c : std::initializer_list<BaseGetPageController *>{profit, week, month})
        connect(c, &BaseGetController::toastRequested, this,
                [this](const QString &text) { PageToast::show(this, text); });

    m_profit = new RankingProfitPageView(context, profit, m_network);
    m_master = new RankingMasterPageView(context, week, month, m_network);
    m_stack->addWidget(m_profit);
    m_stack->addWidget(m_master);
    content()->addWidget(m_tabs);
    content()->addWidget(m_stack, 1);
    // This has to be connected before the route selects a tab below, because this handler is what
    // turns the stack and activates the master view.
    connect(m_tabs, &TabBarWidget::currentChanged, this, [this](int tab) {
        m_stack->setCurrentIndex(tab);
        // The master tab's lists load when it is first shown.
        if (tab == 1)
            m_master->activate();
    });

    // The month is set before the master tab is selected, so that it is already chosen when the
    // tab change activates the view.
    if (parameters.value(QStringLiteral("range")).toString() == u"MONTH")
        m_master->setPeriod(1, false);
    if (parameters.value(QStringLiteral("type")).toString() == u"master")
        m_tabs->setCurrentIndex(1);
    retranslate();
}

int RankingPage::currentTab() const
{
    return m_stack->currentIndex();
}

void RankingPage::retranslate()
{
    ModulePage::retranslate();
    m_tabs->setTabs(
        {context()->tr(QStringLiteral("Home_Profit_Rank")), context()->tr(QStringLiteral("Home_Genius_Rank"))});
}

} // namespace lumen
