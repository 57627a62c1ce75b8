#pragma once

#include "network/JsonModel.h"

#include <QString>

// One voucher granted to the user (the new-user voucher). Only rewardMoney and expireTime are read here; the other
// fields travel unchanged.
struct VouchersModel
{
    qint64 id = 0;
    QString status;
    qint64 voucherId = 0;
    double expireTime = 0; // milliseconds since 1970
    QString rewardMoney;   // decimal text, dollars
    QString type;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("id", &VouchersModel::id),
                               JsonModel::field("status", &VouchersModel::status),
                               JsonModel::field("voucherId", &VouchersModel::voucherId),
                               JsonModel::field("expireTime", &VouchersModel::expireTime),
                               JsonModel::field("rewardMoney", &VouchersModel::rewardMoney),
                               JsonModel::field("type", &VouchersModel::type));
    }
};
