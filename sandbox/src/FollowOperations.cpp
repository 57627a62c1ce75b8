/*
 * Answers the copy-trading requests: the ranking, the masters' pages and orders, follows, and a
 * user's own posted and copied orders. Requests pass through the wrapper made by on(), which finds
 * the user and checks the login before the handler runs. The masters are set up by the constructor
 * and their orders by the first call of orders(); follows, posts and copies are kept per user. An
 * opened copy arrives through the trade listener at noteCopy, and copiedOrders later brings it up
 * to date from the user's book. The demo user's own results come from record().
 */
#include "FollowOperations.h"

#include "ApiOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "SymbolTerms.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// In milliseconds, like the clocks it is used with.
constexpr qint64 kDay = 24 * 3600 * 1000;

// Two decimals as text, so 4.5 becomes "4.50".
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// The wall clock, which the record's weeks and months are measured by. The orders' times use
// KLineHistory::now() instead, so that they fit the price history.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Null when the market doesn't list the code; orders() then leaves that order out.
const MarketOperations::Symbol *symbolOf(const QString &code)
{
    const auto &all = MarketOperations::symbols();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const MarketOperations::Symbol &s) { return s.code == code; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace

// The handlers and the trade listener capture this object, so it must outlive their use. The user
// lookup may be passed empty.
FollowOperations::FollowOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade,
                                   TradeOperations::UserOf userOf)
    : m_server(server)
    , m_api(api)
    , m_trade(trade)
    , m_userOf(std::move(userOf))
{
    // Without a lookup of the caller's, the user is whoever the API's session names. The lambda
    // holds a reference to api, which therefore has to live as long as this object.
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    // A copy counts as a copier as soon as it opens.
    m_trade.listenToOpens([this](const SandboxRequest &r, const TradeOperations::Position &p) {
        // An empty copyId marks an ordinary position, which concerns no master.
        if (!p.copyId.isEmpty())
            noteCopy(m_userOf(r), p);
    });
    // The base address is built into the photo links here, once, so the server must already know
    // it when this object is made.
    const QString images = server.baseUrl() + QStringLiteral("/sandbox/images/avatar-%1.jpg");
    // The rows stand in falling order of the week's return only. By month the order differs: 2003
    // is third by week with 9.6 but second by month with 35.8, which is why rankingList sorts
    // again.
    const struct
    {
        const char *id, *name;
        int avatar, days;
        double week, month;
        int fans;
    } people[] = {{"2001", "Aurora Vance", 1, 86, 18.4, 42.7, 1280},
                  {"2002", "Kenji Moriyama", 2, 41, 12.9, 31.2, 954},
                  {"2003", "Lena Hofmann", 3, 23, 9.6, 35.8, 611},
                  {"2004", "Marco Bellini", 4, 12, 6.1, 14.3, 208},
                  {"2005", "Sade Okafor", 1, 5, -2.4, 8.9, 57}};
    for (const auto &p : people) {
        m_masters.append(
            Master{QLatin1String(p.id), QLatin1String(p.name), images.arg(p.avatar), p.days, p.week, p.month, p.fans});
    }

    // Added to each paged list's parameters, because page() and pageObject() read both values as
    // integers.
    const WireInput::Params pages{WireInput::Param::page(QStringLiteral("pageNum")),
                                  WireInput::Param::size(QStringLiteral("pageSize"), 100, 20)};
    const auto period = [](const char *key) {
        return WireInput::Param::choice(QLatin1String(key), {QStringLiteral("WEEK"), QStringLiteral("MONTH")});
    };
    // Open to visitors. The period's start and end go out as numbers here, while masterEject sends
    // its times as text.
    on("GET", "/follow/master/masterRankingList",
       [this](const SandboxRequest &r, const QString &) {
           const bool month = r.params.value(QStringLiteral("rankingRequest")) == QLatin1String("MONTH");
           const MasterRecord::Block period = record().period(month, 0, now());
           return SandboxReply::envelope(QJsonObject{{QStringLiteral("startTime"), double(period.start)},
                                                     {QStringLiteral("endTime"), double(period.end)},
                                                     {QStringLiteral("rankingList"), rankingList(month)}});
       },
       false, {period("rankingRequest")});
    // Visitors may look at a known master; their user is then empty and nothing shows as followed.
    // The account is looked up only for the nickname on the user's own page, with "Demo" when none
    // is found.
    on(
        "GET", "/follow/master/masterInfo",
        [this](const SandboxRequest &r, const QString &user) {
            const QString id = r.params.value(QStringLiteral("masterUserId"));
            const auto me = m_api.users().findById(m_api.userOf(r).value_or(QString()));
            const QJsonObject info = masterInfo(id, user, me ? me->nickname : QStringLiteral("Demo"));
            return info.isEmpty() ? SandboxReply::error(400, QStringLiteral("No such master"))
                                  : SandboxReply::envelope(info);
        },
        false);
    // Lists open orders of exactly this symbol, from all masters; an unknown or missing code gives
    // an empty list and no error.
    on(
        "GET", "/follow/order/orderListBySymbolCode",
        [this](const SandboxRequest &r, const QString &) {
            const QString code = r.params.value(QStringLiteral("symbolCode"));
            QJsonArray list;
            for (const Order &o : orders()) {
                if (!o.closed && o.position.symbol == code)
                    list.append(orderJson(o));
            }
            return page(r, list);
        },
        false, pages);
    // The Home tab's master orders: open orders of every master, in a category, by time, profit or copiers.
    on(
        "GET", "/follow/order/orderList",
        [this](const SandboxRequest &r, const QString &) {
            const QString category = r.params.value(QStringLiteral("category"));
            const QString condition = r.params.value(QStringLiteral("orderCondition"));
            QList<QJsonObject> rows;
            for (const Order &o : orders()) {
                if (o.closed)
                    continue;
                // An empty category means all of them. Otherwise the order's symbol must be listed
                // by the market, since the category is a property of the symbol and not of the
                // order.
                if (!category.isEmpty()) {
                    const auto &all = MarketOperations::symbols();
                    const auto s = std::find_if(all.begin(), all.end(), [&](const MarketOperations::Symbol &m) {
                        return m.code == o.position.symbol;
                    });
                    if (s == all.end() || s->category != category)
                        continue;
                }
                rows.append(orderJson(o));
            }
            // The two sort keys differ in type: "profitPercent" is text and "followPeopleCount" a
            // number. Comparing the texts themselves would put "9.6" ahead of "18.4".
            const auto number = [](const QJsonObject &o, const char *key) {
                const QJsonValue v = o.value(QLatin1String(key));
                return v.isString() ? v.toString().toDouble() : v.toDouble();
            };
            // Any other condition, TIME included, keeps the order of orders(), which already runs
            // from the newest opening to the oldest. The sorts are stable, so equal rows keep that
            // order too; ties are normal here, as a master's orders all carry the same weekly
            // return.
            if (condition == QLatin1String("PROFIT"))
                std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
                    return number(a, "profitPercent") > number(b, "profitPercent");
                });
            else if (condition == QLatin1String("PEOPLE"))
                std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
                    return number(a, "followPeopleCount") > number(b, "followPeopleCount");
                });
            QJsonArray list;
            for (const QJsonObject &o : rows)
                list.append(o);
            return page(r, list);
        },
        false,
        pages + WireInput::Params{WireInput::Param::choice(
                    QStringLiteral("orderCondition"),
                    {QString(), QStringLiteral("TIME"), QStringLiteral("PROFIT"), QStringLiteral("PEOPLE")})});
    // HISTORY asks for the closed orders, and any other type for the open ones.
    on(
        "GET", "/follow/order/masterOrderList",
        [this](const SandboxRequest &r, const QString &) {
            const QString id = r.params.value(QStringLiteral("masterUserId"));
            const bool history = r.params.value(QStringLiteral("type")) == QLatin1String("HISTORY");
            QJsonArray list;
            for (const Order &o : orders()) {
                if (o.masterId == id && o.closed == history)
                    list.append(orderJson(o));
            }
            return page(r, list);
        },
        false,
        pages + WireInput::Params{WireInput::Param::choice(QStringLiteral("type"),
                                                           {QStringLiteral("NEW"), QStringLiteral("HISTORY")})});
    // Searches the masters' orders only. A copy keeps the id of the order it was made from, so the
    // id of a copy brings up the master's order and not the user's position.
    on(
        "GET", "/follow/order/orderDetail",
        [this](const SandboxRequest &r, const QString &) {
            const QString id = r.params.value(QStringLiteral("followOrderId"));
            for (const Order &o : orders()) {
                if (o.followOrderId == id)
                    return SandboxReply::envelope(orderJson(o));
            }
            return SandboxReply::error(400, QStringLiteral("The order does not exist"));
        },
        false);
    // Walks the masters and tests each against the set, because a QSet has no fixed order and the
    // pages of the list would shift if it were walked itself.
    on(
        "GET", "/follow/likeMaster/followList",
        [this](const SandboxRequest &r, const QString &user) {
            QJsonArray list;
            for (const Master &m : m_masters) {
                if (m_follows.value(user).contains(m.userId))
                    list.append(QJsonObject{{QStringLiteral("masterId"), m.userId},
                                            {QStringLiteral("master"), true},
                                            {QStringLiteral("nickname"), m.nickname},
                                            {QStringLiteral("profilePhoto"), m.photo},
                                            {QStringLiteral("profitPercent"), QString::number(m.weekProfit)}});
            }
            return pageObject(r, list);
        },
        true, pages);
    // Changes state although it is a GET. The master is checked first, so the set holds only ids
    // that exist, and following twice is the same as following once.
    on("GET", "/follow/likeMaster/follow",
       [this](const SandboxRequest &r, const QString &user) {
           const QString id = r.params.value(QStringLiteral("masterUserId"));
           if (!master(id))
               return SandboxReply::error(400, QStringLiteral("No such master"));
           // A form-encoded query carries a Boolean as 1 or 0.
           const bool follow = r.flag(QStringLiteral("followFlag"));
           if (follow)
               m_follows[user].insert(id);
           else
               m_follows[user].remove(id);
           // Built by hand and not with envelope(), to carry a message that tells which of the two
           // happened.
           return SandboxReply{200, follow ? QStringLiteral("Followed") : QStringLiteral("Unfollowed"), QJsonValue()};
       },
       true, {WireInput::Param::flag(QStringLiteral("followFlag"))});
    // PUBLISH lists what the user posted; any other type lists the copies, which copiedOrders
    // brings up to date first.
    on(
        "POST", "/follow/order/mineOrder",
        [this](const SandboxRequest &r, const QString &user) {
            QJsonArray list;
            if (r.params.value(QStringLiteral("mineOrderType")) == QLatin1String("PUBLISH")) {
                for (const Order &o : m_published.value(user))
                    list.append(orderJson(o));
            } else {
                for (const Order &o : copiedOrders(user))
                    list.append(orderJson(o));
            }
            return page(r, list);
        },
        true,
        pages + WireInput::Params{WireInput::Param::choice(QStringLiteral("mineOrderType"),
                                                           {QStringLiteral("PUBLISH"), QStringLiteral("FOLLOW")})});
    // Searches the caller's own book, so only a position the user holds open can be posted.
    // Position 7 becomes post "P7"; the letter keeps posts apart from the masters' orders, whose
    // ids begin with F. New posts go to the front of the list.
    on("POST", "/follow/order/publishOrder",
       [this](const SandboxRequest &r, const QString &user) {
           const qint64 id = r.integer(QStringLiteral("openOrderId"));
           for (const TradeOperations::Position &p : m_trade.book(user).positions) {
               if (p.orderId != id)
                   continue;
               Order o;
               o.followOrderId = QStringLiteral("P%1").arg(id);
               o.masterId = QStringLiteral("1001");
               o.position = p;
               m_published[user].prepend(o);
               return SandboxReply{200, QStringLiteral("Successfully posted"), QJsonValue()};
           }
           return SandboxReply::error(400, QStringLiteral("The order does not exist"));
       },
       true, {WireInput::Param::id(QStringLiteral("openOrderId"))});
    // Starts at 1 because 0 is the period still running. The three finished periods come newest
    // first.
    on(
        "GET", "/follow/master/beMasterHistory",
        [this](const SandboxRequest &r, const QString &) {
            const bool month = r.params.value(QStringLiteral("masterType")) == QLatin1String("MONTH");
            QJsonArray list;
            for (int ago = 1; ago <= 3; ++ago)
                list.append(progress(month, ago));
            return pageObject(r, list);
        },
        true, pages + WireInput::Params{period("masterType")});
    // The running week and the running month, in that order; neither has a place yet, so progress
    // gives 0 for both.
    on(
        "GET", "/follow/master/masterAlternativeProgress",
        [this](const SandboxRequest &, const QString &) {
            return SandboxReply::envelope(QJsonArray{progress(false, 0), progress(true, 0)});
        },
        true);
    on(
        "GET", "/follow/master/masterEject",
        [this](const SandboxRequest &, const QString &) {
            // Read once, so the week and the month are cut at the same instant even if midnight
            // passes in between.
            const qint64 t = now();
            const MasterRecord::Block week = record().period(false, 0, t), month = record().period(true, 0, t);
            return SandboxReply::envelope(QJsonObject{{QStringLiteral("weekRanking"), demoPlace(false)},
                                                      {QStringLiteral("monthRanking"), demoPlace(true)},
                                                      {QStringLiteral("weekStartTime"), QString::number(week.start)},
                                                      {QStringLiteral("weekEndTime"), QString::number(week.end)},
                                                      {QStringLiteral("monthStartTime"), QString::number(month.start)},
                                                      {QStringLiteral("monthEndTime"), QString::number(month.end)},
                                                      {QStringLiteral("volume"), QStringLiteral("0.5")}});
        },
        true);
    // The demo user is a master: the trade settings show the switch that posts new orders.
    on(
        "GET", "/follow/master/mine",
        [](const SandboxRequest &, const QString &) {
            return SandboxReply::envelope(
                QJsonObject{{QStringLiteral("autoFollowFlag"), false}, {QStringLiteral("master"), true}});
        },
        true);
}

// Every route of this class is registered here, so the login rule is kept in one place. The user
// is looked up for public routes as well, since some of them show more to a user who is signed in.
void FollowOperations::on(const char *method, const char *path, Handler handler, bool needsUser,
                          WireInput::Params params)
{
    m_server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                        [this, handler, needsUser](const SandboxRequest &r) {
                            const QString user = m_userOf(r);
                            // Refused before the handler runs, so a handler registered with
                            // needsUser can use the user as a key without testing it. The others
                            // must expect an empty one.
                            if (needsUser && user.isEmpty())
                                return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
                            return handler(r, user);
                        });
}

// Null for an id outside the fixed masters. The demo user isn't among them: demoMaster builds its
// entry when it is needed.
const FollowOperations::Master *FollowOperations::master(const QString &userId) const
{
    for (const Master &m : m_masters) {
        if (m.userId == userId)
            return &m;
    }
    return nullptr;
}

// Builds the masters' orders on the first call and then keeps them, so the copier counts that
// noteCopy raises are not lost. Every figure follows from the running number n and the price
// history, with nothing random added.
const QList<FollowOperations::Order> &FollowOperations::orders()
{
    if (!m_orders.isEmpty())
        return m_orders;
    // Each master holds two open orders and a closed one, hours before midnight (UTC) of the history's clock: what
    // the market did then no restart changes.
    const qint64 now = KLineHistory::now();
    // Taking off the remainder leaves the last UTC midnight: two and a half days since 1970 become
    // two.
    const qint64 midnight = now - now % kDay;
    const QStringList symbols{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("BTCUSD"),
                              QStringLiteral("US30")};
    const QuoteSimulator *live = m_trade.simulator();
    int n = 0;
    for (const Master &m : m_masters) {
        // n runs on across the masters, and advances for an order that is skipped too, so a
        // missing symbol doesn't shift the ids and times of the rest.
        for (int k = 0; k < 3; ++k, ++n) {
            // The first master gets EURUSD, BTCUSD and EURUSD again, from indexes 0, 2 and 4 % 4;
            // the second gets US30, XAUUSD and US30.
            const QString symbol = symbols.at((n + k) % symbols.size());
            const MarketOperations::Symbol *s = symbolOf(symbol);
            const SymbolTerms::Terms *terms = SymbolTerms::of(symbol);
            if (!s || !terms)
                continue;
            // Going through text gives the very number that the printed price reads back as,
            // without digits beyond the symbol's scale.
            const auto rounded = [s](double v) { return QString::number(v, 'f', s->scale).toDouble(); };
            // A buy opens at the ask and closes at the bid, a sell the other way round.
            const auto fill = [&](qint64 ms, bool ask) {
                // Gives the bid along with the price of the fill, because the exchange rates for a
                // closing profit need the bid whichever side was filled.
                const double bid = KLineHistory::bidAt(symbol, ms, live);
                return std::pair{bid, ask ? rounded(bid + s->spread) : bid};
            };
            Order o;
            o.followOrderId = QStringLiteral("F%1").arg(880001 + n);
            o.masterId = m.userId;
            TradeOperations::Position &p = o.position;
            p.orderId = 9100001 + n;
            p.symbol = symbol;
            // Even numbers buy and odd ones sell, while the volume goes round 0.1, 0.2 and 0.3
            // lots.
            p.buy = n % 2 == 0;
            p.volume = 0.1 * (1 + n % 3);
            // Each order opens five hours before the one ahead of it: the first at 19:00 on the
            // day before, the fifteenth 75 hours before midnight. This makes the list run from
            // newest to oldest, which the TIME order relies on.
            const qint64 openMs = midnight - qint64(n + 1) * 5 * 3'600'000;
            p.openTime = double(openMs);
            p.openPrice = fill(openMs, p.buy).second;
            // Between 3 and 42 copiers: for n = 6, 42 % 40 is 2, which gives 5.
            o.copiers = 3 + (n * 7) % 40;
            o.closed = k == 2;
            if (o.closed) {
                // Three hours after the opening. The latest closed order opens 15 hours before
                // midnight, so each close also lies in the past.
                o.closeTime = openMs + 3 * 3'600'000;
                // The side is the opposite of the opening's: true, for the ask, when a sell is
                // closed.
                const auto [bid, close] = fill(o.closeTime, !p.buy);
                // The ask is worked out again from the bid, as close is the ask only for a sell
                // and equals the bid for a buy.
                o.closeProfit = SymbolTerms::profit(*terms, p.buy, p.openPrice, close, p.volume,
                                                    SymbolTerms::rates(symbol, bid, rounded(bid + s->spread)));
                o.bonus = 4.5 * (1 + n % 4);
            }
            // Stops beyond where the market went until midnight, so none of them was reached by then, by three times a
            // day's typical move: a copy made today takes them, as they still lie on their sides of the price.
            if (n % 3 != 2) {
                // With three numbers to a master, n % 3 equals k here, so the two open orders get
                // stops and the closed one keeps the default levels.
                const MarketPath::Ohlc since =
                    KLineHistory::span(symbol, openMs, o.closed ? o.closeTime : midnight, live);
                // A random walk spreads with the square root of time, so a day's move is the move
                // per second times the root of 86400, about 294. With 0.01 per second, three such
                // moves are 8.82; at a price of 2000 the floor of 0.4 percent is 8, so 8.82 is
                // taken.
                const double step = std::max(p.openPrice * 0.004, 3 * s->perSecond * std::sqrt(86400.0));
                // The opening price is included because a buy opens at the ask, which may lie
                // outside the range the history gives. Both levels thus clear the opening price by
                // at least a step.
                const double low = std::min(since.low, p.openPrice) - step;
                const double high = std::max(since.high, p.openPrice) + step;
                // A buy has its stop below and its target above, and a sell the reverse. With a
                // low of 98, a high of 103 and a step of 2, a buy gets 96 and 105, and a sell 105
                // and 96.
                p.sl = QString::number(p.buy ? low : high, 'f', s->scale).toDouble();
                p.tp = QString::number(p.buy ? high : low, 'f', s->scale).toDouble();
            }
            m_orders.append(o);
        }
    }
    return m_orders;
}

// Serves masters' orders, posts and copies alike. Margin, profit and contract figures come from
// the trade desk's view of the position, so they match what the trading pages show for it; the
// rest comes from the order and its master.
QJsonObject FollowOperations::orderJson(const Order &o) const
{
    const QJsonObject pos = m_trade.positionJson(o.position);
    // May be empty when there is no quote; both prices then go out as empty text and not as 0,
    // which could be taken for a price. The pair holds the bid first and the ask second.
    const auto q = m_trade.quote(o.position.symbol);
    const int scale = pos.value(QStringLiteral("priceScale")).toInt();
    // Null when the order's masterId isn't one of the fixed masters. The row then gets a name made
    // from the id, no photo or return, and "master" false.
    const Master *m = master(o.masterId);
    const double lots = o.position.volume;
    // An order is either fully open or fully closed here, so the remaining volume is all its lots
    // or "0". The closing time and closing profit stay empty until it is closed, so that an open
    // order doesn't show a result of 0.
    return QJsonObject{
        {QStringLiteral("followOrderId"), o.followOrderId},
        {QStringLiteral("userId"), o.masterId},
        {QStringLiteral("nickname"), m ? m->nickname : QStringLiteral("Trader %1").arg(o.masterId)},
        {QStringLiteral("profilePhoto"), m ? m->photo : QString()},
        {QStringLiteral("profitPercent"), m ? QString::number(m->weekProfit) : QString()},
        {QStringLiteral("master"), m != nullptr},
        {QStringLiteral("direction"), o.position.buy ? "BUY" : "SELL"},
        {QStringLiteral("symbol"), o.position.symbol},
        {QStringLiteral("openPrice"), pos.value(QStringLiteral("openPrice"))},
        {QStringLiteral("openTime"), QString::number(qint64(o.position.openTime))},
        {QStringLiteral("orderTime"), QString::number(qint64(o.position.openTime))},
        {QStringLiteral("lastCloseTime"), o.closed ? QString::number(o.closeTime) : QString()},
        {QStringLiteral("sl"), TradeOperations::levelText(o.position.symbol, o.position.sl)},
        {QStringLiteral("tp"), TradeOperations::levelText(o.position.symbol, o.position.tp)},
        {QStringLiteral("openVolume"), QString::number(lots)},
        {QStringLiteral("surplusVolume"), o.closed ? QStringLiteral("0") : QString::number(lots)},
        {QStringLiteral("alreadyCloseAll"), o.closed},
        {QStringLiteral("totalCloseProfit"), o.closed ? money(o.closeProfit) : QString()},
        {QStringLiteral("totalBonusProfit"), money(o.bonus)},
        {QStringLiteral("followPeopleCount"), o.copiers},
        {QStringLiteral("openMargin"), pos.value(QStringLiteral("margin"))},
        {QStringLiteral("profitCurrency"), QStringLiteral("USD")},
        {QStringLiteral("askExchangeRate"), QStringLiteral("1")},
        {QStringLiteral("bidExchangeRate"), QStringLiteral("1")},
        {QStringLiteral("storage"), QStringLiteral("0")},
        {QStringLiteral("commission"), QStringLiteral("0")},
        {QStringLiteral("contractSize"), pos.value(QStringLiteral("contractSize"))},
        {QStringLiteral("limitLevel"), 10},
        {QStringLiteral("tickSize"), pos.value(QStringLiteral("tickSize"))},
        {QStringLiteral("askPrice"), q ? QString::number(q->second, 'f', scale) : QString()},
        {QStringLiteral("bidPrice"), q ? QString::number(q->first, 'f', scale) : QString()},
        {QStringLiteral("tradeOpen"), true},
        {QStringLiteral("nextOpenTime"), 0},
        {QStringLiteral("profit"), pos.value(QStringLiteral("profit"))},
    };
}

// A fixed master's id gives that master's page, and any other id, for a user who is signed in, the
// user's own page. Otherwise the object is empty, which the handler turns into an error.
QJsonObject FollowOperations::masterInfo(const QString &userId, const QString &user, const QString &ownNickname) const
{
    const Master *m = master(userId);
    if (!m) {
        // The user's own page: a master by the orders the user published.
        if (user.isEmpty() || userId.isEmpty())
            return {};
        // Its return is the week's, its profit and loss those of every trade of its record.
        double gains = 0, losses = 0;
        // Adds each trade to one of the two sums, and losses stay negative: profits of 12, -5 and
        // 0 give gains of 12 and losses of -5.
        for (const MasterRecord::Trade &t : record().trades())
            (t.profit > 0 ? gains : losses) += t.profit;
        const Master demo = demoMaster();
        return QJsonObject{
            {QStringLiteral("master"), true},
            {QStringLiteral("nickname"), ownNickname},
            {QStringLiteral("masterDays"), demo.masterDays},
            {QStringLiteral("fansCount"), demo.fans},
            {QStringLiteral("followPeopleCount"), 6},
            {QStringLiteral("publishOrderCount"), int(m_published.value(user).size())},
            {QStringLiteral("lastProfitPercent"), MasterRecord::figure(record().period(false, 0, now()).rate())},
            {QStringLiteral("totalProfit"), MasterRecord::money(gains)},
            {QStringLiteral("lossProfit"), MasterRecord::money(losses)},
            {QStringLiteral("totalTradeCount"), int(record().trades().size())},
            {QStringLiteral("userId"), userId}};
    }
    int copiers = 0, posts = 0;
    // Closed orders count as well, both as posts and with their copiers.
    for (const Order &o : m_orders) {
        if (o.masterId == userId) {
            copiers += o.copiers;
            ++posts;
        }
    }
    // The user's own follow is added to the fans only in the answer, so the stored number stays
    // the same for everyone else. The money figures are derived from the master's entry: 1280 fans
    // give a loss of "-128.00" and a month of 42.7 a profit of "4270.00", while 3 posts count as
    // 12 trades.
    return QJsonObject{{QStringLiteral("followFlag"), m_follows.value(user).contains(userId)},
                       {QStringLiteral("master"), true},
                       {QStringLiteral("fansCount"), m->fans + (m_follows.value(user).contains(userId) ? 1 : 0)},
                       {QStringLiteral("followPeopleCount"), copiers},
                       {QStringLiteral("lastProfitPercent"), QString::number(m->weekProfit)},
                       {QStringLiteral("lossProfit"), money(-m->fans / 10.0)},
                       {QStringLiteral("masterDays"), m->masterDays},
                       {QStringLiteral("nickname"), m->nickname},
                       {QStringLiteral("profilePhoto"), m->photo},
                       {QStringLiteral("publishOrderCount"), posts},
                       {QStringLiteral("totalProfit"), money(m->monthProfit * 100)},
                       {QStringLiteral("totalTradeCount"), posts * 4},
                       {QStringLiteral("userId"), m->userId}};
}

// Made anew on each call, since the returns follow the clock and the record. The days and fans are
// fixed, and the nickname is empty when the demo account isn't found.
FollowOperations::Master FollowOperations::demoMaster() const
{
    const auto demo = m_api.users().findById(m_api.demoUserId());
    const qint64 t = now();
    return Master{m_api.demoUserId(),
                  demo ? demo->nickname : QString(),
                  m_server.baseUrl() + QStringLiteral("/sandbox/images/avatar-4.jpg"),
                  9,
                  record().period(false, 0, t).rate(),
                  record().period(true, 0, t).rate(),
                  14};
}

// One more than the number of masters whose return is at least this high. A weekly 10 stands
// behind 18.4 and 12.9, so it is third; exactly 12.9 is third as well, because ties go to the
// masters.
int FollowOperations::placeOf(double rate, bool month) const
{
    // Behind the masters of the same rate, as the ranking's stable order puts it.
    int place = 1;
    for (const Master &m : m_masters)
        place += (month ? m.monthProfit : m.weekProfit) >= rate ? 1 : 0;
    return place;
}

// 0 means that the running period doesn't qualify for a place, and rankingList takes it as the
// sign to leave the demo user out.
int FollowOperations::demoPlace(bool month) const
{
    const MasterRecord::Block period = record().period(month, 0, now());
    return MasterRecord::qualifies(period, month) ? placeOf(period.rate(), month) : 0;
}

QJsonArray FollowOperations::rankingList(bool month) const
{
    // The demo user is ranked in a period it qualifies for.
    QList<Master> ranked = m_masters;
    // Appended last on purpose: the stable sort below then leaves the demo user behind masters
    // with the same return, which is the place that placeOf counts. Another position or an
    // unstable sort could make the two disagree.
    if (!m_api.demoUserId().isEmpty() && demoPlace(month) > 0)
        ranked.append(demoMaster());
    std::stable_sort(ranked.begin(), ranked.end(), [month](const Master &a, const Master &b) {
        return (month ? a.monthProfit : a.weekProfit) > (month ? b.monthProfit : b.weekProfit);
    });
    QJsonArray list;
    // The size is read before the row is added, so the ranking starts at 1.
    for (const Master &m : ranked)
        list.append(
            QJsonObject{{QStringLiteral("ranking"), list.size() + 1},
                        {QStringLiteral("profilePhoto"), m.photo},
                        {QStringLiteral("nickname"), m.nickname},
                        {QStringLiteral("profitPercent"), MasterRecord::figure(month ? m.monthProfit : m.weekProfit)},
                        {QStringLiteral("masterDays"), QString::number(m.masterDays)},
                        {QStringLiteral("userId"), m.userId}});
    return list;
}

// Counts periods backwards, with 0 for the running one. A past period's return is placed among the
// masters' present figures, as they have no history of their own.
QJsonObject FollowOperations::progress(bool month, int periodsAgo) const
{
    // A running period has no final place yet; a past one has the place it qualified for.
    const MasterRecord::Block period = record().period(month, periodsAgo, now());
    const int place = periodsAgo > 0 && MasterRecord::qualifies(period, month) ? placeOf(period.rate(), month) : 0;
    return MasterRecord::progressJson(period, month, place);
}

// Updates the stored copies in place and then returns a copy of the list, so the caller can walk
// it without touching the state. Copies are matched to the book by the position's order id.
QList<FollowOperations::Order> FollowOperations::copiedOrders(const QString &user)
{
    // The user's own copy: the master's order with the user's position, opened at the user's price and lots. A copy
    // the user has closed shows as closed with the profit it had when last listed.
    const auto &positions = m_trade.book(user).positions;
    for (Order &copy : m_copies[user]) {
        const auto open = std::find_if(positions.begin(), positions.end(), [&](const TradeOperations::Position &p) {
            return p.orderId == copy.position.orderId;
        });
        if (open != positions.end()) {
            copy.position = *open;
            // Saved at each listing while the position is open, because once it has left the book
            // there is nothing to work the profit out from. Rounded to cents: 12.346 becomes
            // 12.35.
            copy.closeProfit = std::round(m_trade.profitOf(*open) * 100) / 100;
        } else if (!copy.closed) {
            // Runs only on the first listing after the position has gone, so the closing time is
            // when that was noticed and later listings don't move it.
            copy.closed = true;
            copy.closeTime = KLineHistory::now();
        }
    }
    return m_copies.value(user);
}

// Called for each opened position that names an order it copies. A copyId that matches no master's
// order changes nothing.
void FollowOperations::noteCopy(const QString &user, const TradeOperations::Position &p)
{
    // Called for its effect: a copy may be opened before anyone has listed the orders, and the
    // loop below would then find none.
    orders();
    for (Order &o : m_orders) {
        if (o.followOrderId != p.copyId)
            continue;
        // Raised before the order is copied, so the user's row counts the user too.
        ++o.copiers;
        Order copy = o;
        copy.position = p;
        // The master's order may already be closed and have earned a bonus, neither of which
        // applies to a position just opened. The order id and the master's id are kept, as they
        // link the copy to its source.
        copy.closed = false;
        copy.bonus = 0;
        m_copies[user].prepend(copy);
    }
}

// Pages count from 1: page 2 with a size of 20 starts at index 20. A page past the end gives an
// empty list and no error.
SandboxReply FollowOperations::page(const SandboxRequest &r, const QJsonArray &all)
{
    const qint64 size = r.integer(QStringLiteral("pageSize"));
    const qint64 number = r.integer(QStringLiteral("pageNum"));
    QJsonArray list;
    for (qsizetype i = qsizetype(number - 1) * size; i < all.size() && list.size() < size; ++i)
        list.append(all.at(i));
    return SandboxReply::envelope(list);
}

// For clients that need to know whether to go on: of 45 rows in pages of 20, page 2 has a next
// one, as 40 is below 45, and page 3 has none. "totalRecords" counts all rows, not those on the
// page.
SandboxReply FollowOperations::pageObject(const SandboxRequest &r, const QJsonArray &all)
{
    const QJsonArray list = page(r, all).data.toArray();
    const qint64 size = r.integer(QStringLiteral("pageSize"));
    const qint64 number = r.integer(QStringLiteral("pageNum"));
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("haveNext"), qsizetype(number) * size < all.size()},
                                              {QStringLiteral("totalRecords"), all.size()},
                                              {QStringLiteral("list"), list}});
}
