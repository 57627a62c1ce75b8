#include "KLineHistory.h"

#include "MarketOperations.h"
#include "QuoteSimulator.h"

#include "SandboxServer.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KLineHistory {

namespace {
std::optional<qint64> g_now;

constexpr int kBarCount = 300;

qint64 barLength(const QString &type)
{
    static const QHash<QString, qint64> lengths = {
        {QStringLiteral("MINUTE1"), 60000},    {QStringLiteral("MINUTE5"), 300000},
        {QStringLiteral("MINUTE15"), 900000},  {QStringLiteral("MINUTE30"), 1800000},
        {QStringLiteral("MINUTE60"), 3600000}, {QStringLiteral("HOUR4"), 14400000},
        {QStringLiteral("DAY"), 86400000},     {QStringLiteral("WEEK"), 604800000},
        {QStringLiteral("MONTH"), 0}, // calendar months
    };
    return lengths.value(type, -1);
}

double waveAt(double seconds)
{
    const double hours = seconds / 3600.0;
    return 0.004 * std::sin(hours / 5.0) + 0.012 * std::sin(hours / 97.0) + 0.03 * std::sin(hours / 2011.0);
}

// The relative swing of the "price" at a moment: smooth waves with a little hashed noise per second.
double shapeAt(double seconds, quint32 seed)
{
    quint32 h = quint32(qint64(seconds)) * 2654435761u ^ seed;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    const double noise = (double(h % 10000) / 10000.0 - 0.5) * 0.0003;
    return waveAt(seconds) + noise;
}

struct Series
{
    double base; // the level the waves swing around
    quint32 seed;
    int places;
    qint64 nowMs; // no bar reads the future: the newest one closes here
    // From liveFrom on, the prices are the tape's (none quoted yet: liveStart).
    qint64 liveFrom = std::numeric_limits<qint64>::max();
    double liveStart = 0;
    const QMap<qint64, QuoteSimulator::Minute> *tape = nullptr;

    double at(qint64 ms) const
    {
        ms = std::min(ms, nowMs);
        if (ms < liveFrom)
            return base * (1 + shapeAt(double(ms) / 1000, seed));
        auto it = tape->upperBound(ms);
        return it == tape->cbegin() ? liveStart : std::prev(it)->close;
    }
};

// The series of a symbol: going on with the live quotes when `live` quotes it (its level chosen so that the moment
// they began is at their first bid), else ending at the reference price at `nowMs`.
Series seriesOf(const QString &symbol, qint64 nowMs, const QuoteSimulator *live)
{
    double reference = 100;
    int places = 2;
    for (const auto &s : MarketOperations::symbols()) {
        if (s.code == symbol) {
            reference = QString::number(s.price - s.spread / 2, 'f', s.scale).toDouble();
            places = s.scale;
        }
    }
    const quint32 seed = quint32(qHash(symbol));
    Series series{0, seed, places, nowMs};
    const QuoteSimulator::Instrument *instrument = live ? live->instrument(symbol) : nullptr;
    qint64 anchor = nowMs;
    if (instrument && nowMs >= live->startMs()) {
        anchor = series.liveFrom = live->startMs();
        series.liveStart = reference;
        series.tape = &instrument->tape;
    }
    series.base = reference / (1 + shapeAt(double(anchor) / 1000, seed));
    return series;
}

struct Ohlc
{
    double open, high, low, close;
};

Ohlc barOf(const Series &series, qint64 start, qint64 end)
{
    Ohlc bar{series.at(start), 0, 0, 0};
    // The bar that holds the moment closes at it, even in its last second.
    bar.close = series.at(end > series.nowMs ? series.nowMs : end - 1000);
    bar.high = std::max(bar.open, bar.close);
    bar.low = std::min(bar.open, bar.close);
    // Sample inside the bar for the wicks, and take every quoted minute in it.
    for (int i = 1; i < 4; ++i) {
        const double p = series.at(start + (end - start) * i / 4);
        bar.high = std::max(bar.high, p);
        bar.low = std::min(bar.low, p);
    }
    if (series.tape && end > series.liveFrom) {
        for (auto it = series.tape->lowerBound(std::max(start, series.liveFrom));
             it != series.tape->cend() && it.key() < end; ++it) {
            bar.high = std::max(bar.high, it->high);
            bar.low = std::min(bar.low, it->low);
        }
    }
    return bar;
}

QJsonObject bar(const Series &series, qint64 start, qint64 end)
{
    const Ohlc b = barOf(series, start, end);
    const auto text = [&series](double v) { return QString::number(v, 'f', series.places); };
    return QJsonObject{{QStringLiteral("o"), text(b.open)},
                       {QStringLiteral("h"), text(b.high)},
                       {QStringLiteral("l"), text(b.low)},
                       {QStringLiteral("c"), text(b.close)},
                       {QStringLiteral("t"), double(start)}};
}

} // namespace

qint64 now()
{
    return g_now.value_or(QDateTime::currentMSecsSinceEpoch());
}

void setNow(std::optional<qint64> nowMs)
{
    g_now = nowMs;
}

QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay,
                const QuoteSimulator *live)
{
    const qint64 length = barLength(type);
    QJsonArray out;
    if (length < 0)
        return out;
    const Series series = seriesOf(symbolCode, nowMs, live);
    if (length == 0) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).date();
        const QDate first(today.year(), today.month(), 1);
        for (int i = kBarCount / 3 - 1; i >= 0; --i) {
            const QDateTime start(first.addMonths(-i), QTime(0, 0), QTimeZone::utc());
            out.append(bar(series, start.toMSecsSinceEpoch(), start.addMonths(1).toMSecsSinceEpoch()));
        }
        return out;
    }
    const qint64 newest = nowMs - nowMs % length;
    qint64 first = newest - qint64(kBarCount - 1) * length;
    if (currentDay)
        first = nowMs - nowMs % 86400000; // the UTC day so far
    for (qint64 start = first; start <= newest; start += length)
        out.append(bar(series, start, start + length));
    return out;
}

Day day(const QString &symbolCode, qint64 nowMs, const QuoteSimulator *live)
{
    const Series series = seriesOf(symbolCode, nowMs, live);
    const qint64 dayStart = nowMs - nowMs % 86400000;
    const auto rounded = [&series](double v) { return QString::number(v, 'f', series.places).toDouble(); };
    Day d;
    d.previousClose = rounded(series.at(dayStart - 1000));
    for (qint64 start = dayStart; start <= nowMs; start += 60000) {
        const Ohlc b = barOf(series, start, start + 60000);
        if (start == dayStart) {
            d.open = b.open;
            d.high = b.high;
            d.low = b.low;
        }
        d.high = std::max(d.high, b.high);
        d.low = std::min(d.low, b.low);
    }
    d.open = rounded(d.open);
    d.high = rounded(d.high);
    d.low = rounded(d.low);
    return d;
}

void install(SandboxServer &server, const QuoteSimulator *live)
{
    const auto handler = [live](bool currentDay) {
        return [currentDay, live](const SandboxRequest &request) {
            const QString symbol = request.query.queryItemValue(QStringLiteral("symbolCode"));
            const QString type = request.query.queryItemValue(QStringLiteral("type"));
            if (symbol.isEmpty() || barLength(type) < 0)
                return SandboxReply::error(400, QStringLiteral("Invalid parameters"));
            // A code the broker does not list has no history: none is made up for it.
            const auto &known = MarketOperations::symbols();
            if (std::none_of(known.begin(), known.end(), [&](const auto &s) { return s.code == symbol; }))
                return SandboxReply::error(400, QStringLiteral("Unknown symbol"));
            // Older pages (a cursor, which no screen sends) answer with the recorded page.
            if (request.query.queryItemValue(QStringLiteral("cursor")).toDouble() > 0) {
                QFile page(QStringLiteral(":/sandbox/data/market/kLine.json"));
                if (page.open(QIODevice::ReadOnly))
                    return SandboxReply::envelope(QJsonDocument::fromJson(page.readAll()).array());
                return SandboxReply::envelope(QJsonArray());
            }
            return SandboxReply::envelope(bars(symbol, type, now(), currentDay, live));
        };
    };
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLine"), handler(false));
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLineByCurrentTradingDay"), handler(true));
}

} // namespace KLineHistory
