#include "CopyFlow.h"

#include "class/transcation/model/StopLevels.h"

namespace CopyFlow {

Step firstStep(const FollowListModel &order, bool loggedIn, bool noticeDeclined)
{
    if (!loggedIn)
        return Step::login;
    if (!order.tradeOpen)
        return Step::marketClosed;
    return noticeDeclined ? Step::popup : Step::notice;
}

bool offersCopy(const FollowListModel &order, bool isInFollowed, const QString &userId)
{
    if (isInFollowed)
        return false;
    return userId.isEmpty() || order.userId != userId;
}

Seed seed(const FollowListModel &order)
{
    Seed s;
    s.symbolCode = order.symbol;
    s.isBuy = order.isBuy();
    s.followOrderId = order.followOrderId;
    s.lots = order.openVolume;
    // A master's level is copied as a switched-on row; "0" or an empty text means the master set none.
    if (isUsableLevelText(order.sl) && order.sl.toDouble() > 0) {
        s.stopLoss = order.sl;
        s.stopLossOn = true;
    }
    if (isUsableLevelText(order.tp) && order.tp.toDouble() > 0) {
        s.takeProfit = order.tp;
        s.takeProfitOn = true;
    }
    return s;
}

} // namespace CopyFlow
