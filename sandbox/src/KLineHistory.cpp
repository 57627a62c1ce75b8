#include "KLineHistory.h"

#include "MarketOperations.h"

#include "SandboxServer.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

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

    double at(qint64 ms) const { return base * (1 + shapeAt(double(std::min(ms, nowMs)) / 1000, seed)); }
};

// The series of a symbol, its level chosen so that the moment `nowMs` is at the live bid (or at the reference).
Series seriesOf(const QString &symbol, qint64 nowMs, std::optional<double> lastBid)
{
    double reference = 100;
    int places = 2;
    for (const auto &s : MarketOperations::symbols()) {
        if (s.code == symbol) {
            reference = s.price - s.spread / 2;
            places = s.scale;
        }
    }
    const quint32 seed = quint32(qHash(symbol));
    const double last = lastBid.value_or(reference);
    return Series{last / (1 + shapeAt(double(nowMs) / 1000, seed)), seed, places, nowMs};
}

QJsonObject bar(const Series &series, qint64 start, qint64 end)
{
    const double open = series.at(start);
    // The bar that holds the moment closes at it, even in its last second.
    const double close = series.at(end > series.nowMs ? series.nowMs : end - 1000);
    double high = std::max(open, close);
    double low = std::min(open, close);
    // Sample inside the bar for the wicks.
    for (int i = 1; i < 4; ++i) {
        const double p = series.at(start + (end - start) * i / 4);
        high = std::max(high, p);
        low = std::min(low, p);
    }
    const auto text = [&series](double v) { return QString::number(v, 'f', series.places); };
    return QJsonObject{{QStringLiteral("o"), text(open)},
                       {QStringLiteral("h"), text(high)},
                       {QStringLiteral("l"), text(low)},
                       {QStringLiteral("c"), text(close)},
                       {QStringLiteral("t"), double(start)}};
}

qint64 now()
{
    return g_now.value_or(QDateTime::currentMSecsSinceEpoch());
}
} // namespace

void setNow(std::optional<qint64> nowMs)
{
    g_now = nowMs;
}

QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay,
                std::optional<double> lastBid)
{
    const qint64 length = barLength(type);
    QJsonArray out;
    if (length < 0)
        return out;
    const Series series = seriesOf(symbolCode, nowMs, lastBid);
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

void install(SandboxServer &server, LiveBid liveBid)
{
    const auto handler = [liveBid](bool currentDay) {
        return [currentDay, liveBid](const SandboxRequest &request) {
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
            return SandboxReply::envelope(
                bars(symbol, type, now(), currentDay, liveBid ? liveBid(symbol) : std::nullopt));
        };
    };
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLine"), handler(false));
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLineByCurrentTradingDay"), handler(true));
}

} // namespace KLineHistory
