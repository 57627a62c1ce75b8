/*
 * Carries plain voucher data and pairs each member with the JSON key of the same name in one table
 * for the JsonModel templates.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// A voucher's trading limits.
struct VouchersInfoModel
{
    QString maxProfit;
    // The integers start at zero because a default-initialised model would otherwise hold
    // indeterminate numbers.
    qint64 slPoint = 0;
    QString symbolCode;
    qint64 tpPoint = 0;
    QString volume;
    qint64 voucherId = 0;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("maxProfit", &VouchersInfoModel::maxProfit),
                               JsonModel::field("slPoint", &VouchersInfoModel::slPoint),
                               JsonModel::field("symbolCode", &VouchersInfoModel::symbolCode),
                               JsonModel::field("tpPoint", &VouchersInfoModel::tpPoint),
                               JsonModel::field("volume", &VouchersInfoModel::volume),
                               JsonModel::field("voucherId", &VouchersInfoModel::voucherId));
    }
};
