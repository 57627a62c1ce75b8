#pragma once

#include "ApiOperations.h"
#include "TradeOperations.h"

#include <QHash>
#include <QList>
#include <QSet>

// A small copy-trading desk: a few masters with avatars and their published orders, open ones valued at the
// simulator's prices and closed ones, rankings per week and month, the masters each user follows, the orders each
// user copied (through the order desk, which keeps their copy id) or published, and the user's own master page.
class FollowOperations
{
public:
    FollowOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade,
                     TradeOperations::UserOf userOf = {});

    struct Master
    {
        QString userId;
        QString nickname;
        QString photo;
        int masterDays = 0;
        double weekProfit = 0, monthProfit = 0;
        int fans = 0;
    };
    struct Order
    {
        QString followOrderId;
        QString masterId;
        TradeOperations::Position position;
        bool closed = false;
        qint64 closeTime = 0;
        double closeProfit = 0;
        double bonus = 0;
        int copiers = 0;
    };
    const QList<Master> &masters() const { return m_masters; }
    bool isFollowing(const QString &user, const QString &masterId) const
    {
        return m_follows.value(user).contains(masterId);
    }
    // The desk's orders: each opened (and the closed ones closed) at a fixed time before the start of the day on the
    // history's clock, at the market's price then, so every start of the day shows the same orders.
    const QList<Order> &orders();

private:
    using Handler = std::function<SandboxReply(const SandboxRequest &, const QString &user)>;
    void on(const char *method, const char *path, Handler handler, bool needsUser, WireInput::Params params = {});
    const Master *master(const QString &userId) const;
    QJsonObject orderJson(const Order &order) const;
    // ownNickname: the caller's, for its own master page.
    QJsonObject masterInfo(const QString &userId, const QString &user, const QString &ownNickname) const;
    MasterRecord &record() const { return m_api.masterRecord(); }
    // The demo user as a master of the rankings, under its nickname of the moment, with the rates of its record's
    // running week and month.
    Master demoMaster() const;
    // The place a rate takes among the masters of the week or month.
    int placeOf(double rate, bool month) const;
    // The demo user's place in the week's or month's master ranking; 0 when its record does not qualify.
    int demoPlace(bool month) const;
    QJsonArray rankingList(bool month) const;
    // The demo user's progress record of the running period (0) or of one before.
    QJsonObject progress(bool month, int periodsAgo) const;
    // Remembers the user's copied position (kept after it closes) and counts it as a copier.
    void noteCopy(const QString &user, const TradeOperations::Position &position);
    QList<Order> copiedOrders(const QString &user);
    static SandboxReply page(const SandboxRequest &request, const QJsonArray &all);
    // The same page as an object with "haveNext", "totalRecords" and "list", for the page module's lists.
    static SandboxReply pageObject(const SandboxRequest &request, const QJsonArray &all);

    SandboxServer &m_server;
    const ApiOperations &m_api;
    TradeOperations &m_trade;
    TradeOperations::UserOf m_userOf;
    QList<Master> m_masters;
    QList<Order> m_orders;
    QHash<QString, QSet<QString>> m_follows;  // user -> followed master ids
    QHash<QString, QList<Order>> m_copies;    // user -> the user's copies of master orders, newest first
    QHash<QString, QList<Order>> m_published; // user -> the user's own published orders
};
