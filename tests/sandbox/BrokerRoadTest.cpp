#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "FollowOperations.h"
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "StompBroker.h"
#include "TradeOperations.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// The broker's answers on the real request road, with the operations installed together as the running sandbox
// has them.
namespace {

class BrokerRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    std::pair<qint64, QString> send(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer.has_value());
        return answer ? std::pair{answer->code, answer->msg} : std::pair{qint64(-1), QString()};
    }
    QJsonObject dataOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer && answer->code == 200);
        return answer ? answer->data.envelope.data.toObject() : QJsonObject();
    }
    QJsonObject firstNews()
    {
        const auto answer = awaitAnswer<CommonResponse>(ORVNetwork::newsList(QStringLiteral("MARKET"), 1));
        return answer ? answer->data.envelope.data.toArray().first().toObject() : QJsonObject();
    }

    SandboxServer server;
    ApiOperations api{server};
    StompBroker broker{&server};
    MarketOperations market{server, api};
    // The same order as the sandbox program's own start.
    LiveOperations live{server, api, market, &broker};
    HomeOperations home{server};
    CommunityOperations community{server, api};
    DepositOperations deposits{server, api};
    RewardOperations rewards{server, api};
    InviteOperations invitations{server, api, rewards};
    TradeOperations trade{server, api};
    FollowOperations follow{server, api, trade};
    QString token;
    QStringList toasts;
};

TEST_F(BrokerRoadTest, EachKindOfItemIsLikedByItsOwnList)
{
    struct Case
    {
        const char *label;
        qint64 id;
        CommonSocialType type;
        qint64 code;
    } cases[] = {
        {"a news story", 1000, CommonSocialType::news, 200},
        {"a live record", LiveOperations::kLivingId, CommonSocialType::live, 200},
        {"a market analysis", 9001, CommonSocialType::analyse, 200},
        {"an analysis that does not exist", 5, CommonSocialType::analyse, 400},
    };
    for (const Case &c : cases) {
        const auto [code, msg] = send(ORVNetwork::socialSupport(c.id, true, c.type));
        EXPECT_EQ(code, c.code) << c.label << ": " << msg.toStdString();
    }
}

TEST_F(BrokerRoadTest, ANewsLikeShowsInTheListAndCanBeTakenBack)
{
    const QJsonObject before = firstNews();
    ASSERT_FALSE(before.isEmpty());
    const qint64 id = before.value(QStringLiteral("id")).toInteger();
    ASSERT_FALSE(before.value(QStringLiteral("supportFlag")).toBool());

    EXPECT_EQ(send(ORVNetwork::socialSupport(id, true, CommonSocialType::news)).first, 200);
    const QJsonObject liked = firstNews();
    EXPECT_TRUE(liked.value(QStringLiteral("supportFlag")).toBool());
    EXPECT_EQ(liked.value(QStringLiteral("support")).toInt(), before.value(QStringLiteral("support")).toInt() + 1);

    EXPECT_EQ(send(ORVNetwork::socialSupport(id, false, CommonSocialType::news)).first, 200);
    const QJsonObject taken = firstNews();
    EXPECT_FALSE(taken.value(QStringLiteral("supportFlag")).toBool());
    EXPECT_EQ(taken.value(QStringLiteral("support")), before.value(QStringLiteral("support")));
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join(u'|').toStdString();
}

// The transfer bonus offer ends at one moment: asked again later, it has that much less time left.
TEST_F(BrokerRoadTest, TheTransferOfferCountsDownToOneMoment)
{
    qint64 now = 1'800'000'000'000;
    deposits.clock = [&now] { return now; };
    struct Case
    {
        qint64 later;
        const char *left;
    } cases[] = {
        {0, "7200000"},
        {65'000, "7135000"},
        {7'135'000, "0"},
        {1'000, "0"},
    };
    for (const Case &c : cases) {
        now += c.later;
        EXPECT_EQ(dataOf(ORVNetwork::transferInfo())[QStringLiteral("nextTime")].toString(), QLatin1String(c.left))
            << c.later;
    }
}

// Every summary's "totalCash" is all the cash the invitations earned, whichever page asks.
TEST_F(BrokerRoadTest, TheInvitationSummariesAgreeOnTheTotalCash)
{
    const QString total = dataOf(ORVNetwork::inviterData())[QStringLiteral("totalCash")].toString();
    const QJsonObject month = dataOf(ORVNetwork::monthInviterData());
    EXPECT_FALSE(total.isEmpty());
    EXPECT_EQ(month[QStringLiteral("totalCash")].toString().toDouble(), total.toDouble());
    EXPECT_LT(month[QStringLiteral("monthTotalCash")].toString().toDouble(), total.toDouble())
        << "earlier months earned too";
}

// The user's own entry of today's profit ranking: the ranking page and the trade data page show the same place and
// profit.
TEST_F(BrokerRoadTest, TheOwnRankingEntryIsTheSameOnEveryPage)
{
    const QJsonObject own =
        dataOf(ORVNetwork::profitRankingList(0, 1, 20))[QStringLiteral("currentUserProfitInfo")].toObject();
    const QJsonObject info = dataOf(ORVNetwork::profitRankingInfo());
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(info[QStringLiteral("ranking")].toVariant().toString(), own[QStringLiteral("ranking")].toString());
    EXPECT_EQ(info[QStringLiteral("profit")].toString().toDouble(),
              own[QStringLiteral("profit")].toString().toDouble());
}

// A voucher position is the voucher's: the account's floating profit and margin are its cash positions' only.
TEST_F(BrokerRoadTest, TheCapitalCountsCashPositionsOnly)
{
    TradeOperations::Book &book = trade.book(MarketOperations::demoUser());
    const double bid = trade.quote(QStringLiteral("EURUSD"))->first;
    TradeOperations::Position cash;
    cash.orderId = 1;
    cash.symbol = QStringLiteral("EURUSD");
    cash.volume = 1;
    cash.openPrice = bid - 0.001; // 100 dollars up
    TradeOperations::Position voucher = cash;
    voucher.orderId = 0;
    voucher.voucherOrderNo = QStringLiteral("VO000001");
    voucher.openPrice = bid - 0.002;
    book.positions = {cash, voucher};

    const QJsonObject capital = dataOf(ORVNetwork::mtAccountCapital(book.accountId));
    EXPECT_EQ(capital[QStringLiteral("floatProfitLoss")].toString(), QStringLiteral("100.00"));
    EXPECT_EQ(capital[QStringLiteral("equity")].toString(), QStringLiteral("10100.00"));
    EXPECT_NEAR(capital[QStringLiteral("margin")].toString().toDouble(), (bid - 0.001) * 100000 / 100, 0.01);
}

} // namespace
