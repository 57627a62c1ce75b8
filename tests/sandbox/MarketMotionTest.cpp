#include "ApiOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// How the sandbox's market moves: its live quotes and the chart history they continue.
namespace {

// What a symbol of a retail broker does: how far its bid moves in a second (one deviation) and its spread.
struct Market
{
    const char *symbol;
    double maxPerSecond;
    double minSpread;
    double maxSpread;
};
constexpr Market kMarkets[] = {
    {"EURUSD", 0.00004, 0.00005, 0.0002}, // a few points a second, about a pip of spread
    {"GBPUSD", 0.00005, 0.00005, 0.0003}, {"XAUUSD", 0.20, 0.1, 0.6},
    {"BTCUSD", 15.0, 5.0, 60.0},          {"US30", 2.5, 0.5, 4.0},
};

TEST(MarketMotionTest, QuotesMoveAsFarAsTheirMarketsInASecond)
{
    SandboxServer server;
    StompBroker broker(&server);
    QuoteSimulator simulator(&broker, 7);
    const auto &instruments = simulator.instruments();
    const double secondsPerMove = 0.1 * double(instruments.size()); // the default 100 ms a tick, one symbol a tick
    QHash<QString, double> squares;
    QHash<QString, double> last;
    for (const auto &i : instruments)
        last[i.symbol] = i.mid;
    constexpr int rounds = 2000;
    for (int n = 0; n < rounds * int(instruments.size()); ++n) {
        simulator.tick();
        for (const auto &i : instruments) {
            const double move = i.mid - last[i.symbol];
            squares[i.symbol] += move * move;
            last[i.symbol] = i.mid;
        }
    }
    for (const Market &m : kMarkets) {
        SCOPED_TRACE(m.symbol);
        const auto it = std::find_if(instruments.begin(), instruments.end(),
                                     [&m](const auto &i) { return i.symbol == QLatin1String(m.symbol); });
        ASSERT_NE(it, instruments.end());
        const double perSecond = std::sqrt(squares[it->symbol] / rounds / secondsPerMove);
        EXPECT_GT(perSecond, 0.0);
        EXPECT_LT(perSecond, m.maxPerSecond);
        EXPECT_GE(it->spread, m.minSpread);
        EXPECT_LE(it->spread, m.maxSpread);
        // Twenty minutes of quotes stay within a realistic distance of where they began.
        EXPECT_LT(std::abs(it->mid - it->reference), m.maxPerSecond * 300);
    }
}

// An exchange rate and its pair's quote tell one price: the rates begin where the quotes do and move as little.
TEST(MarketMotionTest, TheExchangeRatesStayWithTheirPairsQuotes)
{
    SandboxServer server;
    StompBroker broker(&server);
    QuoteSimulator simulator(&broker, 5);
    for (int round = 0; round < 2; ++round) {
        for (const QuoteSimulator::Rate &rate : simulator.rates()) {
            SCOPED_TRACE(rate.code.toStdString());
            const QuoteSimulator::Instrument *pair = simulator.instrument(rate.code);
            ASSERT_NE(pair, nullptr);
            EXPECT_LT(std::abs(rate.mid / pair->mid - 1), 0.002) << "after " << round * 100 << " ticks";
        }
        for (int i = 0; i < 100; ++i)
            simulator.tick();
    }
}

QJsonArray fetchBars(QNetworkAccessManager &nam, const QString &url)
{
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonArray bars = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toArray();
    reply->deleteLater();
    return bars;
}

// The chart history ends at the live bid of the moment, for every period, so the live ticks go on from its
// newest bar instead of jumping away from it.
TEST(MarketMotionTest, TheHistoryEndsAtTheLiveBid)
{
    SandboxServer server;
    ASSERT_NE(server.start(0), 0);
    ApiOperations api(server);
    server.setGate({}); // plain requests, as the history test sends them
    StompBroker broker(&server);
    QuoteSimulator simulator(&broker, 3);
    MarketOperations market(server, api, &simulator);
    for (int n = 0; n < 400; ++n)
        simulator.tick(); // the quotes have left their reference prices
    QNetworkAccessManager nam;
    for (const auto &instrument : simulator.instruments()) {
        const auto &symbols = MarketOperations::symbols();
        if (std::none_of(symbols.begin(), symbols.end(), [&](const auto &s) { return s.code == instrument.symbol; }))
            continue;
        const QString bid = QString::number(instrument.mid - instrument.spread / 2, 'f', instrument.decimals);
        for (const char *type : {"MINUTE1", "MINUTE60", "DAY", "WEEK", "MONTH"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(instrument.symbol, QLatin1String(type)).toStdString());
            const QJsonArray bars = fetchBars(
                nam,
                server.baseUrl() +
                    QStringLiteral("/market/kLine?symbolCode=%1&type=%2").arg(instrument.symbol, QLatin1String(type)));
            ASSERT_FALSE(bars.isEmpty());
            const QJsonObject newest = bars.last().toObject();
            EXPECT_EQ(newest[QStringLiteral("c")].toString(), bid);
            EXPECT_LE(newest[QStringLiteral("l")].toString().toDouble(), bid.toDouble());
            EXPECT_GE(newest[QStringLiteral("h")].toString().toDouble(), bid.toDouble());
        }
    }
}

} // namespace
