#include "ApiOperations.h"
#include "BrokerLinks.h"
#include "ChatDeskOperations.h"
#include "CommunityOperations.h"
#include "DetailOperations.h"
#include "KLineHistory.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "SymbolTerms.h"
#include "TradePagesOperations.h"
#include "TradingDesk.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/socket/StompFrameParser.h"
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
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

// One market behind every price: every listed symbol is quoted, the symbol detail's terms charge and pay what the
// books then do, and the broker's pages and chat hold what its answers point at.
namespace {

class MarketTermsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([](const QString &) {});
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        broker.setHeartBeat(0, 0);
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    using Answer = RoadAnswer<CommonResponse>;
    Answer answer(const ORVNetwork &target)
    {
        const auto reply = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(reply.has_value());
        return reply ? *reply : Answer{};
    }
    // A page or hook as a browser or curl reaches it: the body, empty unless the status is 200.
    QByteArray fetch(const QString &address, const QByteArray &post = {})
    {
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = post.isNull() ? nam.get(request) : nam.post(request, post);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return {};
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 ? reply->readAll()
                                                                                         : QByteArray();
    }
    QJsonObject position(const QString &orderId)
    {
        for (const QJsonValue &row : dataOf(ORVNetwork::positionList()).toArray()) {
            if (QString::number(row[QStringLiteral("orderId")].toInteger()) == orderId)
                return row.toObject();
        }
        return {};
    }
    static TranscationSubmitModel order(const QString &symbol, CommonTranscationType type, const QString &lots)
    {
        TranscationSubmitModel model;
        model.type = type;
        model.symbolCode = symbol;
        model.lots = lots;
        return model;
    }

    SandboxServer server;
    ApiOperations api{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker, 5};
    MarketOperations market{server, api, &simulator};
    LiveOperations live{server, api, market, &broker};
    CommunityOperations community{server, api};
    MeOperations me{server, api};
    ChatDeskOperations chatDesk{server, 0};
    TradingDesk desk{server, api, &simulator};
    DetailOperations detail{server, api, market};
    TradePagesOperations tradePages{server, api, community, desk.trade};
    QNetworkAccessManager nam;
    QString token;
};

TEST_F(MarketTermsTest, EveryListedSymbolIsQuotedOnItsTopic)
{
    QWebSocket socket;
    StompFrameParser parser;
    std::vector<StompFrame> frames;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                     [&](const QString &text) { parser.feed(text.toUtf8(), frames); });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(server.port()).arg(StompBroker::MarketEndpoint)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000));
    const auto send = [&](const StompFrame &frame) { socket.sendTextMessage(QString::fromUtf8(frame.serialize())); };
    send({QStringLiteral("CONNECT"), {{"accept-version", "1.2"}, {"host", "127.0.0.1"}}, {}});
    QSet<QString> listed;
    int n = 0;
    for (const MarketOperations::Symbol &symbol : MarketOperations::symbols()) {
        listed.insert(symbol.code);
        // The destinations the quotation screens subscribe to: category and code.
        send({QStringLiteral("SUBSCRIBE"),
              {{"destination",
                QString(QStringLiteral("/topic/latest_quotation/") + symbol.category.toLower() + u'.' + symbol.code)},
               {"id", QString::number(++n)},
               {"receipt", QString::number(n)}},
              {}});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() > size_t(listed.size()); }, 3000));
    for (qsizetype i = 0; i < listed.size(); ++i)
        simulator.tick();
    QSet<QString> quoted;
    (void)QTest::qWaitFor(
        [&] {
            for (const StompFrame &frame : frames) {
                if (frame.command == QLatin1String("MESSAGE"))
                    quoted.insert(QJsonDocument::fromJson(frame.body).object()[QStringLiteral("s")].toString());
            }
            return quoted == listed;
        },
        3000);
    EXPECT_EQ(quoted, listed);
}

// What the order sheet computes from the symbol detail (the margin of "Total" and the expected profit) is what
// the position then holds, for every symbol and both directions, before and after the market moved.
TEST_F(MarketTermsTest, TheDetailTermsChargeAndPayWhatThePositionHolds)
{
    for (const MarketOperations::Symbol &symbol : MarketOperations::symbols()) {
        for (const bool buy : {true, false}) {
            SCOPED_TRACE(QString(symbol.code + (buy ? QStringLiteral(" buy") : QStringLiteral(" sell"))).toStdString());
            const QJsonObject unit = dataOf(ORVNetwork::marketSymbolNewDetail(symbol.code)).toObject();
            const QJsonObject info = unit[QStringLiteral("symbolTradeInfoDTO")].toObject();
            const QJsonObject quote = unit[QStringLiteral("symbolPriceList")][0].toObject();
            const QString price = quote[buy ? QStringLiteral("ask") : QStringLiteral("bid")].toString();
            const QString lots = QStringLiteral("0.1");
            const QString margin = calculateMargin(
                price, lots, info[QStringLiteral("contractSize")].toString(),
                info[QStringLiteral("initialMarginRate")].toString(), info[QStringLiteral("leverage")].toInt(),
                info[buy ? QStringLiteral("marginAskExchangeRate") : QStringLiteral("marginBidExchangeRate")]
                    .toString(),
                info[QStringLiteral("type")].toString());

            const QJsonObject opened =
                dataOf(ORVNetwork::openOrder(
                           order(symbol.code, buy ? CommonTranscationType::buy() : CommonTranscationType::sell(), lots),
                           QString()))
                    .toObject();
            const QString orderId = QString::number(opened[QStringLiteral("orderId")].toInteger());
            EXPECT_EQ(opened[QStringLiteral("openPrice")].toString(), price);
            EXPECT_DOUBLE_EQ(position(orderId)[QStringLiteral("margin")].toString().toDouble(), margin.toDouble());

            // The expected result of a level at the current closing price, as the stop-loss and take-profit rows
            // work it out from the detail's terms: a loss converts at the ask rate, a gain at the bid rate.
            for (int moves = 0; moves < 2; ++moves) {
                const QJsonObject now = dataOf(ORVNetwork::marketSymbolNewDetail(symbol.code)).toObject();
                const QJsonObject terms = now[QStringLiteral("symbolTradeInfoDTO")].toObject();
                const QJsonObject at = now[QStringLiteral("symbolPriceList")][0].toObject();
                // In decimals, as the rows do: a result on half a cent rounds as the figure it stands for.
                const QString close = at[buy ? QStringLiteral("bid") : QStringLiteral("ask")].toString();
                const QString change = buy ? decimalCalculate(close, DecimalOperation::subtract, price)
                                           : decimalCalculate(price, DecimalOperation::subtract, close);
                const QString rate = terms[change.startsWith(u'-') ? QStringLiteral("profitAskExchangeRate")
                                                                   : QStringLiteral("profitBidExchangeRate")]
                                         .toString();
                QString expected = decimalCalculate(change, DecimalOperation::multiply, lots);
                expected = decimalCalculate(expected, DecimalOperation::multiply,
                                            terms[QStringLiteral("contractSize")].toString());
                expected = decimalCalculate(expected, DecimalOperation::multiply, rate, 2, false);
                EXPECT_NEAR(position(orderId)[QStringLiteral("profit")].toString().toDouble(), expected.toDouble(),
                            1e-9)
                    << "after " << moves << " rounds of quotes";
                for (int i = 0; i < 400; ++i)
                    simulator.tick();
            }
        }
    }
}

// A margin that lies on half a cent is what the order sheet's decimals make of it, not what the nearest double below
// it rounds to: at these quotes every listed kind of margin lands on half a cent.
TEST(SymbolTermsTest, AMarginOnHalfACentRoundsAsTheOrderSheetDoes)
{
    const struct
    {
        const char *symbol;
        const char *price;
        const char *lots;
    } cases[] = {{"AUDUSD", "0.62945", "0.1"},   {"EURUSD", "1.08525", "0.1"},   {"GBPUSD", "1.27115", "0.1"},
                 {"XAUUSD", "2345.125", "0.01"}, {"BTCUSD", "67250.05", "0.01"}, {"US30", "39150.5", "0.01"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        const SymbolTerms::Terms &terms = *SymbolTerms::of(QLatin1String(c.symbol));
        const double price = QByteArray(c.price).toDouble();
        const SymbolTerms::Rates rates = SymbolTerms::rates(QLatin1String(c.symbol), price, price);
        const QString sheet = calculateMargin(
            QLatin1String(c.price), QLatin1String(c.lots), QString::number(terms.contractSize, 'f', 0),
            SymbolTerms::rateText(terms.marginRate), 100, SymbolTerms::rateText(rates.marginAsk), terms.type);
        EXPECT_EQ(QString::number(
                      SymbolTerms::margin(terms, QByteArray(c.lots).toDouble(), price, rates.marginAsk, 100), 'f', 2),
                  sheet);
    }
}

// The leverage chosen in the trade settings is the account's everywhere: the list marks it, the account and the
// symbol detail carry it, and every position's margin, the capital's and the statistics are charged at it.
TEST_F(MarketTermsTest, AChosenLeverageSetsTheMarginEverywhere)
{
    BrokerLinks::shareLeverage(api, desk.trade, detail);
    const QString orderId = QString::number(dataOf(ORVNetwork::openOrder(
        order(QStringLiteral("XAUUSD"), CommonTranscationType::buy(), QStringLiteral("0.1")),
        QString()))[QStringLiteral("orderId")]
                                                .toInteger());
    const double atOpening = position(orderId)[QStringLiteral("margin")].toString().toDouble();
    ASSERT_GT(atOpening, 0);
    // Raised while the position is open; lowered only once it is closed.
    for (const int leverage : {200, 500, 50}) {
        SCOPED_TRACE(leverage);
        if (leverage < 100)
            dataOf(ORVNetwork::closeOrder(orderId, QStringLiteral("0.1"), QStringLiteral("1")));
        dataOf(ORVNetwork::updateLeverage(QString::number(leverage)));
        const QString id =
            leverage < 100 ? QString::number(dataOf(ORVNetwork::openOrder(
                                 order(QStringLiteral("XAUUSD"), CommonTranscationType::buy(), QStringLiteral("0.1")),
                                 QString()))[QStringLiteral("orderId")]
                                                 .toInteger())
                           : orderId;
        QStringList current;
        for (const QJsonValue &row : dataOf(ORVNetwork::leverageList(true)).toArray()) {
            if (row[QStringLiteral("current")].toBool())
                current << row[QStringLiteral("proportion")].toString();
        }
        EXPECT_EQ(current, QStringList{QString::number(leverage)});
        const QJsonObject account = dataOf(ORVNetwork::mtAccountList()).toArray().first().toObject();
        EXPECT_EQ(account[QStringLiteral("leverage")].toInt(), leverage);
        const QJsonObject info = dataOf(ORVNetwork::marketSymbolNewDetail(QStringLiteral("XAUUSD")))
                                     .toObject()[QStringLiteral("symbolTradeInfoDTO")]
                                     .toObject();
        EXPECT_EQ(info[QStringLiteral("leverage")].toInt(), leverage);
        // The statistics as the page module asks for them, with the account named.
        QNetworkRequest statistic(QUrl(server.baseUrl() + QStringLiteral("/trade/query/statistic?accountId=") +
                                       account[QStringLiteral("accountId")].toString()));
        statistic.setRawHeader("GeneralParam", R"({"appType":"IOS"})");
        statistic.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        QNetworkReply *reply = nam.get(statistic);
        ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        reply->deleteLater();
        EXPECT_EQ(QJsonDocument::fromJson(reply->readAll())[QStringLiteral("data")][QStringLiteral("leverage")].toInt(),
                  leverage);
        // The price has not moved: the margin is the opening one at the new leverage.
        const double margin = position(id)[QStringLiteral("margin")].toString().toDouble();
        EXPECT_NEAR(margin, atOpening * 100 / leverage, 0.011);
        const QJsonObject capital =
            dataOf(ORVNetwork::mtAccountCapital(account[QStringLiteral("accountId")].toString())).toObject();
        EXPECT_DOUBLE_EQ(capital[QStringLiteral("margin")].toString().toDouble(), margin);
    }
}

// The day's High and Low come from the series the chart's bars come from: they are the day bar's, every bar of the
// day lies inside them, the live quote too, and as the market moves the High never falls nor the Low rises; the
// previous close is the previous day's bar's close.
TEST_F(MarketTermsTest, TheDayRangeHoldsEveryBarOfTheDayAndNeverShrinks)
{
    QStringList codes;
    for (const MarketOperations::Symbol &symbol : MarketOperations::symbols())
        codes.append(symbol.code);
    QHash<QString, std::pair<double, double>> before;
    // One moment for every answer of a round: a symbol not quoted yet moves with the clock, and the bars asked after
    // the list would otherwise hold a later, wider day than the list's.
    const qint64 moment = QDateTime::currentMSecsSinceEpoch();
    KLineHistory::setNow(moment);
    const auto realClock = qScopeGuard([] { KLineHistory::setNow(std::nullopt); });
    const qint64 dayStart = moment / 86400000 * 86400000;
    for (int round = 0; round < 4; ++round) {
        for (const QJsonValue &row : dataOf(ORVNetwork::symbolsPrice(codes.join(u','))).toArray()) {
            const QString code = row[QStringLiteral("symbolCode")].toString();
            SCOPED_TRACE(QStringLiteral("%1, round %2").arg(code).arg(round).toStdString());
            const double high = row[QStringLiteral("h")].toString().toDouble();
            const double low = row[QStringLiteral("l")].toString().toDouble();
            const double bid = row[QStringLiteral("bid")].toString().toDouble();
            EXPECT_LE(low, bid);
            EXPECT_GE(high, bid);
            for (const CommonKLineType type : {CommonKLineType::m1, CommonKLineType::m5, CommonKLineType::h1}) {
                const QJsonArray bars =
                    dataOf(type == CommonKLineType::m1 ? ORVNetwork::kLineForCurrentDay(code, type, 0)
                                                       : ORVNetwork::kLine(code, type, 0))
                        .toArray();
                ASSERT_FALSE(bars.isEmpty());
                for (const QJsonValue &bar : bars) {
                    if (bar[QStringLiteral("t")].toDouble() < double(dayStart))
                        continue;
                    EXPECT_GE(bar[QStringLiteral("l")].toString().toDouble(), low);
                    EXPECT_LE(bar[QStringLiteral("h")].toString().toDouble(), high);
                }
            }
            const QJsonArray days = dataOf(ORVNetwork::kLine(code, CommonKLineType::d1, 0)).toArray();
            ASSERT_GE(days.size(), 2);
            EXPECT_EQ(row[QStringLiteral("yc")].toString(), days.at(days.size() - 2)[QStringLiteral("c")].toString());
            EXPECT_EQ(row[QStringLiteral("h")].toString(), days.last()[QStringLiteral("h")].toString());
            EXPECT_EQ(row[QStringLiteral("l")].toString(), days.last()[QStringLiteral("l")].toString());
            if (before.contains(code)) {
                EXPECT_GE(high, before[code].first);
                EXPECT_LE(low, before[code].second);
            }
            before[code] = {high, low};
        }
        for (int i = 0; i < 1500; ++i)
            simulator.tick();
    }
}

// A pending order may not be placed or moved closer to the market (the ask for a buy, the bid for a sell) than the
// symbol's stop level; its edges are allowed.
TEST_F(MarketTermsTest, APendingPriceInsideTheStopLevelIsRefused)
{
    const QString code = QStringLiteral("EURUSD");
    const double tick = 0.00001;
    const double level = SymbolTerms::of(code)->limitLevel;
    const struct
    {
        const char *name;
        bool buy;
        double ticks; // from the market
        bool refused;
    } cases[] = {
        {"a buy one point above the ask", true, 1, true},    {"a buy just inside the level", true, level - 1, true},
        {"a buy at the level's edge", true, level, false},   {"a buy below the ask by the level", true, -level, false},
        {"a sell one point under the bid", false, -1, true}, {"a sell at the level's edge", false, level, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto q = desk.trade.quote(code);
        const double market = c.buy ? q->second : q->first;
        const auto priceAt = [&](double ticks) { return QString::number(market + ticks * tick, 'f', 5); };
        TranscationSubmitModel placed = order(code, CommonTranscationType::pending(c.buy), QStringLiteral("0.1"));
        placed.pendingPrice = priceAt(c.ticks);
        const Answer added = answer(ORVNetwork::addPendingOrder(placed));
        EXPECT_EQ(added.code != 200, c.refused) << added.msg.toStdString();
        if (c.refused) {
            EXPECT_EQ(added.msg, TradeOperations::nearMarketMessage());
        }

        // Moving a pending order placed far away to the same price.
        placed.pendingPrice = priceAt(c.ticks < 0 ? -500 : 500);
        const QString orderId =
            QString::number(dataOf(ORVNetwork::addPendingOrder(placed))[QStringLiteral("orderId")].toInteger());
        const Answer moved = answer(ORVNetwork::updatePending(orderId, priceAt(c.ticks), QString(), QString()));
        EXPECT_EQ(moved.code != 200, c.refused) << moved.msg.toStdString();
        QString kept;
        for (const QJsonValue &row : dataOf(ORVNetwork::pendingList()).toArray()) {
            if (QString::number(row[QStringLiteral("orderId")].toInteger()) == orderId)
                kept = row[QStringLiteral("pendingPrice")].toString();
        }
        EXPECT_EQ(kept, c.refused ? *placed.pendingPrice : priceAt(c.ticks));
    }
}

// The addresses the broker hands out lead to its own pages.
TEST_F(MarketTermsTest, TheLinkedAnalysesAndTheWebServiceAreServed)
{
    const QJsonArray analyses =
        dataOf(ORVNetwork::analyzeList(QStringLiteral("METAL"), 1))[QStringLiteral("list")].toArray();
    ASSERT_FALSE(analyses.isEmpty());
    for (const QJsonValue &a : analyses) {
        const QString link = a[QStringLiteral("jumpURL")].toString();
        EXPECT_TRUE(link.startsWith(server.baseUrl())) << link.toStdString();
        EXPECT_TRUE(QString::fromUtf8(fetch(link)).contains(a[QStringLiteral("content")].toString().toHtmlEscaped()))
            << link.toStdString();
    }
    QString service;
    for (const QJsonValue &channel : dataOf(ORVNetwork::serviceSupport()).toArray()) {
        if (channel[QStringLiteral("contactType")].toString() == QLatin1String("UDESK"))
            service = channel[QStringLiteral("info")].toString();
    }
    ASSERT_TRUE(service.startsWith(server.baseUrl())) << service.toStdString();
    EXPECT_TRUE(fetch(service).contains("Customer service"));
}

// Chat posted from outside is in the room's history when the room is entered again, and a blocked one is not.
TEST_F(MarketTermsTest, ChatPostedThroughTheHookIsKept)
{
    const QString room = QString::number(LiveOperations::kLivingId);
    const QJsonObject posted =
        QJsonDocument::fromJson(fetch(server.baseUrl() + QStringLiteral("/sandbox/im/new_message"),
                                      R"({"roomId":"1024","content":"hello from outside"})"))
            .object()[QStringLiteral("data")]
            .toObject();
    const auto contents = [&] {
        QStringList texts;
        for (const QJsonValue &m : dataOf(ORVNetwork::lastIMList(room, QStringLiteral("100"), QString())).toArray())
            texts.append(m[QStringLiteral("content")].toString());
        return texts;
    };
    EXPECT_TRUE(contents().contains(QStringLiteral("hello from outside")));
    fetch(server.baseUrl() + QStringLiteral("/sandbox/im/message_blocked"),
          QJsonDocument(
              QJsonObject{{QStringLiteral("roomId"), room}, {QStringLiteral("id"), posted[QStringLiteral("id")]}})
              .toJson());
    EXPECT_FALSE(contents().contains(QStringLiteral("hello from outside")));
}

// Each message tells its own story, and each profit post is a trade of its own whose profit its terms pay on its
// close (a buy's at the bid, a sell's at the ask, with the rates of that quote).
TEST_F(MarketTermsTest, MessagesAndProfitPostsAreEachTheirOwn)
{
    for (const QString &type : {QStringLiteral("ANNOUNCEMENT"), QStringLiteral("PROMOTION")}) {
        QSet<QString> bodies;
        for (int page = 1; page <= 2; ++page) {
            for (const QJsonValue &m : dataOf(ORVNetwork::messageList(type, page))[QStringLiteral("list")].toArray())
                bodies.insert(m[QStringLiteral("content")].toString());
        }
        EXPECT_EQ(bodies.size(), 6) << type.toStdString();
    }
    QSet<QString> trades;
    for (const QJsonObject &post : std::as_const(community.posts)) {
        const QString symbol = post[QStringLiteral("symbol")].toString();
        const double open = post[QStringLiteral("openPrice")].toString().toDouble();
        const double close = post[QStringLiteral("closePrice")].toString().toDouble();
        trades.insert(QStringList{symbol, post[QStringLiteral("openPrice")].toString(),
                                  post[QStringLiteral("closePrice")].toString(),
                                  post[QStringLiteral("volume")].toString()}
                          .join(u' '));
        const SymbolTerms::Terms *terms = SymbolTerms::of(symbol);
        ASSERT_NE(terms, nullptr);
        const bool buy = post[QStringLiteral("openDirection")].toString() == u"BUY";
        const auto s = std::find_if(MarketOperations::symbols().begin(), MarketOperations::symbols().end(),
                                    [&](const MarketOperations::Symbol &m) { return m.code == symbol; });
        ASSERT_NE(s, MarketOperations::symbols().end());
        const auto rounded = [&](double v) { return QString::number(v, 'f', s->scale).toDouble(); };
        const double bid = buy ? close : rounded(close - s->spread), ask = buy ? rounded(close + s->spread) : close;
        EXPECT_DOUBLE_EQ(post[QStringLiteral("profit")].toString().toDouble(),
                         SymbolTerms::profit(*terms, buy, open, close,
                                             post[QStringLiteral("volume")].toString().toDouble(),
                                             SymbolTerms::rates(symbol, bid, ask)))
            << symbol.toStdString();
    }
    EXPECT_EQ(trades.size(), community.posts.size());
}

} // namespace
