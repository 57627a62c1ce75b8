/*
 * Replays a fixed list of quotes, exchange rates and volume changes through one manager and
 * compares the resulting figures, as text, with a recorded list. held() builds the positions that
 * the fake server hands out at start. The steps then go straight into the manager's own methods,
 * without a socket. After a step, figures() and a capital line write down the whole state, so a
 * change in a position that should have stayed still shows up as well. State carries over between
 * steps, so reordering or removing one can change the lines that follow.
 */
#include "AccountTestSupport.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// A recorded stream of quotes and exchange rates through a manager holding positions of every kind, with texts
// edited between ticks (a volume after a partial close, a rate the server left empty or "null"). Each step's
// figures were written down from the manager that parsed every text on every tick, so a quicker path must give
// them to the last digit.
namespace {

struct Step
{
    const char *label;
    enum Kind { quote, rate, volume } kind;
    QString key, a, b; // symbol + ask/bid, currency + ask/bid, or order id + new volume
};

PositionModel held(qint64 id, const char *symbol, const char *direction, const char *open, const char *volume,
                   const char *contractSize, const char *currency, const char *askRate, const char *bidRate,
                   const char *type = "CASH")
{
    PositionModel p;
    p.orderId = id;
    p.symbol = QLatin1String(symbol);
    p.direction = QLatin1String(direction);
    p.openPrice = QLatin1String(open);
    // The current price starts at the open, so the price change begins at zero.
    p.currentPrice = QLatin1String(open);
    p.volume = QLatin1String(volume);
    p.contractSize = QLatin1String(contractSize);
    p.commission = QStringLiteral("3.5");
    p.storage = QStringLiteral("-1.25");
    p.profitCurrency = QLatin1String(currency);
    p.profitAskExchangeRate = QLatin1String(askRate);
    p.profitBidExchangeRate = QLatin1String(bidRate);
    p.tradeOpenType = QLatin1String(type);
    p.finishDecoding();
    return p;
}

// One line per position: change, rate, compare, profit without storage, profit.
QStringList figures(const QList<PositionModel> &positions)
{
    QStringList out;
    // Each arg() call fills the lowest markers still open: %1, then %2 and %3, then %4, and last
    // %5 and %6.
    for (const PositionModel &p : positions)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(p.orderId)
                   .arg(p.u_priceChange, p.u_priceChangeRate)
                   .arg(p.u_priceCompareResult)
                   .arg(p.u_profitWithOutStorage, p.profit);
    return out;
}

TEST(AccountTickTest, RecordedTicksGiveTheRecordedFigures)
{
    FakeSession session;
    FakeServer server;
    AccountManager manager{server.api(), session};
    // Set before start(), since the capital line below dereferences the model without a check.
    server.capital = capital("10000", "50", "1200");
    server.positions = {
        held(1, "EURUSD", "BUY", "1.08520", "0.5", "100000", "USD", "1", "1"),
        held(2, "EURUSD", "SELL", "1.0853", "1.25", "100000", "USD", "1", "1"),
        held(3, "GBPUSD", "BUY", "1.26731", "0.03", "100000", "USD", "1", "1"),
        held(4, "USDJPY", "SELL", "151.347", "2", "100000", "JPY", "0.0066071", "0.0066069"),
        held(5, "XAUUSD", "BUY", "2331.45", "0.1", "100", "USD", "1", "1", "VOUCHER"),
        held(6, "USDJPY", "BUY", "151.2", "0.07", "100000", "JPY", "", "null"),
        held(7, "US30", "SELL", "39012.5", "1", "1", "USD", "1", "1"),
    };
    manager.start();
    server.answerAll();

    // In the first step the bid of 1.08531 lies 0.00011 above the open of position 1, a price gain
    // of 0.00011 x 0.5 x 100000 = 5.50. Position 6 begins with an empty and a null rate text, so
    // it has no usable yen rate before the first rate step.
    const std::vector<Step> steps{
        {"EURUSD up", Step::quote, "EURUSD", "1.08543", "1.08531"},
        {"EURUSD down past both opens", Step::quote, "EURUSD", "1.08512", "1.08498"},
        {"same bid, other ask", Step::quote, "EURUSD", "1.08515", "1.08498"},
        {"GBPUSD gain", Step::quote, "GBPUSD", "1.26811", "1.26799"},
        {"USDJPY moves before any yen rate", Step::quote, "USDJPY", "151.412", "151.398"},
        {"yen rate", Step::rate, "JPY", "0.0066102", "0.0066098"},
        {"USDJPY back below", Step::quote, "USDJPY", "151.101", "151.087"},
        {"gold voucher", Step::quote, "XAUUSD", "2335.95", "2335.61"},
        {"half of 2 closed", Step::volume, "2", "0.62", ""},
        {"EURUSD after the close", Step::quote, "EURUSD", "1.08611", "1.08599"},
        {"empty yen rate", Step::rate, "JPY", "", ""},
        {"USDJPY with no rate", Step::quote, "USDJPY", "151.5", "151.49"},
        {"yen rate back", Step::rate, "JPY", "0.00661", "0.0066"},
        {"index", Step::quote, "US30", "38990.75", "38989.25"},
        {"unreadable price", Step::quote, "EURUSD", "abc", "-"},
        {"EURUSD again", Step::quote, "EURUSD", "1.0852", "1.08508"},
    };
    QStringList all;
    for (const Step &s : steps) {
        switch (s.kind) {
        case Step::quote:
            manager.didReceiveLatestQuotation({s.key, 0, s.a, s.b});
            break;
        case Step::rate:
            manager.didReceiveLatestRate({s.key, s.a, s.b});
            break;
        case Step::volume:
            // Position 2 goes from 1.25 to 0.62; the empty optionals carry no other change.
            manager.updatePosition(s.key.toLongLong(), s.a, std::nullopt, std::nullopt);
            break;
        }
        all << QLatin1String(s.label) << figures(manager.positionArray());
        const CapitalModel c = *manager.capitalModel();
        all << QStringLiteral("capital %1 %2 %3 %4").arg(c.floatProfitLoss, c.equity, c.freeMargin, c.marginLevel);
    }
    const QStringList expected{
#include "AccountTickRecorded.inc"
    };
    // Stops on a length mismatch before expected.at(i) could run past the end, and prints the
    // actual lines in full.
    ASSERT_EQ(all.size(), expected.size()) << all.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i), expected.at(i)) << "line " << i;
}

} // namespace
