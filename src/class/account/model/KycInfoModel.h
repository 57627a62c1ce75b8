#pragma once

#include "network/JsonModel.h"

#include <QString>

// The identity-verification state: status "" (nothing submitted), "PENDING_REVIEW", "APPROVED" or "REJECTED".
struct KycInfoModel
{
    QString status;
    QString bonus;
    QString rejectReason;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("status", &KycInfoModel::status),
                               JsonModel::field("bonus", &KycInfoModel::bonus),
                               JsonModel::field("rejectReason", &KycInfoModel::rejectReason));
    }
};
