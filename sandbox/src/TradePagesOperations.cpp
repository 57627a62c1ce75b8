#include "TradePagesOperations.h"

#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "MarketOperations.h"

#include <QDateTime>
#include <QJsonArray>

TradePagesOperations::TradePagesOperations(SandboxServer &server, const ApiOperations &api,
                                           const CommunityOperations &community, TradeOperations &trade,
                                           TradeOperations::UserOf userOf)
    : m_trade(trade)
    , m_userOf(std::move(userOf))
{
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) {
            return api.hasSession(r) ? MarketOperations::demoUser() : QString();
        };
    }
    // One menu entry per ranked day, today first; "daysAgo" goes back as the ranking's parameter.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/follow/master/profitRankingDate"),
                      [&community](const SandboxRequest &) {
                          QJsonArray days;
                          const QDate today = QDate::currentDate();
                          for (int ago = 0; ago < community.rankings.size(); ++ago)
                              days.append(QJsonObject{
                                  {QStringLiteral("daysAgo"), ago},
                                  {QStringLiteral("time"), today.addDays(-ago).toString(QStringLiteral("MM-dd"))}});
                          return SandboxReply::envelope(days);
                      });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/trade/query/statistic"),
                      [this](const SandboxRequest &r) { return statistic(r); });
}

SandboxReply TradePagesOperations::statistic(const SandboxRequest &request)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
    const TradeOperations::Book &book = m_trade.book(user);
    if (request.params.value(QStringLiteral("accountId")) != book.accountId)
        return SandboxReply::error(400, QStringLiteral("Unknown account"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 day = 24 * 3600 * 1000;
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("registerDay"), QStringLiteral("128")},
                                              {QStringLiteral("registerTime"), double(now - 128 * day)},
                                              {QStringLiteral("firstProfitTime"), double(now - 120 * day)},
                                              {QStringLiteral("closeProfitLoss"), QStringLiteral("1523.60")},
                                              {QStringLiteral("profitTradeCount"), 37},
                                              {QStringLiteral("leverage"), int(TradeOperations::Leverage)},
                                              {QStringLiteral("tradeCount"), 12},
                                              {QStringLiteral("tradeCycle"), QStringLiteral("5400")},
                                              {QStringLiteral("openVolume"), QStringLiteral("0.3")}});
}
