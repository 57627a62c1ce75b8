#pragma once

#include "network/JsonModel.h"

#include <QString>

// A bank account type the server offers (its code is sent back with the account).
struct WithdrawalZotaAccountTypeModel
{
    QString accountType;
    QString accountTypeDesc;

    static auto jsonFields()
    {
        using M = WithdrawalZotaAccountTypeModel;
        return std::make_tuple(JsonModel::field("accountType", &M::accountType),
                               JsonModel::field("accountTypeDesc", &M::accountTypeDesc));
    }
};
