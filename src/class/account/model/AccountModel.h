/*
 * Holds one account as a plain value and ties each member to its JSON key in a single tuple that
 * generic code can walk.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// One trading account of the user. The first account of the list is the current one.
struct AccountModel
{
    QString accountId;
    QString accountType;
    QString mtId;
    QString groupId;
    // Flags and numbers are initialised here because, unlike QString, they would otherwise hold
    // indeterminate values.
    bool underReview = false;
    bool expired = false;
    bool canReset = false;
    qint64 timeLeftBeforeExpire = 0;
    int leverage = 0;

    // Member pointers carry the types; a member without an entry here has no key tied to it.
    static auto jsonFields()
    {
        return std::make_tuple(
            JsonModel::field("accountId", &AccountModel::accountId),
            JsonModel::field("accountType", &AccountModel::accountType), JsonModel::field("mtId", &AccountModel::mtId),
            JsonModel::field("groupId", &AccountModel::groupId),
            JsonModel::field("underReview", &AccountModel::underReview),
            JsonModel::field("expired", &AccountModel::expired), JsonModel::field("canReset", &AccountModel::canReset),
            JsonModel::field("timeLeftBeforeExpire", &AccountModel::timeLeftBeforeExpire),
            JsonModel::field("leverage", &AccountModel::leverage));
    }
};
