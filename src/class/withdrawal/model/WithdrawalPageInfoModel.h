#pragma once

#include "network/JsonModel.h"

#include <QString>

// The page information of one withdrawal channel: limits, the tips text and the cash bonus a withdrawal puts at
// risk.
struct WithdrawalPageInfoModel
{
    QString topLimit;
    QString bottomLimit;
    QString extraPrompt;
    QString fee;
    QString riskAmount;
    QString riskAmountDescContent;
    QString riskAmountDescTitle;
    QString withdrawAmountDesc;
    QString bonusLossClosePositionDesc;
    QString bonusLossDesc;
    QString bonusLossFactor;
    QString bonusLossReason;
    QString cashBonusUseRuleTips;

    // The cash bonus that withdrawing amount loses: amount x factor (2 places, halves away from zero), never more
    // than the bonus at risk (then riskAmount as stored).
    QString bonusLossAmount(const QString &amount) const;
    // Whether a withdrawal forfeits bonus at all (riskAmount and bonusLossFactor both above 0).
    bool losesBonus() const;

    static auto jsonFields()
    {
        using M = WithdrawalPageInfoModel;
        using JsonModel::field;
        return std::make_tuple(
            field("topLimit", &M::topLimit), field("bottomLimit", &M::bottomLimit),
            field("extraPrompt", &M::extraPrompt), field("fee", &M::fee), field("riskAmount", &M::riskAmount),
            field("riskAmountDescContent", &M::riskAmountDescContent),
            field("riskAmountDescTitle", &M::riskAmountDescTitle), field("withdrawAmountDesc", &M::withdrawAmountDesc),
            field("bonusLossClosePositionDesc", &M::bonusLossClosePositionDesc),
            field("bonusLossDesc", &M::bonusLossDesc), field("bonusLossFactor", &M::bonusLossFactor),
            field("bonusLossReason", &M::bonusLossReason), field("cashBonusUseRuleTips", &M::cashBonusUseRuleTips));
    }
};
