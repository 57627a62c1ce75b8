#include "RemitInfoViewController.h"

#include "DepositRecordsViewController.h"
#include "RemitUserInfoViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/Toast.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/OfflineOrderViews.h"
#include "class/capital/view/RemitAccountInfoView.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/loading/view/PageLoadView.h"

#include <QPointer>
#include <QVBoxLayout>

RemitInfoViewController::RemitInfoViewController(QWidget *parent)
    : OfflineOrderPage(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void RemitInfoViewController::viewDidLoad()
{
    OfflineOrderPage::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->setBackgroundColor(Palette::lightBackground());
    loadData();
}

void RemitInfoViewController::loadData()
{
    if (!model || !model->remit)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<RemitInfoViewController> self(this);
    ORVNetworkProvider::request<RemitDepositInfoModel>(
        ORVNetwork::transferDetail(QString::number(model->remit->id)),
        [self](const ResponseData<RemitDepositInfoModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<RemitDepositInfoModel>::Kind::Model) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            // The order object is shared with the forms: refresh it in place, keeping the time the user picked.
            const QString picked = self->model->remit->u_time;
            *self->model->remit = *data.model;
            self->model->remit->u_time = picked;
            self->updateHeader();
            self->updateBottomView(self->model->remit->remittanceStatus, self->model->isFromRecord);
        });
}

void RemitInfoViewController::updateHeader()
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("orderHeader"));
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(15);
    auto *card = new DepositInfoCardView(model->remit);
    card->setupUI();
    QPointer<RemitInfoViewController> self(this);
    card->timerEndBlock = [self] {
        if (self)
            self->loadData();
    };
    auto *account = new RemitAccountInfoView(model->remit);
    account->setupUI();
    column->addWidget(card);
    column->addWidget(account);
    OfflineOrderViews::fitHeight(container, int(KitScreen::width()));
    replaceHeader(container);
}

void RemitInfoViewController::openReportForm()
{
    if (!model || !navigationController())
        return;
    auto *form = new RemitUserInfoViewController;
    form->model = RemitUserInfoViewController::Model{model->remit, model->isFromRecord};
    navigationController()->pushViewController(form, true);
}

void RemitInfoViewController::openRecords()
{
    if (!navigationController())
        return;
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::remit;
    navigationController()->pushViewController(records, true);
}

void RemitInfoViewController::cancelOrder()
{
    if (!model || !model->remit)
        return;
    WithdrawalScreens::setBusy(this, true);
    QPointer<RemitInfoViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::cancelRemit(QString::number(model->remit->id)),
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
