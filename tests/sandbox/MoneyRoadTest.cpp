/*
 * Runs a user's money through the broker's operations behind a local server and checks the
 * answered figures against totals kept by the test. In the long walk a step performs an event,
 * adds its amounts to the fixture's expected figures, and expectFigures() reads the answers again
 * and compares. Other tests switch the token between two users, follow withdrawals to their
 * different ends and compare the deposit page's amounts with the channel rates. RefusedInputTest
 * adds tables of unusual input and watches that refused requests post nothing, and the last test
 * exercises the ledger alone.
 */
#include "ApiOperations.h"
#include "BookInvariants.h"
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
#include "class/withdrawal/model/WithdrawalPageInfoModel.h"
#include "extension/DecimalText.h"
#include "network/JsonModel.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AnsweredData.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QDateTime>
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
    // Worked out from the texts of the bonus messages, while cashBonus comes from the capital and
    // withdrawalHold from the withdrawal page. All three are compared with the one expected
    // cashBonus, so a test updates that field alone.
    double bonusMessages = 0;
    double cashbackAvailable = 0, cashbackConvertible = 0, cashbackExchanged = 0, cashbackRecordsLeft = 0;
    double lotsThisMonth = 0;
    double inviteCashBonus = 0, inviteCashBack = 0, friendsCashClaimable = 0, friendsCashReceived = 0;
    // Compared with inviteCashBack of the same reading, not with an expected total.
    double friendBonus = 0;
};

// Amounts arrive as JSON numbers or as text, and both are read here. A missing field or a text
// that is no number gives 0, while the text nan gives a NaN, which the check for finite figures in
// RefusedInputTest can then see.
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
        ASSERT_TRUE(signInDemoAt(server.baseUrl(), token));
        BrokerLinks::shareDeposits(api, deposits, offline, trade, rewards);
        BrokerLinks::shareAccountState(trade, cashback, invitations, rewards);
        // read() asks for the capital of this account, so a test that acts as another user has to
        // use that user's own account id instead.
        accountId = trade.book(MarketOperations::demoUser()).accountId;
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    QString get(const QString &pathAndQuery)
    {
        // Loads a page by plain GET, past the app's request layer, as a browser would. qWaitFor
        // runs the event loop while it waits, which lets the reply arrive, and records a failure
        // after five seconds.
        QNetworkReply *reply = web.get(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        // deleteLater leaves the reply alive until control returns to the event loop, so reading
        // it on the next line is still valid.
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    }
    int hook(const QString &pathAndQuery)
    {
        // Posts an empty body to one of the sandbox's control paths and returns the code of the
        // JSON answer. A timeout gives -1 and a body that is not JSON gives 0, so a caller that
        // expects 200 fails on both.
        QNetworkReply *reply = web.post(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)), QByteArray());
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return -1;
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object()[QStringLiteral("code")].toInt();
    }

    // The bonus records as the user reads them: what each credited, less what each took.
    double bonusRecords()
    {
        // Takes the first dollar amount in a message. Digits and dots are matched but no commas,
        // so an amount written as $1,000 would be read as 1.
        static const QRegularExpression amount(QStringLiteral("\\$([0-9.]+)"));
        double total = 0;
        // Pages are read until the answer says that none follows. The bound stops the loop after
        // page 99, so a list that keeps promising another page cannot hang the test.
        for (qint64 page = 1; page < 100; ++page) {
            const QJsonValue data = dataOf(ORVNetwork::messageList(QStringLiteral("BONUS"), page));
            for (const QJsonValue &row : data[QStringLiteral("list")].toArray()) {
                const QString content = row[QStringLiteral("content")].toString();
                const double dollars = amount.match(content).captured(1).toDouble();
                // A message that speaks of an amount taken from the bonus counts against it: $30
                // credited and $5 taken make 25. The sign hangs on these words, so a new wording
                // in the broker has to be followed here.
                total += content.contains(QStringLiteral("taken from")) ? -dollars : dollars;
            }
            if (!data[QStringLiteral("haveNext")].toBool())
                break;
        }
        return total;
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
        // A deposit counts once it has succeeded, as an order waiting for payment or review has
        // credited nothing. The first page of the list is read, so a test's orders have to fit on
        // it.
        for (const QJsonValue &row : listOf(ORVNetwork::orderList(1))) {
            if (row[QStringLiteral("orderStatus")].toString() == u"SUCCESS")
                f.depositsArrived += number(row[QStringLiteral("orderMoney")]);
        }
        for (const QJsonValue &row : listOf(ORVNetwork::withdrawalRecordList(1))) {
            // A withdrawal takes its money on submission, so one that can still be cancelled
            // counts as well as one that was paid out. A revoked one meets neither condition, and
            // the sum drops back by its amount.
            if (row[QStringLiteral("cancelAble")].toBool() || row[QStringLiteral("status")].toString() == u"SUCCESS")
                f.withdrawalsTaken += number(row[QStringLiteral("withdrawMoney")]);
        }
        f.bonusMessages = bonusRecords();
        const QJsonValue page = dataOf(ORVNetwork::cashBackInfo());
        f.cashbackAvailable = number(page[QStringLiteral("bonus")]);
        f.cashbackConvertible = number(page[QStringLiteral("convertibleBonus")]);
        f.cashbackExchanged = number(page[QStringLiteral("withdrawBonus")]);
        f.lotsThisMonth = number(page[QStringLiteral("cumulativeHandMonth")]);
        f.friendBonus = number(page[QStringLiteral("friendBonus")]);
        for (const QJsonValue &row : listOf(ORVNetwork::cashBackRecords(1))) {
            // An expired credit keeps its row in the records but is no longer part of the
            // available cashback, so what is left of it stays out of this sum.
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
        // Half a cent of tolerance absorbs the rounding in sums of doubles, while a difference of
        // a whole cent fails. A NaN fails too, because comparing it with < gives false.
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
        // This looks at the demo user's book in memory, whichever token is in use, and read() asks
        // for the demo user's account. expectFigures() therefore fits steps made as the demo user.
        EXPECT_TRUE(booksHold(trade, trade.book(MarketOperations::demoUser())));
    }

    // Construction follows this order, and many members are given ones declared above them. Keep
    // the server first, and deposits, trade and rewards above the operations that take them;
    // destruction runs in reverse, so the server outlives the operations.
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
    // The sign-in under which the next request is sent. A test acts as another user by assigning
    // that user's token here.
    QString token;
    QString accountId;
    // The running total of the long walk: filled from a first reading, then raised or lowered by
    // each event's amounts before expectFigures() is called.
    Figures expected;
};

// The steps share one account and build on each other, and the literals below are the changes that
// single steps make. Moving a step affects later ones, for instance which deposit is the first or
// how much Bonus there is when the withdrawal comes.
TEST_F(MoneyRoadTest, EveryFigureIsTheSumOfTheEvents)
{
    // A new user's account: the opening balance and no bonus; the rewards' past as the broker keeps it.
    expected = read();
    EXPECT_EQ(expected.balance, TradeOperations::StartBalance);
    EXPECT_EQ(expected.cashBonus, 0);
    EXPECT_EQ(expected.cashbackAvailable, 25) << "one credit of three has expired";
    // Although expected was read a moment ago, this is more than a value compared with itself: it
    // holds separate answers against each other, such as the bonus messages and the withdrawal
    // hold against the capital's Bonus.
    expectFigures("a new user");

    // A web deposit of $100 through the CNY channel: the page asks for it with its fee, in yuan.
    const QJsonValue offer = dataOf(ORVNetwork::transferInfo());
    EXPECT_EQ(offer[QStringLiteral("cashBonus")].toString(), QStringLiteral("30"));
    const QUrl payPage(
        dataOf(ORVNetwork::h5PayAddress(QStringLiteral("101"), QStringLiteral("100")))[QStringLiteral("openAddress")]
            .toString());
    // The answer gives the address of the pay page and no separate order number, so the number is
    // read back from the address. The page is fetched below by path and query because get() puts
    // the server's address in front.
    const QString orderNo = QUrlQuery(payPage).queryItemValue(QStringLiteral("orderNo"));
    const QJsonValue order = dataOf(ORVNetwork::orderDetail(orderNo));
    EXPECT_TRUE(get(payPage.path() + u'?' + payPage.query())
                    .contains(order[QStringLiteral("paymentMoney")].toString() + QStringLiteral(" CNY")));
    // The payer is asked for the deposit and its fee, 100 + 2 = 102 dollars, while the account is
    // credited with the 100 alone.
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
    // The order was added in the waiting state, without the report a user would send, so this one
    // call takes it from waiting to credited. The cash bonus in the expected figures stays as it
    // is.
    ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + remit.orderNo), 200);
    expected.balance += 600;
    expected.depositsArrived += 600;
    expectFigures("a remittance");

    // Coin transfers on both networks. The order card asks for the top-up and the network's fee (the percentage its
    // label shows) in coins at the rate the deposit page converts by. The report says how many coins were sent, to
    // the coin's decimals: typed as the card shows them they bring the top-up asked for; another amount makes its
    // dollars at the order's rate, less the fee, the top-up, which is credited and which every row shows.
    struct Coins
    {
        // page is the end of the deposit page's text, card and sentCard are the order card before
        // and after the report, sent is in coins, credited in dollars, and record is the amount as
        // the rows show it.
        const char *network, *dollars, *page, *feeRate, *fee, *card, *sent, *credited, *sentCard, *record;
    };
    // The rows follow from 0.9987 coins to the dollar. With the 1% fee of the second network $100
    // asks for 101 × 0.9987 = 100.8687 coins. Reporting 605.2122 coins makes 605.2122 / 0.9987 =
    // 606 dollars, of which 606 / 1.01 = 600 is credited. Without a fee, 480 coins make 480 /
    // 0.9987 = 480.62 dollars, rounded to the cent.
    const Coins transfers[] = {
        {"1051", "100", "100USD=99.87USDT", "0", "0", "100USD=99.87USDT", "99.87", "100", "100USD=99.87USDT",
         "$100.00"},
        {"1051", "500", "500USD=499.35USDT", "0", "0", "500USD=499.35USDT", "480", "480.62", "480.62USD=480USDT",
         "$480.62"},
        {"1052", "100", "100USD=99.87USDT", "1", "1", "101USD=100.8687USDT", "100.8687", "100", "101USD=100.8687USDT",
         "$100.00"},
        {"1052", "500", "500USD=499.35USDT", "1", "5", "505USD=504.3435USDT", "605.2122", "600", "606USD=605.2122USDT",
         "$600.00"},
    };
    // The lambda is called on the spot, so the channel is looked up once for the whole table. If
    // no channel has this id, the result is an empty model.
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
        // totalRecharge() gives the top-up together with its fee: for $100 at 1% it is 101, and
        // the text becomes 101USD=100.8687USDT.
        const auto order =
            JsonModel::fromJson<USDTDepositInfoModel>(answer.toObject()).value_or(USDTDepositInfoModel());
        return order.totalRecharge() + QStringLiteral("USD=") + order.orderMoney + order.currencyType;
    };
    // Finds a row by order number, since the lists also hold the orders made by earlier rows of
    // the table. No match gives an empty object.
    const auto rowOf = [](const QJsonArray &rows, const QString &orderNo) {
        for (const QJsonValue &row : rows) {
            if (row[QStringLiteral("orderNo")].toString() == orderNo)
                return row.toObject();
        }
        return QJsonObject();
    };
    // One upload serves the four reports below. The answer is a list, and its first entry is what
    // a report passes on.
    const QString screenshot = dataOf(ORVNetwork::upload(QByteArrayLiteral("\xff\xd8\xff jpeg"),
                                                         CommonImageUploadType::identifier, 0.7, nullptr))
                                   .toArray()
                                   .first()
                                   .toString();
    for (const Coins &c : transfers) {
        SCOPED_TRACE(std::string(c.network) + " $" + c.dollars);
        FirstDepositNoviceModel chosen;
        chosen.money = QLatin1String(c.dollars);
        // The page leaves the fee out, the order card includes it. For $100 on the second network
        // the page ends with 100USD=99.87USDT while the card asks for 101USD=100.8687USDT.
        EXPECT_TRUE(DepositAmounts::amountInformation(rate, chosen, channel105).endsWith(QLatin1String(c.page)))
            << "the deposit page";
        const QJsonValue made = dataOf(ORVNetwork::addUSDT(QLatin1String(c.network), QLatin1String(c.dollars)));
        const QString id = QString::number(made[QStringLiteral("id")].toInteger());
        const QString orderNo = made[QStringLiteral("orderNo")].toString();
        const QJsonValue card = dataOf(ORVNetwork::USDTDetail(id));
        EXPECT_EQ(card[QStringLiteral("handingFeeRate")].toString(), QLatin1String(c.feeRate));
        EXPECT_EQ(card[QStringLiteral("handingFee")].toString(), QLatin1String(c.fee));
        EXPECT_EQ(cardRate(card), QLatin1String(c.card)) << "the order card";

        // From the report on, the card speaks of the coins sent and the dollars they make, still
        // before any review. The expected balance is raised after the hook, because a report by
        // itself credits nothing.
        dataOf(ORVNetwork::USDTInfo(QLatin1String(c.sent), QStringLiteral("0xabc"), QStringLiteral("0xfeed"),
                                    made[QStringLiteral("remittanceNo")].toString(), screenshot));
        EXPECT_EQ(cardRate(dataOf(ORVNetwork::USDTDetail(id))), QLatin1String(c.sentCard)) << "the card once reported";
        ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + orderNo), 200);
        expected.balance += QString::fromLatin1(c.credited).toDouble();
        expected.depositsArrived += QString::fromLatin1(c.credited).toDouble();
        expectFigures("a coin transfer");
        // The hook answers 200 to the repeated success as well, so the code alone would not show a
        // second credit. The expected figures are left alone and compared once more for that
        // reason.
        ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + orderNo), 200);
        expectFigures("a coin transfer reviewed twice is credited once");

        // The same order is now read from the coin records, the capital records and the audit page
        // through the app's own models, so their formatting is checked along with the amount. The
        // rate is taken from the third audit row, and that index has to follow the order in which
        // auditRows() lists them.
        const auto record = JsonModel::fromJson<USDTDepositInfoModel>(rowOf(listOf(ORVNetwork::USDTList(1)), orderNo));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->detailRows().first().second, QLatin1String(c.record)) << "the records row";
        const auto capital = JsonModel::fromJson<DepositRecordsModel>(rowOf(listOf(ORVNetwork::orderList(1)), orderNo));
        ASSERT_TRUE(capital.has_value());
        EXPECT_EQ(capital->detailRows().first().second, QLatin1String(c.record)) << "the capital record";
        const auto audit =
            JsonModel::fromJson<DepositOrderDetailModel>(dataOf(ORVNetwork::orderDetail(orderNo)).toObject());
        ASSERT_TRUE(audit.has_value());
        EXPECT_EQ(audit->orderRecharge, QLatin1String(c.credited)) << "the audit page's amount";
        EXPECT_EQ(audit->auditRows().at(2).value(QStringLiteral("content")), QLatin1String(c.sentCard))
            << "the audit page's rate";
    }

    // The cashback pot goes to the trading account as cash.
    dataOf(ORVNetwork::cashBackExchange());
    // These lines depend on their order: the available cashback is added to the balance and to the
    // exchanged sum before it is set to 0. The 25 read at the start thus appears in both.
    expected.balance += expected.cashbackAvailable;
    expected.cashbackExchanged += expected.cashbackAvailable;
    expected.cashbackAvailable = 0;
    expectFigures("a cashback exchange");

    // The friends' cash of the month.
    dataOf(ORVNetwork::receiveCash());
    // The credited amount is written out, which pins what a claim pays, while the two friends'
    // figures move by whatever was claimable before it. As with the cashback, the claimable sum is
    // used before it is cleared.
    expected.balance += 12.5;
    expected.friendsCashReceived += expected.friendsCashClaimable;
    expected.friendsCashClaimable = 0;
    expectFigures("a friends' cash claim");

    // A $5 cash-bonus coupon.
    dataOf(ORVNetwork::getCoupon(QStringLiteral("rp-1")));
    // A cash-bonus coupon raises the Bonus and leaves the balance alone. Since the messages and
    // the withdrawal hold are compared with the same field, both have to show the 5 as well.
    expected.cashBonus += 5;
    expectFigures("a cash-bonus coupon");

    // A friend's identity reward.
    dataOf(ORVNetwork::getInviteRedpackage(QStringLiteral("f-101"), QStringLiteral("rpu-f-101")));
    // One reward appears in two answers, the user's Bonus and the invitation summary, so both
    // expected figures rise by the same 5.
    expected.cashBonus += 5;
    expected.inviteCashBonus += 5;
    expectFigures("a friend's identity reward");

    // The daily chest, once the day's missions are done.
    const QString demo = api.demoUserId();
    // This request comes before the missions are finished so that the day's missions are there to
    // finish. Each finish() has to report success, because the chest is opened on the strength of
    // all three.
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
        // The clock moves by 86,400,000 ms, one day, before the second and third sign-in but not
        // before the first. Without it all three would fall on one day and the third-day chest
        // would not be reached.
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
    // The id is turned into an integer before it becomes text. QString::number on a double keeps
    // six significant digits, so a long id would be written with an exponent and match no order.
    const QString orderId =
        QString::number(qint64(number(dataOf(ORVNetwork::openOrder(buy, {}))[QStringLiteral("orderId")])));
    ASSERT_EQ(trade.book(MarketOperations::demoUser()).positions.size(), 1);
    // The floating profit depends on the quote, so it is asked of the trade operations and not
    // written out. The expected equity needs no update: expectFigures() compares equity with the
    // balance and floating profit of the same reading.
    expected.floating = trade.profitOf(trade.book(MarketOperations::demoUser()).positions.first());
    expectFigures("a trade opened");

    // ... and closed: its profit is realised into the balance.
    const double profit = number(
        dataOf(ORVNetwork::closeOrder(orderId, QStringLiteral("0.01"), QStringLiteral("1")))[QStringLiteral("profit")]);
    EXPECT_NE(profit, 0) << "the spread";
    // The close moves the result from the floating profit into the balance. The amount comes from
    // the broker's answer, and the check above rules out a zero, which would not show whether the
    // balance had followed.
    expected.balance += profit;
    expected.floating = 0;
    expected.lotsThisMonth += 0.01;
    expectFigures("a trade closed");

    // A withdrawal takes its amount and forfeits a tenth of it from the Bonus; revoked, it gives both back.
    const QString withdrawNo = dataOf(ORVNetwork::withdrawal(QStringLiteral("50"), QStringLiteral("11"))).toString();
    ASSERT_FALSE(withdrawNo.isEmpty());
    // The Bonus stands at 30 + 5 + 5 = 40 here. Withdrawing 50 forfeits 5 and leaves 35; the
    // revocation returns the 50 to the balance and the 5 to the Bonus.
    expected.balance -= 50;
    expected.withdrawalsTaken += 50;
    expected.cashBonus -= 5;
    expectFigures("a withdrawal");
    dataOf(ORVNetwork::cancelWithdraw(withdrawNo));
    expected.balance += 50;
    expected.withdrawalsTaken -= 50;
    expected.cashBonus += 5;
    expectFigures("a withdrawal revoked");
    // The Bonus stays in the account: a withdrawal may take all the rest, not a cent more.
    const QString beyond = QString::number(expected.balance - expected.cashBonus + 0.01, 'f', 2);
    // What can be withdrawn is the balance less the Bonus, and the extra cent passes it. The
    // amount is written with two decimals because one with more is refused for its form, with code
    // 400 instead of 1003. The figures are compared again to show that the refusal changed none of
    // them.
    EXPECT_EQ(awaitAnswer<CommonResponse>(ORVNetwork::withdrawal(beyond, QStringLiteral("11")))->code, 1003);
    expectFigures("a withdrawal beyond the hold");
}

// Two users side by side: every money, trade and reward operation reads and posts the book of the request's user,
// and each user's capital, records and positions are its own.
TEST_F(MoneyRoadTest, EachUserKeepsItsOwnBook)
{
    api.users().addUser({QStringLiteral("200900"), QString(), QStringLiteral("ana@veltra.test"),
                         QStringLiteral("Ana&Pass1"), QStringLiteral("Ana")});
    // One user's identity, orders and expected balance. The fixture's expected figures describe a
    // single user, so this test keeps its own totals, starting from the opening balance.
    struct Side
    {
        const char *name;
        QString user, token, account, position;
        double balance = Ledger::OpeningBalance;
        double withdrawn = 0;
        QStringList deposits, withdrawals;
    };
    Side demo{"the demo user", MarketOperations::demoUser(), token};
    Side ana{"Ana", QStringLiteral("200900")};
    ana.token = dataOf(ORVNetwork::login(QString(), QStringLiteral("ana@veltra.test"),
                                         QStringLiteral("Ana&Pass1")))[QStringLiteral("token")]
                    .toString();
    ASSERT_FALSE(ana.token.isEmpty());
    // Pointers, so that what the loops write reaches the two objects themselves and is still there
    // in the next loop.
    Side *const sides[] = {&demo, &ana};
    for (Side *s : sides) {
        token = s->token;
        s->account = listOf(ORVNetwork::mtAccountList()).first()[QStringLiteral("accountId")].toString();
    }
    ASSERT_NE(demo.account, ana.account);

    // One user's events with that user's balance kept alongside. The token is set first, so the
    // requests that follow are sent as this user. withdrawn is assigned and not added up, so the
    // bonus worked out below is right for one call on each side.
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
        s.withdrawn = QString::fromLatin1(withdrawal).toDouble();
        s.balance -= s.withdrawn;
    };
    // Both users act before either is checked, so events that landed in a shared book would show.
    // Leaving the trades aside, the demo user ends 100 + 12.5 - 50 = 62.5 above the opening
    // balance and the second user 250 + 12.5 - 30 = 232.5 above it.
    step(demo, "100", "0.01", "50");
    step(ana, "250", "0.02", "30");

    // Counted before the loop, because the closes in it add trades. The demo user's close belongs
    // in this record and the second user's in that user's own, which the last two checks tell
    // apart.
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
        // The first deposit's bonus: the transfer offer's $30, less the tenth of its withdrawal that forfeited, in the
        // user's Bonus and its own bonus records.
        const double bonus = 30 - s->withdrawn / 10;
        // The demo user withdrew 50 and keeps 30 - 5 = 25, the second withdrew 30 and keeps 30 - 3
        // = 27. Since the amounts differ, one user's bonus shown to the other would fail.
        EXPECT_EQ(number(capital[QStringLiteral("cashBonusBalance")]), bonus);
        EXPECT_NEAR(api.ledger(s->user).balance(), s->balance, 0.005);
        // The request carries this user's token but names the other's account. It goes through
        // awaitAnswer directly because the wanted result is an answer that is not a success.
        EXPECT_NE(awaitAnswer<CommonResponse>(ORVNetwork::mtAccountCapital(other.account))->code, 200)
            << "the other user's account is not this user's";
        QStringList deposits, withdrawals;
        for (const QJsonValue &row : listOf(ORVNetwork::orderList(1)))
            deposits << row[QStringLiteral("orderNo")].toString();
        for (const QJsonValue &row : listOf(ORVNetwork::withdrawalRecordList(1)))
            withdrawals << row[QStringLiteral("withdrawNo")].toString();
        EXPECT_EQ(deposits, s->deposits);
        EXPECT_EQ(withdrawals, s->withdrawals);
        EXPECT_DOUBLE_EQ(bonusRecords(), bonus);
        EXPECT_TRUE(listOf(ORVNetwork::positionList()).isEmpty());
    }
    EXPECT_EQ(api.masterRecord().trades().size(), masterTrades + 1) << "the demo user's close only";
    EXPECT_EQ(api.tradeRecord(ana.user).trades().size(), 1);
}

// A withdrawal forfeits the share of the cash bonus its page warns of, never more than the bonus held, and gives it
// back when the withdrawal comes back; every figure of the bonus says so at each step.
TEST_F(MoneyRoadTest, AWithdrawalForfeitsTheBonusItsPageWarnsOfUntilItComesBack)
{
    // Revoke is the user's own cancellation, Review a status set through the hook. The status of
    // the Revoke row is not sent anywhere.
    enum End { Revoke, Review };
    struct Case
    {
        const char *label;
        const char *bonus, *amount;
        End end;
        const char *status;
        double forfeited, bonusAfter;
    };
    // A tenth of the amount is forfeited, rounded to the cent and limited to the bonus held: 100
    // gives 10, the same 100 with a bonus of 3 gives 3, and 10.05 gives 1.005, which becomes 1.01.
    // Being paid out is the one ending that keeps the forfeit, 30 - 10 = 20; the others return to
    // the bonus at the start.
    const Case cases[] = {
        {"revoked", "30", "100", Revoke, "CANCEL", 10, 30},
        {"failed", "30", "100", Review, "FAIL", 10, 30},
        {"timed out", "30", "100", Review, "TIMEOUT", 10, 30},
        {"refunded", "30", "100", Review, "REFUNDED", 10, 30},
        {"paid out", "30", "100", Review, "SUCCESS", 10, 20},
        {"forfeiting more than the bonus held", "3", "100", Review, "FAIL", 3, 3},
        {"forfeiting part of a cent", "30", "10.05", Review, "FAIL", 1.01, 30},
    };
    // Compares one value with three answers. The messages are added up from amounts in text,
    // credits and deductions alike, so that sum gets a tolerance of half a cent.
    const auto bonusIs = [this](double dollars, const char *step) {
        SCOPED_TRACE(step);
        EXPECT_DOUBLE_EQ(number(dataOf(ORVNetwork::mtAccountCapital(accountId))[QStringLiteral("cashBonusBalance")]),
                         dollars)
            << "the capital's Bonus";
        EXPECT_DOUBLE_EQ(
            number(dataOf(ORVNetwork::withdrawalPageInfo(QStringLiteral("11")))[QStringLiteral("riskAmount")]), dollars)
            << "the withdrawal page's hold";
        EXPECT_NEAR(bonusRecords(), dollars, 0.005) << "the bonus records";
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Sets the bonus anew, so a row does not depend on how the one before it ended. The
        // balance is not set back between rows; it is read below and checked by its change.
        ASSERT_EQ(hook(QStringLiteral("/sandbox/withdraw/risk?amount=") + QLatin1String(c.bonus)), 200);
        const double bonus = QString::fromLatin1(c.bonus).toDouble();
        bonusIs(bonus, "before");
        const double balance = api.ledger(MarketOperations::demoUser()).balance();
        // What the page warns of, as the app words it.
        const auto page = JsonModel::fromJson<WithdrawalPageInfoModel>(
            dataOf(ORVNetwork::withdrawalPageInfo(QStringLiteral("11"))).toObject());
        ASSERT_TRUE(page.has_value());
        // The app works out the warning from the page's data and the broker works out the forfeit
        // when the withdrawal is made. Both are held to the same number, here and in the check
        // after the submit.
        EXPECT_DOUBLE_EQ(page->bonusLossAmount(QLatin1String(c.amount)).toDouble(), c.forfeited) << "the warning";

        const QString withdrawNo =
            dataOf(ORVNetwork::withdrawal(QLatin1String(c.amount), QStringLiteral("11"))).toString();
        ASSERT_FALSE(withdrawNo.isEmpty());
        bonusIs(bonus - c.forfeited, "after the submit");
        EXPECT_NEAR(api.ledger(MarketOperations::demoUser()).balance(),
                    balance - QString::fromLatin1(c.amount).toDouble(), 0.005);

        if (c.end == Revoke)
            dataOf(ORVNetwork::cancelWithdraw(withdrawNo));
        else
            ASSERT_EQ(hook(QStringLiteral("/sandbox/withdraw/status?status=%1&withdrawNo=%2")
                               .arg(QLatin1String(c.status), withdrawNo)),
                      200);
        bonusIs(c.bonusAfter, "after the end");
        // A later word on the same withdrawal gives nothing back twice.
        ASSERT_EQ(hook(QStringLiteral("/sandbox/withdraw/status?status=REFUNDED&withdrawNo=") + withdrawNo), 200);
        // A withdrawal that was paid out and is then refunded gives its forfeit back now, 20 + 10
        // = 30. In the other rows it already came back, so the bonus has to stay at bonusAfter.
        bonusIs(c.end == Revoke || QLatin1String(c.status) != QLatin1String("SUCCESS") ? c.bonusAfter : bonus,
                "after another word");
    }
}

// The coin chips of the deposit page show what their dollars buy: the coins the page converts each to.
TEST_F(MoneyRoadTest, EachCoinChipShowsTheCoinsItsDollarsBuy)
{
    std::optional<DepositChannelModel> coins;
    for (const QJsonValue &c : listOf(ORVNetwork::channelList())) {
        if (c[QStringLiteral("id")].toString() == u"105")
            coins = JsonModel::fromJson<DepositChannelModel>(c.toObject());
    }
    // Stops the test when the channel is not listed or has no chips, before either optional is
    // read.
    ASSERT_TRUE(coins && coins->amountList);
    const auto rate =
        JsonModel::fromJson<DepositChannelRateModel>(dataOf(ORVNetwork::channelRate(QStringLiteral("105"))).toObject());
    ASSERT_TRUE(rate.has_value());
    // With an empty chip list the loop would not run and the test would pass without comparing
    // anything.
    ASSERT_FALSE(coins->amountList->amount.isEmpty());
    for (int i = 0; i < coins->amountList->amount.size(); ++i) {
        const QString label = coins->amountList->currencySymbol + coins->amountList->amount.at(i);
        SCOPED_TRACE(label.toStdString());
        FirstDepositNoviceModel chosen;
        // The chip's index leads to its dollars, the dollars go through the page's conversion, and
        // the resulting text has to begin with the coins the chip shows. The line break belongs to
        // the comparison, so nothing may stand between the unit and the end of that line.
        chosen.money = DepositAmounts::chipAmount(*coins, i).value_or(QString());
        const QString page = DepositAmounts::amountInformation(*rate, chosen, *coins);
        EXPECT_TRUE(page.startsWith(QStringLiteral("Converted to USDT is: ") + coins->amountList->amount.at(i) +
                                    QStringLiteral("USDT\n")))
            << page.toStdString();
    }
}

// Every channel's amount chips show what their dollars come to at the channel's one rate, in its digits.
TEST_F(MoneyRoadTest, EveryAmountChipShowsItsDollarsAtTheChannelsRate)
{
    QStringList currencies;
    for (const QJsonValue &c : listOf(ORVNetwork::channelList())) {
        const auto channel = JsonModel::fromJson<DepositChannelModel>(c.toObject());
        ASSERT_TRUE(channel.has_value());
        if (!channel->amountList)
            continue;
        const auto rate =
            JsonModel::fromJson<DepositChannelRateModel>(dataOf(ORVNetwork::channelRate(channel->id)).toObject());
        ASSERT_TRUE(rate.has_value());
        const DepositAmountListModel &chips = *channel->amountList;
        currencies.append(chips.currency);
        // The two lists run in parallel and the loop reads both by one index, so unequal lengths
        // have to stop the test first.
        ASSERT_EQ(chips.amount.size(), chips.amountInUSD.size()) << channel->name.toStdString();
        for (qsizetype i = 0; i < chips.amount.size(); ++i) {
            SCOPED_TRACE(QString(channel->name + u' ' + chips.currencySymbol + chips.amount.at(i)).toStdString());
            // The dollars are multiplied by the rate in decimal arithmetic and brought to the
            // channel's digits, which keeps binary rounding out of the comparison.
            const QString bought =
                decimalCalculate(chips.amountInUSD.at(i), DecimalOperation::multiply, rate->rate, rate->digits, false);
            // Compared as decimals and not as text: 100 and 100.00 are the same amount, while a
            // difference in the last digit still fails.
            EXPECT_EQ(Decimal::fromString(chips.amount.at(i)), Decimal::fromString(bought));
            EXPECT_EQ(chips.currency, rate->currency);
        }
    }
    EXPECT_TRUE(currencies.contains(QStringLiteral("CNY")) && currencies.contains(QStringLiteral("USDT")))
        << "the channels with chips";
}

// The records hook fails every records list the deposit screens read, and mends them all.
TEST_F(MoneyRoadTest, TheRecordsHookFailsEveryRecordsList)
{
    const std::pair<const char *, ORVNetwork> lists[] = {
        {"the remittances", ORVNetwork::remitList(1)},
        {"the coin transfers", ORVNetwork::USDTList(1)},
        {"the capital records' deposits", ORVNetwork::orderList(1)},
    };
    // The failing round comes first, so the second one shows that the lists recover and leaves
    // them working. A single comparison serves both rounds: the answer has to succeed exactly when
    // fail is 0.
    for (const char *fail : {"1", "0"}) {
        ASSERT_EQ(hook(QStringLiteral("/sandbox/offline/records?fail=") + QLatin1String(fail)), 200);
        for (const auto &[name, list] : lists) {
            SCOPED_TRACE(std::string(name) + " with fail=" + fail);
            const auto answer = awaitAnswer<CommonResponse>(list);
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(answer->code == 200, QLatin1String(fail) == QLatin1String("0"));
        }
    }
}

// What the app sends is checked before anything happens: a refused amount or volume gets the wire's error envelope
// with a message a user can read, makes no order and posts nothing, so the book stays its opening and its posts.
class RefusedInputTest : public MoneyRoadTest
{
protected:
    // Hands back code and message without expecting success, for requests that may be refused.
    // When no answer comes the code is -1, neither 200 nor 400, so the caller's own check fails as
    // well.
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
        // A NaN or an infinity in one amount carries over into the figures calculated from it, so
        // each of them is checked and not the balance alone. The failure prints the key and the
        // text as answered.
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
        // An int because each test declares its own enum of roads. The values convert to int and
        // have a meaning within that test alone.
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
    // The rows also show which rule speaks first. -100 lies below the channel's floor, yet the
    // answer names the sign; nan and inf are answered as invalid; 1e30 is read as a number and
    // fails the range. The limits themselves, 10 and 5000, are taken.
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
    // The sum posted by the rows that are taken. A new deposit, remittance or coin order posts
    // nothing until it is paid or reviewed, so the withdrawal of 20.5 is the one row that changes
    // it.
    double posted = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const qsizetype entries = book().entries().size();
        // this-> is needed because the local count has the same name as the fixture's deposit
        // operations and hides them.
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
        EXPECT_TRUE(booksHold(trade, trade.book(MarketOperations::demoUser())));
    }
}

TEST_F(RefusedInputTest, VolumesOutsideTheSymbolsTermsAreRefused)
{
    enum Road { Open, Pending, Close };
    const QString invalid = QStringLiteral("Please enter a valid volume");
    const QString notPositive = QStringLiteral("The volume must be greater than 0");
    const QString step = QStringLiteral("The volume must be a multiple of 0.01 lots");
    const QString range = QStringLiteral("The volume must be between 0.01 and 50 lots");
    // The rows depend on their order. The order of 0.2 lots is the position that the closes work
    // on, and the last row closes 0.05 of it and leaves 0.15. A close is limited by the position
    // and not by the symbol, which is why 0.5 is answered with a range up to 0.2.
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
    // Enough to hold the margin of the largest pending order: 50 lots at 1.00000 hold $50,000 at 1:100.
    constexpr double funded = 60000;
    ASSERT_TRUE(api.ledger(MarketOperations::demoUser()).setBalance(funded));
    double posted = 0;
    QString orderId;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const qsizetype entries = book().entries().size();
        // A reference to the live book, so its sizes after the request show what the request did.
        // The sizes before it are stored as values.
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
        // A taken row keeps what the later rows need: the id of the new position, or the profit of
        // the partial close. That profit is what moves the balance in this table; opening and
        // pending orders leave it alone.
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
        EXPECT_NEAR(balance(), funded + posted, 0.005);
        EXPECT_TRUE(booksHold(trade, trade.book(MarketOperations::demoUser())));
    }
    ASSERT_EQ(trade.book(MarketOperations::demoUser()).positions.size(), 1);
    EXPECT_DOUBLE_EQ(trade.book(MarketOperations::demoUser()).positions.first().volume, 0.15);
}

// What a report says was sent is an amount like every other: a coin transfer's coins to the coin's decimals inside
// what its network takes, a remittance's money inside its channel's limits. A report refused leaves the order as it
// was, and an order whose amount no book can hold never turns successful.
TEST_F(RefusedInputTest, AReportOutsideItsLimitsIsRefusedAndNothingPosts)
{
    enum Road { Coins, Remittance };
    const QString invalid = QStringLiteral("Please enter a valid amount");
    const QString network = QStringLiteral("Please enter an amount between 50.4344 and 100868.7 USDT");
    const QString channel = QStringLiteral("Please enter an amount between $100 and $50000");
    // The coin limits are the network's $50 and $100,000 with its 1% fee, at 0.9987 coins to the
    // dollar: 50 × 1.01 × 0.9987 = 50.43435, given as 50.4344, and 100,000 × 1.01 × 0.9987 =
    // 100,868.7. One step of 0.0001 below the floor is refused and the floor itself is taken.
    const Case cases[] = {
        {"coins above the network's top", Coins, "100868.8", network},
        {"coins of 1e13", Coins, "1e13", network},
        {"coins of 99,999,999,999,999", Coins, "99999999999999", network},
        {"coins of nan", Coins, "nan", invalid},
        {"coins of inf", Coins, "inf", invalid},
        {"coins below the network's floor", Coins, "50.4343", network},
        {"coins past the coin's decimals", Coins, "100.86871",
         QStringLiteral("The amount can have at most 4 decimals")},
        {"negative coins", Coins, "-5", QStringLiteral("The amount must be greater than 0")},
        {"coins at the network's top", Coins, "100868.7", {}},
        {"coins at the network's floor", Coins, "50.4344", {}},
        {"a remittance of nan", Remittance, "nan", invalid},
        {"a remittance of 1e13", Remittance, "1e13", channel},
        {"a remittance of a part of a cent", Remittance, "150.001",
         QStringLiteral("The amount can have at most two decimals")},
        {"a remittance", Remittance, "300", {}},
    };
    const QString screenshot = dataOf(ORVNetwork::upload(QByteArrayLiteral("\xff\xd8\xff jpeg"),
                                                         CommonImageUploadType::identifier, 0.7, nullptr))
                                   .toArray()
                                   .first()
                                   .toString();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each row makes a new order, since a report that is taken moves its order on to WAIT. The
        // report names the order by its remittance number, which is why that number is read from
        // the answer.
        const QJsonValue made = c.road == Coins
                                    ? dataOf(ORVNetwork::addUSDT(QStringLiteral("1052"), QStringLiteral("100")))
                                    : dataOf(ORVNetwork::addRemit(QStringLiteral("104"), QStringLiteral("300")));
        const QString remittanceNo = made[QStringLiteral("remittanceNo")].toString();
        // This is a copy, while after is a reference to the stored order, so the state before the
        // report is still there to compare with. The newest order stands first in the list, and
        // the check on the order number confirms that both are the same one.
        const OfflineOrderOperations::Order before = offline.orders(MarketOperations::demoUser()).first();
        const qsizetype entries = book().entries().size();
        const QString sent = QLatin1String(c.text);
        const auto [code, message] =
            answerOf(c.road == Coins ? ORVNetwork::USDTInfo(sent, QStringLiteral("0xabc"), QStringLiteral("0xfeed"),
                                                            remittanceNo, screenshot)
                                     : ORVNetwork::submitRemit(sent, QStringLiteral("DE89370400440532013000"),
                                                               QStringLiteral("Demo Trader"), remittanceNo, screenshot,
                                                               QString(), QString()));
        const OfflineOrderOperations::Order &after = offline.orders(MarketOperations::demoUser()).first();
        ASSERT_EQ(after.orderNo, before.orderNo);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(code, 200) << message.toStdString();
            EXPECT_EQ(after.status, QStringLiteral("WAIT"));
        } else {
            EXPECT_EQ(code, 400);
            EXPECT_EQ(message, c.refusal);
            EXPECT_EQ(after.status, QStringLiteral("ORDER")) << "still awaiting payment";
            EXPECT_TRUE(after.report.isEmpty()) << "nothing of the report is kept";
            EXPECT_EQ(after.recharge, before.recharge);
            EXPECT_EQ(after.money, before.money);
        }
        // This holds for the taken rows too: a report sends the order to review, and it is the
        // review that posts money.
        EXPECT_EQ(book().entries().size(), entries) << "nothing posts";
    }

    // Orders whose amount no book can hold, as a report without limits left them: the review cannot make them
    // successful, and the first-deposit activity goes on.
    const std::pair<bool, const char *> unfit[] = {{false, "99999999999999"}, {true, "nan"}};
    for (const auto &[remit, recharge] : unfit) {
        SCOPED_TRACE(recharge);
        // add() puts the order in place without passing the request's amount rules, so a text like
        // nan can stand in a waiting order. The review then has to be the step that refuses it.
        const QString orderNo = offline.add(remit, QStringLiteral("WAIT"), QLatin1String(recharge)).orderNo;
        const qsizetype entries = book().entries().size();
        EXPECT_NE(hook(QStringLiteral("/sandbox/offline/status?status=SUCCESS&orderNo=") + orderNo), 200);
        EXPECT_EQ(offline.orders(MarketOperations::demoUser()).first().status, QStringLiteral("WAIT"));
        EXPECT_EQ(book().entries().size(), entries) << "nothing posts";
        EXPECT_TRUE(deposits.activityOffered(MarketOperations::demoUser()));
        for (const QJsonValue &row : listOf(ORVNetwork::orderList(1))) {
            if (row[QStringLiteral("orderNo")].toString() == orderNo) {
                EXPECT_EQ(row[QStringLiteral("orderStatus")].toString(), QStringLiteral("WAIT")) << "the records";
            }
        }
    }
    EXPECT_DOUBLE_EQ(balance(), Ledger::OpeningBalance);
}

// A report's amount is kept as the number the rule read, never as it was typed: every page then shows that number.
TEST_F(RefusedInputTest, AReportedAmountIsKeptAsTheNumberRead)
{
    enum Road { Coins, Remittance };
    // An exponent is written out, and leading zeros and the fraction's trailing zeros go: 3E2
    // becomes 300, 0300.50 becomes 300.5 and 0100.8700 becomes 100.87. The amounts lie inside the
    // limits of their roads, so each report is taken.
    const struct
    {
        Road road;
        const char *typed;
        const char *kept;
    } cases[] = {
        {Remittance, "1e2", "100"}, {Remittance, "3E2", "300"}, {Remittance, "0300.50", "300.5"},
        {Remittance, "300", "300"}, {Coins, "1e2", "100"},      {Coins, "0100.8700", "100.87"},
    };
    const QString screenshot = dataOf(ORVNetwork::upload(QByteArrayLiteral("\xff\xd8\xff jpeg"),
                                                         CommonImageUploadType::identifier, 0.7, nullptr))
                                   .toArray()
                                   .first()
                                   .toString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QJsonValue made = c.road == Coins
                                    ? dataOf(ORVNetwork::addUSDT(QStringLiteral("1052"), QStringLiteral("100")))
                                    : dataOf(ORVNetwork::addRemit(QStringLiteral("104"), QStringLiteral("300")));
        const QString remittanceNo = made[QStringLiteral("remittanceNo")].toString();
        const QString typed = QLatin1String(c.typed);
        const auto [code, message] =
            answerOf(c.road == Coins ? ORVNetwork::USDTInfo(typed, QStringLiteral("0xabc"), QStringLiteral("0xfeed"),
                                                            remittanceNo, screenshot)
                                     : ORVNetwork::submitRemit(typed, QStringLiteral("DE89370400440532013000"),
                                                               QStringLiteral("Demo Trader"), remittanceNo, screenshot,
                                                               QString(), QString()));
        ASSERT_EQ(code, 200) << message.toStdString();
        const OfflineOrderOperations::Order &kept = offline.orders(MarketOperations::demoUser()).first();
        // The two kinds of report keep their amount under different keys. It is compared as text,
        // because a comparison of numbers would accept 1e2 for 100.
        EXPECT_EQ(
            kept.report.value(c.road == Coins ? QStringLiteral("amount") : QStringLiteral("actualMoney")).toString(),
            QLatin1String(c.kept));
    }
}

// A close whose profit the book cannot hold closes nothing: the user's close and the voucher close answer an error,
// a take profit leaves the position open, and the book and the closed trades stay as they were.
TEST_F(RefusedInputTest, AProfitTheBookCannotHoldClosesNothing)
{
    enum Road { Close, VoucherClose, TakeProfit };
    struct Row
    {
        const char *label;
        Road road;
        double openPrice;
    };
    // With an open price of -1e300 the profit is still finite, about 1e300 × 0.1 × 100,000 =
    // 1e304, so asking whether it is a number would not be enough; the book's limit has to refuse
    // it. The first row covers a profit that is no number at all.
    const Row rows[] = {
        {"a close at an open price that is not a number", Close, std::nan("")},
        {"a close whose profit is beyond any book", Close, -1e300},
        {"a voucher close whose profit is beyond any book", VoucherClose, -1e300},
        {"a take profit whose profit is beyond any book", TakeProfit, -1e300},
    };
    // Not const, because the test places its positions directly: an order opened at the market
    // could not have such an open price.
    TradeOperations::Book &held = trade.book(MarketOperations::demoUser());
    for (const Row &c : rows) {
        SCOPED_TRACE(c.label);
        TradeOperations::Position p;
        p.orderId = trade.nextOrderId();
        p.symbol = QStringLiteral("EURUSD");
        p.volume = 0.1;
        p.openPrice = c.openPrice;
        p.openTime = double(QDateTime::currentMSecsSinceEpoch());
        if (c.road == VoucherClose)
            p.voucherOrderNo = QStringLiteral("VO9%1").arg(p.orderId);
        if (c.road == TakeProfit)
            p.tp = 0.00001; // a buy's take profit the bid is above
        // Assigning the whole list also drops the position that the row before left open, so each
        // row starts with this one alone.
        held.positions = {p};
        const qsizetype entries = book().entries().size();
        const qsizetype closes = api.masterRecord().trades().size();
        // A take profit is not asked for by a close request. Its price is already met here, and
        // the position list has to answer with the position still in it.
        if (c.road == TakeProfit) {
            EXPECT_EQ(listOf(ORVNetwork::positionList()).size(), 1) << "still open";
        } else {
            const auto [code, message] =
                answerOf(c.road == Close ? ORVNetwork::closeOrder(QString::number(p.orderId), QStringLiteral("0.1"),
                                                                  QStringLiteral("1"))
                                         : ORVNetwork::closeVoucherOrder(p.voucherOrderNo));
            EXPECT_EQ(code, 400);
            EXPECT_EQ(message, QStringLiteral("This position cannot be closed at this price"));
        }
        ASSERT_EQ(held.positions.size(), 1) << "the position stays";
        EXPECT_EQ(held.positions.first().orderId, p.orderId);
        EXPECT_DOUBLE_EQ(held.positions.first().volume, 0.1);
        EXPECT_EQ(book().entries().size(), entries) << "nothing posts";
        EXPECT_EQ(api.masterRecord().trades().size(), closes) << "no closed trade";
    }
    // The position is removed before the capital is read, so its impossible profit does not enter
    // the figures that balance() checks.
    held.positions.clear();
    EXPECT_DOUBLE_EQ(balance(), Ledger::OpeningBalance);
}

// The last line of defence: an amount no book can hold is refused by the book itself.
TEST(LedgerTest, AnAmountThatDoesNotFitPostsNothing)
{
    Ledger book;
    ASSERT_NE(book.post(Ledger::Kind::Deposit, 12.5, QStringLiteral("Deposit")), nullptr);
    // post() tells a refusal by a null pointer and setBalance() by false. The book already holds
    // one deposit, so an entry added or lost shows in the count, and any change shows in the exact
    // comparison of the balance.
    for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e30, -1e13}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(book.post(Ledger::Kind::Deposit, amount, QStringLiteral("Deposit")), nullptr);
        EXPECT_FALSE(book.setBalance(amount));
        EXPECT_EQ(book.entries().size(), 1);
        EXPECT_EQ(book.balance(), Ledger::OpeningBalance + 12.5);
    }
    // The limit itself is still accepted, with a negative sign too, although it carries the
    // balance far below zero.
    EXPECT_NE(book.post(Ledger::Kind::Deposit, -Ledger::MaxAmount, QStringLiteral("Deposit")), nullptr);
    // An event whose later post is refused takes back the posts it made.
    ASSERT_NE(book.post(Ledger::Kind::Withdrawal, -10, QStringLiteral("Withdrawal")), nullptr);
    // The argument is the number of entries to keep. The book holds three here, 12.5, minus the
    // limit and -10; keeping two removes the last and takes its -10 out of the balance again.
    book.rollBack(2);
    EXPECT_EQ(book.entries().size(), 2);
    EXPECT_EQ(book.balance(), Ledger::OpeningBalance + 12.5 - Ledger::MaxAmount);
}

} // namespace
