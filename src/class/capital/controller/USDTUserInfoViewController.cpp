/*
 * Collects the proof of a coin transfer and sends it. Each row's writer puts the typed text
 * straight into the shared order, so submit reads its values from there and not from the cells.
 */
#include "USDTUserInfoViewController.h"

#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "network/ORVNetwork.h"
#include "platform/Localization.h"

#include <QPointer>

USDTUserInfoViewController::USDTUserInfoViewController(QWidget *parent)
    : OfflineReportPage(parent)
{}

void USDTUserInfoViewController::loadFormRows()
{
    if (!infoModel)
        return;
    USDTDepositInfoModel &order = *infoModel;
    // Offers the ordered amount as the amount sent: with orderMoney "100" and no entry the field
    // starts at "100". An earlier entry is kept.
    if (order.remittanceStatus == QLatin1String("ORDER") && order.orderRecharge.isEmpty())
        order.orderRecharge = order.orderMoney;
    QPointer<USDTUserInfoViewController> self(this);
    // Makes one setter per field. It looks up infoModel at each edit, so the text goes to the
    // order the form holds at that moment.
    const auto writer = [self](QString USDTDepositInfoModel::*field) {
        return [self, field](const QString &text) {
            if (self && self->infoModel)
                (*self->infoModel).*field = text;
        };
    };
    setRows({
        {order.orderRecharge, localized(QStringLiteral("Remit_UserInfo_AmountPlaceHolder")), order.currencyType,
         writer(&USDTDepositInfoModel::orderRecharge)},
        {order.txId, localized(QStringLiteral("USDT_TxtId")), std::nullopt, writer(&USDTDepositInfoModel::txId)},
        {order.fromId, localized(QStringLiteral("USDT_From")), std::nullopt, writer(&USDTDepositInfoModel::fromId)},
    });
}

void USDTUserInfoViewController::prepareCell(BaseHintOnBorderFieldCell *cell, int row)
{
    cell->setObjectName(QStringLiteral("usdtField%1").arg(row));
}

void USDTUserInfoViewController::submit()
{
    if (!infoModel)
        return;
    const USDTDepositInfoModel &order = *infoModel;
    using M = OfflineOrderRules::Missing;
    if (const auto missing = OfflineOrderRules::firstMissingUSDT(order)) {
        // These numbers are the row positions given to setRows, so both must change together; a
        // missing screenshot has no row and gives -1.
        showMissing(*missing == M::amount ? 0 : *missing == M::txId ? 1 : *missing == M::from ? 2 : -1);
        return;
    }
    sendReport(
        ORVNetwork::USDTInfo(order.orderRecharge, order.fromId, order.txId, order.remittanceNo, order.pictureVoucher),
        {});
}
