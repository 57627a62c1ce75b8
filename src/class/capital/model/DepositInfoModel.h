#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTimeZone>

// One offline deposit order (a bank remittance or a coin transfer that the user pays outside the app and then
// reports). Pages share one order object and write the user's entries into it.
class DepositInfoModel
{
public:
    virtual ~DepositInfoModel() = default;

    QString actualMoney;
    QString actualRecharge;
    double createTime = 0;
    QString currencyType;
    QString exchangeRate;
    QString handingFee;
    QString handingFeeRate;
    qint64 id = 0;
    qint64 mtId = 0;
    QString orderMoney;
    QString orderNo;
    QString orderRecharge;
    QString pictureVoucher;
    QString remark;
    QString remittanceNo;
    QString remittanceStatus;
    QString remittanceStatusName;
    QString userId;
    QString userRemark;
    double remainingTime = 0;

    // The credited amount once the order succeeded, the ordered one before.
    QString displayRecharge() const;
    QString displayMoney() const;
    // orderRecharge + handingFee, as plain decimal text ("101.5").
    QString totalRecharge() const;

protected:
    template <class M> static auto depositFields()
    {
        using JsonModel::field;
        return std::make_tuple(
            field<M, QString>("actualMoney", &M::actualMoney), field<M, QString>("actualRecharge", &M::actualRecharge),
            field<M, double>("createTime", &M::createTime), field<M, QString>("currencyType", &M::currencyType),
            field<M, QString>("exchangeRate", &M::exchangeRate), field<M, QString>("handingFee", &M::handingFee),
            field<M, QString>("handingFeeRate", &M::handingFeeRate), field<M, qint64>("id", &M::id),
            field<M, qint64>("mtId", &M::mtId), field<M, QString>("orderMoney", &M::orderMoney),
            field<M, QString>("orderNo", &M::orderNo), field<M, QString>("orderRecharge", &M::orderRecharge),
            field<M, QString>("pictureVoucher", &M::pictureVoucher), field<M, QString>("remark", &M::remark),
            field<M, QString>("remittanceNo", &M::remittanceNo),
            field<M, QString>("remittanceStatus", &M::remittanceStatus),
            field<M, QString>("remittanceStatusName", &M::remittanceStatusName),
            field<M, QString>("userId", &M::userId), field<M, QString>("userRemark", &M::userRemark),
            field<M, double>("remainingTime", &M::remainingTime));
    }
    // Amount and order number rows of the records list around the kind's own second row.
    QList<QPair<QString, QString>> recordRows(const QPair<QString, QString> &second, const QTimeZone &zone) const;
};

// A bank remittance order: the receiving account and what the remitter reports.
class RemitDepositInfoModel : public DepositInfoModel
{
public:
    QString receiptAccountName;
    QString receiptBank;
    QString receiptCardNo;
    QString receiptBranch;
    // What the remitter says was sent; never the ordered amount.
    QString userActualMoney;
    QString userCardNo;
    QString userName;
    double userTime = 0;
    QString swiftCode;
    QString ifscCode;
    // Client side: the remittance time as "yyyy-MM-dd HH:mm".
    QString u_time;

    // The receiving account's filled rows: (title, value).
    QList<QPair<QString, QString>> receiptRows() const;
    // Amount, amount paid, start time and order number.
    QList<QPair<QString, QString>> detailRows(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

    static auto jsonFields()
    {
        using M = RemitDepositInfoModel;
        using JsonModel::field;
        return std::tuple_cat(depositFields<M>(),
                              std::make_tuple(field<M, QString>("receiptAccountName", &M::receiptAccountName),
                                              field<M, QString>("receiptBank", &M::receiptBank),
                                              field<M, QString>("receiptCardNo", &M::receiptCardNo),
                                              field<M, QString>("receiptBranch", &M::receiptBranch),
                                              field<M, QString>("userActualMoney", &M::userActualMoney),
                                              field<M, QString>("userCardNo", &M::userCardNo),
                                              field<M, QString>("userName", &M::userName),
                                              field<M, double>("userTime", &M::userTime),
                                              field<M, QString>("swiftCode", &M::swiftCode),
                                              field<M, QString>("ifscCode", &M::ifscCode)));
    }
};

// A digital-currency order: the wallet to pay and what the sender reports.
class USDTDepositInfoModel : public DepositInfoModel
{
public:
    QString receiveAddress;
    QString txId;
    QString fromId;
    QString payChannel;

    // Amount, currency, start time and order number.
    QList<QPair<QString, QString>> detailRows(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

    static auto jsonFields()
    {
        using M = USDTDepositInfoModel;
        using JsonModel::field;
        return std::tuple_cat(depositFields<M>(),
                              std::make_tuple(field<M, QString>("receiveAddress", &M::receiveAddress),
                                              field<M, QString>("txId", &M::txId),
                                              field<M, QString>("fromId", &M::fromId),
                                              field<M, QString>("payChannel", &M::payChannel)));
    }
};

// A deposit order as the audit page loads it.
struct DepositOrderDetailModel
{
    QString currencyType;
    QString paymentMoney;
    QString orderMoney;
    qint64 expectReceiptTime = 0;
    QString failReason;
    QString handingFee;
    QString handingFeeRate;
    qint64 id = 0;
    QString orderNo;
    QString orderRecharge;
    QString orderStatus;

    // Order number, amount, exchange rate and fee: maps of "title" and "content".
    QList<QMap<QString, QString>> auditRows() const;

    static auto jsonFields()
    {
        using M = DepositOrderDetailModel;
        using JsonModel::field;
        return std::make_tuple(field("currencyType", &M::currencyType), field("paymentMoney", &M::paymentMoney),
                               field("orderMoney", &M::orderMoney), field("expectReceiptTime", &M::expectReceiptTime),
                               field("failReason", &M::failReason), field("handingFee", &M::handingFee),
                               field("handingFeeRate", &M::handingFeeRate), field("id", &M::id),
                               field("orderNo", &M::orderNo), field("orderRecharge", &M::orderRecharge),
                               field("orderStatus", &M::orderStatus));
    }
};

// One channel deposit order of the records list.
struct DepositRecordsModel
{
    double orderTime = 0;
    QString orderMoney;
    QString orderStatus;
    QString orderStatusName;
    QString payChannel;
    QString orderNo;
    QString channelName;

    // Amount, time and order number.
    QList<QPair<QString, QString>> detailRows(const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

    static auto jsonFields()
    {
        using M = DepositRecordsModel;
        using JsonModel::field;
        return std::make_tuple(field("orderTime", &M::orderTime), field("orderMoney", &M::orderMoney),
                               field("orderStatus", &M::orderStatus), field("orderStatusName", &M::orderStatusName),
                               field("payChannel", &M::payChannel), field("orderNo", &M::orderNo),
                               field("channelName", &M::channelName));
    }
};
