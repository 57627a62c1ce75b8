/*
 * Maps a route name to a newly made trading page through a chain of exact comparisons.
 */
#include "TradingPages.h"

#include "pages/ui/profit/ProfitPage.h"
#include "pages/ui/ranking/RankingPage.h"
#include "pages/ui/trade_data/FollowingPage.h"
#include "pages/ui/trade_data/TradeDataPage.h"
#include "pages/ui/trade_data/TradeDataRecordPage.h"
#include "pages/ui/trade_statistic/TradeStatisticPage.h"

namespace lumen {

// The name must come without a query, since /app/master/ranking?type=master would match nothing.
// Only the ranking takes the parameters. The page is made without a parent, so the caller owns it;
// nullptr means the route is not one of these.
QWidget *makeTradingPage(const QString &routeName, ModuleContext *context, const QVariantMap &parameters)
{
    if (routeName == u"/app/home/profit")
        return new ProfitPage(context);
    if (routeName == u"/app/mine/statistics")
        return new TradeStatisticPage(context);
    if (routeName == u"/app/master/ranking")
        return new RankingPage(context, parameters);
    if (routeName == u"/app/home/mogul/trade/person")
        return new TradeDataPage(context);
    if (routeName == u"/app/home/mogul/order/follow")
        return new FollowingPage(context);
    if (routeName == u"/app/home/mogul/order/person/history")
        return new TradeDataRecordPage(context);
    return nullptr;
}

} // namespace lumen
