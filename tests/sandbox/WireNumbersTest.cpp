#include "AlertOperations.h"
#include "ApiOperations.h"
#include "BeneficiaryOperations.h"
#include "BookInvariants.h"
#include "BridgeDemoPage.h"
#include "BrokerLinks.h"
#include "CashbackOperations.h"
#include "ChatDeskOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "DetailOperations.h"
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "KycOperations.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "TaskOperations.h"
#include "TradePagesOperations.h"
#include "TradingDesk.h"
#include "WithdrawOperations.h"
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/core/SandboxLogin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

// Every number a route reads, sent as a text no rule takes, against the whole sandbox as the program assembles it.
namespace {

using Kind = WireInput::Param::Kind;

class WireNumbersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        ASSERT_TRUE(signInDemoAt(server.baseUrl(), token));
        BrokerLinks::shareVoucher(api, rewards, detail, desk.orders);
        BrokerLinks::shareLeverage(api, desk.trade, detail);
        BrokerLinks::shareDeposits(api, deposits, offline, desk.trade, rewards);
        BrokerLinks::shareTrades(api, desk.trade, tasks);
        BrokerLinks::shareAccountState(desk.trade, cashback, invitations, rewards);
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    TradeOperations::Book &book() { return desk.trade.book(MarketOperations::demoUser()); }

    struct Answer
    {
        int code = -1;
        QString msg;
        QJsonValue data;
    };
    // A request as the app sends it: through the gate, a GET's parameters in the query, a POST's or PUT's
    // encrypted in the form; the test hooks as curl posts them.
    Answer send(const QString &method, const QString &path, const QVariantMap &params)
    {
        QUrl url(server.baseUrl() + path);
        QNetworkRequest request;
        QByteArray body;
        if (path.startsWith(QLatin1String("/sandbox/")) || method == u"GET") {
            url.setQuery(QString::fromLatin1(ORVNetwork::formEncode(params)), QUrl::StrictMode);
        } else {
            body = ORVNetwork::formEncode(ORVNetwork::encryptParams(ORVNetwork::queryString(params)));
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
        }
        request.setUrl(url);
        if (!path.startsWith(QLatin1String("/sandbox/"))) {
            for (const auto &[name, value] : ORVNetwork::mtAccountList().headers())
                request.setRawHeader(name, value);
        }
        QNetworkReply *reply = web.sendCustomRequest(request, method.toLatin1(), body);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return {};
        reply->deleteLater();
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        return {envelope.value(QStringLiteral("code")).toInt(-1), envelope.value(QStringLiteral("msg")).toString(),
                envelope.value(QStringLiteral("data"))};
    }

    // A price a buy limit of EURUSD may rest at: well under the market, on the tick.
    QString restingPrice() const
    {
        return QString::number(desk.trade.quote(QStringLiteral("EURUSD"))->second - 0.005, 'f', 5);
    }
    // A text every rule takes for a number of that kind, so that a row's one wrong number is what is refused.
    QString valid(const WireInput::Param &param) const
    {
        switch (param.kind) {
        case Kind::Integer:
            return QString::number(param.fallback.value_or(param.low));
        case Kind::Amount:
            return QStringLiteral("100");
        case Kind::Volume:
            return QStringLiteral("0.01");
        case Kind::Price:
            return restingPrice();
        case Kind::Stop:
            return QStringLiteral("0");
        }
        return {};
    }
    // The texts a parameter must refuse: "" only where it is required, "0" and "-1" only outside its range.
    static QStringList wrongTexts(const WireInput::Param &param)
    {
        QStringList texts{QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e30"), QStringLiteral("abc")};
        const bool integer = param.kind == Kind::Integer;
        if (!integer || param.low > -1)
            texts.append(QStringLiteral("-1"));
        if ((!integer && !param.zeroIsNone) || (integer && param.low > 0))
            texts.append(QStringLiteral("0"));
        if (param.required())
            texts.append(QString());
        return texts;
    }

    SandboxServer server;
    ApiOperations api{server};
    ShellOperations shell{server};
    BridgeDemoPage demoPage{server};
    DepositOperations deposits{server, api};
    OfflineOrderOperations offline{server, api, &deposits};
    StompBroker broker{&server};
    MarketOperations market{server, api};
    DetailOperations detail{server, api, market};
    LiveOperations live{server, api, market, &broker};
    TradingDesk desk{server, api, nullptr};
    WithdrawOperations withdrawals{server, api, desk.trade};
    BeneficiaryOperations beneficiaries{server, api, withdrawals};
    AlertOperations alerts{server, api, [this](const QString &s) { return desk.trade.quote(s); }};
    KycOperations kyc{server, api};
    RewardOperations rewards{server, api};
    TaskOperations tasks{server, api, rewards};
    InviteOperations invitations{server, api, rewards};
    CashbackOperations cashback{server, api, rewards};
    MeOperations me{server, api};
    ChatDeskOperations chatDesk{server};
    HomeOperations home{server};
    CommunityOperations community{server, api};
    TradePagesOperations tradePages{server, api, community, desk.trade};
    QNetworkAccessManager web;
    QString token;
};

// Built from the server's own route table: a route that reads a number is in it the moment it declares it.
TEST_F(WireNumbersTest, EveryNumberARouteReadsRefusesWhatNoRuleTakes)
{
    // Texts the routes take besides their numbers: a listed symbol, a side, the demo account.
    const QVariantMap context{{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                              {QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
                              {QStringLiteral("direction"), QStringLiteral("BUY")},
                              {QStringLiteral("accountId"), book().accountId},
                              {QStringLiteral("voucherId"), QStringLiteral("1")}};
    const QList<SandboxServer::Route> routes = server.routes();
    const bool pendingPriceDeclared = std::any_of(routes.begin(), routes.end(), [](const SandboxServer::Route &r) {
        return r.path == u"/trade/pending/add" &&
               std::any_of(r.params.begin(), r.params.end(), [](const auto &p) { return p.name == u"pendingPrice"; });
    });
    ASSERT_TRUE(pendingPriceDeclared) << "the routes declare their numbers";
    for (const SandboxServer::Route &route : routes) {
        for (const WireInput::Param &param : route.params) {
            for (const QString &text : wrongTexts(param)) {
                SCOPED_TRACE(
                    QString(route.method + u' ' + route.path + u' ' + param.name + u"=\"" + text + u'"').toStdString());
                QVariantMap params = context;
                for (const WireInput::Param &other : route.params)
                    params.insert(other.name, valid(other));
                if (text.isEmpty())
                    params.remove(param.name);
                else
                    params.insert(param.name, text);
                const BookCounts before = BookCounts::of(book());
                const Answer answer = send(route.method, route.path, params);
                EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
                EXPECT_FALSE(answer.msg.isEmpty() || answer.msg == u"success");
                EXPECT_EQ(BookCounts::of(book()), before) << "nothing made or posted";
                desk.trade.settle(book());
                EXPECT_TRUE(booksHold(desk.trade, book()));
                EXPECT_TRUE(marginCovered(desk.trade, book()));
                EXPECT_TRUE(aboveStopOut(desk.trade, book()));
            }
        }
    }
}

// A pending price or a stop that is no price never reaches the books, so the margin check always compares numbers.
TEST_F(WireNumbersTest, APriceThatIsNoPriceLeavesTheMarginCheckStanding)
{
    const QVariantMap order{{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                            {QStringLiteral("direction"), QStringLiteral("BUY")},
                            {QStringLiteral("volume"), QStringLiteral("0.01")}};
    QVariantMap resting = order;
    resting.insert(QStringLiteral("pendingPrice"), restingPrice());
    const Answer placed = send(QStringLiteral("POST"), QStringLiteral("/trade/pending/add"), resting);
    ASSERT_EQ(placed.code, 200) << placed.msg.toStdString();
    const QString pendingId = QString::number(placed.data[QStringLiteral("orderId")].toInteger());

    enum Road { Add, Update, Market };
    struct Case
    {
        Road road;
        const char *key;
        const char *text;
    } cases[] = {
        {Add, "pendingPrice", "nan"},
        {Add, "pendingPrice", "inf"},
        {Add, "pendingPrice", "-1"},
        {Add, "pendingPrice", "abc"},
        {Add, "pendingPrice", "1e30"},
        {Add, "pendingPrice", "0"},
        {Update, "pendingPrice", "nan"},
        {Update, "pendingPrice", "inf"},
        {Update, "pendingPrice", "-1"},
        {Update, "pendingPrice", "abc"},
        {Update, "pendingPrice", "1e30"},
        {Update, "pendingPrice", "0"},
        {Market, "sl", "nan"},
        {Market, "sl", "abc"},
        {Market, "tp", "nan"},
        {Market, "tp", "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        QVariantMap params = c.road == Update ? QVariantMap{{QStringLiteral("orderId"), pendingId},
                                                            {QStringLiteral("pendingPrice"), restingPrice()},
                                                            {QStringLiteral("sl"), QStringLiteral("0")},
                                                            {QStringLiteral("tp"), QStringLiteral("0")}}
                                              : order;
        if (c.road == Add)
            params.insert(QStringLiteral("pendingPrice"), restingPrice());
        params.insert(QLatin1String(c.key), QLatin1String(c.text));
        const BookCounts before = BookCounts::of(book());
        const double held = book().pendings.first().pendingPrice;
        const Answer answer = c.road == Add ? send(QStringLiteral("POST"), QStringLiteral("/trade/pending/add"), params)
                              : c.road == Update
                                  ? send(QStringLiteral("PUT"), QStringLiteral("/trade/pending/update"), params)
                                  : send(QStringLiteral("POST"), QStringLiteral("/trade/order/open"), params);
        EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
        EXPECT_EQ(BookCounts::of(book()), before);
        EXPECT_EQ(book().pendings.first().pendingPrice, held) << "the pending order keeps its price";
        EXPECT_TRUE(booksHold(desk.trade, book()));
    }

    const Answer capital = send(QStringLiteral("GET"), QStringLiteral("/trade/account/capital"),
                                {{QStringLiteral("accountId"), book().accountId}});
    ASSERT_EQ(capital.code, 200) << capital.msg.toStdString();
    for (const char *key : {"equity", "margin", "freeMargin"}) {
        bool ok = false;
        EXPECT_TRUE(std::isfinite(capital.data[QLatin1String(key)].toString().toDouble(&ok)) && ok)
            << key << " " << capital.data[QLatin1String(key)].toString().toStdString();
    }
    // 50 lots of EURUSD hold about $54,000 of margin at 1:100: far beyond the $10,000 account.
    QVariantMap large = order;
    large.insert(QStringLiteral("volume"), QStringLiteral("50"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(send(QStringLiteral("POST"), QStringLiteral("/trade/order/open"), large).code, 803);
    EXPECT_TRUE(book().positions.isEmpty());
    EXPECT_TRUE(booksHold(desk.trade, book()));
}

// An alert's price is a number of the symbol's market: a text that is none is refused on adding and on changing,
// and no alert is kept at it.
TEST_F(WireNumbersTest, AnAlertPriceThatIsNoPriceKeepsNoAlert)
{
    const QVariantMap alert{{QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
                            {QStringLiteral("alarmType"), QStringLiteral("ONLY_ONCE")},
                            {QStringLiteral("compareOperator"), QStringLiteral("GE")},
                            {QStringLiteral("direction"), QStringLiteral("BUY")},
                            {QStringLiteral("price"), QStringLiteral("1.2")}};
    QList<AlertOperations::Alert> &kept = alerts.alerts(MarketOperations::demoUser());
    ASSERT_EQ(send(QStringLiteral("POST"), QStringLiteral("/market/alarm/add"), alert).code, 200);
    ASSERT_EQ(kept.size(), 1);
    QVariantMap change = alert;
    change.insert(QStringLiteral("id"), kept.first().id);
    change.insert(QStringLiteral("switchFlag"), QStringLiteral("true"));
    for (const char *path : {"/market/alarm/add", "/market/alarm/update"}) {
        for (const char *text : {"nan", "inf", "-inf", "abc", "-1", "0", "1e30"}) {
            SCOPED_TRACE(std::string(path) + " price=" + text);
            QVariantMap params = qstrcmp(path, "/market/alarm/add") == 0 ? alert : change;
            params.insert(QStringLiteral("price"), QLatin1String(text));
            const Answer answer = send(QStringLiteral("POST"), QLatin1String(path), params);
            EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
            EXPECT_FALSE(answer.msg.isEmpty());
            ASSERT_EQ(kept.size(), 1) << "no alert is added";
            EXPECT_EQ(kept.first().price.toString(), "1.2") << "the alert keeps its price";
        }
    }
    // A price that is one is still taken, and kept as that number.
    change.insert(QStringLiteral("price"), QStringLiteral("1.0835"));
    EXPECT_EQ(send(QStringLiteral("POST"), QStringLiteral("/market/alarm/update"), change).code, 200);
    EXPECT_EQ(kept.first().price.toString(), "1.0835");
}

} // namespace
