/*
 * Loads one withdrawal order and fills the audit page with it. When the view loads, a loading
 * state covers the page and the detail request goes out with the model's order number. A good
 * reply is stored in m_info, from which updateUI builds the steps, the amount header and the
 * footer; a bad one leaves an error state on the page. The model must be set before the view
 * loads, because the request is sent just once, from there.
 */
#include "WithdrawalAuditResultViewController.h"

#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadView.h"
#include "class/withdrawal/model/WithdrawalAuditPlan.h"
#include "class/withdrawal/view/AuditInfoFooterView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
AttributedString tipText(const QString &text, const QColor &color)
{
    TextAttributes attributes;
    attributes.font = Fonts::system(12);
    attributes.foregroundColor = color;
    return AttributedString(text, attributes);
}
} // namespace

WithdrawalAuditResultViewController::WithdrawalAuditResultViewController(QWidget *parent)
    : AuditResultPage(parent)
{}

void WithdrawalAuditResultViewController::viewDidLoad()
{
    AuditResultPage::viewDidLoad();
    loadData();
}

void WithdrawalAuditResultViewController::loadData()
{
    // Without a model there is no order number to ask for, so the page keeps its frame and shows
    // neither a loading nor an error state.
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<WithdrawalAuditResultViewController> self(this);
    ORVNetworkProvider::request<WithdrawalRecordsModel>(
        ORVNetwork::withdrawalRecordDetail(model->orderNo),
        [self](const ResponseData<WithdrawalRecordsModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // The success code alone is not enough: the reply must also carry a model, since
            // updateUI reads m_info without checking it. A success code with another kind of data
            // ends in the error state.
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<WithdrawalRecordsModel>::Kind::Model) {
                self->m_info = data.model;
                self->updateUI();
                hidePageLoad(self);
                return;
            }
            // No retry here: the title and the back item stay, and the way back leads to where the page came from.
            showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
        });
}

void WithdrawalAuditResultViewController::updateUI()
{
    // The order's status picks the plan, which supplies both the steps and the kind of tip, so the
    // timeline and the footer follow the same status.
    const WithdrawalAuditPlan plan = WithdrawalAuditPlan::make(CommonOrderStatus::fromRawValue(m_info->status));
    setSteps(plan.steps);
    setAmountHeader(m_info->withdrawActualMoney);

    // Stays empty for Tip::none; the footer is still made, with the detail rows and no tip.
    std::optional<AttributedString> tip;
    const QString arrival = WithdrawalAuditPlan::expectedArrivalText();
    switch (plan.tip) {
    case WithdrawalAuditPlan::Tip::none:
        break;
    case WithdrawalAuditPlan::Tip::dealing:
        tip = tipText(localized(QStringLiteral("WithDraw_Dealing_Remark")).replace(QStringLiteral("%@"), arrival),
                      Palette::subText());
        break;
    case WithdrawalAuditPlan::Tip::failed:
        tip = tipText(localized(QStringLiteral("WithDraw_Failed_Refunded_Remark")), Palette::subText());
        // The reason goes on its own line in red below the grey remark. When it is empty, the line
        // break is left out too, so no blank line trails the remark.
        if (!m_info->failReason.isEmpty())
            tip->append(tipText(QStringLiteral("\n") + m_info->failReason, Palette::red()));
        break;
    case WithdrawalAuditPlan::Tip::refunded:
        tip = tipText(m_info->failReason, Palette::red());
        break;
    }
    orv_table()->setTableFooterView(new AuditInfoFooterView(m_info->auditRows(), tip));
}
