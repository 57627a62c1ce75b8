#include "KLineHistory.h"

#include "MarketOperations.h"

#include "SandboxServer.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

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

int decimals(double price)
{
    return price < 10 ? 5 : price < 1000 ? 3 : 2;
}

double waveAt(double seconds)
{
    const double hours = seconds / 3600.0;
    return 0.004 * std::sin(hours / 5.0) + 0.012 * std::sin(hours / 97.0) + 0.03 * std::sin(hours / 2011.0);
}

// The level the waves swing around, chosen so that the history ends at the symbol's quoted price: the chart's
// newest bar then meets the live ticks.
double basePrice(const QString &symbol, qint64 nowMs)
{
    double reference = 100;
    for (const auto &s : MarketOperations::symbols()) {
        if (s.code == symbol)
            reference = s.price;
    }
    return reference / (1 + waveAt(double(nowMs) / 1000));
}

// A smooth deterministic "price" at a moment, with a little hashed noise.
double priceAt(double base, double seconds, quint32 seed)
{
    quint32 h = quint32(qint64(seconds)) * 2654435761u ^ seed;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    const double noise = (double(h % 10000) / 10000.0 - 0.5) * 0.0003;
    return base * (1 + waveAt(seconds) + noise);
}

QJsonObject bar(double base, qint64 start, qint64 end, quint32 seed)
{
    const int places = decimals(base);
    const double open = priceAt(base, double(start) / 1000, seed);
    const double close = priceAt(base, double(end) / 1000 - 1, seed);
    double high = std::max(open, close);
    double low = std::min(open, close);
    // Sample inside the bar for the wicks.
    for (int i = 1; i < 4; ++i) {
        const double p = priceAt(base, (double(start) + double(end - start) * i / 4) / 1000, seed ^ 0x9e37u);
        high = std::max(high, p);
        low = std::min(low, p);
    }
    return QJsonObject{{QStringLiteral("o"), QString::number(open, 'f', places)},
                       {QStringLiteral("h"), QString::number(high, 'f', places)},
                       {QStringLiteral("l"), QString::number(low, 'f', places)},
                       {QStringLiteral("c"), QString::number(close, 'f', places)},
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

QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay)
{
    const qint64 length = barLength(type);
    QJsonArray out;
    if (length < 0)
        return out;
    const double base = basePrice(symbolCode, nowMs);
    const quint32 seed = quint32(qHash(symbolCode));
    if (length == 0) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).date();
        const QDate first(today.year(), today.month(), 1);
        for (int i = kBarCount / 3 - 1; i >= 0; --i) {
            const QDateTime start(first.addMonths(-i), QTime(0, 0), QTimeZone::utc());
            out.append(bar(base, start.toMSecsSinceEpoch(), start.addMonths(1).toMSecsSinceEpoch(), seed));
        }
        return out;
    }
    const qint64 newest = nowMs - nowMs % length;
    qint64 first = newest - qint64(kBarCount - 1) * length;
    if (currentDay)
        first = nowMs - nowMs % 86400000; // the UTC day so far
    for (qint64 start = first; start <= newest; start += length)
        out.append(bar(base, start, start + length, seed));
    return out;
}

void install(SandboxServer &server)
{
    const auto handler = [](bool currentDay) {
        return [currentDay](const SandboxRequest &request) {
            const QString symbol = request.query.queryItemValue(QStringLiteral("symbolCode"));
            const QString type = request.query.queryItemValue(QStringLiteral("type"));
            if (symbol.isEmpty() || barLength(type) < 0)
                return SandboxReply::error(400, QStringLiteral("Invalid parameters"));
            // Older pages (a cursor, which no screen sends) answer with the recorded page.
            if (request.query.queryItemValue(QStringLiteral("cursor")).toDouble() > 0) {
                QFile page(QStringLiteral(":/sandbox/data/market/kLine.json"));
                if (page.open(QIODevice::ReadOnly))
                    return SandboxReply::envelope(QJsonDocument::fromJson(page.readAll()).array());
                return SandboxReply::envelope(QJsonArray());
            }
            return SandboxReply::envelope(bars(symbol, type, now(), currentDay));
        };
    };
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLine"), handler(false));
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLineByCurrentTradingDay"), handler(true));
}

} // namespace KLineHistory
