/*
 * Carries the result of the server's calculation for a withdrawal as plain texts, with no
 * arithmetic of its own. The list built by jsonFields ties each member to its JSON key.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// The server's calculation of one withdrawal order.
struct WithdrawalCalculateModel
{
    QString cardBank;
    QString cardNo;
    QString exchangeRate;
    QString exchangeRateMoney;
    QString fee;
    QString receiveCurrency;
    QString receiveMoney;
    QString withdrawMoney;
    QString withdrawActualMoney;

    // A new member needs an entry here as well, or it has no JSON key.
    static auto jsonFields()
    {
        using M = WithdrawalCalculateModel;
        using JsonModel::field;
        // The quoted names are the wire's keys, so renaming a member must leave its text
        // unchanged.
        return std::make_tuple(
            field("cardBank", &M::cardBank), field("cardNo", &M::cardNo), field("exchangeRate", &M::exchangeRate),
            field("exchangeRateMoney", &M::exchangeRateMoney), field("fee", &M::fee),
            field("receiveCurrency", &M::receiveCurrency), field("receiveMoney", &M::receiveMoney),
            field("withdrawMoney", &M::withdrawMoney), field("withdrawActualMoney", &M::withdrawActualMoney));
    }
};
