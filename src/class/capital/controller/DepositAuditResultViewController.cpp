/*
 * Loads one deposit order by its number and shows its progress. loadData covers the page with a
 * loading view, and the reply either fills the page through updateSteps or puts up an error view.
 * The order is kept in m_info, from which the timeline, amount and detail rows are built.
 */
#include "DepositAuditResultViewController.h"

#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadView.h"
#include "class/account/manager/AccountManager.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/withdrawal/view/AuditInfoFooterView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

DepositAuditResultViewController::DepositAuditResultViewController(QWidget *parent)
    : AuditResultPage(parent)
{}

void DepositAuditResultViewController::viewDidLoad()
{
    AuditResultPage::viewDidLoad();
    loadData();
}

void DepositAuditResultViewController::loadData()
{
    // Without a model there is no order number to ask for, so neither a request nor a loading view
    // is started.
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<DepositAuditResultViewController> self(this);
    ORVNetworkProvider::request<DepositOrderDetailModel>(
        ORVNetwork::orderDetail(model->orderNo),
        [self](const ResponseData<DepositOrderDetailModel> &data, qint64 code, const QString &) {
            // The reply can arrive after the page has been closed; the QPointer is null then.
            if (!self)
                return;
            // A success code alone is not enough: the reply must also hold a model. Anything else
            // shows the error view and leaves m_info as it was.
            if (code == CommonResponse::SuccessCode &&
                data.kind == ResponseData<DepositOrderDetailModel>::Kind::Model) {
                // Stored before updateSteps, which reads m_info and returns at once while it is
                // empty.
                self->m_info = data.model;
                self->updateSteps();
                hidePageLoad(self);
                // The page says the money arrived: the balance shown elsewhere must not say otherwise.
                if (CommonOrderStatus::fromRawValue(self->m_info->orderStatus) == CommonOrderStatus::success)
                    AccountManager::shared()->refresh();
                return;
            }
            showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
        });
}

void DepositAuditResultViewController::updateSteps()
{
    if (!m_info)
        return;
    setSteps(
        OfflineOrderRules::auditSteps(CommonOrderStatus::fromRawValue(m_info->orderStatus), m_info->expectReceiptTime));
    setAmountHeader(m_info->orderRecharge);
    // A new footer is built on each successful load, so its rows match the order just received.
    orv_table()->setTableFooterView(new AuditInfoFooterView(m_info->auditRows(), std::nullopt));
}
