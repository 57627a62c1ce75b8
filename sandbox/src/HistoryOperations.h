#pragma once

#include "SandboxServer.h"
#include "TradeOperations.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <functional>

class ApiOperations;

// The broker's record of closed trades and the account's leverage, per account: every position the trading side
// closes becomes a closed trade (newest first, paged), with its detail, and goes into its user's trade record (the
// demo user's is the master record); the leverage list marks the present one,
// and lowering the leverage while positions are open is refused with code 634.
class HistoryOperations
{
public:
    using UserOf = TradeOperations::UserOf;
    HistoryOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade, UserOf userOf = {});

    static constexpr qint64 LeverageRefusedCode = 634;
    static inline const QList<int> Leverages{50, 100, 200, 400, 500};

    struct ClosedTrade
    {
        QJsonObject json;
        bool voucher = false;
    };
    // The closed trades of an account, newest first.
    QList<ClosedTrade> &closed(const QString &accountId) { return m_closed[accountId]; }

private:
    void record(const TradeOperations::Book &book, const TradeOperations::Position &position, double closePrice,
                double profit, const QString &reason);
    SandboxReply page(const SandboxRequest &request, bool voucher);
    SandboxReply detail(const SandboxRequest &request, bool voucher);
    SandboxReply leverageList(const SandboxRequest &request);
    SandboxReply changeLeverage(const SandboxRequest &request);
    TradeOperations::Book *bookOf(const SandboxRequest &request);

    const ApiOperations &m_api;
    TradeOperations &m_trade;
    UserOf m_userOf;
    QHash<QString, QList<ClosedTrade>> m_closed;
    qint64 m_nextDealId = 9100001;
};
