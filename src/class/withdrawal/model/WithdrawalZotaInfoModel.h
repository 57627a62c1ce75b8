#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QMap>
#include <QString>

// The bank account of a Zota withdrawal channel.
struct WithdrawalZotaInfoModel
{
    QString bankAccountType;
    QString bankAccountTypeDesc;
    QString bankBranch;
    qint64 bankId = 0;
    QString bankName;
    QString bankRoutingNumber;
    QString bankAccountNumber;
    QString name;
    QString nameInKatakana;

    // The confirm page's one section of rows for a region; the account number shows its last four characters.
    QList<QList<QMap<QString, QString>>> infoRows(const QString &regionCode) const;

    static auto jsonFields()
    {
        using M = WithdrawalZotaInfoModel;
        using JsonModel::field;
        return std::make_tuple(
            field("bankAccountType", &M::bankAccountType), field("bankAccountTypeDesc", &M::bankAccountTypeDesc),
            field("bankBranch", &M::bankBranch), field("bankId", &M::bankId), field("bankName", &M::bankName),
            field("bankRoutingNumber", &M::bankRoutingNumber), field("bankAccountNumber", &M::bankAccountNumber),
            field("name", &M::name), field("nameInKatakana", &M::nameInKatakana));
    }
};
