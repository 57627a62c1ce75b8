#include "USDTUserInfoViewController.h"

#include "DepositAuditResultViewController.h"
#include "base/KitScreen.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/USDTUserInfoFooterView.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

USDTUserInfoViewController::USDTUserInfoViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void USDTUserInfoViewController::setupUI()
{
    BaseTableViewController::setupUI();
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 18, 15, 18);
    column->addWidget(makeLabel(localized(QStringLiteral("USDT_TranscationInfomation")),
                                Fonts::system(16, QFont::Medium), Palette::text()));
    header->resize(int(KitScreen::width()), column->totalHeightForWidth(int(KitScreen::width())));
    orv_table()->setTableHeaderView(header);
}

void USDTUserInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Capital_Deposit")));
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    if (infoModel) {
        auto *footer = new USDTUserInfoFooterView(infoModel);
        footer->setupUI();
        orv_table()->setTableFooterView(footer);
    }
    QPointer<USDTUserInfoViewController> self(this);
    m_submitButton = addBottomButton(localized(QStringLiteral("Btn_Submit")), [self] {
        if (self)
            self->submit();
    });
    if (infoModel) {
        if (const auto enabled = OfflineOrderRules::submitEnabled(infoModel->remittanceStatus))
            m_submitButton->setEnabled(*enabled);
    }
    loadFormRows();
}

void USDTUserInfoViewController::loadFormRows()
{
    if (!infoModel)
        return;
    USDTDepositInfoModel &order = *infoModel;
    if (order.remittanceStatus == QLatin1String("ORDER") && order.u_sentAmount.isEmpty())
        order.u_sentAmount = order.orderMoney;
    QPointer<USDTUserInfoViewController> self(this);
    const auto writer = [self](QString USDTDepositInfoModel::*field) {
        return [self, field](const QString &text) {
            if (self && self->infoModel)
                (*self->infoModel).*field = text;
        };
    };
    m_rows = {
        {order.u_sentAmount, localized(QStringLiteral("Remit_UserInfo_AmountPlaceHolder")), order.currencyType,
         writer(&USDTDepositInfoModel::u_sentAmount)},
        {order.txId, localized(QStringLiteral("USDT_TxtId")), std::nullopt, writer(&USDTDepositInfoModel::txId)},
        {order.fromId, localized(QStringLiteral("USDT_From")), std::nullopt, writer(&USDTDepositInfoModel::fromId)},
    };
    setOrv_datas({0, 1, 2});
    updateEmptyView();
    orv_table()->reloadData();
}

TableViewCell *USDTUserInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const size_t row = size_t(indexPath.row);
    BaseHintOnBorderFieldCell *&cell = m_cells[row];
    if (!cell) {
        cell = static_cast<BaseHintOnBorderFieldCell *>(
            table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
        cell->setObjectName(QStringLiteral("usdtField%1").arg(row));
    }
    cell->setModel(m_rows[row]);
    return cell;
}

void USDTUserInfoViewController::submit()
{
    if (!infoModel)
        return;
    const USDTDepositInfoModel &order = *infoModel;
    using M = OfflineOrderRules::Missing;
    if (const auto missing = OfflineOrderRules::firstMissingUSDT(order)) {
        const int row = *missing == M::amount ? 0 : *missing == M::txId ? 1 : *missing == M::from ? 2 : -1;
        if (row >= 0 && m_cells[size_t(row)])
            m_cells[size_t(row)]->showError(QString());
        else if (QWidget *footer = orv_table()->tableFooterView())
            shake(footer, 5);
        return;
    }
    WithdrawalScreens::setBusy(this, true);
    QPointer<USDTUserInfoViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::USDTInfo(order.u_sentAmount, order.fromId, order.txId, order.remittanceNo, order.pictureVoucher),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            WithdrawalScreens::setBusy(self, false);
            if (code != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            NavigationController *nav = self->navigationController();
            if (!nav)
                return;
            if (self->isFromRecord) {
                nav->popViewController(true);
                return;
            }
            auto *audit = new DepositAuditResultViewController;
            audit->model = DepositAuditResultViewController::Model{self->infoModel->orderNo, false};
            nav->pushViewController(audit, true);
        });
}
