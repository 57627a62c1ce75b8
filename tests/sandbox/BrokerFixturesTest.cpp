/*
 * Runs a whole sandbox broker inside the test and checks that its answers agree with each other.
 * Requests go through the app's own network layer, or through plain HTTP where a browser would be
 * the client, and the results are held against the broker's market path, live quotes, alerts and
 * support desk. The fixture owns one broker and one token: the token decides which user a request
 * speaks for, and a new broker must be connected before it is asked anything. The clock, the
 * request context and the configuration are shared by the process, so they are put back after each
 * test.
 */
#include "AlertOperations.h"
#include "ApiOperations.h"
#include "BrokerLinks.h"
#include "BrokerPages.h"
#include "ChatDeskOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "MarketPath.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "QuoteSimulator.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "TradingDesk.h"
#include "WithdrawOperations.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AnsweredData.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

// Every fixture the broker answers comes from its own market and books: a price it names at a time is one its chart
// shows for that minute, its masters' orders are the same on every start of the day, a user's system messages are
// the user's own events, and the web customer service is a chat on the support desk.
namespace brokerfixtures {

// Times are milliseconds since the epoch, so dividing by this gives the minute number that the
// market path works with.
constexpr qint64 kMinute = 60'000;

// Accepts a figure sent as a JSON number or as text. Anything else becomes 0, which the checks on
// times then report as "no time".
double number(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : value.toString().toDouble();
}

// An unknown code gives a static empty symbol, so the returned reference stays valid; callers
// recognise it by its empty code.
const MarketOperations::Symbol &symbolOf(const QString &code)
{
    static const MarketOperations::Symbol none{};
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        if (s.code == code)
            return s;
    }
    return none;
}

// The broker as its program starts it.
class Broker
{
public:
    // The links are made in the body because each of the linked members has been constructed by
    // then.
    Broker()
    {
        broker.setHeartBeat(0, 0);
        BrokerLinks::shareDeposits(api, deposits, offline, desk.trade, rewards);
    }
    // The order of these members is a rule: each one takes references or pointers to members above
    // it, and destruction runs the other way, so the server goes last.
    SandboxServer server;
    ApiOperations api{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker};
    DepositOperations deposits{server, api};
    OfflineOrderOperations offline{server, api, &deposits};
    MarketOperations market{server, api, &simulator};
    TradingDesk desk{server, api, &simulator};
    WithdrawOperations withdrawals{server, api, desk.trade};
    // The quote lookup captures this object's address, so a Broker must stay where it was built;
    // the fixture holds it by pointer.
    AlertOperations alerts{server, api, [this](const QString &s) { return desk.trade.quote(s); }};
    RewardOperations rewards{server, api};
    MeOperations me{server, api};
    ChatDeskOperations chatDesk{server, 0};
    CommunityOperations community{server, api};
};

class BrokerFixturesTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running against a broker that did not start.
    void SetUp() override { ASSERT_TRUE(connect(*broker)); }
    // The shared request context was given a token provider that points into this fixture, so it
    // has to be reset before the fixture is gone. A fixed clock left behind would also carry over
    // into later tests.
    void TearDown() override
    {
        KLineHistory::setNow(std::nullopt);
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    // Points the app's request road at a broker, as the demo user.
    bool connect(Broker &b)
    {
        // A broker that already has a port is not started again; a start that returns 0 has
        // failed.
        if (b.server.port() == 0 && b.server.start(0) == 0)
            return false;
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), b.server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([](const QString &) {});
        // The provider reads the member at the time of each request, so assigning another token is
        // enough to switch the user.
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        return !token.isEmpty();
    }
    QByteArray http(const QString &pathAndQuery, const QByteArray &post = {})
    {
        QNetworkRequest request{QUrl(broker->server.baseUrl() + pathAndQuery)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // A null body means GET and any other body means POST, even an empty one that is not null.
        QNetworkReply *reply = post.isNull() ? web.get(request) : web.post(request, post);
        // The wait keeps the event loop running, which the reply needs in order to finish; after 5
        // seconds it counts as a failure.
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        // Deletion is put off until control returns to the event loop, so the reply can still be
        // read on the next line.
        reply->deleteLater();
        return reply->readAll();
    }

    // The symbol's one-minute bar of bids that holds `ms`, read from the market itself: the path's minute before the
    // symbol's first live quote, the simulator's kept minute (or the close before it) after it.
    MarketPath::Ohlc barAt(const QString &symbol, qint64 ms) const
    {
        // Rounds down to the start of the minute: 125000 ms becomes 120000.
        const qint64 minute = ms - ms % kMinute;
        const QuoteSimulator::Instrument *live = broker->simulator.instrument(symbol);
        if (live && !live->tape.isEmpty() && minute >= live->tape.firstKey()) {
            // Takes the last kept minute at or before the wanted one; the test against the first
            // key guarantees that there is one. With minutes 60000 and 240000 kept, a request for
            // 180000 finds 60000 and gives a flat bar at its close, as no quote came in between.
            auto it = std::prev(live->tape.upperBound(minute));
            if (it.key() == minute)
                return {it->open, it->high, it->low, it->close};
            return {it->close, it->close, it->close, it->close};
        }
        return MarketPath::Walker(symbol).minute(minute / kMinute);
    }
    // A price an answer names at a time: a bid, or an ask (a buy's open, a sell's close) a spread above one.
    void expectInItsMinute(const QString &what, const QString &symbol, const QJsonValue &time, const QJsonValue &price,
                           bool ask) const
    {
        // The trace names the item in failure messages, as many orders go through the same checks.
        // A fatal check here leaves only this helper, and the test goes on with the next item.
        SCOPED_TRACE(what.toStdString() + " " + symbol.toStdString());
        const MarketOperations::Symbol &s = symbolOf(symbol);
        ASSERT_FALSE(s.code.isEmpty());
        const qint64 ms = qint64(number(time));
        ASSERT_GT(ms, 0) << "no time";
        // One tick of slack covers a price rounded to the tick size, and the factor 1.001 keeps
        // floating-point error from failing a price exactly one tick out.
        const double tick = s.tickSize.toDouble() * 1.001;
        // The bars hold bids, so the spread is taken off an ask first: with a spread of 0.30, an
        // ask of 2000.50 is compared as 2000.20.
        const double bid = number(price) - (ask ? s.spread : 0);
        const MarketPath::Ohlc bar = barAt(symbol, ms);
        EXPECT_GE(bid, bar.low - tick) << "at " << ms << ": " << number(price) << " below the bar " << bar.low;
        EXPECT_LE(bid, bar.high + tick) << "at " << ms << ": " << number(price) << " above the bar " << bar.high;
    }
    void quoteEverySymbol()
    {
        for (qsizetype i = 0; i < MarketOperations::symbols().size(); ++i)
            broker->simulator.tick();
    }
    // Answers for the user whose token is set at the moment, so the same call serves both users in
    // a test.
    QJsonArray systemMessages()
    {
        return dataOf(ORVNetwork::messageList(QStringLiteral("SYSTEM"), 1))[QStringLiteral("list")].toArray();
    }

    // Held by pointer so that a test can replace it with a second start of the broker.
    std::unique_ptr<Broker> broker = std::make_unique<Broker>();
    QNetworkAccessManager web;
    QString token;
};

// Posts, analyses, the masters' orders, a copy of one and the user's own records: every price each names at a time
// lies inside that minute's bar of the symbol.
TEST_F(BrokerFixturesTest, EveryPriceAtATimeIsInsideThatMinutesBar)
{
    quoteEverySymbol();
    for (qint64 page = 1; page <= 2; ++page) {
        for (const QJsonValue &post : listOf(ORVNetwork::profitPostList(page))) {
            const QString symbol = post[QStringLiteral("symbol")].toString();
            const bool buy = post[QStringLiteral("openDirection")].toString() == u"BUY";
            const QString who = QStringLiteral("post of ") + post[QStringLiteral("nickname")].toString();
            expectInItsMinute(who + QStringLiteral(" open"), symbol, post[QStringLiteral("openTime")],
                              post[QStringLiteral("openPrice")], buy);
            expectInItsMinute(who + QStringLiteral(" close"), symbol, post[QStringLiteral("closeTime")],
                              post[QStringLiteral("closePrice")], !buy);
            EXPECT_GT(number(post[QStringLiteral("profit")]), 0) << "a post shows a gain";
        }
    }

    // An analysis names the price it was written at first, then levels of the day before it.
    static const QRegularExpression figure(QStringLiteral("\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?|\\d+\\.\\d+"));
    // The pattern takes numbers with thousands commas or a decimal point, such as "2,345.60" or
    // "1.0850", and passes over a plain "24". The counter makes sure some were found, since texts
    // without any figure would pass the loops below unchecked.
    int named = 0;
    for (const char *category : {"FOREX", "METAL", "CRYPTO", "INDEX"}) {
        for (const QJsonValue &a : listOf(ORVNetwork::analyzeList(QLatin1String(category), 1))) {
            const QString symbol = a[QStringLiteral("name")].toString();
            const QString content = a[QStringLiteral("content")].toString();
            const qint64 written = qint64(number(a[QStringLiteral("createTime")]));
            MarketPath::Span day;
            // The span reaches from 1440 minutes before the analysis to one past its own minute,
            // so the price at the time of writing lies within it too.
            MarketPath::Walker(symbol).addMinutes(written / kMinute - 24 * 60, written / kMinute + 1, day);
            const double tick = symbolOf(symbol).tickSize.toDouble() * 1.001;
            bool first = true;
            for (const QRegularExpressionMatch &m : figure.globalMatch(content)) {
                // The conversion does not accept thousands separators, so "2,345.60" has to lose
                // its comma before it becomes 2345.6.
                const double level = m.captured().remove(u',').toDouble();
                // Only the first figure is tied to the minute of writing, as a bid; the later ones
                // just have to lie within the day's range.
                if (first)
                    expectInItsMinute(QStringLiteral("analysis ") + content, symbol, a[QStringLiteral("createTime")],
                                      level, false);
                first = false;
                EXPECT_GE(level, day.bar.low - tick) << content.toStdString();
                EXPECT_LE(level, day.bar.high + tick) << content.toStdString();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0) << "the analyses name the market's levels";

    // The masters' open orders (Home's list) and each master's closed ones.
    QJsonArray orders = listOf(ORVNetwork::followList(QString(), QString(), 1));
    // The first order is copied further down, so an empty list has to end the test here.
    ASSERT_FALSE(orders.isEmpty());
    // Closed orders are appended after the open ones, which keeps an open order at the front for
    // the copy below.
    for (const char *master : {"2001", "2002", "2003", "2004", "2005"}) {
        for (const QJsonValue &o :
             listOf(ORVNetwork::geniusOrderList(CommonGeniusOrderListType::history, QLatin1String(master), 1)))
            orders.append(o);
    }
    for (const QJsonValue &o : orders)
        expectInItsMinute(QStringLiteral("master order ") + o[QStringLiteral("followOrderId")].toString(),
                          o[QStringLiteral("symbol")].toString(), o[QStringLiteral("openTime")],
                          o[QStringLiteral("openPrice")], o[QStringLiteral("direction")].toString() == u"BUY");

    // A copy of the first master order, and a trade of the user's own, opened and closed.
    const QJsonValue master = orders.first();
    TranscationSubmitModel copy;
    copy.symbolCode = master[QStringLiteral("symbol")].toString();
    copy.type = master[QStringLiteral("direction")].toString() == u"BUY" ? CommonTranscationType::buy()
                                                                         : CommonTranscationType::sell();
    copy.lots = QStringLiteral("0.1");
    // Passing the master's order id makes this a copy; the user's own order below passes an empty
    // one.
    dataOf(ORVNetwork::openOrder(copy, master[QStringLiteral("followOrderId")].toString()));
    TranscationSubmitModel own;
    own.symbolCode = QStringLiteral("XAUUSD");
    own.type = CommonTranscationType::sell();
    own.lots = QStringLiteral("0.2");
    // The id goes through an integer because printing a double directly could give an exponent,
    // such as 1.23457e+06, which names no order.
    const QString orderId =
        QString::number(qint64(number(dataOf(ORVNetwork::openOrder(own, {}))[QStringLiteral("orderId")])));
    // More ticks come between opening and reading, so the open prices are checked after the market
    // has had the chance to move on.
    quoteEverySymbol();
    for (const QJsonValue &o : listOf(ORVNetwork::geniusMyOrderList(false, 1)))
        expectInItsMinute(QStringLiteral("copy"), o[QStringLiteral("symbol")].toString(), o[QStringLiteral("openTime")],
                          o[QStringLiteral("openPrice")], o[QStringLiteral("direction")].toString() == u"BUY");
    for (const QJsonValue &p : dataOf(ORVNetwork::positionList()).toArray())
        expectInItsMinute(QStringLiteral("position"), p[QStringLiteral("symbol")].toString(),
                          p[QStringLiteral("openTime")], p[QStringLiteral("openPrice")],
                          p[QStringLiteral("direction")].toString() == u"BUY");
    // Closes the full 0.2 lots that were opened, so the trade turns into a closed record.
    dataOf(ORVNetwork::closeOrder(orderId, QStringLiteral("0.2"), QStringLiteral("1")));
    // The time passed lies a minute ahead of the broker's clock, so a trade closed at this very
    // moment is not cut off.
    const QJsonArray records = listOf(ORVNetwork::closePositionList(0, 1, double(KLineHistory::now() + kMinute)));
    ASSERT_FALSE(records.isEmpty());
    for (const QJsonValue &r : records) {
        const bool buy = r[QStringLiteral("openDirection")].toString() == u"BUY";
        const QString symbol = r[QStringLiteral("symbol")].toString();
        expectInItsMinute(QStringLiteral("record open"), symbol, r[QStringLiteral("openTime")],
                          r[QStringLiteral("openPrice")], buy);
        expectInItsMinute(QStringLiteral("record close"), symbol, r[QStringLiteral("closeTime")],
                          r[QStringLiteral("closePrice")], !buy);
    }
}

// Two starts of the broker on one day, hours apart, show the same masters' orders: what was opened, when, at what
// price, with which stops, and what the closed ones made.
TEST_F(BrokerFixturesTest, TwoStartsShowTheSameMastersOrders)
{
    // The remainder of a day's 86400000 ms gives midnight in UTC, so both starts fall on one UTC
    // day whatever the local time zone.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 midnight = now - now % (24 * 60 * kMinute);
    // The clock is set before the broker is built, so that whatever it prepares at its start
    // already uses that time. The new broker has a server of its own, and without connecting again
    // the requests would still go to the old one.
    const auto ordersOfAStart = [&](qint64 startMs) {
        KLineHistory::setNow(startMs);
        broker = std::make_unique<Broker>();
        EXPECT_TRUE(connect(*broker));
        QStringList rows;
        for (const char *master : {"2001", "2002", "2003", "2004", "2005"}) {
            for (const auto type : {CommonGeniusOrderListType::new_, CommonGeniusOrderListType::history}) {
                for (const QJsonValue &o : listOf(ORVNetwork::geniusOrderList(type, QLatin1String(master), 1))) {
                    QStringList fields;
                    // Going through a variant gives text for numbers and strings alike; a plain
                    // toString() would turn a number into empty text and hide a difference between
                    // the two starts.
                    for (const char *key : {"followOrderId", "symbol", "direction", "openTime", "openPrice", "sl", "tp",
                                            "openVolume", "lastCloseTime", "totalCloseProfit"})
                        fields << o[QLatin1String(key)].toVariant().toString();
                    rows << fields.join(u' ');
                }
            }
        }
        return rows;
    };
    // The starts are at 01:30 and 21:00 UTC.
    const QStringList morning = ordersOfAStart(midnight + 90 * kMinute);
    const QStringList evening = ordersOfAStart(midnight + 21 * 60 * kMinute);
    // The fixed count keeps two equally empty lists from passing as the same orders.
    ASSERT_EQ(morning.size(), 15);
    EXPECT_EQ(morning, evening);
}

// A user's system messages are its own events, each dated when it happened, newest first: a new user has only its
// welcome; a deposit that arrives, a withdrawal it asks for and an alert that fires each add one message.
TEST_F(BrokerFixturesTest, SystemMessagesAreTheUsersOwnEvents)
{
    const QString user = QStringLiteral("200901");
    broker->api.users().addUser(
        {user, QString(), QStringLiteral("nia@veltra.test"), QStringLiteral("Nia&Pass1"), QStringLiteral("Nia")});
    // Taken while the demo user's token is still set, for the comparison at the end after another
    // user has been active.
    const QJsonArray demoBefore = systemMessages();
    // From this assignment on, requests speak for the new user.
    token = dataOf(ORVNetwork::login(QString(), QStringLiteral("nia@veltra.test"),
                                     QStringLiteral("Nia&Pass1")))[QStringLiteral("token")]
                .toString();
    ASSERT_FALSE(token.isEmpty());

    // Titles that may appear only after their event. No step below changes the password or reports
    // a new sign-in, so those two must stay absent throughout.
    const QStringList events{"Your password was changed", "Your deposit has arrived", "Your withdrawal is under review",
                             "A new sign-in to your account", "Your price alert fired"};
    const auto titles = [this] {
        QStringList list;
        for (const QJsonValue &m : systemMessages())
            list << m[QStringLiteral("title")].toString();
        return list;
    };
    EXPECT_EQ(titles(), QStringList{"Welcome to Veltra Trading"}) << "a new user is told of no event";

    const struct
    {
        const char *event;
        std::function<void()> happen;
    } steps[] = {
        {"Your deposit has arrived",
         [&] {
             // The payment address carries the order number in its query. Requesting the confirm
             // page with that number, as the payment page would, lets the deposit arrive.
             const QUrl pay(dataOf(ORVNetwork::h5PayAddress(QStringLiteral("101"),
                                                            QStringLiteral("100")))[QStringLiteral("openAddress")]
                                .toString());
             http(QStringLiteral("/h5/pay/confirm?orderNo=") +
                  QUrlQuery(pay).queryItemValue(QStringLiteral("orderNo")));
         }},
        {"Your withdrawal is under review",
         [&] { dataOf(ORVNetwork::withdrawal(QStringLiteral("50"), QStringLiteral("11"))); }},
        {"Your price alert fired",
         [&] {
             // The alert is put straight into the user's list with a level of 1, far below any
             // gold price, so the condition GE holds. The check is then called by hand with the
             // current time.
             broker->alerts.alerts(user).append({QStringLiteral("7"), QStringLiteral("XAUUSD"),
                                                 QStringLiteral("ONLY_ONCE"), QStringLiteral("GE"),
                                                 QStringLiteral("SELL"), Decimal(1)});
             broker->alerts.check(QDateTime::currentMSecsSinceEpoch());
         }},
    };
    // The expected list grows at the front, as the newest message comes first: after two steps it
    // reads withdrawal, deposit, welcome.
    QStringList told{"Welcome to Veltra Trading"};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.event);
        // The clock is read on both sides of the event, so the message's time has to fall between
        // the two readings; a fixed or invented date would not.
        const double before = double(QDateTime::currentMSecsSinceEpoch());
        step.happen();
        const double after = double(QDateTime::currentMSecsSinceEpoch());
        told.prepend(QLatin1String(step.event));
        EXPECT_EQ(titles(), told);
        const QJsonValue newest = systemMessages().first();
        EXPECT_GE(newest[QStringLiteral("time")].toDouble(), before);
        EXPECT_LE(newest[QStringLiteral("time")].toDouble(), after);
    }
    for (const QString &title : titles())
        EXPECT_TRUE(!events.contains(title) || told.contains(title)) << title.toStdString();

    // Whole messages are compared, not just titles, so a changed time or text on the demo user's
    // side would show as well.
    token = sandboxDemoToken();
    EXPECT_EQ(systemMessages(), demoBefore) << "another user's events are not the demo user's";
}

// The web customer service is a chat on the support desk: the page opens a conversation and sends a typed line as
// the page's script does, the desk holds the line once (a resend of it included) and the answer comes back.
TEST_F(BrokerFixturesTest, TheWebChatReachesTheDeskOnce)
{
    QString service;
    for (const QJsonValue &channel : listOf(ORVNetwork::serviceSupport())) {
        if (channel[QStringLiteral("contactType")].toString() == u"UDESK")
            service = channel[QStringLiteral("info")].toString();
    }
    // The next step cuts the base address off by its length, which is only right if the service
    // address begins with it.
    ASSERT_TRUE(service.startsWith(broker->server.baseUrl()));
    const QString page = QString::fromUtf8(http(service.mid(broker->server.baseUrl().size())));
    // The page has to name the same two paths that the test calls next, since the test plays the
    // part of the page's script.
    for (const char *part : {"<form id=\"chat\"", "/sandbox/chat/visit", "/sandbox/chat/message"})
        EXPECT_TRUE(page.contains(QLatin1String(part))) << part;
    EXPECT_FALSE(page.contains(QLatin1String("https://"))) << "nothing from elsewhere";
    EXPECT_FALSE(page.contains(QLatin1String("choose Live chat")));

    const QJsonObject opened = QJsonDocument::fromJson(http(QStringLiteral("/sandbox/chat/visit"),
                                                            R"({"name":"","group":"web","channel":"app"})"))
                                   .object()[QStringLiteral("data")]
                                   .toObject();
    const QString chatId = opened[QStringLiteral("chatId")].toString();
    ASSERT_FALSE(chatId.isEmpty());
    QStringList answers;
    // Both sends carry the same message id, as a page does when it repeats a line whose answer was
    // lost. The second one has to return the first answer without storing the line again.
    for (int send = 0; send < 2; ++send) {
        const QJsonObject line{{QStringLiteral("chatId"), chatId},
                               {QStringLiteral("text"), QStringLiteral("Where is my deposit?")},
                               {QStringLiteral("id"), QStringLiteral("w1-1")}};
        answers << QJsonDocument::fromJson(http(QStringLiteral("/sandbox/chat/message"), QJsonDocument(line).toJson()))
                       .object()[QStringLiteral("data")][QStringLiteral("text")]
                       .toString();
    }
    EXPECT_TRUE(answers.first().contains(QLatin1String("Deposits usually arrive"))) << answers.first().toStdString();
    EXPECT_EQ(answers.last(), answers.first());
    const QJsonArray conversations = broker->chatDesk.conversations();
    // One visit must have made exactly one conversation, and first() below needs it to exist.
    ASSERT_EQ(conversations.size(), 1);
    // Counts the messages with exactly the typed text, so the desk's own answer is left out; a
    // stored resend would make it 2.
    int held = 0;
    for (const QJsonValue &m : conversations.first()[QStringLiteral("messages")].toArray())
        held += m[QStringLiteral("text")].toString() == u"Where is my deposit?" ? 1 : 0;
    EXPECT_EQ(held, 1);
}

} // namespace brokerfixtures
