#include "KLineHistory.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "StompBroker.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {
const qint64 kNow = QDateTime(QDate(2024, 3, 14), QTime(15, 26, 53), QTimeZone::utc()).toMSecsSinceEpoch();
constexpr qint64 kMinute = 60000;

qint64 at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second), QTimeZone::utc()).toMSecsSinceEpoch();
}

struct Bar
{
    double o = 0, h = 0, l = 0, c = 0;
    qint64 t = 0;
};

Bar barOf(const QJsonValue &v)
{
    const QJsonObject b = v.toObject();
    return {b["o"].toString().toDouble(), b["h"].toString().toDouble(), b["l"].toString().toDouble(),
            b["c"].toString().toDouble(), qint64(b["t"].toDouble())};
}

// The one-minute bars from fromMs to the whole minute nowMs as the history answers them then, gathered from
// answers at earlier whole minutes (whose finished minutes are final).
std::map<qint64, Bar> minutesOf(const QString &symbol, qint64 fromMs, qint64 nowMs, const QuoteSimulator *live)
{
    std::map<qint64, Bar> minutes;
    for (qint64 asked = fromMs + 299 * kMinute;; asked += 299 * kMinute) {
        asked = std::min(asked, nowMs);
        for (const QJsonValue &v : KLineHistory::bars(symbol, QStringLiteral("MINUTE1"), asked, false, live)) {
            const Bar bar = barOf(v);
            if (bar.t >= fromMs && (bar.t < asked || asked == nowMs))
                minutes[bar.t] = bar;
        }
        if (asked == nowMs)
            return minutes;
    }
}

// A broker whose quotes began at startMs and went on every five seconds until nowMs, on the history's clock.
struct QuotedSince
{
    SandboxServer server;
    StompBroker broker{&server};
    std::unique_ptr<QuoteSimulator> simulator;

    QuotedSince(qint64 startMs, qint64 nowMs)
    {
        KLineHistory::setNow(startMs);
        simulator = std::make_unique<QuoteSimulator>(&broker, 9);
        for (qint64 t = startMs; t < nowMs; t += 5000) {
            KLineHistory::setNow(t);
            for (size_t i = 0; i < simulator->instruments().size(); ++i)
                simulator->tick();
        }
        KLineHistory::setNow(std::nullopt);
    }
};
} // namespace

TEST(KLineHistoryTest, EveryPeriodGivesConsistentBarsUpToNow)
{
    struct Case
    {
        const char *type;
        qint64 length; // 0: calendar months
        bool currentDay;
    };
    const Case cases[] = {{"MINUTE1", 60000, false},   {"MINUTE1", 60000, true},     {"MINUTE5", 300000, false},
                          {"MINUTE15", 900000, false}, {"MINUTE30", 1800000, false}, {"MINUTE60", 3600000, false},
                          {"HOUR4", 14400000, false},  {"DAY", 86400000, false},     {"WEEK", 604800000, false},
                          {"MONTH", 0, false}};
    for (const Case &c : cases) {
        const QString label = QString::fromLatin1(c.type) + (c.currentDay ? QStringLiteral(" day") : QString());
        const QJsonArray bars =
            KLineHistory::bars(QStringLiteral("EURUSD"), QString::fromLatin1(c.type), kNow, c.currentDay);
        ASSERT_GT(bars.size(), 30) << label.toStdString();
        double previous = -1;
        for (const QJsonValue &v : bars) {
            const QJsonObject bar = v.toObject();
            const double o = bar["o"].toString().toDouble(), h = bar["h"].toString().toDouble();
            const double l = bar["l"].toString().toDouble(), cl = bar["c"].toString().toDouble();
            EXPECT_TRUE(l <= o && l <= cl && o <= h && cl <= h) << label.toStdString();
            EXPECT_GT(bar["t"].toDouble(), previous) << label.toStdString();
            previous = bar["t"].toDouble();
        }
        const qint64 newest = qint64(bars.last()["t"].toDouble());
        EXPECT_LE(newest, kNow) << label.toStdString();
        if (c.length > 0) {
            EXPECT_GT(newest + c.length, kNow) << label.toStdString();
        }
        if (c.currentDay) {
            EXPECT_EQ(qint64(bars.first()["t"].toDouble()) % 86400000, 0);
        }
    }
    const QJsonArray months = KLineHistory::bars(QStringLiteral("EURUSD"), QStringLiteral("MONTH"), kNow);
    const QDateTime newestMonth =
        QDateTime::fromMSecsSinceEpoch(qint64(months.last()["t"].toDouble()), QTimeZone::utc());
    EXPECT_EQ(newestMonth.date(), QDate(2024, 3, 1));
    // Deterministic: the same request gives the same bars.
    EXPECT_EQ(KLineHistory::bars(QStringLiteral("XAUUSD"), QStringLiteral("DAY"), kNow),
              KLineHistory::bars(QStringLiteral("XAUUSD"), QStringLiteral("DAY"), kNow));
    EXPECT_TRUE(KLineHistory::bars(QStringLiteral("EURUSD"), QStringLiteral("YEAR"), kNow).isEmpty());
}

TEST(KLineHistoryTest, ServedOverHttp)
{
    SandboxServer server;
    ASSERT_NE(server.start(0), 0);
    KLineHistory::setNow(kNow);
    QNetworkAccessManager nam;
    auto get = [&](const QString &pathAndQuery) {
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return envelope;
    };
    const QJsonObject ok = get(QStringLiteral("/market/kLine?symbolCode=EURUSD&type=MINUTE5"));
    EXPECT_EQ(ok["code"].toInt(), 200);
    EXPECT_EQ(ok["data"].toArray().size(), 300);
    const QJsonObject day = get(QStringLiteral("/market/kLineByCurrentTradingDay?symbolCode=EURUSD&type=MINUTE1"));
    EXPECT_EQ(day["data"].toArray().size(), 15 * 60 + 27);
    // Refused, with no bars made up: a bad period, no code, a code the broker does not list.
    const QString unknown[] = {QStringLiteral("symbolCode=EURUSD&type=NOPE"), QStringLiteral("type=DAY"),
                               QStringLiteral("symbolCode=ZZZUSD&type=DAY"),
                               QStringLiteral("symbolCode=") + QString(5000, u'A') + QStringLiteral("&type=MINUTE1")};
    for (const QString &query : unknown) {
        const QJsonObject refused = get(QStringLiteral("/market/kLine?") + query);
        EXPECT_EQ(refused["code"].toInt(), 400) << query.left(40).toStdString();
        EXPECT_TRUE(refused["data"].toArray().isEmpty()) << query.left(40).toStdString();
    }
    KLineHistory::setNow(std::nullopt);
}

// Every bar of every period is its minutes': its open the first one's, its close the last one's, its High and Low
// theirs, before the live quotes began (the deterministic past) and across their start; the day's range is the day
// bar's, and the minutes follow each other with no jump, the first quoted one too.
TEST(KLineHistoryTest, EveryBarHoldsItsMinutes)
{
    const qint64 now = at(14, 15, 27);
    const QuotedSince quoted(at(14, 13, 20, 30), now);
    const struct
    {
        const char *world;
        const char *symbol;
        const QuoteSimulator *live;
    } worlds[] = {{"before the start", "EURUSD", nullptr}, {"across the start", "XAUUSD", quoted.simulator.get()}};
    for (const auto &world : worlds) {
        const QString symbol = QLatin1String(world.symbol);
        SCOPED_TRACE(world.world);
        // From the start of February: the previous month's bar is the oldest one checked.
        const std::map<qint64, Bar> minutes = minutesOf(
            symbol, QDateTime(QDate(2024, 2, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch(), now, world.live);
        const Bar *previous = nullptr;
        for (const auto &[t, minute] : minutes) {
            if (previous) {
                ASSERT_EQ(minute.o, previous->c) << "at " << t;
            }
            previous = &minute;
        }
        for (const char *type : {"MINUTE5", "MINUTE15", "MINUTE30", "MINUTE60", "HOUR4", "DAY", "WEEK", "MONTH"}) {
            SCOPED_TRACE(type);
            const QJsonArray bars = KLineHistory::bars(symbol, QLatin1String(type), now, false, world.live);
            ASSERT_GE(bars.size(), 2);
            for (qsizetype i = bars.size() - 2; i < bars.size(); ++i) {
                const Bar bar = barOf(bars.at(i));
                const qint64 end = i + 1 < bars.size() ? barOf(bars.at(i + 1)).t : now + kMinute;
                Bar inside{0, -1, 1e12, 0, bar.t};
                for (auto it = minutes.lower_bound(bar.t); it != minutes.end() && it->first < end; ++it) {
                    if (it->first == bar.t)
                        inside.o = it->second.o;
                    inside.h = std::max(inside.h, it->second.h);
                    inside.l = std::min(inside.l, it->second.l);
                    inside.c = it->second.c;
                }
                EXPECT_EQ(bar.o, inside.o) << "bar " << i;
                EXPECT_EQ(bar.h, inside.h) << "bar " << i;
                EXPECT_EQ(bar.l, inside.l) << "bar " << i;
                EXPECT_EQ(bar.c, inside.c) << "bar " << i;
            }
        }
        const KLineHistory::Day day = KLineHistory::day(symbol, now, world.live);
        const Bar today = barOf(KLineHistory::bars(symbol, QStringLiteral("DAY"), now, false, world.live).last());
        EXPECT_EQ(day.open, today.o);
        EXPECT_EQ(day.high, today.h);
        EXPECT_EQ(day.low, today.l);
    }
}

// The past is a function of the moment and the symbol: asked later, or by a broker started at another time (or
// quoting since), the bars before then and today's open, High and Low are what they were.
TEST(KLineHistoryTest, ThePastStaysWhenAskedLaterOrAfterARestart)
{
    const QString symbol = QStringLiteral("EURUSD");
    const qint64 morning = at(14, 10, 0);
    const qint64 afternoon = at(14, 15, 27);
    const QJsonArray early = KLineHistory::bars(symbol, QStringLiteral("MINUTE60"), morning);
    const QJsonArray late = KLineHistory::bars(symbol, QStringLiteral("MINUTE60"), afternoon);
    for (qsizetype i = 0; i + 1 < early.size(); ++i) {
        const qint64 t = qint64(early.at(i)["t"].toDouble());
        const auto same =
            std::find_if(late.begin(), late.end(), [t](const QJsonValue &v) { return v["t"].toDouble() == double(t); });
        if (same != late.end()) {
            EXPECT_EQ(early.at(i), *same) << "the hour bar of " << t;
        }
    }
    EXPECT_EQ(KLineHistory::day(symbol, morning).open, KLineHistory::day(symbol, afternoon).open);

    // Two brokers started at different times, before either quoted, agree on today to the last digit; one that
    // quoted since the morning agrees with them on the day until its first quote.
    SandboxServer server;
    StompBroker broker(&server);
    KLineHistory::setNow(morning);
    const QuoteSimulator startedEarly(&broker, 1);
    KLineHistory::setNow(at(14, 13, 5, 20));
    const QuoteSimulator startedLater(&broker, 2);
    KLineHistory::setNow(std::nullopt);
    const QuotedSince quoting(morning, afternoon);
    for (const QuoteSimulator *live :
         std::initializer_list<const QuoteSimulator *>{&startedEarly, &startedLater, quoting.simulator.get()}) {
        const KLineHistory::Day day =
            KLineHistory::day(symbol, live == quoting.simulator.get() ? morning : afternoon, live);
        const KLineHistory::Day none = KLineHistory::day(symbol, live == quoting.simulator.get() ? morning : afternoon);
        EXPECT_EQ(day.open, none.open);
        EXPECT_EQ(day.high, none.high);
        EXPECT_EQ(day.low, none.low);
        EXPECT_EQ(day.previousClose, none.previousClose);
    }
    EXPECT_EQ(KLineHistory::day(symbol, afternoon, quoting.simulator.get()).open,
              KLineHistory::day(symbol, afternoon).open);
}

// Each symbol takes a path of its own: no two of them move in step from day to day.
TEST(KLineHistoryTest, EachSymbolTakesItsOwnPath)
{
    QHash<QString, std::vector<double>> returns;
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        const QJsonArray days = KLineHistory::bars(s.code, QStringLiteral("DAY"), kNow);
        for (qsizetype i = 1; i < days.size(); ++i)
            returns[s.code].push_back(std::log(barOf(days.at(i)).c / barOf(days.at(i - 1)).c));
    }
    const auto correlation = [](const std::vector<double> &a, const std::vector<double> &b) {
        double ma = 0, mb = 0;
        for (size_t i = 0; i < a.size(); ++i)
            ma += a[i] / double(a.size()), mb += b[i] / double(b.size());
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < a.size(); ++i)
            ab += (a[i] - ma) * (b[i] - mb), aa += (a[i] - ma) * (a[i] - ma), bb += (b[i] - mb) * (b[i] - mb);
        return ab / std::sqrt(aa * bb);
    };
    const QStringList codes = returns.keys();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        for (qsizetype j = i + 1; j < codes.size(); ++j) {
            EXPECT_LT(std::abs(correlation(returns[codes[i]], returns[codes[j]])), 0.5)
                << codes[i].toStdString() << " and " << codes[j].toStdString();
        }
    }
}
