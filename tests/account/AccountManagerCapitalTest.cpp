/*
 * Drives a real AccountManager against a fake server and compares its figures, its notices to
 * listeners and its requests. A test scripts the server's capital and positions, starts the
 * manager, and lets answerAll deliver the replies. The load helper then clears what was recorded,
 * so later checks see just the effects of the step under test. Amounts are compared as text, which
 * makes rounding and dropped trailing zeros part of what is tested.
 */
#include "AccountTestSupport.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// Capital recomputation, live prices and exchange rates, and local position edits on a manager loaded from a
// scripted server.
namespace {

class AccountCapitalTest : public ::testing::Test
{
protected:
    // The server must hold its data before start, as answerAll replies from it. Notices and
    // requests of the loading itself are cleared last so that they do not count in the test.
    void load(const CapitalModel &c, const QList<PositionModel> &positions)
    {
        server.capital = c;
        server.positions = positions;
        manager.start();
        server.answerAll();
        listener.notices.clear();
        server.sent.clear();
    }

    // The session and server are declared before the manager because members are built in that
    // order and its initializer uses both.
    FakeSession session;
    FakeServer server;
    AccountManager manager{server.api(), session};
    RecordingListener listener;
    void SetUp() override { manager.addListener(&listener); }
};

struct CapitalCase
{
    const char *label;
    CapitalModel capital;
    QList<PositionModel> positions;
    QString floatProfitLoss, equity, freeMargin, marginLevel;
};

TEST_F(AccountCapitalTest, RecalculatesFromCashPositions)
{
    // In the first case the voucher's 5 is left out and rounding comes last: equity is 500 +
    // 12.345 = 512.345, shown as 512.35, and the level is 512.345 / 200 * 100 = 256.1725, shown as
    // 256.17. In the third, credit counts: 100 + 50 + 1 + 2 = 153, with the empty margin taken as
    // 0.
    const std::vector<CapitalCase> cases{
        {"voucher profit left out, level rounded",
         capital("500", "0", "200"),
         {position(1, "EURUSD", "BUY", "12.345"), position(2, "EURUSD", "BUY", "5", "VOUCHER")},
         "12.35",
         "512.35",
         "312.35",
         "256.17"},
        {"zero margin: level 0",
         capital("500", "0", "0"),
         {position(1, "X", "BUY", "-3.04")},
         "-3.04",
         "496.96",
         "496.96",
         "0"},
        {"empty margin and an empty or unknown type counts",
         capital("100", "50", ""),
         {position(1, "X", "BUY", "1", ""), position(2, "X", "SELL", "2", "OTHER")},
         "3",
         "153",
         "153",
         "0"},
        {"no positions", capital("1000.50", "", "100"), {}, "0", "1000.5", "900.5", "1000.5"},
    };
    for (const CapitalCase &c : cases) {
        SCOPED_TRACE(c.label);
        load(c.capital, c.positions);
        manager.recalculateCapital();
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(manager.capitalModel().has_value());
        EXPECT_EQ(manager.capitalModel()->floatProfitLoss, c.floatProfitLoss);
        EXPECT_EQ(manager.capitalModel()->equity, c.equity);
        EXPECT_EQ(manager.capitalModel()->freeMargin, c.freeMargin);
        EXPECT_EQ(manager.capitalModel()->marginLevel, c.marginLevel);
        // The balance must stay as the server sent it: "1000.50" keeps its last zero, although the
        // equity computed from it reads "1000.5".
        EXPECT_EQ(manager.capitalModel()->balance, c.capital.balance);
        EXPECT_EQ(listener.notices, QStringList{"capital"});
    }
}

TEST_F(AccountCapitalTest, WithoutCapitalNothingIsComputedOrTold)
{
    // With no capital to load, the recalculation has nothing to work on and must stay silent, and
    // both withdrawable amounts read "0".
    server.capital.reset();
    manager.start();
    server.answerAll();
    listener.notices.clear();
    manager.recalculateCapital();
    EXPECT_TRUE(listener.notices.isEmpty());
    EXPECT_EQ(manager.withdrawableAmounts(QStringLiteral("5")), std::make_pair(QString("0"), QString("0")));
}

TEST_F(AccountCapitalTest, WithdrawableAmounts)
{
    struct Case
    {
        const char *label;
        QString balance, freeMargin, credit;
        std::optional<QString> risk;
        QString available, withdrawable;
    };
    // The expected amounts start from X, the smaller of balance and free margin less credit. In
    // the first case X is min(500, 300 - 50) = 250: available is 250 - 100 = 150 and withdrawable
    // is 250. In the second X is 20 - 50 = -30: available falls to -130, while withdrawable stops
    // at 0. A missing risk takes nothing off.
    const std::vector<Case> cases{
        {"risk holds back part", "500", "300", "50", QString("100"), "150", "250"},
        {"free margin below credit: nothing withdrawable, available negative", "500", "20", "50", QString("100"),
         "-130", "0"},
        {"balance is the smaller", "200", "900", "0", std::nullopt, "200", "200"},
        {"equal readings take X", "250", "300", "50", std::nullopt, "250", "250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Positions that fail to load leave the server's free margin unrecomputed.
        server.capital = capital(c.balance, c.credit, "0", c.freeMargin);
        server.positions.reset();
        // The same manager is started again for each case, so the new replies must replace the
        // capital of the case before.
        manager.start();
        server.answerAll();
        EXPECT_EQ(manager.withdrawableAmounts(c.risk), std::make_pair(c.available, c.withdrawable));
    }
}

TEST_F(AccountCapitalTest, QuotesMovePositionsBySideAndRatesByProfitCurrency)
{
    PositionModel buy = position(1, "EURUSD", "BUY");
    buy.openPrice = "1.085";
    buy.currentPrice = "1.085";
    buy.volume = "0.5";
    buy.contractSize = "100000";
    buy.profitCurrency = "USD";
    buy.profitAskExchangeRate = "1";
    buy.profitBidExchangeRate = "1";
    // A copy of the buy, so that price and profit differ by side alone.
    PositionModel sell = buy;
    sell.orderId = 2;
    sell.direction = "SELL";
    // Has another symbol and another profit currency, so no step may announce position 3; its
    // profit of 7 still counts in the total at the end.
    PositionModel gold = position(3, "XAUUSD", "BUY", "7");
    gold.profitCurrency = "XAU";
    load(capital("1000", "0", "100"), {buy, sell, gold});

    struct Step
    {
        const char *label;
        std::function<void()> send;
        QStringList notices;
        QString buyPrice, sellPrice, buyProfit, sellProfit;
    };
    // The steps build on each other and must keep their order. A quotation holds ask, then bid:
    // the buy earns (1.0862 - 1.085) * 0.5 * 100000 = 60, the sell (1.085 - 1.0864) * 50000 = -70.
    const std::vector<Step> steps{
        {"a quote: the buy takes the bid, the sell the ask",
         [&] {
             manager.didReceiveLatestQuotation({"EURUSD", 0, "1.0864", "1.0862"});
         },
         {"position:1", "position:2", "capital"},
         "1.0862",
         "1.0864",
         "60",
         "-70"},
        {"the same bid and ask again: told, nothing recomputed",
         [&] {
             manager.didReceiveLatestQuotation({"EURUSD", 0, "1.0864", "1.0862"});
         },
         {"position:1", "position:2", "capital"},
         "1.0862",
         "1.0864",
         "60",
         "-70"},
        {"another symbol's quote touches nothing",
         [&] {
             manager.didReceiveLatestQuotation({"GBPUSD", 0, "2", "1"});
         },
         {},
         "1.0862",
         "1.0864",
         "60",
         "-70"},
        {"a rate for the symbol's name is not the profit currency",
         [&] {
             // Were rates matched by symbol, this one would double both profits, to 120 and -140.
             manager.didReceiveLatestRate({"EURUSD", "2", "2"});
         },
         {},
         "1.0862",
         "1.0864",
         "60",
         "-70"},
        {"a rate for the profit currency converts again (sell loses: ask rate)",
         [&] {
             // The ask rate is 0.5 and the bid rate 0.9. The gain converts at the bid, 60 * 0.9 =
             // 54, and the loss at the ask, -70 * 0.5 = -35.
             manager.didReceiveLatestRate({"USD", "0.5", "0.9"});
         },
         {"position:1", "position:2", "capital"},
         "1.0862",
         "1.0864",
         "54",
         "-35"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.label);
        listener.notices.clear();
        s.send();
        EXPECT_EQ(listener.notices, s.notices);
        EXPECT_EQ(manager.positionArray().at(0).currentPrice, s.buyPrice);
        EXPECT_EQ(manager.positionArray().at(1).currentPrice, s.sellPrice);
        EXPECT_EQ(manager.positionArray().at(0).profit, s.buyProfit);
        EXPECT_EQ(manager.positionArray().at(1).profit, s.sellProfit);
    }
    // Floating profit follows: -35 + 54 + 7.
    EXPECT_EQ(manager.capitalModel()->floatProfitLoss, "26");
    // The balance of 1000 with no credit plus the floating 26.
    EXPECT_EQ(manager.capitalModel()->equity, "1026");
}

TEST_F(AccountCapitalTest, RemoveAndUpdatePositionRules)
{
    // Order id 0 cannot tell positions apart, so the voucher number identifies this one.
    PositionModel v1 = position(0, "X", "BUY", "1", "VOUCHER");
    v1.voucherOrderNo = "V9";
    PositionModel v2 = v1;
    struct Case
    {
        const char *label;
        std::function<void()> act;
        QStringList notices;
        QStringList requests;
        int count;
    };
    // Five entries with two pairs: id 5 twice and voucher V9 twice. Removing either pair leaves
    // three, which shows that matching does not stop at the first hit.
    const QList<PositionModel> start{position(5, "X", "BUY", "1"), position(5, "X", "BUY", "2"), v1, v2,
                                     position(6, "Y", "SELL", "3")};
    const std::vector<Case> cases{
        {"removing an unknown id changes nothing",
         [&] { manager.removePosition(position(42, "X", "BUY")); },
         {},
         {},
         5},
        {"removing an id drops every entry with it",
         [&] { manager.removePosition(position(5, "X", "BUY")); },
         {"capital", "positions:3"},
         {"capital:81"},
         3},
        {"orderId 0 removes by voucher number",
         [&] { manager.removePosition(v1); },
         {"capital", "positions:3"},
         {"capital:81"},
         3},
        {"same volume: only the stops, no capital request",
         [&] { manager.updatePosition(6, "", std::nullopt, QString("9")); },
         {"capital", "positions:5"},
         {},
         5},
        {"new volume asks for the capital",
         [&] { manager.updatePosition(6, "0.2", QString("1"), std::nullopt); },
         {"capital", "positions:5"},
         {"capital:81"},
         5},
        {"an unknown id is ignored", [&] { manager.updatePosition(77, "1", std::nullopt, std::nullopt); }, {}, {}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        load(capital("100", "0", "10"), start);
        c.act();
        // Checked before the server answers, so the notices come from the local edit and not from
        // a reply to the capital request.
        EXPECT_EQ(listener.notices, c.notices);
        EXPECT_EQ(server.sent, c.requests);
        EXPECT_EQ(manager.positionArray().size(), c.count);
        // Answers a request the case may have left open, so that it does not spill into the next
        // load.
        server.answerAll();
    }
    load(capital("100", "0", "10"), start);
    manager.updatePosition(6, "", std::nullopt, QString("9"));
    // Index 4 is the position with id 6. A stop passed as nullopt reads back empty, while the one
    // given is stored.
    EXPECT_EQ(manager.positionArray().at(4).sl, QString());
    EXPECT_EQ(manager.positionArray().at(4).tp, QString("9"));
}

} // namespace
