/*
 * Turns one decoded record into the texts of its card: a title with the period's dates, and table
 * rows that hold a caption, what was achieved and what is left. Both are built anew from the
 * current members on each call.
 */
#include "GeniusRecordModel.h"

#include "FollowTexts.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

using FollowTexts::arg;
using FollowTexts::leadingNumber;

namespace {
QString money(const QString &amount)
{
    return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
}
} // namespace

QList<GeniusRecordModel::Row> GeniusRecordModel::recordRows() const
{
    const QString done = localized(QStringLiteral("Deposit_H5_Complete"));
    // u_isMonth changes the text of the return and profit rows only; positions and lots read the
    // same for both periods. Set it before this call.
    const QString period =
        u_isMonth ? QStringLiteral("Genius_Profit_Rate_Month_Text") : QStringLiteral("Genius_Profit_Rate_Week_Text");
    const QString left = QStringLiteral("Genius_Profit_Rate_Remain_Text");
    // The count compares as an integer, the other remainders by their leading number, so zero and
    // negative remainders both show the completed text: surplusCloseCount 0 reads as done, 1 still
    // asks for "1" more.
    return {
        {localized(QStringLiteral("Genius_Close_Number")),
         arg(QStringLiteral("Genius_Close_Number_Text"), QString::number(closeCount)),
         surplusCloseCount < 1
             ? done
             : arg(QStringLiteral("Genius_Close_Number_Remain_Text"), QString::number(surplusCloseCount))},
        {localized(QStringLiteral("Genius_Lots_Number")), arg(QStringLiteral("Genius_Lots_Number_Text"), volume),
         leadingNumber(surplusVolume) <= 0 ? done
                                           : arg(QStringLiteral("Genius_Lots_Number_Remain_Text"), surplusVolume)},
        {localized(QStringLiteral("Genius_Profit_Rate")), arg(period, profitRate + u'%'),
         leadingNumber(surplusProfitRate) <= 0 ? done : arg(left, surplusProfitRate)},
        {localized(QStringLiteral("Position_Profit")), arg(period, money(profitLoss)),
         leadingNumber(surplusProfitLoss) <= 0 ? done : arg(left, money(surplusProfitLoss))},
    };
}

QString GeniusRecordModel::titleText() const
{
    return localized(QStringLiteral("Home_Genius_Rank")) + u' ' +
           FollowTexts::dateText(startTime, QStringLiteral("M/dd")) + u'-' +
           FollowTexts::dateText(endTime, QStringLiteral("M/dd"));
}
