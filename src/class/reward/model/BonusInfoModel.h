/*
 * Carries one welcome-bonus reply as plain data and pairs its members with their JSON keys. The
 * amounts stay text, so no digits are lost to rounding, while the flags and the voucher expiry
 * have types of their own. Until a reply fills them, the texts are empty, the flags false and the
 * expiry 0.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// The user's welcome-bonus figures. Amounts are decimal texts in dollars, shown after "$" exactly as they came.
struct BonusInfoModel
{
    QString bindMobileOrEmailBonus;
    QString demoBonus;
    bool finishFirstDeposit = false;
    QString firstDepositMaxCashBonus;
    bool kyc = false;
    QString kycCashBonus;
    QString limitedTimeDepositLeftCashBonus;
    QString limitedTimeDepositMaxCashBonus;
    bool liveOpenPosition = false;
    QString lossMoneyCashBonus;
    QString openAccountCashBack;
    QString openAccountCashBonus;
    bool openLiveAccount = false;
    QString registerVoucherBonus;
    double registerVoucherExpireTime = 0;
    QString totalWelcomeBonus;

    // Keys are string literals, so renaming a member does not rename its key; a new member needs
    // an entry of its own here to be part of the mapping.
    static auto jsonFields()
    {
        using M = BonusInfoModel;
        using JsonModel::field;
        // A tuple is needed because the entries point to members of different types: QString, bool
        // and double.
        return std::make_tuple(
            field("bindMobileOrEmailBonus", &M::bindMobileOrEmailBonus), field("demoBonus", &M::demoBonus),
            field("finishFirstDeposit", &M::finishFirstDeposit),
            field("firstDepositMaxCashBonus", &M::firstDepositMaxCashBonus), field("kyc", &M::kyc),
            field("kycCashBonus", &M::kycCashBonus),
            field("limitedTimeDepositLeftCashBonus", &M::limitedTimeDepositLeftCashBonus),
            field("limitedTimeDepositMaxCashBonus", &M::limitedTimeDepositMaxCashBonus),
            field("liveOpenPosition", &M::liveOpenPosition), field("lossMoneyCashBonus", &M::lossMoneyCashBonus),
            field("openAccountCashBack", &M::openAccountCashBack),
            field("openAccountCashBonus", &M::openAccountCashBonus), field("openLiveAccount", &M::openLiveAccount),
            field("registerVoucherBonus", &M::registerVoucherBonus),
            field("registerVoucherExpireTime", &M::registerVoucherExpireTime),
            field("totalWelcomeBonus", &M::totalWelcomeBonus));
    }
};
