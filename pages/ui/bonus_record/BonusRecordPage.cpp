/*
 * Builds three record lists under one tab bar. The constructor first registers a factory for each
 * controller, then looks the controllers up to build the views, and puts the views into a stacked
 * widget that follows the tab bar by index. render() sets the translated texts and runs once at
 * the end of the constructor.
 */
#include "BonusRecordPage.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/tools/DateUtil.h"
#include "pages/ui/cashback/CashbackRecordControllers.h"
#include "pages/ui/cashback/CashbackRecordPageView.h"
#include "pages/ui/invite/InviteCashHistoryController.h"
#include "pages/ui/invite/InviteCashHistoryListView.h"
#include "pages/ui/page/msg/MsgListController.h"
#include "pages/ui/page/msg/MsgListPageView.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/TabBarWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

BonusRecordPage::BonusRecordPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Message_Bonus_Record"), parent)
    , m_tabs(new TabBarWidget({}))
    , m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("lumenBonusRecordPage"));
    // The factories have to be registered before the find() calls below. This one keeps the page
    // as a bare pointer for its toasts, so the controller must not outlive the page.
    controllers().lazyPut<InviteCashHistoryController>([context, this] {
        return std::make_unique<InviteCashHistoryController>(context, [this](const QString &t) { toast(t); });
    });
    // The bonus messages are the message centre's list of the type "BONUS".
    controllers().lazyPut<MsgListController>(
        [context] { return std::make_unique<MsgListController>(context->http(), QStringLiteral("BONUS")); },
        QStringLiteral("BONUS_RECORD"));
    controllers().lazyPut<CashbackDetailRecordController>(
        [context] { return std::make_unique<CashbackDetailRecordController>(context); });
    controllers().lazyPut<CashbackWithdrawRecordController>(
        [context] { return std::make_unique<CashbackWithdrawRecordController>(context); });
    replaceTitleBar(AppTheme::white, AppTheme::titleText);

    m_history = new InviteCashHistoryListView(this, controllers().find<InviteCashHistoryController>());
    m_messages = new MsgListPageView(context, controllers().find<MsgListController>(QStringLiteral("BONUS_RECORD")));
    m_cashback = new CashbackRecordPageView(this, controllers().find<CashbackDetailRecordController>(),
                                            controllers().find<CashbackWithdrawRecordController>());
    // The order here is the order of the tab titles in render(): the signal carries just an index,
    // so index 1 has to be the messages in both places.
    m_pages->addWidget(m_history);
    m_pages->addWidget(m_messages);
    m_pages->addWidget(m_cashback);
    content()->addWidget(m_tabs);
    content()->addWidget(m_pages, 1);
    connect(m_tabs, &TabBarWidget::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // Has to wait until the views exist, because render() uses m_history and m_cashback without a
    // check.
    render();
}

// Counts from 0 in tab order; QStackedWidget gives null for an index out of range.
QWidget *BonusRecordPage::tabPage(int index) const
{
    return m_pages->widget(index);
}

void BonusRecordPage::render()
{
    m_tabs->setTabs({text(QStringLiteral("Invite_Friends_Cash_History")), text(QStringLiteral("Ranking_Bonus")),
                     text(QStringLiteral("Bonus_CashBack"))});
    m_history->retranslate();
    m_cashback->retranslate();
}

} // namespace lumen
