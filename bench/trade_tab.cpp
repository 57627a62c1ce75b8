// The Trade tab of the running app with 50 open positions while quotes stream in: the share of a core the app
// spends at 50 and at 1,000 ticks a second. The broker runs on a thread of its own (its work is not counted); the
// app is the whole program as main() builds it, signed in, offscreen. Not a Google Benchmark: each figure is a CPU
// share over some seconds of real streaming, with the event loop running freely as in the app.
//   bench_trade_tab [--seconds S] [--runs N] [--rates 50,1000]
#include "AppBench.h"
#include "BrokerThread.h"

#include "ApiOperations.h"
#include "DetailOperations.h"
#include "HomeOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "TradingDesk.h"
#include "app/AppWiring.h"
#include "app/BaseTabBarController.h"
#include "app/TabBarItemButton.h"
#include "class/trade/controller/PositionViewController.h"
#include "class/trade/controller/TradeViewController.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/core/SandboxLogin.h"
#include "tool/session/UserSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <pthread.h>
#include <vector>

using namespace AppBench;

namespace {

constexpr int Positions = 50;

// What the broker runs: the market, the trading desk with the demo user's book holding the open positions, and
// the quotes, started and restarted on request.
struct Market
{
    SandboxServer server;
    ApiOperations api{server};
    ShellOperations shell{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker, 7};
    MarketOperations market{server, api, &simulator};
    DetailOperations detail{server, api, market};
    HomeOperations home{server};
    TradingDesk desk{server, api, &simulator};

    Market()
    {
        TradeOperations::Book &book = desk.trade.book(MarketOperations::demoUser());
        for (int i = 0; i < Positions; ++i) {
            const auto &instrument = simulator.instruments()[size_t(i) % simulator.instruments().size()];
            TradeOperations::Position p;
            p.orderId = desk.trade.nextOrderId();
            p.symbol = instrument.symbol;
            p.buy = i % 2 == 0;
            p.volume = 0.01;
            p.openPrice = instrument.reference;
            p.openTime = 1.7e12;
            book.positions.append(p);
        }
    }
};

struct Broker : BrokerOn<Market>
{
    Broker()
        : BrokerOn([](Market &market) { market.simulator.start(1000 / 50, 10); })
    {}

    // Quotes at about ticksPerSecond (rates every tenth tick, as the sandbox sends them).
    void setRate(int ticksPerSecond)
    {
        QMetaObject::invokeMethod(
            &world->simulator,
            [this, ticksPerSecond] { world->simulator.start(std::max(1, 1000 / ticksPerSecond), 10); },
            Qt::BlockingQueuedConnection);
    }
    int ticks()
    {
        int n = 0;
        QMetaObject::invokeMethod(
            &world->simulator, [this, &n] { n = world->simulator.ticks(); }, Qt::BlockingQueuedConnection);
        return n;
    }
};

struct Share
{
    double mainThread; // % of a core
    double app;        // the whole process but the broker's thread
    double ticksPerSecond;
};

Share measure(Broker &broker, int ticksPerSecond, double seconds)
{
    broker.setRate(ticksPerSecond);
    runFor(1000); // the new rate settles
    const int ticks = broker.ticks();
    const CpuShare share = runMeasured(broker.clock, int(seconds * 1000));
    return {share.mainThread, share.app, (broker.ticks() - ticks) * 1000.0 / share.ms};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parseOptions(argc, argv, {50, 1000}, 1);
    const double seconds = options.seconds;
    const int runs = options.runs;
    const std::vector<int> &rates = options.rates;
    QTemporaryDir home;
    UserDefaults::setStandardFile(home.filePath(QStringLiteral("user-defaults.ini")));

    Broker broker;
    pointAppAt(broker.port);
    auto owned = std::make_unique<DemoSession>();
    DemoSession *session = owned.get();
    UserSession::setShared(std::move(owned));

    AppWiring wiring;
    if (!launchSignedIn(wiring, *session, sandboxDemoToken(), "bench_trade_tab"))
        return 1;
    auto *tabs = qobject_cast<BaseTabBarController *>(wiring.window()->rootViewController());
    QWidget *tradeItem = tabs->items().at(2);
    QTest::mouseClick(tradeItem, Qt::LeftButton, {}, tradeItem->rect().center());
    auto *trade = qobject_cast<TradeViewController *>(tabs->tabScreen(2));
    if (!trade || !QTest::qWaitFor(
                      [trade] {
                          PositionViewController *page = trade->positionPage();
                          return page && page->isVisible() && page->positions().size() == Positions;
                      },
                      10000)) {
        std::fprintf(stderr, "bench_trade_tab: the Trade tab shows no %d positions\n", Positions);
        return 1;
    }
    runFor(2000); // launch requests, toasts and animations are over

    std::printf("Trade tab, %d open positions, %.0f s per run, %d runs (%s)\n", Positions, seconds, runs,
                qPrintable(QGuiApplication::platformName()));
    for (int rate : rates) {
        std::vector<double> main, whole, got;
        for (int run = 0; run < runs; ++run) {
            const Share s = measure(broker, rate, seconds);
            std::printf("  %5d ticks/s asked (%6.0f sent): main thread %5.1f%%, app %5.1f%% of a core\n", rate,
                        s.ticksPerSecond, s.mainThread, s.app);
            std::fflush(stdout);
            main.push_back(s.mainThread);
            whole.push_back(s.app);
            got.push_back(s.ticksPerSecond);
        }
        std::printf("%5d ticks/s (median %.0f sent): main thread %.1f%% [%.1f..%.1f], app %.1f%% [%.1f..%.1f]\n", rate,
                    median(got), median(main), *std::min_element(main.begin(), main.end()),
                    *std::max_element(main.begin(), main.end()), median(whole),
                    *std::min_element(whole.begin(), whole.end()), *std::max_element(whole.begin(), whole.end()));
    }
    broker.setRate(50);
    UserSession::setShared(nullptr);
    return 0;
}
