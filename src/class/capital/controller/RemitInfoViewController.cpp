/*
 * Loads one bank remittance order and shows it. The order passed in supplies the id for the
 * request; header and bar appear with the first answer, which replaces the order object. When the
 * card's countdown ends, the same load runs again.
 */
#include "RemitInfoViewController.h"

#include "RemitUserInfoViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/loading/PageLoadView.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/RemitAccountInfoView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

RemitInfoViewController::RemitInfoViewController(QWidget *parent)
    : OfflineOrderPage(parent)
{}

void RemitInfoViewController::viewDidLoad()
{
    OfflineOrderPage::viewDidLoad();
    loadData();
}

void RemitInfoViewController::loadData()
{
    // The model must be set before the page loads, otherwise nothing is requested.
    if (!model || !model->remit)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<RemitInfoViewController> self(this);
    ORVNetworkProvider::request<RemitDepositInfoModel>(
        ORVNetwork::transferDetail(QString::number(model->remit->id)),
        [self](const ResponseData<RemitDepositInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // A success code alone is not enough: the data must also be of the Model kind before
            // data.model is dereferenced below.
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<RemitDepositInfoModel>::Kind::Model) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            // A new object: a report form open over the page goes on with its own, and what the user typed there.
            self->model->remit = std::make_shared<RemitDepositInfoModel>(*data.model);
            // Both calls read the order just stored, so they have to follow the replacement.
            self->updateHeader();
            self->updateBottomView(self->model->remit->remittanceStatus, self->model->isFromRecord);
        });
}

// Card and account view share the order object. The end of the countdown reloads from the server,
// which rebuilds header and bar for the status the order has by then.
void RemitInfoViewController::updateHeader()
{
    auto *account = new RemitAccountInfoView(model->remit);
    account->setupUI();
    QPointer<RemitInfoViewController> self(this);
    setOrderHeader(new DepositInfoCardView(model->remit), account, [self] {
        if (self)
            self->loadData();
    });
}

void RemitInfoViewController::openReportForm()
{
    if (!model || !navigationController())
        return;
    auto *form = new RemitUserInfoViewController;
    // The form receives the same shared order, so entries typed there are still present when it is
    // opened again, until a load puts a new object in place.
    form->model = RemitUserInfoViewController::Model{model->remit, model->isFromRecord};
    navigationController()->pushViewController(form, true);
}

void RemitInfoViewController::cancelOrder()
{
    if (!model || !model->remit)
        return;
    requestCancel(ORVNetwork::cancelRemit(QString::number(model->remit->id)));
}
