/*
 * Builds the cash history screen from a title bar and one list view, with its controller
 * registered for lookup by type. The controller reports messages through the page's toast, and
 * render() only refreshes the view's texts and rows.
 */
#include "InviteCashHistoryPage.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/ui/invite/InviteCashHistoryController.h"
#include "pages/ui/invite/InviteCashHistoryListView.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QVBoxLayout>

namespace lumen {

InviteCashHistoryPage::InviteCashHistoryPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Invite_Friends_Cash_History"), parent)
{
    setObjectName(QStringLiteral("lumenInviteCashHistoryPage"));
    // Registered before the view is built, because controller() looks this entry up for the view's
    // constructor.
    controllers().lazyPut<InviteCashHistoryController>([context, this] {
        return std::make_unique<InviteCashHistoryController>(context, [this](const QString &t) { toast(t); });
    });
    replaceTitleBar(AppTheme::white, AppTheme::titleText);
    m_view = new InviteCashHistoryListView(this, controller());
    content()->addWidget(m_view, 1);
}

InviteCashHistoryController *InviteCashHistoryPage::controller() const
{
    return const_cast<InviteCashHistoryPage *>(this)->controllers().find<InviteCashHistoryController>();
}

void InviteCashHistoryPage::render()
{
    m_view->retranslate();
    m_view->list()->redraw();
}

} // namespace lumen
