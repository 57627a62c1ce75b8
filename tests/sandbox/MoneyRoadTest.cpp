#include "ApiOperations.h"
#include "BrokerLinks.h"
#include "CashbackOperations.h"
#include "DepositOperations.h"
#include "InviteOperations.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "TaskOperations.h"
#include "TradeOperations.h"
#include "WithdrawOperations.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

// One user's money road through the broker: every step is a money event, and after each one every money figure the
// broker answers (capital, capital records, bonus records, cashback, invitation summary) is the sum of the events.
namespace {

// The figures, as the app reads them over the wire.
struct Figures
{
    double balance = 0, equity = 0, floating = 0, cashBonus = 0;
    double depositsArrived = 0, withdrawalsTaken = 0;
    double bonusMessages = 0;
    double cashbackAvailable = 0, cashbackConvertible = 0, cashbackExchanged = 0, cashbackRecordsLeft = 0;
    double lotsThisMonth = 0;
    double inviteCashBonus = 0, inviteCashBack = 0, friendsCashClaimable = 0, friendsCashReceived = 0;
    double friendBonus = 0;
};

double number(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : value.toString().toDouble();
}

class MoneyRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        BrokerLinks::shareDeposits(api, deposits, offline, trade, rewards);
        BrokerLinks::shareAccountState(trade, cashback, invitations, rewards);
        accountId = trade.book(MarketOperations::demoUser()).accountId;
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    QJsonValue dataOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer && answer->code == 200) << (answer ? answer->msg : QString()).toStdString();
        return answer ? answer->data.envelope.data : QJsonValue();
    }
    QJsonArray listOf(const ORVNetwork &target)
    {
        const QJsonValue data = dataOf(target);
        return data.isArray() ? data.toArray() : data[QStringLiteral("list")].toArray();
    }
    QString get(const QString &pathAndQuery)
    {
        QNetworkReply *reply = web.get(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    }
    int hook(const QString &pathAndQuery)
    {
        QNetworkReply *reply = web.post(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)), QByteArray());
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return -1;
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object()[QStringLiteral("code")].toInt();
    }

    Figures read()
    {
        Figures f;
        const QJsonValue capital = dataOf(ORVNetwork::mtAccountCapital(accountId));
        f.balance = number(capital[QStringLiteral("balance")]);
        f.equity = number(capital[QStringLiteral("equity")]);
        f.floating = number(capital[QStringLiteral("floatProfitLoss")]);
        f.cashBonus = number(capital[QStringLiteral("cashBonusBalance")]);
        for (const QJsonValue &row : listOf(ORVNetwork::orderList(1))) {
            if (row[QStringLiteral("orderStatus")].toString() == u"SUCCESS")
                f.depositsArrived += number(row[QStringLiteral("orderMoney")]);
        }
        for (const QJsonValue &row : listOf(ORVNetwork::withdrawalRecordList(1))) {
            if (row[QStringLiteral("cancelAble")].toBool() || row[QStringLiteral("status")].toString() == u"SUCCESS")
                f.withdrawalsTaken += number(row[QStringLiteral("withdrawMoney")]);
        }
        static const QRegularExpression amount(QStringLiteral("\\$([0-9.]+)"));
        for (const QJsonValue &row : listOf(ORVNetwork::messageList(QStringLiteral("BONUS"), 1)))
            f.bonusMessages += amount.match(row[QStringLiteral("content")].toString()).captured(1).toDouble();
        const QJsonValue page = dataOf(ORVNetwork::cashBackInfo());
        f.cashbackAvailable = number(page[QStringLiteral("bonus")]);
        f.cashbackConvertible = number(page[QStringLiteral("convertibleBonus")]);
        f.cashbackExchanged = number(page[QStringLiteral("withdrawBonus")]);
        f.lotsThisMonth = number(page[QStringLiteral("cumulativeHandMonth")]);
        f.friendBonus = number(page[QStringLiteral("friendBonus")]);
        for (const QJsonValue &row : listOf(ORVNetwork::cashBackRecords(1))) {
            if (row[QStringLiteral("status")].toString() != u"TIMEOUT")
                f.cashbackRecordsLeft += number(row[QStringLiteral("surplus")]);
        }
        const QJsonValue summary = dataOf(ORVNetwork::inviterData());
        f.inviteCashBonus = number(summary[QStringLiteral("totalCashBonus")]);
        f.inviteCashBack = number(summary[QStringLiteral("totalCashBack")]);
        f.friendsCashClaimable = number(summary[QStringLiteral("monthCanReceiveCash")]);
        f.friendsCashReceived = number(dataOf(ORVNetwork::monthInviterData())[QStringLiteral("monthReceivedCash")]);
        return f;
    }

    // Every figure against what the events add up to.
    void expectFigures(const char *step)
    {
        SCOPED_TRACE(step);
        const Figures f = read();
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.005; };
        EXPECT_PRED2(near, f.balance, expected.balance) << "balance";
        EXPECT_PRED2(near, f.equity, f.balance + f.floating) << "equity = balance + floating profit";
        EXPECT_PRED2(near, f.floating, expected.floating) << "floating profit";
        EXPECT_PRED2(near, f.cashBonus, expected.cashBonus) << "Bonus";
        EXPECT_PRED2(near, f.depositsArrived, expected.depositsArrived) << "deposit records";
        EXPECT_PRED2(near, f.withdrawalsTaken, expected.withdrawalsTaken) << "withdrawal records";
        EXPECT_PRED2(near, f.bonusMessages, expected.cashBonus) << "bonus records add up to the Bonus";
        EXPECT_PRED2(near, f.cashbackAvailable, expected.cashbackAvailable) << "cashback available";
        EXPECT_PRED2(near, f.cashbackConvertible, expected.cashbackAvailable) << "cashback to exchange";
        EXPECT_PRED2(near, f.cashbackRecordsLeft, expected.cashbackAvailable) << "cashback records left";
        EXPECT_PRED2(near, f.cashbackExchanged, expected.cashbackExchanged) << "cashback received";
        EXPECT_PRED2(near, f.lotsThisMonth, expected.lotsThisMonth) << "lots this month";
        EXPECT_PRED2(near, f.inviteCashBonus, expected.inviteCashBonus) << "invitations' cash bonus";
        EXPECT_PRED2(near, f.inviteCashBack, f.friendBonus) << "invitations' cashback is the friends' cashback";
        EXPECT_PRED2(near, f.friendsCashClaimable, expected.friendsCashClaimable) << "friends' cash to claim";
        EXPECT_PRED2(near, f.friendsCashReceived, expected.friendsCashReceived) << "friends' cash received";
    }

    SandboxServer server;
    ApiOperations api{server};
    DepositOperations deposits{server, api};
    OfflineOrderOperations offline{server, api, &deposits};
    TradeOperations trade{server, api};
    OrderOperations orders{server, api, trade};
    WithdrawOperations withdrawals{server, api, trade};
    RewardOperations rewards{server, api};
    TaskOperations tasks{server, api, rewards};
    InviteOperations invitations{server, api, rewards};
    CashbackOperations cashback{server, api, rewards};
    MeOperations me{server, api};
    QNetworkAccessManager web;
    QString token;
    QString accountId;
    Figures expected;
};

TEST_F(MoneyRoadTest, EveryFigureIsTheSumOfTheEvents)
{
    // A new user's account: the opening balance and no bonus; the rewards' past as the broker keeps it.
    expected = read();
    EXPECT_EQ(expected.balance, TradeOperations::StartBalance);
    EXPECT_EQ(expected.cashBonus, 0);
    EXPECT_EQ(expected.cashbackAvailable, 25) << "one credit of three has expired";
    expectFigures("a new user");

    // A web deposit of $100 through the CNY channel: the page asks for it with its fee, in yuan.
    const QJsonValue offer = dataOf(ORVNetwork::transferInfo());
    EXPECT_EQ(offer[QStringLiteral("cashBonus")].toString(), QStringLiteral("30"));
    const QUrl payPage(
        dataOf(ORVNetwork::h5PayAddress(QStringLiteral("101"), QStringLiteral("100")))[QStringLiteral("openAddress")]
            .toString());
    const QString orderNo = QUrlQuery(payPage).queryItemValue(QStringLiteral("orderNo"));
    const QJsonValue order = dataOf(ORVNetwork::orderDetail(orderNo));
    EXPECT_TRUE(get(payPage.path() + u'?' + payPage.query())
                    .contains(order[QStringLiteral("paymentMoney")].toString() + QStringLiteral(" CNY")));
    EXPECT_EQ(order[QStringLiteral("paymentMoney")].toString(), QStringLiteral("726.59")) << "102 USD in yuan";
    get(QStringLiteral("/h5/pay/confirm?orderNo=") + orderNo);
    expected.balance += 100;
    expected.depositsArrived += 100;
    // The activity promised $15 (the tier's $10, the channel's 5%), the offer a total of $30: the deposit earns $30.
    expected.cashBonus += 30;
    expectFigures("a web deposit");
    const QJsonValue taken = dataOf(ORVNetwork::transferInfo());
    EXPECT_EQ(taken[QStringLiteral("cashBonus")].toString(), QStringLiteral("0"))
        << "the offer ends on Me and the page";
    EXPECT_EQ(taken[QStringLiteral("nextTime")].toString(), QStringLiteral("0"));

    // A remittance reviewed to success; it is not the first deposit, so it earns no bonus.
    OfflineOrderOperations::Order &remit = offline.add(true, QStringLiteral("WAIT"), QStringLiteral("600"));
    ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + remit.orderNo), 200);
    expected.balance += 600;
    expected.depositsArrived += 600;
    expectFigures("a remittance");

    // The cashback pot goes to the trading account as cash.
    dataOf(ORVNetwork::cashBackExchange());
    expected.balance += expected.cashbackAvailable;
    expected.cashbackExchanged += expected.cashbackAvailable;
    expected.cashbackAvailable = 0;
    expectFigures("a cashback exchange");

    // The friends' cash of the month.
    dataOf(ORVNetwork::receiveCash());
    expected.balance += 12.5;
    expected.friendsCashReceived += expected.friendsCashClaimable;
    expected.friendsCashClaimable = 0;
    expectFigures("a friends' cash claim");

    // A $5 cash-bonus coupon.
    dataOf(ORVNetwork::getCoupon(QStringLiteral("rp-1")));
    expected.cashBonus += 5;
    expectFigures("a cash-bonus coupon");

    // A friend's identity reward.
    dataOf(ORVNetwork::getInviteRedpackage(QStringLiteral("f-101"), QStringLiteral("rpu-f-101")));
    expected.cashBonus += 5;
    expected.inviteCashBonus += 5;
    expectFigures("a friend's identity reward");

    // The daily chest, once the day's missions are done.
    const QString demo = api.demoUserId();
    dataOf(ORVNetwork::boxProgress(CommonTaskBoxType::daily)); // today's missions
    for (const char *id : {"d1", "d2", "d3"})
        ASSERT_TRUE(tasks.finish(demo, QLatin1String(id)));
    dataOf(ORVNetwork::boxOpen(CommonTaskBoxType::daily));
    expected.balance += 1.5;
    expectFigures("the daily chest");

    // A cash task.
    ASSERT_TRUE(tasks.finish(demo, QStringLiteral("n2")));
    dataOf(ORVNetwork::missionGet(QStringLiteral("n2")));
    expected.balance += 10;
    expectFigures("a cash task");

    // Three days of sign-in: the third day is a chest with cash.
    for (int day = 0; day < 3; ++day) {
        if (day > 0)
            tasks.moveClock(86'400'000);
        dataOf(ORVNetwork::signIn());
    }
    expected.balance += 1.5;
    expectFigures("three days of sign-in");

    // A trade opened: its floating profit is in the equity only.
    TranscationSubmitModel buy;
    buy.symbolCode = QStringLiteral("EURUSD");
    buy.lots = QStringLiteral("0.01");
    const QString orderId =
        QString::number(qint64(number(dataOf(ORVNetwork::openOrder(buy, {}))[QStringLiteral("orderId")])));
    ASSERT_EQ(trade.book(MarketOperations::demoUser()).positions.size(), 1);
    expected.floating = trade.profitOf(trade.book(MarketOperations::demoUser()).positions.first());
    expectFigures("a trade opened");

    // ... and closed: its profit is realised into the balance.
    const double profit = number(
        dataOf(ORVNetwork::closeOrder(orderId, QStringLiteral("0.01"), QStringLiteral("1")))[QStringLiteral("profit")]);
    EXPECT_NE(profit, 0) << "the spread";
    expected.balance += profit;
    expected.floating = 0;
    expected.lotsThisMonth += 0.01;
    expectFigures("a trade closed");

    // A withdrawal takes its amount; revoked, it gives it back.
    const QString withdrawNo = dataOf(ORVNetwork::withdrawal(QStringLiteral("50"), QStringLiteral("11"))).toString();
    ASSERT_FALSE(withdrawNo.isEmpty());
    expected.balance -= 50;
    expected.withdrawalsTaken += 50;
    expectFigures("a withdrawal");
    dataOf(ORVNetwork::cancelWithdraw(withdrawNo));
    expected.balance += 50;
    expected.withdrawalsTaken -= 50;
    expectFigures("a withdrawal revoked");
}

} // namespace
