#pragma once

#include "network/JsonModel.h"

#include <QString>

#include <optional>

// One trading account as the account list delivers it. An empty accountId counts as no account.
struct AccountModel
{
    QString accountId;
    std::optional<QString> accountType;
    bool underReview = false;
    QString groupId;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("accountId", &AccountModel::accountId),
                               JsonModel::field("accountType", &AccountModel::accountType),
                               JsonModel::field("underReview", &AccountModel::underReview),
                               JsonModel::field("groupId", &AccountModel::groupId));
    }
};
