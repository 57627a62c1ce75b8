/*
 * Builds the whole sandbox in one process, sends it numbers and texts that no rule takes, and
 * checks that they are refused and leave the books and alerts as they were. The server's route
 * table tells which parameters exist; valid() and wrongTexts() turn a declared parameter into
 * texts, and send() carries them the way the app does. Other tests go the opposite way, from
 * requests built by the app's own code to the rules of the routes, or ask WireInput directly. The
 * demo user's book is read before and after a request to show that nothing moved.
 */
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
#include "class/invite/model/FriendsCashFilter.h"
#include "class/user/model/MessageListModel.h"
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "platform/AppConfig.h"
#include "support/core/SandboxLogin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

// Every number a route reads, sent as a text no rule takes, against the whole sandbox as the program assembles it.
namespace {

using Kind = WireInput::Param::Kind;

// Each test gets a new set of the sandbox's parts, so its orders and alerts start afresh. The
// app's shared state is the exception, being common to the whole process, and is dealt with in
// TearDown().
class WireNumbersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server must be listening first, because the sign-in goes to its base address. Either
        // assertion ends the test before its body runs.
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
        // Both objects outlive the fixture, while the next test has a new server with another
        // address. Settings left here would reach that test.
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    // Gives the live book by reference, so a call after a request shows what that request did.
    TradeOperations::Book &book() { return desk.trade.book(MarketOperations::demoUser()); }

    struct Answer
    {
        // Stays at -1 when no reply came in time or the envelope has no code. No expected code has
        // that value, so a silent failure cannot pass for an answer.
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
            // formEncode() has already encoded the values, so StrictMode takes the text as it
            // stands and does not try to repair it.
            url.setQuery(QString::fromLatin1(ORVNetwork::formEncode(params)), QUrl::StrictMode);
        } else {
            // The order matters: the parameters are joined to one query text, that text is
            // encrypted, and only the result is encoded as a form. A wrong value therefore travels
            // inside the encrypted part and meets the route's rule only after decryption.
            body = ORVNetwork::formEncode(ORVNetwork::encryptParams(ORVNetwork::queryString(params)));
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
        }
        request.setUrl(url);
        // The app's headers go with the routes behind the gate; the test hooks are called without
        // them.
        if (!path.startsWith(QLatin1String("/sandbox/"))) {
            for (const auto &[name, value] : ORVNetwork::mtAccountList().headers())
                request.setRawHeader(name, value);
        }
        QNetworkReply *reply = web.sendCustomRequest(request, method.toLatin1(), body);
        // Runs the event loop while waiting, which the server needs as well, since it lives in the
        // same thread as the client.
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return {};
        reply->deleteLater();
        // The HTTP status is not looked at: the tests judge by the code inside the envelope. A
        // body that is no JSON object gives an empty envelope and so a code of -1.
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        return {envelope.value(QStringLiteral("code")).toInt(-1), envelope.value(QStringLiteral("msg")).toString(),
                envelope.value(QStringLiteral("data"))};
    }

    static QString firstChoice(const WireInput::Param &param)
    {
        // An empty text can be among the choices, and it is passed over so that the result is a
        // text that really names something. If there is no other choice, the result is a null
        // string.
        for (const QString &c : param.choices) {
            if (!c.isEmpty())
                return c;
        }
        return {};
    }
    // A price a buy limit of EURUSD may rest at: well under the market, on the tick.
    QString restingPrice() const
    {
        // The quote is read anew at each call. With a second figure of 1.08500 the result is
        // "1.08000"; the five decimals keep it a multiple of the 0.00001 tick. EURUSD must have a
        // quote, because the result is dereferenced unchecked.
        return QString::number(desk.trade.quote(QStringLiteral("EURUSD"))->second - 0.005, 'f', 5);
    }
    // A text every rule takes for a number of that kind, so that a row's one wrong number is what is refused.
    QString valid(const WireInput::Param &param) const
    {
        // An integer takes its fallback if it has one and its lowest allowed value otherwise, so
        // it is in range by construction. A stop takes "0", which stands for no stop and so needs
        // no side of the market to be right.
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
        case Kind::Choice:
            return firstChoice(param);
        }
        return {};
    }
    // The texts a parameter must refuse: "" only where it is required, "0" and "-1" only outside its range; a text
    // value also refuses its first choice in another case and a text far longer than any.
    static QStringList wrongTexts(const WireInput::Param &param)
    {
        if (param.kind == Kind::Choice) {
            const QString taken = firstChoice(param);
            // Picks whichever case differs from the choice: "BUY" gives "buy", while "true" gives
            // "TRUE". A text without letters, such as "1", comes out unchanged; the check against
            // the choices below then keeps a valid text from being listed as wrong.
            const QString otherCase = taken.toLower() != taken ? taken.toLower() : taken.toUpper();
            QStringList texts{QStringLiteral("abc"), QString(10'000, u'x')};
            if (!param.choices.contains(otherCase))
                texts.append(otherCase);
            if (param.required())
                texts.append(QString());
            return texts;
        }
        // The first two parse as floating-point values without being usable numbers, "1e30" is a
        // real number far out of range, and "abc" is no number at all.
        QStringList texts{QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e30"), QStringLiteral("abc")};
        // The bounds decide for integers. With a low of 1 both "-1" and "0" are wrong, with a low
        // of 0 only "-1" is, and with a low of -1 neither is. For the other number kinds "-1" is
        // always wrong, and "0" is wrong unless the parameter reads zero as none.
        const bool integer = param.kind == Kind::Integer;
        if (!integer || param.low > -1)
            texts.append(QStringLiteral("-1"));
        if ((!integer && !param.zeroIsNone) || (integer && param.low > 0))
            texts.append(QStringLiteral("0"));
        if (param.required())
            texts.append(QString());
        return texts;
    }

    // Members are built in the order declared and destroyed in reverse, and many take references
    // to earlier ones: tradePages needs community and desk, for example, and withdrawals needs
    // desk. The server comes first so that it exists before the parts built on it and outlives
    // them. Moving a line up past something it uses would hand over an object not yet built.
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
    // The function reads the quote from desk when it is called, not now. It holds this, so desk
    // has to live at least as long as alerts, which the order of declaration provides.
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

// Built from the server's own route table: a route that reads a number or a text value is in it the moment it
// declares it.
TEST_F(WireNumbersTest, EveryNumberAndTextARouteReadsRefusesWhatNoRuleTakes)
{
    // Texts the routes take besides their numbers: a listed symbol, a side, the demo account.
    const QVariantMap context{{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                              {QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
                              {QStringLiteral("direction"), QStringLiteral("BUY")},
                              {QStringLiteral("accountId"), book().accountId},
                              {QStringLiteral("voucherId"), QStringLiteral("1")}};
    const QList<SandboxServer::Route> routes = server.routes();
    // The loops below check only what the routes declare, so an empty or shortened table would let
    // them pass without testing anything. This check and the next one name a price and a side that
    // must be in it.
    const bool pendingPriceDeclared = std::any_of(routes.begin(), routes.end(), [](const SandboxServer::Route &r) {
        return r.path == u"/trade/pending/add" &&
               std::any_of(r.params.begin(), r.params.end(), [](const auto &p) { return p.name == u"pendingPrice"; });
    });
    ASSERT_TRUE(pendingPriceDeclared) << "the routes declare their numbers";
    const bool sideDeclared = std::any_of(routes.begin(), routes.end(), [](const SandboxServer::Route &r) {
        return r.path == u"/trade/order/open" &&
               std::any_of(r.params.begin(), r.params.end(), [](const auto &p) { return p.name == u"direction"; });
    });
    ASSERT_TRUE(sideDeclared) << "the routes declare their text values";
    for (const SandboxServer::Route &route : routes) {
        for (const WireInput::Param &param : route.params) {
            // One request per wrong text, with one wrong parameter at a time; otherwise a refusal
            // would not show which value caused it.
            for (const QString &text : wrongTexts(param)) {
                SCOPED_TRACE(
                    QString(route.method + u' ' + route.path + u' ' + param.name + u"=\"" + text.left(40) + u'"')
                        .toStdString());
                // The context goes in first and the declared parameters overwrite it, so a route
                // that declares direction gets its own first choice in place of "BUY". Names the
                // route does not declare keep the context's value.
                QVariantMap params = context;
                for (const WireInput::Param &other : route.params)
                    params.insert(other.name, valid(other));
                // An empty text stands for a parameter that is not sent at all, so this row tests
                // a missing value rather than an empty one.
                if (text.isEmpty())
                    params.remove(param.name);
                else
                    params.insert(param.name, text);
                // Counts are taken afresh for each text, so a failure in one row does not make the
                // following rows fail too.
                const BookCounts before = BookCounts::of(book());
                const qsizetype alertsBefore = alerts.alerts(MarketOperations::demoUser()).size();
                const Answer answer = send(route.method, route.path, params);
                EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
                EXPECT_FALSE(answer.msg.isEmpty() || answer.msg == u"success");
                // The 10,000-character text is what gives this limit its force: a message that
                // echoed it would be far longer.
                EXPECT_LT(answer.msg.size(), 200) << "the message never repeats what was sent";
                EXPECT_EQ(BookCounts::of(book()), before) << "nothing made or posted";
                EXPECT_EQ(alerts.alerts(MarketOperations::demoUser()).size(), alertsBefore) << "no alert made";
                // Settling comes after the comparison of counts, so nothing it may change is held
                // against the request. The three checks that follow then look at a settled book.
                desk.trade.settle(book());
                EXPECT_TRUE(booksHold(desk.trade, book()));
                EXPECT_TRUE(marginCovered(desk.trade, book()));
                EXPECT_TRUE(aboveStopOut(desk.trade, book()));
            }
        }
    }
}

// An order's side is "BUY" or "SELL" exactly: any other text (another case, blanks, nothing, a long text) opens
// nothing on any road, where it once opened a buy.
TEST_F(WireNumbersTest, AnOrderSideOtherThanBuyOrSellOpensNothing)
{
    // The three routes that open something for a side. The values index nothing; they only pick
    // the path and the extra parameters in the lambda below.
    enum Road { Market, Pending, Voucher };
    const auto order = [this](Road road, const QString &side) {
        QVariantMap params{
            {QStringLiteral("symbol"), road == Voucher ? QStringLiteral("XAUUSD") : QStringLiteral("EURUSD")},
            {QStringLiteral("volume"), QStringLiteral("0.01")}};
        // Null and empty differ here: QString() leaves direction out of the request, while
        // QStringLiteral("") is not null and is sent as an empty value. Testing isEmpty() instead
        // would merge the first two rows of the list.
        if (!side.isNull())
            params.insert(QStringLiteral("direction"), side);
        // Each road gets what it needs besides the side, a price for a pending order and a voucher
        // for the third, so that the side is the only thing left to refuse.
        if (road == Pending)
            params.insert(QStringLiteral("pendingPrice"), restingPrice());
        if (road == Voucher)
            params.insert(QStringLiteral("voucherId"), QStringLiteral("1001"));
        const char *path = road == Market    ? "/trade/order/open"
                           : road == Pending ? "/trade/pending/add"
                                             : "/voucher/trade/order/open";
        return send(QStringLiteral("POST"), QLatin1String(path), params);
    };
    // Near misses matter most here: another case, a blank before or after, a trailing line break
    // and one letter too many would pass a rule that trims, ignores case or looks only at the
    // beginning.
    const QString refusedSides[] = {QString(),
                                    QStringLiteral(""),
                                    QStringLiteral("sell"),
                                    QStringLiteral("Sell"),
                                    QStringLiteral("buy"),
                                    QStringLiteral("abc"),
                                    QStringLiteral(" SELL"),
                                    QStringLiteral("SELL "),
                                    QStringLiteral("SELL\n"),
                                    QStringLiteral("SELLL"),
                                    QStringLiteral("0"),
                                    QStringLiteral("1"),
                                    QString(10'000, u'S')};
    // Three roads and 13 texts give 39 requests, and each has to leave the counts as it found
    // them.
    for (Road road : {Market, Pending, Voucher}) {
        for (const QString &side : refusedSides) {
            SCOPED_TRACE(QString(QString::number(road) + u" direction=\"" + side.left(20) + u'"').toStdString());
            const BookCounts before = BookCounts::of(book());
            const Answer answer = order(road, side);
            EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
            EXPECT_FALSE(answer.msg.isEmpty());
            EXPECT_EQ(BookCounts::of(book()), before) << "nothing opened";
        }
    }
    // The two sides the app sends still open what they say.
    struct Taken
    {
        Road road;
        const char *side;
        bool buy;
    } taken[] = {{Market, "BUY", true},
                 {Market, "SELL", false},
                 {Pending, "BUY", true},
                 {Pending, "SELL", false},
                 {Voucher, "SELL", false}};
    for (const Taken &t : taken) {
        SCOPED_TRACE(std::to_string(t.road) + " " + t.side);
        const Answer answer = order(t.road, QLatin1String(t.side));
        // A fatal check, because last() below needs a list with an entry in it, and after a
        // refusal it could be empty or show the order of an earlier row.
        ASSERT_EQ(answer.code, 200) << answer.msg.toStdString();
        // A pending order waits in pendings and the other two roads open a position at once, so
        // the new entry is the last one of the matching list.
        if (t.road == Pending)
            EXPECT_EQ(book().pendings.last().buy, t.buy);
        else
            EXPECT_EQ(book().positions.last().buy, t.buy);
    }
    EXPECT_TRUE(booksHold(desk.trade, book()));
}

// Every text value the app's own requests carry is one its route takes: the requests are built by the app's wire
// code from every case of its enumerations, read as the broker receives them (a GET's form query, the encrypted
// query of a POST or PUT), and checked against what the route declares.
TEST_F(WireNumbersTest, EveryTextValueTheAppSendsIsTaken)
{
    // The requests are only built and read here; none is sent.
    QList<ORVNetwork> requests;
    // Fills in a pending price for every type, so that one model serves all three order builders
    // below.
    const auto submit = [](CommonTranscationType type, const QString &symbol) {
        TranscationSubmitModel m;
        m.type = type;
        m.symbolCode = symbol;
        m.lots = QStringLiteral("0.01");
        m.pendingPrice = QStringLiteral("1.05");
        return m;
    };
    VouchersInfoModel voucher;
    voucher.volume = QStringLiteral("0.01");
    voucher.voucherId = 1001;
    // Each of the six types goes through all three builders, 18 requests in all, so every builder
    // has to name a side the route takes for each type, not just for its own.
    for (const CommonTranscationType &type :
         {CommonTranscationType::buy(), CommonTranscationType::sell(), CommonTranscationType::pending(true),
          CommonTranscationType::pending(false), CommonTranscationType::voucher(true),
          CommonTranscationType::voucher(false)}) {
        requests.append(ORVNetwork::openOrder(submit(type, QStringLiteral("EURUSD")), QString()));
        requests.append(ORVNetwork::addPendingOrder(submit(type, QStringLiteral("EURUSD"))));
        requests.append(ORVNetwork::openVoucherOrder(submit(type, QStringLiteral("XAUUSD")), voucher));
    }
    using Remind = QuotationWarningRemindType;
    using Compare = QuotationWarningCompareType;
    using Side = QuotationWarningDirectionType;
    // Three reminders, two comparisons and two sides give 12 combinations; with one add and two
    // changes for each, that makes 36 requests.
    for (Remind remind : {Remind::once, Remind::perday, Remind::everytime}) {
        for (Compare compare : {Compare::ge, Compare::le}) {
            for (Side side : {Side::sell, Side::buy}) {
                requests.append(
                    ORVNetwork::addWarning(remind, compare, side, QStringLiteral("1.1"), QStringLiteral("EURUSD")));
                for (bool on : {true, false})
                    requests.append(ORVNetwork::changeWarning(remind, compare, side, QStringLiteral("1.1"),
                                                              QStringLiteral("EURUSD"), QStringLiteral("1"), on));
            }
        }
    }
    for (bool on : {true, false}) {
        requests.append(ORVNetwork::updateWarningSwitch(QStringLiteral("1"), on));
        for (CommonSocialType type : {CommonSocialType::analyse, CommonSocialType::live, CommonSocialType::news})
            requests.append(ORVNetwork::socialSupport(1, on, type));
        requests.append(ORVNetwork::focus(on, QStringLiteral("2001")));
        requests.append(ORVNetwork::geniusMyOrderList(on, 1));
        requests.append(ORVNetwork::orderColumn(302, on));
    }
    // This list, like most around it, is written out by hand. A case added to the enumeration is
    // not tested until it is added here.
    for (CommonBannerType type : {CommonBannerType::index, CommonBannerType::bottom, CommonBannerType::popup,
                                  CommonBannerType::mine, CommonBannerType::activity})
        requests.append(ORVNetwork::banner(type));
    for (const char *menu : {"INDEX", "MINE", "MINE_SERVICE"})
        requests.append(ORVNetwork::menu(QLatin1String(menu)));
    for (CommonRankingType type : {CommonRankingType::week, CommonRankingType::month}) {
        requests.append(ORVNetwork::geniusRanking(type));
        requests.append(ORVNetwork::beGeniusHistory(type, 1));
    }
    for (CommonGeniusOrderListType type : {CommonGeniusOrderListType::new_, CommonGeniusOrderListType::history})
        requests.append(ORVNetwork::geniusOrderList(type, QStringLiteral("2001"), 1));
    for (const char *condition : {"TIME", "PROFIT", "PEOPLE"})
        requests.append(ORVNetwork::followList(QString(), QLatin1String(condition), 1));
    for (CommonIntegralDirection direction : {CommonIntegralDirection::out, CommonIntegralDirection::in})
        requests.append(ORVNetwork::integralRecord(1, direction));
    for (CommonTaskType type :
         {CommonTaskType::newbie, CommonTaskType::daily, CommonTaskType::weekly, CommonTaskType::other})
        requests.append(ORVNetwork::mission(type));
    for (CommonTaskBoxType type : {CommonTaskBoxType::daily, CommonTaskBoxType::weekly}) {
        requests.append(ORVNetwork::boxProgress(type));
        requests.append(ORVNetwork::boxOpen(type));
    }
    for (SortType sort : {SortType::desc, SortType::asc})
        requests.append(ORVNetwork::monthInvitees(SortTypes::rawValue(sort), QStringLiteral("2026-12"), 1));
    // Both chart requests are built for each of the ten periods, as they could carry the period's
    // text to different routes.
    for (CommonKLineType type :
         {CommonKLineType::t, CommonKLineType::m1, CommonKLineType::m5, CommonKLineType::m15, CommonKLineType::m30,
          CommonKLineType::h1, CommonKLineType::h4, CommonKLineType::d1, CommonKLineType::w1, CommonKLineType::mo1}) {
        requests.append(ORVNetwork::kLine(QStringLiteral("EURUSD"), type, 0));
        requests.append(ORVNetwork::kLineForCurrentDay(QStringLiteral("EURUSD"), type, 0));
    }
    for (CommonVerifyCodeType type : {CommonVerifyCodeType::phone, CommonVerifyCodeType::email})
        requests.append(ORVNetwork::sendCode(QStringLiteral("a@b.c"), type));
    for (CommonSwitchStatus status : {CommonSwitchStatus::enable, CommonSwitchStatus::disable}) {
        // The one list that comes from the app itself, so a new switch type joins the test without
        // a change here.
        for (CommonSwitchType type : allCommonSwitchTypes())
            requests.append(ORVNetwork::updateCommonSwitch(type, status));
        for (const char *type : {"NEWS_ANALYSIS", "MARKET_FLUCTUATION"})
            requests.append(ORVNetwork::updateSymbolSwitch(QStringLiteral("EURUSD"), QLatin1String(type), status));
    }
    requests.append(ORVNetwork::zotaBankList(QStringLiteral("ZOTA"), CommonCapitalOperationType::withdraw));
    for (CommonMessageType type : {CommonMessageType::notice, CommonMessageType::cash})
        requests.append(ORVNetwork::messageList(MessagePages::rawValue(type), 1));
    requests.append(ORVNetwork::messageList(QStringLiteral("BONUS"), 1));

    const QList<SandboxServer::Route> routes = server.routes();
    QSet<QString> checked;
    for (const ORVNetwork &request : requests) {
        // Routes are written with a leading slash, and a request's path may lack it, so it is
        // added before the two are compared.
        const QString path = request.path().startsWith(u'/') ? request.path() : u'/' + request.path();
        const bool get = request.method() == ORVNetwork::Method::GET;
        // Methods are compared only as GET or not GET, so a POST request also finds a PUT route at
        // the same path. What matters here is which side carries the parameters.
        const auto route = std::find_if(routes.begin(), routes.end(), [&](const SandboxServer::Route &r) {
            return r.path == path && (r.method == u"GET") == get;
        });
        // Must be fatal: route is dereferenced below, and the end of the list has no element.
        ASSERT_NE(route, routes.end()) << path.toStdString();
        // The parameters before encryption. They are still put through the real query text and
        // parsed again, so that a value spoiled by the encoding would be noticed.
        const QVariantMap plain = request.plainParameters();
        const QUrlQuery wire(get ? QString::fromLatin1(ORVNetwork::formEncode(plain)) : ORVNetwork::queryString(plain));
        for (const WireInput::Param &param : route->params) {
            // Only text values are checked; the numbers in these requests are samples chosen
            // above.
            if (param.kind != Kind::Choice)
                continue;
            // A parameter the request leaves out reads as an empty text. It passes only if the
            // rule takes an empty value, so a required text the app forgets to send fails here.
            const QString text = wire.queryItemValue(param.name, QUrl::FullyDecoded);
            SCOPED_TRACE(QString(request.name() + u' ' + param.name + u"=\"" + text + u'"').toStdString());
            const WireInput::Checked read = WireInput::read(param, text);
            EXPECT_TRUE(read) << read.refusal.toStdString();
            // Kept so that the last check can tell a real pass from one in which no route declared
            // a text value.
            checked.insert(path + u' ' + param.name);
        }
    }
    EXPECT_TRUE(checked.contains(QStringLiteral("/trade/order/open direction")) &&
                checked.contains(QStringLiteral("/market/alarm/update switchFlag")))
        << "the routes declare the texts the app sends";
}

// The highest price a symbol takes is named in the symbol's digits, and the figure named is itself taken: the tick
// above it is the first refused.
TEST(WirePriceBoundTest, TheHighestPriceIsNamedInTheSymbolsDigits)
{
    // Runs over the listed symbols because tick size and price differ between them.
    // WireInput::price() is called directly, so no server is needed.
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        SCOPED_TRACE(s.code.toStdString());
        const Decimal tick = Decimal::fromString(s.tickSize);
        // A price on the tick well above ten times the market.
        const Decimal far = Decimal::quotient(Decimal::fromString(QString::number(s.price * 11, 'f', 6)), tick, 0,
                                              Decimal::RoundingMode::Down) *
                            tick;
        // The price in hand is eleven times the market, cut down to a whole number of ticks. With
        // a market of 1.085 and a tick of 0.00001, 11.935 makes 1,193,500 ticks and so 11.93500.
        // Being on the tick, it can be refused only for its height, not for a stray fraction.
        const WireInput::Checked refused = WireInput::price(far, s.tickSize, s.price);
        ASSERT_FALSE(refused);
        const QString prefix = QStringLiteral("The price must be at most ");
        ASSERT_TRUE(refused.refusal.startsWith(prefix)) << refused.refusal.toStdString();
        const QString named = refused.refusal.mid(prefix.size());
        // Counts the digits after the point: a tick of 0.00001 calls for five. A figure without a
        // point gives an empty part and a count of 0, which suits a tick that is a whole number.
        EXPECT_EQ(named.section(u'.', 1).size(), tick.fractionDigits()) << named.toStdString();
        const Decimal top = Decimal::fromString(named);
        // The named figure goes back through the same check. A message that rounded the limit up
        // would name a price that is itself refused, and this would show it.
        EXPECT_TRUE(WireInput::price(top, s.tickSize, s.price)) << "the figure named is taken";
        EXPECT_FALSE(WireInput::price(top + tick, s.tickSize, s.price)) << "the tick above it is not";
        // The limit may lie below ten times the market by at most one tick, the loss from rounding
        // down. For 1.085 and 0.00001 that means at least 10.84999.
        EXPECT_GE(top.toDouble(), s.price * 10 - tick.toDouble());
    }
}

// A refused price or stop is named as the user typed it, never by its wire name ("pendingPrice", "sl").
TEST_F(WireNumbersTest, APriceOrStopRefusedIsNamedInTheUsersWords)
{
    for (const SandboxServer::Route &route : server.routes()) {
        for (const WireInput::Param &param : route.params) {
            if (param.kind != Kind::Price && param.kind != Kind::Stop)
                continue;
            // A wire name that is no word a user reads: camel case or an abbreviation.
            if (param.name == param.name.toLower() && param.name.size() > 2)
                continue;
            // Reached for names such as "pendingPrice", which has a capital, and "sl", which has
            // only two letters. A name like "price" has been skipped, since it is lower case and
            // longer than two letters, and a message may well use that word.
            for (const char *text : {"abc", "-1", "nan"}) {
                const WireInput::Checked checked = WireInput::read(param, QLatin1String(text));
                SCOPED_TRACE(QString(route.path + u' ' + param.name + u'=' + QLatin1String(text)).toStdString());
                ASSERT_FALSE(checked);
                // The comparison minds case, so "pending price" in a message does not count as the
                // wire name.
                EXPECT_FALSE(checked.refusal.contains(param.name)) << checked.refusal.toStdString();
            }
        }
    }
    // The handler's checks of a stop name it too.
    struct Case
    {
        const char *key;
        const char *text;
        const char *message;
    } cases[] = {
        {"sl", "1.000001", "The stop loss must be a multiple of 0.00001"},
        {"tp", "1.000001", "The take profit must be a multiple of 0.00001"},
        {"sl", "99", "The stop loss must be at most "},
    };
    for (const Case &c : cases) {
        // The first two rows give six decimals where the tick has five: 1.000001 is 100,000.1
        // ticks. The third is on the tick but far above the highest price taken.
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        const Answer answer = send(QStringLiteral("POST"), QStringLiteral("/trade/order/open"),
                                   {{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                                    {QStringLiteral("direction"), QStringLiteral("BUY")},
                                    {QStringLiteral("volume"), QStringLiteral("0.01")},
                                    {QLatin1String(c.key), QLatin1String(c.text)}});
        EXPECT_EQ(answer.code, 400);
        // Only the beginning is compared, because the third message goes on with a limit worked
        // out from the symbol's market price.
        EXPECT_TRUE(answer.msg.startsWith(QLatin1String(c.message))) << answer.msg.toStdString();
    }
}

// A pending price or a stop that is no price never reaches the books, so the margin check always compares numbers.
TEST_F(WireNumbersTest, APriceThatIsNoPriceLeavesTheMarginCheckStanding)
{
    const QVariantMap order{{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                            {QStringLiteral("direction"), QStringLiteral("BUY")},
                            {QStringLiteral("volume"), QStringLiteral("0.01")}};
    // A sound pending order is placed first. The update rows need its id, and every row then
    // checks that its price has not moved.
    QVariantMap resting = order;
    resting.insert(QStringLiteral("pendingPrice"), restingPrice());
    const Answer placed = send(QStringLiteral("POST"), QStringLiteral("/trade/pending/add"), resting);
    ASSERT_EQ(placed.code, 200) << placed.msg.toStdString();
    // The id comes back as a JSON integer and is turned into text, the form in which parameters
    // are sent.
    const QString pendingId = QString::number(placed.data[QStringLiteral("orderId")].toInteger());

    // Names the route a row goes to: adding a pending order, changing the one placed above, or
    // opening at the market.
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
        // Each road starts from parameters that would be accepted. The row's bad value is inserted
        // last and replaces the good one under the same key, so nothing else in the request can be
        // the cause of a refusal.
        QVariantMap params = c.road == Update ? QVariantMap{{QStringLiteral("orderId"), pendingId},
                                                            {QStringLiteral("pendingPrice"), restingPrice()},
                                                            {QStringLiteral("sl"), QStringLiteral("0")},
                                                            {QStringLiteral("tp"), QStringLiteral("0")}}
                                              : order;
        if (c.road == Add)
            params.insert(QStringLiteral("pendingPrice"), restingPrice());
        params.insert(QLatin1String(c.key), QLatin1String(c.text));
        const BookCounts before = BookCounts::of(book());
        // Compared exactly further down, although it is a double: a refused request must leave the
        // stored value untouched, not merely close.
        const double held = book().pendings.first().pendingPrice;
        const Answer answer = c.road == Add ? send(QStringLiteral("POST"), QStringLiteral("/trade/pending/add"), params)
                              : c.road == Update
                                  ? send(QStringLiteral("PUT"), QStringLiteral("/trade/pending/update"), params)
                                  : send(QStringLiteral("POST"), QStringLiteral("/trade/order/open"), params);
        EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
        EXPECT_EQ(BookCounts::of(book()), before);
        // Equality also catches a stored NaN, which is equal to nothing, itself included.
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
    // Worked out: 50 lots of 100,000 units at about 1.08 are $5,400,000, and a hundredth of that
    // is $54,000. Comparisons with NaN come out false, so a NaN among the margin figures could let
    // such an order through.
    large.insert(QStringLiteral("volume"), QStringLiteral("50"));
    // Repeated so that a refused order is also shown to leave nothing behind that would let the
    // next one pass.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(send(QStringLiteral("POST"), QStringLiteral("/trade/order/open"), large).code, 803);
    // Covers the whole test: neither the large orders nor the market rows with a bad stop have
    // opened a position.
    EXPECT_TRUE(book().positions.isEmpty());
    EXPECT_TRUE(booksHold(desk.trade, book()));
}

// An alert's price is a number of the symbol's market: a text that is none is refused on adding and on changing,
// and no alert is kept at it.
TEST_F(WireNumbersTest, AnAlertPriceThatIsNoPriceKeepsNoAlert)
{
    // A complete alert that the route accepts; the rows below replace only its price.
    const QVariantMap alert{{QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
                            {QStringLiteral("alarmType"), QStringLiteral("ONLY_ONCE")},
                            {QStringLiteral("compareOperator"), QStringLiteral("GE")},
                            {QStringLiteral("direction"), QStringLiteral("BUY")},
                            {QStringLiteral("price"), QStringLiteral("1.2")}};
    // A reference to the live list, so its size and first entry show the state after each request
    // without being fetched again.
    QList<AlertOperations::Alert> &kept = alerts.alerts(MarketOperations::demoUser());
    ASSERT_EQ(send(QStringLiteral("POST"), QStringLiteral("/market/alarm/add"), alert).code, 200);
    // Fatal because first() is called on the list from here on.
    ASSERT_EQ(kept.size(), 1);
    QVariantMap change = alert;
    // Changing an alert takes the same fields plus the id of the one to change and its switch.
    change.insert(QStringLiteral("id"), kept.first().id);
    change.insert(QStringLiteral("switchFlag"), QStringLiteral("true"));
    // Two routes and seven texts give 14 requests, all refused, against the one alert kept from
    // the start.
    for (const char *path : {"/market/alarm/add", "/market/alarm/update"}) {
        for (const char *text : {"nan", "inf", "-inf", "abc", "-1", "0", "1e30"}) {
            SCOPED_TRACE(std::string(path) + " price=" + text);
            // qstrcmp() compares the characters; == on two char pointers would compare addresses.
            QVariantMap params = qstrcmp(path, "/market/alarm/add") == 0 ? alert : change;
            params.insert(QStringLiteral("price"), QLatin1String(text));
            const Answer answer = send(QStringLiteral("POST"), QLatin1String(path), params);
            EXPECT_EQ(answer.code, 400) << answer.msg.toStdString();
            EXPECT_FALSE(answer.msg.isEmpty());
            ASSERT_EQ(kept.size(), 1) << "no alert is added";
            // After an add this shows that the existing alert was not overwritten, and after an
            // update that the bad price was not stored before it was refused.
            EXPECT_EQ(kept.first().price.toString(), "1.2") << "the alert keeps its price";
        }
    }
    // A price that is one is still taken, and kept as that number.
    change.insert(QStringLiteral("price"), QStringLiteral("1.0835"));
    // The same map as in the refused changes, with only the price replaced, which shows that the
    // price was the reason for those refusals.
    EXPECT_EQ(send(QStringLiteral("POST"), QStringLiteral("/market/alarm/update"), change).code, 200);
    EXPECT_EQ(kept.first().price.toString(), "1.0835");
}

} // namespace
