// One quote tick through the account manager with many open positions: every position of the quoted symbol moves
// to the new price and recomputes its profit, each is reported to the listeners, then the capital is recomputed
// once and reported.
#include "class/account/manager/AccountManager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Gives the manager a signed-in user whose id stays the same for the whole run.
struct Session : AccountSession
{
    bool isLoggedIn() const override { return true; }
    QString userId() const override { return QStringLiteral("bench"); }
};

// Callbacks bump a counter or do nothing, so a listener adds very little of its own to the time of
// a tick.
struct CountingListener : AccountManagerDelegate
{
    int updates = 0;
    int capitals = 0;
    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override { ++capitals; }
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override { ++updates; }
};

const char *const symbols[] = {"EURUSD", "XAUUSD", "BTCUSD", "US30"};

// A manager loaded with count positions spread over four symbols (matching > 0 selects how many share the quoted
// symbol: all of them, or a quarter).
AccountApi loadedApi(int count, bool allOneSymbol)
{
    // Each request calls done before it returns, so the answers need neither a network nor a
    // running event loop.
    AccountApi api;
    api.accountList = [](auto done) { done(QList<AccountModel>{AccountModel{QStringLiteral("81")}}, 200, {}); };
    api.capital = [](const QString &, auto done) {
        CapitalModel c;
        c.balance = QStringLiteral("100000");
        c.creadit = QStringLiteral("0");
        c.margin = QStringLiteral("5000");
        done(c, 200, {});
    };
    api.positions = [count, allOneSymbol](auto done) {
        QList<PositionModel> list;
        for (int i = 0; i < count; ++i) {
            PositionModel p;
            p.orderId = i + 1;
            // In the mixed list EURUSD falls on i = 0, 4, 8 and so on, 50 of 200 positions. Those
            // indexes are all even, so the quoted quarter holds BUY positions alone, while the
            // one-symbol list has 100 BUY and 100 SELL.
            p.symbol = QLatin1String(allOneSymbol ? symbols[0] : symbols[i % 4]);
            p.direction = i % 2 ? QStringLiteral("SELL") : QStringLiteral("BUY");
            p.openPrice = QStringLiteral("1.08520");
            p.currentPrice = QStringLiteral("1.08520");
            p.volume = QStringLiteral("0.5");
            p.contractSize = QStringLiteral("100000");
            p.commission = QStringLiteral("3.5");
            p.storage = QStringLiteral("-1.2");
            p.profitCurrency = QStringLiteral("USD");
            p.profitAskExchangeRate = QStringLiteral("1");
            p.profitBidExchangeRate = QStringLiteral("1");
            p.tradeOpenType = QStringLiteral("CASH");
            // Comes after the fields above are set and before the copy into the list, so the list
            // holds finished positions.
            p.finishDecoding();
            list.append(p);
        }
        done(list, 200, {});
    };
    // These two answer with no value and status 500; only accounts, capital and positions carry
    // data here.
    api.openInfo = [](auto done) { done(std::nullopt, 500, {}); };
    api.kycInfo = [](auto done) { done(std::nullopt, 500, {}); };
    return api;
}

// Loading happens before the timed loop, and one iteration is one EURUSD quote. Four listeners are
// registered, so the cost of reporting to several of them is part of the figure.
void tick(benchmark::State &state, bool allOneSymbol)
{
    Session session;
    AccountManager manager(loadedApi(int(state.range(0)), allOneSymbol), session);
    CountingListener listeners[4];
    for (auto &l : listeners)
        manager.addListener(&l);
    manager.start();
    // The pairs alternate through n & 1 (bid 1.08531, then 1.08529, then 1.08531 again), so no
    // tick repeats the price before it.
    const QString bids[] = {QStringLiteral("1.08531"), QStringLiteral("1.08529")};
    const QString asks[] = {QStringLiteral("1.08543"), QStringLiteral("1.08541")};
    int n = 0;
    for (auto _ : state) {
        manager.didReceiveLatestQuotation({QStringLiteral("EURUSD"), 0, asks[n & 1], bids[n & 1]});
        ++n;
    }
    benchmark::DoNotOptimize(listeners[0].updates);
    // Taken from the first listener alone, so the figure is not multiplied by four.
    state.counters["positions moved per tick"] = double(listeners[0].updates) / double(n);
}

void BM_TickAllPositionsOneSymbol(benchmark::State &state)
{
    tick(state, true);
}
void BM_TickQuarterOfPositions(benchmark::State &state)
{
    tick(state, false);
}

} // namespace

BENCHMARK(BM_TickAllPositionsOneSymbol)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickQuarterOfPositions)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Lives until main returns, so Qt code run by the benchmarks has an application object;
    // BENCHMARK_MAIN would not create one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
