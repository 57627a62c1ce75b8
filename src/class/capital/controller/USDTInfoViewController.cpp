/*
 * Shows one coin-transfer order and keeps it current. Loading the view starts loadDetail, which
 * uses only the id of the order it was given; the answer replaces the whole order object, then
 * rebuilds the header and the bottom bar from it. The header's callback runs loadDetail again, so
 * a refresh takes the same path as the first load. The opener has to set model before the view
 * loads, or nothing is requested.
 */
#include "USDTInfoViewController.h"

#include "USDTUserInfoViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/loading/PageLoadView.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/USDTInfoReceiverView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

USDTInfoViewController::USDTInfoViewController(QWidget *parent)
    : OfflineOrderPage(parent)
{}

void USDTInfoViewController::viewDidLoad()
{
    OfflineOrderPage::viewDidLoad();
    loadDetail();
}

void USDTInfoViewController::loadDetail()
{
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    // The answer may come after the page is destroyed; the QPointer is null by then and the
    // callback stops.
    QPointer<USDTInfoViewController> self(this);
    ORVNetworkProvider::request<USDTDepositInfoModel>(
        ORVNetwork::USDTDetail(QString::number(model->id)),
        [self](const ResponseData<USDTDepositInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            hidePageLoad(self);
            // A failed load leaves the previous order, header and bar in place.
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<USDTDepositInfoModel>::Kind::Model)
                return;
            // A new object: a report form open over the page goes on with its own, and what the user typed there.
            self->model = std::make_shared<USDTDepositInfoModel>(*data.model);
            self->buildHeader();
            self->updateBottomView(self->model->remittanceStatus, self->isFromRecord);
        });
}

void USDTInfoViewController::buildHeader()
{
    auto *receiver = new USDTInfoReceiverView(model->receiveAddress, model->payChannel);
    receiver->setupUI();
    QPointer<USDTInfoViewController> self(this);
    setOrderHeader(new DepositInfoCardView(model), receiver, [self] {
        if (self)
            self->loadDetail();
    });
}

void USDTInfoViewController::openReportForm()
{
    if (!model || !navigationController())
        return;
    auto *form = new USDTUserInfoViewController;
    // The form shares this object, so its entries land in the page's order until loadDetail puts a
    // new one here.
    form->infoModel = model;
    form->isFromRecord = isFromRecord;
    navigationController()->pushViewController(form, true);
}

void USDTInfoViewController::cancelOrder()
{
    if (!model)
        return;
    requestCancel(ORVNetwork::cancelUSDT(QString::number(model->id)));
}
