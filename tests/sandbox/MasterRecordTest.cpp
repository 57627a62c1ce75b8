/*
 * Checks that a user's figures as a master agree on the pages that show them, by running the
 * broker's operations behind a local server and reading their answers through real requests. The
 * fixture starts the server, signs in and links the trades with the tasks; read() then gathers
 * rankings, popup, profile, trade data, statistics and progress into one snapshot. The first test
 * compares fields within a snapshot and against the record in memory, before and after one close.
 * The other two open orders and read again to see copier counts and mission states move.
 */
#include "ApiOperations.h"
#include "BrokerLinks.h"
#include "CommunityOperations.h"
#include "FollowOperations.h"
#include "HistoryOperations.h"
#include "MarketOperations.h"
#include "OrderOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "TaskOperations.h"
#include "TradeOperations.h"
#include "TradePagesOperations.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

// The demo user's figures as a master, on the real request road with the operations installed together as the
// running sandbox has them: every page reads them from one record of the user's trades.
namespace {

class MasterRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        ASSERT_TRUE(signInDemoAt(server.baseUrl(), token));
        // The shared context outlives this fixture while the lambda captures it through this, so
        // TearDown has to reset the context before the trade book it reads is gone. The account id
        // is looked up when the provider is called, not stored here.
        RequestContext::shared().setFirstAccountIdProvider(
            [this] { return trade.book(MarketOperations::demoUser()).accountId; });
        BrokerLinks::shareTrades(api, trade, tasks);
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    // Sends one request and unwraps its data. It uses EXPECT because a gtest ASSERT cannot stand
    // in a function that returns a value, so a failed request is recorded with its path and the
    // test goes on. Without an answer the result is a JSON null, whose fields read as undefined.
    QJsonValue valueOf(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer && answer->code == 200) << target.path().toStdString();
        return answer ? answer->data.envelope.data : QJsonValue();
    }
    // Brings a JSON value to text, so that a figure answered as a number equals the same figure
    // answered as a string. An undefined value gives an empty text. Numbers go through the six
    // significant digits of QString::number, which suits places and counts but would shorten
    // 1234567 to 1.23457e+06.
    static QString text(const QJsonValue &v)
    {
        return v.isString() ? v.toString() : v.isUndefined() ? QString() : QString::number(v.toDouble());
    }
    // A position of the demo user that is worth the profit at the current bid, closed through the order desk.
    void closeWithProfit(double profit)
    {
        TradeOperations::Book &book = trade.book(MarketOperations::demoUser());
        TradeOperations::Position p;
        p.orderId = trade.nextOrderId();
        p.symbol = QStringLiteral("EURUSD");
        p.volume = 1;
        // One lot of EURUSD is 100,000 units, so the wanted profit divided by 100,000 is the
        // distance in price. For 250 the position opens 0.0025 below the current bid, and closing
        // the whole lot at the bid brings 0.0025 × 100,000 = 250.
        p.openPrice = trade.quote(p.symbol)->first - profit / 100000;
        p.openTime = double(QDateTime::currentMSecsSinceEpoch() - 3600 * 1000);
        book.positions.append(p);
        ASSERT_EQ(valueOf(ORVNetwork::closeOrder(QString::number(p.orderId), QStringLiteral("1"),
                                                 QString::number(trade.quote(p.symbol)->first)))
                      .isUndefined(),
                  false);
    }

    // Every figure a page shows about the demo user as a master, as the broker answers it.
    struct Figures
    {
        QJsonObject weekRow, monthRow; // the user's rows of the master rankings (empty: not ranked)
        QJsonObject popup, profile, todayEntry, tradeData, statistic;
        QJsonObject week, month; // the progress records
    };
    Figures read()
    {
        Figures f;
        // One pass for each ranking; the conditional on the left of the assignment picks the
        // object the row goes to. A user without a row leaves that object empty, and the popup is
        // then expected to show place 0.
        for (bool month : {false, true}) {
            const QJsonArray rows = valueOf(ORVNetwork::geniusRanking(
                month ? CommonRankingType::month : CommonRankingType::week))[QStringLiteral("rankingList")]
                                        .toArray();
            for (const QJsonValue &row : rows) {
                if (row[QStringLiteral("userId")].toString() == api.demoUserId())
                    (month ? f.monthRow : f.weekRow) = row.toObject();
            }
        }
        f.popup = valueOf(ORVNetwork::geniusEject()).toObject();
        f.profile = valueOf(ORVNetwork::geniusInfo(api.demoUserId(), std::nullopt)).toObject();
        f.todayEntry =
            valueOf(ORVNetwork::profitRankingList(0, 1, 30))[QStringLiteral("currentUserProfitInfo")].toObject();
        f.tradeData = valueOf(ORVNetwork::profitRankingInfo()).toObject();
        f.statistic = valueOf(ORVNetwork::statistic()).toObject();
        const QJsonArray progress = valueOf(ORVNetwork::geniusAlternativeProgress()).toArray();
        // The progress answer is read by position, the week first and the month second.
        // QJsonArray::at gives undefined past the end, so a short answer leaves an empty object
        // here instead of crashing.
        f.week = progress.at(0).toObject();
        f.month = progress.at(1).toObject();
        return f;
    }

    // Members are built in this order and destroyed in reverse, and the later ones are given the
    // earlier ones. Keep the server first, community and trade above pages, and rewards above
    // tasks: a member moved above one it is given would receive an object that is not yet
    // constructed.
    SandboxServer server;
    ApiOperations api{server};
    TradeOperations trade{server, api};
    OrderOperations orders{server, api, trade};
    HistoryOperations history{server, api, trade};
    FollowOperations follow{server, api, trade};
    CommunityOperations community{server, api};
    TradePagesOperations pages{server, api, community, trade};
    RewardOperations rewards{server, api};
    TaskOperations tasks{server, api, rewards};
    QString token;
};

// The ranking, its popup, the profile, the trade data and the statistics say the same about the user, as the
// record first has it and after a trade closes today.
TEST_F(MasterRecordTest, EveryPageShowsTheSameMasterFigures)
{
    using Field = std::function<QString(const Figures &)>;
    const auto key = [](QJsonObject Figures::*part, const char *name) -> Field {
        return [part, name](const Figures &f) { return text((f.*part).value(QLatin1String(name))); };
    };
    const auto surplus = [](const QJsonObject &p) {
        return QStringList{text(p[QStringLiteral("surplusCloseCount")]), text(p[QStringLiteral("surplusVolume")]),
                           text(p[QStringLiteral("surplusProfitRate")]), text(p[QStringLiteral("surplusProfitLoss")])}
            .join(u' ');
    };
    // The comparison is on exact text: the first three figures read 0 and the profit is formatted
    // as money, 0.00. A zero in another format would count as not reached.
    const auto qualified = [&](const QJsonObject &p) { return surplus(p) == u"0 0 0 0.00"; };
    struct Case
    {
        const char *label;
        Field shown, agreesWith;
    };
    // Each row compares two texts taken from the same snapshot or from a fixed 1, so no row needs
    // to know the user's actual figures. Yes-or-no rows turn both sides into 1 or 0: a user who is
    // ranked but still has something to reach gives 1 against 0 and fails.
    const Case cases[] = {
        {"the week's ranking rate is the week's return", key(&Figures::weekRow, "profitPercent"),
         key(&Figures::week, "profitRate")},
        {"the profile's return is the week's", key(&Figures::profile, "lastProfitPercent"),
         key(&Figures::week, "profitRate")},
        {"the popup's week place is the ranking's", key(&Figures::popup, "weekRanking"),
         [](const Figures &f) {
             return f.weekRow.isEmpty() ? QStringLiteral("0") : text(f.weekRow[QStringLiteral("ranking")]);
         }},
        {"the popup's month place is the ranking's", key(&Figures::popup, "monthRanking"),
         [](const Figures &f) {
             return f.monthRow.isEmpty() ? QStringLiteral("0") : text(f.monthRow[QStringLiteral("ranking")]);
         }},
        {"a ranked week leaves nothing to do", [&](const Figures &f) { return QString::number(!f.weekRow.isEmpty()); },
         [&](const Figures &f) { return QString::number(qualified(f.week)); }},
        {"a ranked month leaves nothing to do",
         [&](const Figures &f) { return QString::number(!f.monthRow.isEmpty()); },
         [&](const Figures &f) { return QString::number(qualified(f.month)); }},
        {"today's trade data is today's ranking entry",
         [](const Figures &f) {
             return QStringLiteral("%1 %2").arg(text(f.tradeData[QStringLiteral("ranking")]),
                                                text(f.tradeData[QStringLiteral("profit")]));
         },
         [](const Figures &f) {
             return QStringLiteral("%1 %2").arg(text(f.todayEntry[QStringLiteral("ranking")]),
                                                text(f.todayEntry[QStringLiteral("profit")]));
         }},
        {"today's closes are some of the week's",
         [](const Figures &f) {
             return QString::number(f.tradeData[QStringLiteral("closeCount")].toInt() <=
                                    f.week[QStringLiteral("closeCount")].toInt());
         },
         [](const Figures &) { return QStringLiteral("1"); }},
        {"the week's closes are some of the month's",
         [](const Figures &f) {
             // Strictly fewer, unlike the row before. The record has to hold a close that belongs
             // to the month but not to the week, so two equal counts fail.
             return QString::number(f.week[QStringLiteral("closeCount")].toInt() <
                                    f.month[QStringLiteral("closeCount")].toInt());
         },
         [](const Figures &) { return QStringLiteral("1"); }},
        {"the statistics' month trades are the month's closes", key(&Figures::statistic, "tradeCount"),
         key(&Figures::month, "closeCount")},
    };
    // What the record itself holds.
    const auto fromRecord = [this](bool month) {
        const MasterRecord::Block b = api.masterRecord().period(month, 0, QDateTime::currentMSecsSinceEpoch());
        return QStringList{QString::number(b.closeCount), MasterRecord::figure(b.volume), MasterRecord::money(b.profit)}
            .join(u' ');
    };
    const auto reached = [](const QJsonObject &p) {
        return QStringList{text(p[QStringLiteral("closeCount")]), text(p[QStringLiteral("volume")]),
                           text(p[QStringLiteral("profitLoss")])}
            .join(u' ');
    };

    for (const char *state : {"as first kept", "after a close of $250 today"}) {
        SCOPED_TRACE(state);
        if (QLatin1String(state).startsWith(u"after"))
            closeWithProfit(250);
        const Figures f = read();
        // Guards the comparisons: with an empty progress object, fields missing on both sides
        // would read as equal empty texts, and a row could pass without comparing a figure.
        ASSERT_FALSE(f.week.isEmpty());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label);
            EXPECT_EQ(c.shown(f), c.agreesWith(f));
        }
        EXPECT_EQ(reached(f.week), fromRecord(false));
        EXPECT_EQ(reached(f.month), fromRecord(true));
        const MasterRecord::Block today = api.masterRecord().day(0);
        EXPECT_EQ(f.tradeData[QStringLiteral("closeCount")].toInt(), today.closeCount);
        EXPECT_EQ(f.tradeData[QStringLiteral("profit")].toString(), MasterRecord::money(today.profit));
        double all = 0;
        for (const MasterRecord::Trade &t : api.masterRecord().trades())
            all += t.profit;
        EXPECT_EQ(f.statistic[QStringLiteral("closeProfitLoss")].toString(), MasterRecord::money(all));
    }
    // The close moved every page alike: a better week and one more close today.
    const Figures after = read();
    EXPECT_FALSE(after.weekRow.isEmpty());
    // These results are fixed by the trades the record starts with. closeWithProfit(250) ran once
    // and added one close to today's six, hence 7; its profit also brings the week's return to
    // 13.7 and the user to second place. Other starting trades would move these numbers.
    EXPECT_EQ(after.tradeData[QStringLiteral("closeCount")].toInt(), 7);
    EXPECT_EQ(after.week[QStringLiteral("profitRate")].toString(), QStringLiteral("13.7"));
    EXPECT_EQ(after.popup[QStringLiteral("weekRanking")].toInt(), 2);
}

// A copy counts as a copier as soon as it opens: on the master's profile and on the order in every list.
TEST_F(MasterRecordTest, ACopyCountsAsACopierWhenItOpens)
{
    const FollowOperations::Order master = follow.orders().first();
    using Count = std::function<int()>;
    const struct
    {
        const char *where;
        Count count;
    } places[] = {
        {"profile",
         [&] {
             return valueOf(ORVNetwork::geniusInfo(master.masterId, std::nullopt))[QStringLiteral("followPeopleCount")]
                 .toInt();
         }},
        {"order detail",
         [&] {
             return valueOf(ORVNetwork::geniusOrderDetail(master.followOrderId))[QStringLiteral("followPeopleCount")]
                 .toInt();
         }},
        {"master's latest orders",
         [&] {
             const QJsonArray rows =
                 valueOf(ORVNetwork::geniusOrderList(CommonGeniusOrderListType::new_, master.masterId, 1)).toArray();
             for (const QJsonValue &row : rows) {
                 if (row[QStringLiteral("followOrderId")].toString() == master.followOrderId)
                     return row[QStringLiteral("followPeopleCount")].toInt();
             }
             // An order missing from the list gives -1, not 0. If it is missing both times, the
             // later check compares -1 with -1 + 1 = 0 and fails, so a lost row cannot pass for a
             // count.
             return -1;
         }},
    };
    QList<int> before;
    for (const auto &p : places)
        before.append(p.count());

    TranscationSubmitModel order;
    order.type = master.position.buy ? CommonTranscationType::buy() : CommonTranscationType::sell();
    order.symbolCode = master.position.symbol;
    order.lots = QStringLiteral("0.01");
    ASSERT_FALSE(valueOf(ORVNetwork::openOrder(order, master.followOrderId)).isUndefined());
    for (qsizetype i = 0; i < qsizetype(std::size(places)); ++i) {
        SCOPED_TRACE(places[i].where);
        EXPECT_EQ(places[i].count(), before.at(i) + 1);
    }
    // Opening "My orders" counts nothing more.
    (void)valueOf(ORVNetwork::geniusMyOrderList(false, 1));
    EXPECT_EQ(places[0].count(), before.at(0) + 1);
}

// The trading missions follow the user's trades: any position opens a trade, a voucher order trades with the
// voucher; the other missions' actions lead somewhere.
TEST_F(MasterRecordTest, TradingMissionsFollowTheUsersTrades)
{
    // Finds a mission by id through the sections of the answer and returns the whole mission, so
    // callers pick its status or its address. An unknown id gives an empty object, whose fields
    // read as empty text and fail the checks below.
    const auto status = [&](CommonTaskType type, const char *id) {
        for (const QJsonValue &section :
             valueOf(ORVNetwork::mission(type))[QStringLiteral("missionUserList")].toArray()) {
            for (const QJsonValue &task : section[QStringLiteral("missionUserListByReceiveType")].toArray()) {
                if (task[QStringLiteral("id")].toString() == QLatin1String(id))
                    return task.toObject();
            }
        }
        return QJsonObject();
    };
    const auto daily = CommonTaskType::daily, newbie = CommonTaskType::newbie;
    EXPECT_EQ(status(daily, "d2")[QStringLiteral("status")].toString(), "INIT");
    EXPECT_EQ(status(newbie, "n3")[QStringLiteral("status")].toString(), "INIT");

    TranscationSubmitModel order;
    order.type = CommonTranscationType::buy();
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.01");
    ASSERT_FALSE(valueOf(ORVNetwork::openOrder(order, QString())).isUndefined());
    EXPECT_EQ(status(daily, "d2")[QStringLiteral("status")].toString(), "CAN_RECEIVE");
    EXPECT_EQ(status(newbie, "n3")[QStringLiteral("status")].toString(), "INIT") << "a cash order is no voucher's";

    VouchersInfoModel voucher;
    voucher.voucherId = 1;
    voucher.volume = QStringLiteral("0.01");
    // The same order model is sent again with another symbol; its 0.01 lots equal the voucher's
    // volume.
    order.symbolCode = QStringLiteral("XAUUSD");
    ASSERT_FALSE(valueOf(ORVNetwork::openVoucherOrder(order, voucher)).isUndefined());
    EXPECT_EQ(status(newbie, "n3")[QStringLiteral("status")].toString(), "CAN_RECEIVE");

    // Every mission that has somewhere to go says where, the other category's too.
    const QJsonObject invite = status(CommonTaskType::other, "o1");
    EXPECT_TRUE(invite[QStringLiteral("actionAddress")].toString().startsWith(u"tallyvane://qmz/app/"));
}

} // namespace
