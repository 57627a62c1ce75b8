#include "ApiOperations.h"
#include "BrokerLinks.h"
#include "CashbackOperations.h"
#include "DepositOperations.h"
#include "HistoryOperations.h"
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
#include "class/capital/model/DepositInfoModel.h"
#include "class/deposit/model/DepositAmounts.h"
#include "network/JsonModel.h"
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

#include <cmath>

#include <gtest/gtest.h>

// One user's money road through the broker: every step is a money event, and after each one every money figure the
// broker answers (capital, capital records, bonus records, cashback, invitation summary) is the sum of the events.
namespace {

// The figures, as the app reads them over the wire.
struct Figures
{
    double balance = 0, equity = 0, floating = 0, cashBonus = 0, withdrawalHold = 0;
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
        f.withdrawalHold =
            number(dataOf(ORVNetwork::withdrawalPageInfo(QStringLiteral("11")))[QStringLiteral("riskAmount")]);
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
        EXPECT_PRED2(near, f.withdrawalHold, expected.cashBonus) << "the withdrawal page holds the Bonus back";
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
    HistoryOperations history{server, api, trade};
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

    // Coin transfers on both networks. The order card asks for the top-up and the network's fee (the percentage its
    // label shows) in coins at the rate the deposit page converts by; a report of another amount sent makes that the
    // top-up, which is credited and which every row shows.
    struct Coins
    {
        const char *network, *dollars, *page, *feeRate, *fee, *card, *sent, *sentCard, *record;
    };
    const Coins transfers[] = {
        {"1051", "100", "100USD=99.87USDT", "0", "0", "100USD=99.87USDT", "98.5", "98.5USD=98.372USDT", "$98.50"},
        {"1051", "500", "500USD=499.35USDT", "0", "0", "500USD=499.35USDT", "480", "480USD=479.376USDT", "$480.00"},
        {"1052", "100", "100USD=99.87USDT", "1", "1", "101USD=100.8687USDT", "99", "99.99USD=99.86USDT", "$99.00"},
        {"1052", "500", "500USD=499.35USDT", "1", "5", "505USD=504.3435USDT", "510", "515.1USD=514.4304USDT",
         "$510.00"},
    };
    const auto channel105 = [this] {
        for (const QJsonValue &c : listOf(ORVNetwork::channelList())) {
            if (c[QStringLiteral("id")].toString() == u"105")
                return JsonModel::fromJson<DepositChannelModel>(c.toObject()).value_or(DepositChannelModel());
        }
        return DepositChannelModel();
    }();
    const auto rate =
        JsonModel::fromJson<DepositChannelRateModel>(dataOf(ORVNetwork::channelRate(QStringLiteral("105"))).toObject())
            .value_or(DepositChannelRateModel());
    // The card's rate row, as the card builds it.
    const auto cardRate = [](const QJsonValue &answer) -> QString {
        const auto order =
            JsonModel::fromJson<USDTDepositInfoModel>(answer.toObject()).value_or(USDTDepositInfoModel());
        return order.totalRecharge() + QStringLiteral("USD=") + order.orderMoney + order.currencyType;
    };
    const auto rowOf = [](const QJsonArray &rows, const QString &orderNo) {
        for (const QJsonValue &row : rows) {
            if (row[QStringLiteral("orderNo")].toString() == orderNo)
                return row.toObject();
        }
        return QJsonObject();
    };
    const QString screenshot = dataOf(ORVNetwork::upload(QByteArrayLiteral("\xff\xd8\xff jpeg"),
                                                         CommonImageUploadType::identifier, 0.7, nullptr))
                                   .toArray()
                                   .first()
                                   .toString();
    for (const Coins &c : transfers) {
        SCOPED_TRACE(std::string(c.network) + " $" + c.dollars);
        FirstDepositNoviceModel chosen;
        chosen.money = QLatin1String(c.dollars);
        EXPECT_TRUE(DepositAmounts::amountInformation(rate, chosen, channel105).endsWith(QLatin1String(c.page)))
            << "the deposit page";
        const QJsonValue made = dataOf(ORVNetwork::addUSDT(QLatin1String(c.network), QLatin1String(c.dollars)));
        const QString id = QString::number(made[QStringLiteral("id")].toInteger());
        const QString orderNo = made[QStringLiteral("orderNo")].toString();
        const QJsonValue card = dataOf(ORVNetwork::USDTDetail(id));
        EXPECT_EQ(card[QStringLiteral("handingFeeRate")].toString(), QLatin1String(c.feeRate));
        EXPECT_EQ(card[QStringLiteral("handingFee")].toString(), QLatin1String(c.fee));
        EXPECT_EQ(cardRate(card), QLatin1String(c.card)) << "the order card";

        dataOf(ORVNetwork::USDTInfo(QLatin1String(c.sent), QStringLiteral("0xabc"), QStringLiteral("0xfeed"),
                                    made[QStringLiteral("remittanceNo")].toString(), screenshot));
        EXPECT_EQ(cardRate(dataOf(ORVNetwork::USDTDetail(id))), QLatin1String(c.sentCard)) << "the card once reported";
        ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + orderNo), 200);
        expected.balance += QString::fromLatin1(c.sent).toDouble();
        expected.depositsArrived += QString::fromLatin1(c.sent).toDouble();
        expectFigures("a coin transfer");

        const auto record = JsonModel::fromJson<USDTDepositInfoModel>(rowOf(listOf(ORVNetwork::USDTList(1)), orderNo));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->detailRows().first().second, QLatin1String(c.record)) << "the records row";
        const auto capital = JsonModel::fromJson<DepositRecordsModel>(rowOf(listOf(ORVNetwork::orderList(1)), orderNo));
        ASSERT_TRUE(capital.has_value());
        EXPECT_EQ(capital->detailRows().first().second, QLatin1String(c.record)) << "the capital record";
        const auto audit =
            JsonModel::fromJson<DepositOrderDetailModel>(dataOf(ORVNetwork::orderDetail(orderNo)).toObject());
        ASSERT_TRUE(audit.has_value());
        EXPECT_EQ(audit->orderRecharge, QLatin1String(c.sent)) << "the audit page's amount";
        EXPECT_EQ(audit->auditRows().at(2).value(QStringLiteral("content")), QLatin1String(c.sentCard))
            << "the audit page's rate";
    }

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
    // The Bonus stays in the account: a withdrawal may take all the rest, not a cent more.
    const QString beyond = QString::number(expected.balance - expected.cashBonus + 0.01, 'f', 2);
    EXPECT_EQ(awaitAnswer<CommonResponse>(ORVNetwork::withdrawal(beyond, QStringLiteral("11")))->code, 1003);
    expectFigures("a withdrawal beyond the hold");
}

// Two users side by side: every money, trade and reward operation reads and posts the book of the request's user,
// and each user's capital, records and positions are its own.
TEST_F(MoneyRoadTest, EachUserKeepsItsOwnBook)
{
    api.users().addUser({QStringLiteral("200900"), QString(), QStringLiteral("ana@veltra.test"),
                         QStringLiteral("Ana&Pass1"), QStringLiteral("Ana")});
    struct Side
    {
        const char *name;
        QString user, token, account, position;
        double balance = Ledger::OpeningBalance;
        QStringList deposits, withdrawals;
    };
    Side demo{"the demo user", MarketOperations::demoUser(), token};
    Side ana{"Ana", QStringLiteral("200900")};
    ana.token = dataOf(ORVNetwork::login(QString(), QStringLiteral("ana@veltra.test"),
                                         QStringLiteral("Ana&Pass1")))[QStringLiteral("token")]
                    .toString();
    ASSERT_FALSE(ana.token.isEmpty());
    Side *const sides[] = {&demo, &ana};
    for (Side *s : sides) {
        token = s->token;
        s->account = listOf(ORVNetwork::mtAccountList()).first()[QStringLiteral("accountId")].toString();
    }
    ASSERT_NE(demo.account, ana.account);

    const auto step = [&](Side &s, const char *amount, const char *lots, const char *withdrawal) {
        token = s.token;
        const QUrl payPage(dataOf(ORVNetwork::h5PayAddress(QStringLiteral("101"),
                                                           QLatin1String(amount)))[QStringLiteral("openAddress")]
                               .toString());
        s.deposits << QUrlQuery(payPage).queryItemValue(QStringLiteral("orderNo"));
        get(QStringLiteral("/h5/pay/confirm?orderNo=") + s.deposits.last());
        s.balance += QString::fromLatin1(amount).toDouble();
        TranscationSubmitModel buy;
        buy.symbolCode = QStringLiteral("EURUSD");
        buy.lots = QLatin1String(lots);
        s.position = QString::number(qint64(number(dataOf(ORVNetwork::openOrder(buy, {}))[QStringLiteral("orderId")])));
        // The friends' cash of the month goes to the claimer's balance.
        dataOf(ORVNetwork::receiveCash());
        s.balance += 12.5;
        s.withdrawals << dataOf(ORVNetwork::withdrawal(QLatin1String(withdrawal), QStringLiteral("11"))).toString();
        s.balance -= QString::fromLatin1(withdrawal).toDouble();
    };
    step(demo, "100", "0.01", "50");
    step(ana, "250", "0.02", "30");

    const qsizetype masterTrades = api.masterRecord().trades().size();
    for (Side *s : sides) {
        SCOPED_TRACE(s->name);
        token = s->token;
        const Side &other = s == &demo ? ana : demo;
        QStringList positions;
        for (const QJsonValue &p : listOf(ORVNetwork::positionList()))
            positions << QString::number(qint64(number(p[QStringLiteral("orderId")])));
        EXPECT_EQ(positions, QStringList{s->position});
        const double profit = number(
            dataOf(ORVNetwork::closeOrder(s->position, s == &demo ? QStringLiteral("0.01") : QStringLiteral("0.02"),
                                          QStringLiteral("1")))[QStringLiteral("profit")]);
        s->balance += profit;
        const QJsonValue capital = dataOf(ORVNetwork::mtAccountCapital(s->account));
        EXPECT_NEAR(number(capital[QStringLiteral("balance")]), s->balance, 0.005);
        // The first deposit's bonus: the transfer offer's $30, in the user's Bonus and its own bonus records.
        EXPECT_EQ(number(capital[QStringLiteral("cashBonusBalance")]), 30);
        EXPECT_NEAR(api.ledger(s->user).balance(), s->balance, 0.005);
        EXPECT_NE(awaitAnswer<CommonResponse>(ORVNetwork::mtAccountCapital(other.account))->code, 200)
            << "the other user's account is not this user's";
        QStringList deposits, withdrawals;
        for (const QJsonValue &row : listOf(ORVNetwork::orderList(1)))
            deposits << row[QStringLiteral("orderNo")].toString();
        for (const QJsonValue &row : listOf(ORVNetwork::withdrawalRecordList(1)))
            withdrawals << row[QStringLiteral("withdrawNo")].toString();
        EXPECT_EQ(deposits, s->deposits);
        EXPECT_EQ(withdrawals, s->withdrawals);
        double bonusRecords = 0;
        static const QRegularExpression amount(QStringLiteral("\\$([0-9.]+)"));
        for (const QJsonValue &row : listOf(ORVNetwork::messageList(QStringLiteral("BONUS"), 1)))
            bonusRecords += amount.match(row[QStringLiteral("content")].toString()).captured(1).toDouble();
        EXPECT_EQ(bonusRecords, 30);
        EXPECT_TRUE(listOf(ORVNetwork::positionList()).isEmpty());
    }
    EXPECT_EQ(api.masterRecord().trades().size(), masterTrades + 1) << "the demo user's close only";
    EXPECT_EQ(api.tradeRecord(ana.user).trades().size(), 1);
}

// What the app sends is checked before anything happens: a refused amount or volume gets the wire's error envelope
// with a message a user can read, makes no order and posts nothing, so the book stays its opening and its posts.
class RefusedInputTest : public MoneyRoadTest
{
protected:
    std::pair<qint64, QString> answerOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer.has_value());
        return answer ? std::pair{answer->code, answer->msg} : std::pair{qint64(-1), QString()};
    }
    // The book as the capital answers it, and every figure of it a number.
    double balance()
    {
        const QJsonValue capital = dataOf(ORVNetwork::mtAccountCapital(accountId));
        for (const char *key : {"balance", "equity", "margin", "freeMargin", "floatProfitLoss"})
            EXPECT_TRUE(std::isfinite(number(capital[QLatin1String(key)])))
                << key << ": " << capital[QLatin1String(key)].toString().toStdString();
        return number(capital[QStringLiteral("balance")]);
    }
    const Ledger &book() { return api.ledger(MarketOperations::demoUser()); }

    // A row of a table: the text sent down one road, and the refusal it meets (empty: taken).
    struct Case
    {
        const char *label;
        int road;
        const char *text;
        QString refusal;
    };
};

TEST_F(RefusedInputTest, AmountsOutsideTheRulesAreRefused)
{
    enum Road { Deposit, Remittance, Coins, Withdrawal };
    const QString invalid = QStringLiteral("Please enter a valid amount");
    const QString notPositive = QStringLiteral("The amount must be greater than 0");
    const QString cents = QStringLiteral("The amount can have at most two decimals");
    const Case cases[] = {
        {"a negative deposit", Deposit, "-100", notPositive},
        {"a deposit of nothing", Deposit, "0", notPositive},
        {"a deposit of 1e30", Deposit, "1e30", QStringLiteral("Please enter an amount between $10 and $5000")},
        {"a deposit of nan", Deposit, "nan", invalid},
        {"a deposit of inf", Deposit, "inf", invalid},
        {"a deposit of letters", Deposit, "abc", invalid},
        {"a deposit above the channel", Deposit, "5001",
         QStringLiteral("Please enter an amount between $10 and $5000")},
        {"a deposit below the channel", Deposit, "9.99",
         QStringLiteral("Please enter an amount between $10 and $5000")},
        {"a deposit of a part of a cent", Deposit, "100.005", cents},
        {"a deposit at the channel's floor", Deposit, "10", {}},
        {"a deposit at the channel's ceiling", Deposit, "5000", {}},
        {"a remittance below the channel", Remittance, "99.99",
         QStringLiteral("Please enter an amount between $100 and $50000")},
        {"a remittance of nan", Remittance, "nan", invalid},
        {"a remittance of a part of a cent", Remittance, "150.001", cents},
        {"a remittance", Remittance, "150", {}},
        {"coins below the network", Coins, "49", QStringLiteral("Please enter an amount between $50 and $100000")},
        {"coins of letters", Coins, "abc", invalid},
        {"coins", Coins, "50", {}},
        {"a negative withdrawal", Withdrawal, "-100", notPositive},
        {"a withdrawal of nan", Withdrawal, "nan", invalid},
        {"a withdrawal of 1e30", Withdrawal, "1e30", QStringLiteral("Please enter an amount between $10 and $50000")},
        {"a withdrawal of a part of a cent", Withdrawal, "20.001", cents},
        {"a withdrawal", Withdrawal, "20.5", {}},
    };
    double posted = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const qsizetype entries = book().entries().size();
        const qsizetype deposits = this->deposits.orders().size();
        const qsizetype offlineOrders = offline.orders(MarketOperations::demoUser()).size();
        const QString amount = QLatin1String(c.text);
        const auto [code, message] =
            answerOf(c.road == Deposit      ? ORVNetwork::h5PayAddress(QStringLiteral("101"), amount)
                     : c.road == Remittance ? ORVNetwork::addRemit(QStringLiteral("104"), amount)
                     : c.road == Coins      ? ORVNetwork::addUSDT(QStringLiteral("1052"), amount)
                                            : ORVNetwork::withdrawal(amount, QStringLiteral("11")));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(code, 200) << message.toStdString();
            if (c.road == Withdrawal)
                posted -= amount.toDouble();
        } else {
            EXPECT_EQ(code, 400);
            EXPECT_EQ(message, c.refusal);
            EXPECT_EQ(book().entries().size(), entries) << "nothing posts";
            EXPECT_EQ(this->deposits.orders().size(), deposits) << "no deposit order";
            EXPECT_EQ(offline.orders(MarketOperations::demoUser()).size(), offlineOrders) << "no offline order";
        }
        EXPECT_DOUBLE_EQ(balance(), Ledger::OpeningBalance + posted);
    }
}

TEST_F(RefusedInputTest, VolumesOutsideTheSymbolsTermsAreRefused)
{
    enum Road { Open, Pending, Close };
    const QString invalid = QStringLiteral("Please enter a valid volume");
    const QString notPositive = QStringLiteral("The volume must be greater than 0");
    const QString step = QStringLiteral("The volume must be a multiple of 0.01 lots");
    const QString range = QStringLiteral("The volume must be between 0.01 and 50 lots");
    const Case cases[] = {
        {"an order of nan", Open, "nan", invalid},
        {"an order of 1e30", Open, "1e30", range},
        {"an order above the largest", Open, "100", range},
        {"an order off the step", Open, "0.015", step},
        {"an order of nothing", Open, "0", notPositive},
        {"an order of letters", Open, "abc", invalid},
        {"an order", Open, "0.2", {}},
        {"a pending order of letters", Pending, "abc", invalid},
        {"a negative pending order", Pending, "-1", notPositive},
        {"a pending order of nan", Pending, "nan", invalid},
        {"a pending order of nothing", Pending, "0", notPositive},
        {"a pending order off the step", Pending, "0.015", step},
        {"a pending order above the largest", Pending, "51", range},
        {"a pending order", Pending, "50", {}},
        {"a close off the step", Close, "0.015", step},
        {"a close of more than the position", Close, "0.5",
         QStringLiteral("The volume must be between 0.01 and 0.2 lots")},
        {"a close of nan", Close, "nan", invalid},
        {"a close of nothing", Close, "0", notPositive},
        {"a close of a part", Close, "0.05", {}},
    };
    double posted = 0;
    QString orderId;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const qsizetype entries = book().entries().size();
        const TradeOperations::Book &held = trade.book(MarketOperations::demoUser());
        const qsizetype positions = held.positions.size();
        const qsizetype pendings = held.pendings.size();
        TranscationSubmitModel order;
        order.symbolCode = QStringLiteral("EURUSD");
        order.lots = QLatin1String(c.text);
        if (c.road == Pending)
            order.pendingPrice = QStringLiteral("1.00000");
        const ORVNetwork target = c.road == Open ? ORVNetwork::openOrder(order, {})
                                  : c.road == Pending
                                      ? ORVNetwork::addPendingOrder(order)
                                      : ORVNetwork::closeOrder(orderId, QLatin1String(c.text), QStringLiteral("1"));
        if (c.refusal.isEmpty()) {
            const QJsonValue data = dataOf(target);
            if (c.road == Open)
                orderId = QString::number(qint64(number(data[QStringLiteral("orderId")])));
            if (c.road == Close)
                posted += number(data[QStringLiteral("profit")]);
        } else {
            const auto [code, message] = answerOf(target);
            EXPECT_EQ(code, 400);
            EXPECT_EQ(message, c.refusal);
            EXPECT_EQ(book().entries().size(), entries) << "nothing posts";
            EXPECT_EQ(held.positions.size(), positions) << "no position";
            EXPECT_EQ(held.pendings.size(), pendings) << "no pending order";
            if (c.road == Close) {
                EXPECT_DOUBLE_EQ(held.positions.first().volume, 0.2) << "the position stays whole";
            }
        }
        EXPECT_NEAR(balance(), Ledger::OpeningBalance + posted, 0.005);
    }
    ASSERT_EQ(trade.book(MarketOperations::demoUser()).positions.size(), 1);
    EXPECT_DOUBLE_EQ(trade.book(MarketOperations::demoUser()).positions.first().volume, 0.15);
}

// The last line of defence: an amount no book can hold is refused by the book itself.
TEST(LedgerTest, AnAmountThatDoesNotFitPostsNothing)
{
    Ledger book;
    book.post(Ledger::Kind::Deposit, 12.5, QStringLiteral("Deposit"));
    for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e30, -1e13}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(book.post(Ledger::Kind::Deposit, amount, QStringLiteral("Deposit")).id, 0);
        book.setBalance(amount);
        EXPECT_EQ(book.entries().size(), 1);
        EXPECT_EQ(book.balance(), Ledger::OpeningBalance + 12.5);
    }
    EXPECT_NE(book.post(Ledger::Kind::Deposit, -Ledger::MaxAmount, QStringLiteral("Deposit")).id, 0);
}

} // namespace
