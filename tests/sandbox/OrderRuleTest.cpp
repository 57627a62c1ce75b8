#include "ApiOperations.h"
#include "BookInvariants.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "SandboxServer.h"
#include "TradingDesk.h"
#include "network/RequestContext.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"
#include "platform/AppConfig.h"
#include "support/core/AnsweredData.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

// One rule for an order, whichever road makes or changes it (a market order, a copy, a pending order placed or
// moved, a voucher order, a pending order reached by the market), and the stop-out that closes positions when the
// margin level falls below half.
namespace {

using Book = TradeOperations::Book;

// The market's path is read at a fixed moment, so the quote stands still between requests until a test moves it.
constexpr qint64 kRuleMoment = 1'798'200'000'000;

class OrderRuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KLineHistory::setNow(kRuleMoment);
        ASSERT_NE(server.start(0), 0);
        ASSERT_TRUE(signInDemoAt(server.baseUrl(), token));
    }
    void TearDown() override
    {
        KLineHistory::setNow(std::nullopt);
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    Book &book() { return desk.trade.book(MarketOperations::demoUser()); }
    void startOver()
    {
        book().positions.clear();
        book().pendings.clear();
        book().ledger->clear();
    }
    std::pair<qint64, QString> send(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer.has_value());
        return answer ? std::pair{answer->code, answer->msg} : std::pair{qint64(-1), QString()};
    }
    double bid() { return desk.trade.quote(QStringLiteral("EURUSD"))->first; }
    double ask() { return desk.trade.quote(QStringLiteral("EURUSD"))->second; }
    static QString price(double value) { return QString::number(value, 'f', 5); }
    static TranscationSubmitModel order(CommonTranscationType type, const QString &lots)
    {
        TranscationSubmitModel model;
        model.type = type;
        model.symbolCode = QStringLiteral("EURUSD");
        model.lots = lots;
        return model;
    }
    // A cash buy of EURUSD that loses as much as puts the margin level of the opening balance at `level` percent.
    TradeOperations::Position loserAt(double lots, double level)
    {
        TradeOperations::Position p;
        p.orderId = 1;
        p.symbol = QStringLiteral("EURUSD");
        p.volume = lots;
        p.openPrice = bid();
        const double margin =
            desk.trade.positionJson(p, book().leverage)[QStringLiteral("margin")].toString().toDouble();
        const double loss = Ledger::OpeningBalance - margin * level / 100;
        p.openPrice = std::round((bid() + loss / (lots * 100000)) * 1e5) / 1e5;
        return p;
    }
    QJsonArray systemMessages()
    {
        return dataOf(ORVNetwork::messageList(QStringLiteral("SYSTEM"), 1))[QStringLiteral("list")].toArray();
    }
    // The first moment after the fixed one whose ask is at most `level`, minute by minute over three days.
    std::optional<qint64> firstAskAtMost(double level)
    {
        for (qint64 t = kRuleMoment + 60'000; t < kRuleMoment + 3 * 24 * 3600'000; t += 60'000) {
            KLineHistory::setNow(t);
            if (ask() <= level) {
                KLineHistory::setNow(kRuleMoment);
                return t;
            }
        }
        KLineHistory::setNow(kRuleMoment);
        return std::nullopt;
    }
    // The moment of the lowest bid over the three days after the fixed one.
    qint64 lowestBid()
    {
        qint64 lowest = kRuleMoment;
        double low = bid();
        for (qint64 t = kRuleMoment + 60'000; t < kRuleMoment + 3 * 24 * 3600'000; t += 60'000) {
            KLineHistory::setNow(t);
            if (bid() < low) {
                low = bid();
                lowest = t;
            }
        }
        KLineHistory::setNow(kRuleMoment);
        return lowest;
    }

    SandboxServer server;
    ApiOperations api{server};
    TradingDesk desk{server, api, nullptr};
    MeOperations me{server, api};
    QString token;
};

// The same order meets the same answer on every road that makes or changes one: a margin the free margin covers is
// taken, one it does not cover is 803 (a voucher holds no margin, so only a book already short of margin refuses it),
// and a stop loss on the wrong side of the price the order fills at is refused, never hit at the fill.
TEST_F(OrderRuleTest, EveryRoadGivesTheSameAnswer)
{
    enum class Road { Market, Copy, Pending, Update, Voucher };
    const struct
    {
        Road road;
        const char *name;
    } roads[] = {{Road::Market, "market order"},
                 {Road::Copy, "copy of a master's order"},
                 {Road::Pending, "pending order placed"},
                 {Road::Update, "pending order moved"},
                 {Road::Voucher, "voucher order"}};
    const struct Case
    {
        const char *label;
        const char *lots;
        // The book holds a loser that puts its free margin below zero (its margin level at 75 %).
        bool shortOfMargin;
        // A buy's stop loss above the price it fills at (a voucher's one point under its ask, above the bid).
        bool stopAbove;
        qint64 code;
        const char *message;
        // Where a voucher's answer differs: it holds no margin.
        qint64 voucherCode;
    } cases[] = {
        {"a margin that fits", "0.1", false, false, 200, "success", 200},
        {"50 lots, five times the account", "50", false, false, 803, "Insufficient balance", 200},
        {"a book short of margin", "0.01", true, false, 803, "Insufficient balance", 803},
        {"a stop loss on the wrong side", "0.1", false, true, 400, "Invalid stop loss or take profit", 400},
    };
    for (const Case &c : cases) {
        for (const auto &road : roads) {
            SCOPED_TRACE(std::string(c.label) + ", " + road.name);
            startOver();
            const double lots = QString::fromLatin1(c.lots).toDouble();
            // A buy limit resting 100 points under the market; a move takes it 20 points further.
            const double level = std::round((ask() - 0.001) * 1e5) / 1e5;
            if (road.road == Road::Update) {
                TradeOperations::Pending held;
                held.orderId = 42;
                held.symbol = QStringLiteral("EURUSD");
                held.volume = lots;
                held.pendingPrice = level + 0.0002;
                book().pendings.append(held);
            }
            if (c.shortOfMargin)
                book().positions.append(loserAt(8, 75));
            const BookCounts before = BookCounts::of(book());
            const double fill = road.road == Road::Pending || road.road == Road::Update ? level : bid();
            const QString stopLoss = c.stopAbove ? price(fill + 0.0005) : QStringLiteral("0");
            std::pair<qint64, QString> answer;
            switch (road.road) {
            case Road::Market:
            case Road::Copy: {
                TranscationSubmitModel model = order(CommonTranscationType::buy(), QLatin1String(c.lots));
                model.stopLoss = stopLoss;
                answer =
                    send(ORVNetwork::openOrder(model, road.road == Road::Copy ? QStringLiteral("F880001") : QString()));
                break;
            }
            case Road::Pending: {
                TranscationSubmitModel model = order(CommonTranscationType::pending(true), QLatin1String(c.lots));
                model.pendingPrice = price(level);
                model.stopLoss = stopLoss;
                answer = send(ORVNetwork::addPendingOrder(model));
                break;
            }
            case Road::Update:
                answer = send(ORVNetwork::updatePending(QStringLiteral("42"), price(level), stopLoss, QString()));
                break;
            case Road::Voucher: {
                VouchersInfoModel voucher;
                voucher.symbolCode = QStringLiteral("EURUSD");
                voucher.volume = QLatin1String(c.lots);
                voucher.voucherId = 1001;
                voucher.slPoint = c.stopAbove ? 1 : 0;
                answer =
                    send(ORVNetwork::openVoucherOrder(order(CommonTranscationType::voucher(true), QString()), voucher));
                break;
            }
            }
            const qint64 expected = road.road == Road::Voucher ? c.voucherCode : c.code;
            EXPECT_EQ(answer.first, expected) << answer.second.toStdString();
            if (expected == c.code) {
                EXPECT_EQ(answer.second, QLatin1String(c.message));
            }
            if (expected != 200) {
                EXPECT_EQ(BookCounts::of(book()), before) << "nothing made or changed";
                if (road.road == Road::Update) {
                    EXPECT_EQ(book().pendings.first().pendingPrice, level + 0.0002) << "the order keeps its price";
                }
            } else {
                EXPECT_TRUE(marginCovered(desk.trade, book()));
            }
            desk.trade.settle(book());
            EXPECT_EQ(BookCounts::of(book()).posts, before.posts) << "no stop was hit at the fill";
            EXPECT_TRUE(booksHold(desk.trade, book()));
            EXPECT_TRUE(aboveStopOut(desk.trade, book()));
        }
    }
}

// Pending orders the free margin covers one by one are taken; when the market reaches them, the one the margin no
// longer covers is not opened: it is cancelled, kept with its reason, and the user is told.
TEST_F(OrderRuleTest, APendingOrderTheMarginNoLongerCoversIsCancelledAtItsPrice)
{
    const double level = std::round((ask() - 0.0020) * 1e5) / 1e5;
    const std::optional<qint64> reached = firstAskAtMost(level);
    ASSERT_TRUE(reached) << "the market falls 20 points within three days of the fixed moment";
    // Six lots hold about $6,500 of margin at 1:100: either fits the $10,000 account, both do not.
    TranscationSubmitModel model = order(CommonTranscationType::pending(true), QStringLiteral("6"));
    model.pendingPrice = price(level);
    ASSERT_EQ(send(ORVNetwork::addPendingOrder(model)).first, 200);
    ASSERT_EQ(send(ORVNetwork::addPendingOrder(model)).first, 200);
    const qint64 first = book().pendings.at(0).orderId, second = book().pendings.at(1).orderId;

    KLineHistory::setNow(*reached);
    const QJsonArray positions = dataOf(ORVNetwork::positionList()).toArray();
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions.first()[QStringLiteral("orderId")].toInteger(), first);
    EXPECT_TRUE(dataOf(ORVNetwork::pendingList()).toArray().isEmpty());
    ASSERT_EQ(book().pendingHistory.size(), 1);
    EXPECT_EQ(book().pendingHistory.first().order.orderId, second);
    EXPECT_EQ(book().pendingHistory.first().reason, QStringLiteral("Insufficient balance"));
    const QJsonArray messages = systemMessages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first()[QStringLiteral("content")].toString().contains(QString::number(second)))
        << messages.first()[QStringLiteral("content")].toString().toStdString();
    EXPECT_TRUE(booksHold(desk.trade, book()));
    EXPECT_TRUE(marginCovered(desk.trade, book()));
}

// A falling market takes the margin level below half: the broker closes the position with the largest loss at the
// market, then the next, and stops as soon as the level is back at 50 %; each close is a closed trade "Stop out" and a
// system message.
TEST_F(OrderRuleTest, AFallingMarketStopsOutTheLargestLoserFirstUntilHalfTheMargin)
{
    ASSERT_EQ(send(ORVNetwork::updateLeverage(QStringLiteral("500"))).first, 200);
    const qint64 fallen = lowestBid();
    // What one lot bought now holds at 1:500 and what it has lost at the low.
    TradeOperations::Position lot;
    lot.symbol = QStringLiteral("EURUSD");
    lot.volume = 1;
    lot.openPrice = ask();
    const double margin = desk.trade.positionJson(lot, 500)[QStringLiteral("margin")].toString().toDouble();
    KLineHistory::setNow(fallen);
    const double loss = -desk.trade.profitOf(lot);
    KLineHistory::setNow(kRuleMoment);
    ASSERT_GT(loss, 0.8 * margin) << "the market falls far enough within three days of the fixed moment";
    // Ten units of lots, whose level at the low is 25 %: closing four units leaves it at about 42 %, three more at 83
    // %.
    const double unit = std::floor(Ledger::OpeningBalance / (10 * (0.25 * margin + loss)) * 100) / 100;
    QHash<qint64, int> units;
    for (const int n : {2, 4, 1, 3}) {
        const auto [code, msg] = send(
            ORVNetwork::openOrder(order(CommonTranscationType::buy(), QString::number(n * unit, 'f', 2)), QString()));
        ASSERT_EQ(code, 200) << msg.toStdString();
        units.insert(book().positions.last().orderId, n);
    }
    const qsizetype messagesBefore = systemMessages().size();

    KLineHistory::setNow(fallen);
    const QJsonObject capital = dataOf(ORVNetwork::mtAccountCapital(book().accountId)).toObject();
    EXPECT_GE(capital[QStringLiteral("marginLevel")].toString().toDouble(), 50);
    QList<int> left;
    for (const TradeOperations::Position &p : book().positions)
        left.append(units.value(p.orderId));
    EXPECT_EQ(left, (QList<int>{2, 1})) << "the two largest losers closed, the others kept";
    const QList<HistoryOperations::ClosedTrade> &closed = desk.history.closed(book().accountId);
    ASSERT_EQ(closed.size(), 2);
    // Newest first: the four units went first, then the three.
    EXPECT_EQ(units.value(closed.at(1).json[QStringLiteral("orderId")].toInteger()), 4);
    EXPECT_EQ(units.value(closed.at(0).json[QStringLiteral("orderId")].toInteger()), 3);
    for (const HistoryOperations::ClosedTrade &trade : closed) {
        EXPECT_EQ(trade.json[QStringLiteral("closeReason")].toString(), QStringLiteral("Stop out"));
        EXPECT_EQ(trade.json[QStringLiteral("closePrice")].toString(), price(bid())) << "closed at the market";
    }
    EXPECT_EQ(systemMessages().size(), messagesBefore + 2);
    EXPECT_TRUE(booksHold(desk.trade, book()));
    EXPECT_TRUE(aboveStopOut(desk.trade, book()));
}

} // namespace
