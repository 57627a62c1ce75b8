#include "USDTInfoViewController.h"

#include "DepositRecordsViewController.h"
#include "USDTUserInfoViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/Toast.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/OfflineOrderViews.h"
#include "class/capital/view/USDTInfoReceiverView.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/loading/view/PageLoadView.h"

#include <QPointer>
#include <QVBoxLayout>

USDTInfoViewController::USDTInfoViewController(QWidget *parent)
    : OfflineOrderPage(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void USDTInfoViewController::viewDidLoad()
{
    OfflineOrderPage::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->setBackgroundColor(Palette::lightBackground());
    loadDetail();
}

void USDTInfoViewController::loadDetail()
{
    if (!model)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<USDTInfoViewController> self(this);
    ORVNetworkProvider::request<USDTDepositInfoModel>(
        ORVNetwork::USDTDetail(QString::number(model->id)),
        [self](const ResponseData<USDTDepositInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            hidePageLoad(self);
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<USDTDepositInfoModel>::Kind::Model)
                return;
            // The report form edits this same object: keep what the user typed there.
            const QString sent = self->model->u_sentAmount;
            *self->model = *data.model;
            self->model->u_sentAmount = sent;
            self->buildHeader();
            self->updateBottomView(self->model->remittanceStatus, self->isFromRecord);
        });
}

void USDTInfoViewController::buildHeader()
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("orderHeader"));
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(15);
    auto *card = new DepositInfoCardView(model);
    card->setupUI();
    QPointer<USDTInfoViewController> self(this);
    card->timerEndBlock = [self] {
        if (self)
            self->loadDetail();
    };
    auto *receiver = new USDTInfoReceiverView(model->receiveAddress, model->payChannel);
    receiver->setupUI();
    column->addWidget(card);
    column->addWidget(receiver);
    OfflineOrderViews::fitHeight(container, int(KitScreen::width()));
    replaceHeader(container);
}

void USDTInfoViewController::openReportForm()
{
    if (!model || !navigationController())
        return;
    auto *form = new USDTUserInfoViewController;
    form->infoModel = model;
    form->isFromRecord = isFromRecord;
    navigationController()->pushViewController(form, true);
}

void USDTInfoViewController::openRecords()
{
    if (!navigationController())
        return;
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::digital;
    navigationController()->pushViewController(records, true);
}

void USDTInfoViewController::cancelOrder()
{
    if (!model)
        return;
    WithdrawalScreens::setBusy(this, true);
    QPointer<USDTInfoViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::cancelUSDT(QString::number(model->id)),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            WithdrawalScreens::setBusy(self, false);
            if (code == CommonResponse::SuccessCode) {
                if (NavigationController *nav = self->navigationController())
                    nav->popViewController(true);
                return;
            }
            if (!message.isEmpty())
                Toast::show(message, self, 2000, Toast::Position::center);
        });
}
