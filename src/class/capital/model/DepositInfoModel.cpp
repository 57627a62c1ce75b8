/*
 * Turns order data into the titled rows that pages display. The order classes share recordRows and
 * differ in the second row they pass to it, while the audit and records models build their own
 * lists. Amounts stay decimal text throughout, and times are milliseconds that are formatted in
 * the time zone the caller passes.
 */
#include "DepositInfoModel.h"

#include "class/withdrawal/model/CommonOrderStatus.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

#include <QDateTime>

namespace {
bool isSuccess(const QString &status)
{
    // A status that does not parse counts as not successful, so the display methods below fall
    // back to the ordered amounts.
    const auto parsed = CommonOrderStatus::fromRawValue(status);
    return parsed && parsed->value() == CommonOrderStatus::success;
}

QString timeText(double milliseconds, const QTimeZone &zone)
{
    // Cuts the time to whole seconds before formatting: 1700000000999 becomes 1700000000000.
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds / 1000) * 1000, zone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString amountText(const QString &amount)
{
    return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
}
} // namespace

QString DepositInfoModel::displayRecharge() const
{
    return isSuccess(remittanceStatus) ? actualRecharge : orderRecharge;
}

QString DepositInfoModel::displayMoney() const
{
    return isSuccess(remittanceStatus) ? actualMoney : orderMoney;
}

QString DepositInfoModel::totalRecharge() const
{
    return decimalCalculate(orderRecharge, DecimalOperation::add, handingFee, 2, false);
}

QList<QPair<QString, QString>> DepositInfoModel::recordRows(const QPair<QString, QString> &second,
                                                            const QTimeZone &zone) const
{
    // The order of this list is the order of the rows; the caller's own row always comes second.
    return {
        {localized(QStringLiteral("Deposit_TopUpAmount")), amountText(displayRecharge())},
        second,
        {localized(QStringLiteral("Record_OrderStartTime")), timeText(createTime, zone)},
        {localized(QStringLiteral("Record_OrderNo")), orderNo},
    };
}

QList<QPair<QString, QString>> RemitDepositInfoModel::receiptRows() const
{
    // Pairs each title key with the address of its field, so the table fixes the row order without
    // copying any text. The pointers are used only within this call, while the order object
    // exists.
    const std::pair<const char *, const QString *> rows[] = {
        {"Receiver_AccountName", &receiptAccountName}, {"Receiver_AccountNumber", &receiptCardNo},
        {"Receiver_AccountBankName", &receiptBank},    {"Receiver_AccountSwiftCode", &swiftCode},
        {"WithDraw_Auth_Basic_IFSCCode", &ifscCode},   {"WithDraw_Auth_Basic_BranchName", &receiptBranch},
    };
    QList<QPair<QString, QString>> out;
    for (const auto &[key, value] : rows) {
        // A bank detail the server left empty gets no row: an order with just a name and a card
        // number yields two.
        if (!value->isEmpty())
            out.append({localized(QLatin1String(key)), *value});
    }
    return out;
}

QList<QPair<QString, QString>> RemitDepositInfoModel::detailRows(const QTimeZone &zone) const
{
    // The currency follows the amount without a space, so "700" and "CNY" read "700CNY".
    // displayMoney switches to the actual amount once the order succeeded.
    return recordRows({localized(QStringLiteral("Deposit_ActualAmountPaid")), displayMoney() + currencyType}, zone);
}

QList<QPair<QString, QString>> USDTDepositInfoModel::detailRows(const QTimeZone &zone) const
{
    return recordRows({localized(QStringLiteral("USDT_DepositCoins")), payChannel}, zone);
}

QList<QMap<QString, QString>> DepositOrderDetailModel::auditRows() const
{
    const auto row = [](const QString &title, const QString &content) {
        return QMap<QString, QString>{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
    };
    // The plain decimal sum: 100 + 1.5 is "101.5".
    const QString total = decimalCalculate(orderRecharge, DecimalOperation::add, handingFee);
    // With a total of "101.5", a paymentMoney of "710" and the currency "CNY", the rate row reads
    // "101.5USD=710CNY". A handingFeeRate of "1.5" ends the fee title with ": (1.5%)".
    return {
        row(localized(QStringLiteral("Remit_OrderNo")), orderNo),
        row(localized(QStringLiteral("Deposit_TopUpAmount")), total + QStringLiteral("USD")),
        row(localized(QStringLiteral("Remit_Rate")), total + QStringLiteral("USD=") + paymentMoney + currencyType),
        row(localized(QStringLiteral("Remit_Fee")) + QStringLiteral(": (") + handingFeeRate + QStringLiteral("%)"),
            handingFee + QStringLiteral("USD")),
    };
}

QList<QPair<QString, QString>> DepositRecordsModel::detailRows(const QTimeZone &zone) const
{
    // Unlike the offline orders, this row shows orderMoney at every status, as the model has no
    // separate actual amount.
    return {
        {localized(QStringLiteral("Deposit_TopUpAmount")), amountText(orderMoney)},
        {localized(QStringLiteral("Home_Genius_Filter_Time")), timeText(orderTime, zone)},
        {localized(QStringLiteral("Record_OrderNo")), orderNo},
    };
}
