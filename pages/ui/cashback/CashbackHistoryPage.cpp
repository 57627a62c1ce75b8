/*
 * Puts two kinds of cashback records on one page. The constructor registers a controller for each
 * kind and hands both to the tabbed record view, and later renders only pass through to that
 * view's retranslate.
 */
#include "CashbackHistoryPage.h"

#include "pages/ui/cashback/CashbackRecordControllers.h"
#include "pages/ui/cashback/CashbackRecordPageView.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QVBoxLayout>

namespace lumen {

CashbackHistoryPage::CashbackHistoryPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Bonus_History_Title"), parent)
{
    setObjectName(QStringLiteral("lumenCashbackHistoryPage"));
    // Both registrations must run before the find calls below, which look the controllers up by
    // type.
    controllers().lazyPut<CashbackDetailRecordController>(
        [context] { return std::make_unique<CashbackDetailRecordController>(context); });
    controllers().lazyPut<CashbackWithdrawRecordController>(
        [context] { return std::make_unique<CashbackWithdrawRecordController>(context); });
    replaceTitleBar(AppTheme::white, AppTheme::titleText);
    m_records = new CashbackRecordPageView(this, controllers().find<CashbackDetailRecordController>(),
                                           controllers().find<CashbackWithdrawRecordController>());
    content()->addWidget(m_records, 1);
}

void CashbackHistoryPage::render()
{
    m_records->retranslate();
}

} // namespace lumen
