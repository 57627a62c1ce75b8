/*
 * Serves three read-only GET routes: the days of the ranking menu, the caller's own result for
 * today, and account statistics. The constructor registers the routes, and each answer is computed
 * afresh per request from the community rankings, the user's trade record and the trading book,
 * with nothing cached here. The two personal routes first resolve the user and answer 402 when
 * there is none; the day menu needs no user.
 */
#include "TradePagesOperations.h"

#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "MarketOperations.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

// The registered handlers capture this object and the community object by reference, so both must
// stay alive for as long as the server can call them.
TradePagesOperations::TradePagesOperations(SandboxServer &server, const ApiOperations &api,
                                           const CommunityOperations &community, TradeOperations &trade,
                                           TradeOperations::UserOf userOf)
    : m_api(api)
    , m_community(community)
    , m_trade(trade)
    , m_userOf(std::move(userOf))
{
    // Without a caller-supplied lookup, the user comes from the API's own. This runs before any
    // handler is registered, so m_userOf is callable by the first request.
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    // One menu entry per ranked day, today first; "daysAgo" goes back as the ranking's parameter.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/follow/master/profitRankingDate"),
                      [&community](const SandboxRequest &) {
                          QJsonArray days;
                          // Read once, so a request running over midnight still lists consecutive
                          // days. With three rankings on 1 May the menu is 05-01, 04-30, 04-29.
                          const QDate today = QDate::currentDate();
                          for (int ago = 0; ago < community.rankings.size(); ++ago)
                              days.append(QJsonObject{
                                  {QStringLiteral("daysAgo"), ago},
                                  {QStringLiteral("time"), today.addDays(-ago).toString(QStringLiteral("MM-dd"))}});
                          return SandboxReply::envelope(days);
                      });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/follow/master/mineProfitRankingInfo"),
                      [this](const SandboxRequest &r) { return ownRanking(r); });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/trade/query/statistic"),
                      [this](const SandboxRequest &r) { return statistic(r); });
}

SandboxReply TradePagesOperations::ownRanking(const SandboxRequest &request) const
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
    // Today's trades of the record, in the place today's ranking gives them (0 when it does not rank them: the
    // rankings hold the demo user only).
    const MasterRecord::Block today = m_api.tradeRecord(user).day(0);
    // For other users the entry stays an empty object, whose missing "ranking" reads as an empty
    // string and converts to 0.
    const QJsonObject entry = user == m_api.demoUserId() ? m_community.ownEntry(0) : QJsonObject();
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("closeCount"), today.closeCount},
                    {QStringLiteral("date"), double(today.start)},
                    {QStringLiteral("profit"), MasterRecord::money(today.profit)},
                    {QStringLiteral("ranking"), entry.value(QStringLiteral("ranking")).toString().toInt()},
                    {QStringLiteral("tradeVolume"), int(std::lround(today.volume))}});
}

SandboxReply TradePagesOperations::statistic(const SandboxRequest &request)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
    const TradeOperations::Book &book = m_trade.book(user);
    // Compared with the caller's own book, so another user's account id is refused just like one
    // that does not exist.
    if (request.params.value(QStringLiteral("accountId")) != book.accountId)
        return SandboxReply::error(400, QStringLiteral("Unknown account"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Kept in 64 bits because 128 days are 11,059,200,000 ms, more than a 32-bit int holds.
    constexpr qint64 day = 24 * 3600 * 1000;
    // The closed trades are the user's record's, the month's trades its month's closes, the open lots the book's.
    const MasterRecord &record = m_api.tradeRecord(user);
    double profit = 0, held = 0, open = 0;
    int winners = 0;
    qint64 firstProfit = 0;
    for (const MasterRecord::Trade &t : record.trades()) {
        profit += t.profit;
        // Trade times are in milliseconds, the sum in seconds: a trade held for 90,000 ms adds 90.
        held += double(t.closeTime - t.openTime) / 1000;
        if (t.profit > 0) {
            ++winners;
            // Zero means no winner found yet. Taking the minimum gives the earliest winning close
            // whatever order the trades are stored in.
            firstProfit = firstProfit == 0 ? t.closeTime : std::min(firstProfit, t.closeTime);
        }
    }
    for (const TradeOperations::Position &p : book.positions)
        open += p.volume;
    // Divisor of the mean holding time, which is cut to whole seconds: 100 seconds over 3 trades
    // gives "33". An empty record gives "0" instead of dividing by zero.
    const qsizetype count = record.trades().size();
    QJsonObject statistic{{QStringLiteral("registerDay"), QStringLiteral("128")},
                          {QStringLiteral("registerTime"), double(now - 128 * day)},
                          {QStringLiteral("closeProfitLoss"), MasterRecord::money(profit)},
                          {QStringLiteral("profitTradeCount"), winners},
                          {QStringLiteral("leverage"), book.leverage},
                          {QStringLiteral("tradeCount"), record.period(true, 0, now).closeCount},
                          {QStringLiteral("tradeCycle"), QString::number(count > 0 ? qint64(held / count) : 0)},
                          {QStringLiteral("openVolume"), MasterRecord::figure(open)}};
    // Without a winning trade the field is left out, so clients never receive 0 as a date.
    if (firstProfit > 0)
        statistic.insert(QStringLiteral("firstProfitTime"), double(firstProfit));
    return SandboxReply::envelope(statistic);
}
