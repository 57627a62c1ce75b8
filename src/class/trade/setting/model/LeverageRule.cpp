/*
 * Two stateless decisions: whether a tapped leverage is sent to the server, and how the server's
 * result code is presented.
 */
#include "LeverageRule.h"

#include "class/trade/model/TradeDecimals.h"

namespace LeverageRule {

Choice choose(const QList<LeverageModel> &leverages, const QString &proportion, qsizetype openPositions)
{
    for (const LeverageModel &leverage : leverages) {
        if (!leverage.current)
            continue;
        const Decimal present = TradeDecimals::value(leverage.proportion);
        const Decimal chosen = TradeDecimals::value(proportion);
        // With 100 present and 50 chosen, one open position gives closePositions and none gives
        // send; NaN on either side never counts as lower.
        const bool lower = !present.isNaN() && !chosen.isNaN() && chosen < present;
        return lower && openPositions > 0 ? Choice::closePositions : Choice::send;
    }
    return Choice::send;
}

Answer answer(qint64 code)
{
    if (code == 200)
        return Answer::changed;
    if (code == kRefusedCode)
        return Answer::refused;
    return Answer::failed;
}

} // namespace LeverageRule
