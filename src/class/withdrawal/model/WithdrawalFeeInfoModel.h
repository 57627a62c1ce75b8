#pragma once

#include "network/JsonModel.h"

#include <QString>

// The fee rule of a withdrawal channel.
struct WithdrawalFeeInfoModel
{
    QString fee;     // fixed part, dollars
    QString feeRate; // percent of the amount
    bool freeOfCharge = false;
    QString minFee;

    // The fee of an amount: "--" for an empty or zero amount, "0" when free, else amount x rate% + fee (exact, no
    // rounding), at least minFee (then minFee as stored).
    QString feeFor(const QString &amount) const;

    static auto jsonFields()
    {
        using M = WithdrawalFeeInfoModel;
        using JsonModel::field;
        return std::make_tuple(field("fee", &M::fee), field("feeRate", &M::feeRate),
                               field("freeOfCharge", &M::freeOfCharge), field("minFee", &M::minFee));
    }
};
