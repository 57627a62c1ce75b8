#pragma once

#include "network/JsonModel.h"

#include <QString>

// The capital of the current account. Amounts are decimal texts in the account currency, as the server writes
// them; equity, floatProfitLoss, freeMargin and marginLevel are also recomputed from the live positions.
struct CapitalModel
{
    QString balance;
    QString creadit;
    QString equity;
    QString floatProfitLoss;
    QString freeMargin;
    QString margin;
    QString marginLevel;
    QString cashBonusBalance = QStringLiteral("0");
    QString cashBonusDescContent;
    QString cashBonusUseRuleTips;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("balance", &CapitalModel::balance),
                               JsonModel::field("creadit", &CapitalModel::creadit),
                               JsonModel::field("equity", &CapitalModel::equity),
                               JsonModel::field("floatProfitLoss", &CapitalModel::floatProfitLoss),
                               JsonModel::field("freeMargin", &CapitalModel::freeMargin),
                               JsonModel::field("margin", &CapitalModel::margin),
                               JsonModel::field("marginLevel", &CapitalModel::marginLevel),
                               JsonModel::field("cashBonusBalance", &CapitalModel::cashBonusBalance),
                               JsonModel::field("cashBonusDescContent", &CapitalModel::cashBonusDescContent),
                               JsonModel::field("cashBonusUseRuleTips", &CapitalModel::cashBonusUseRuleTips));
    }
};
