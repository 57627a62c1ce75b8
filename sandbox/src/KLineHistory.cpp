/*
 * Builds price bars of each period out of one-minute bars and serves them to the market's K-line
 * requests. A call makes a short-lived Series for one symbol and one moment, which reads the
 * deterministic path up to the first live quote and the simulator's tape from there. Its span()
 * folds those minutes into one bar, and the JSON, day and bid functions all read through it, which
 * keeps their figures in step. Moments come from the caller, except in the request handler and the
 * free span function, which read now().
 */
#include "KLineHistory.h"

#include "MarketOperations.h"
#include "MarketPath.h"
#include "QuoteSimulator.h"

#include "SandboxServer.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace KLineHistory {

namespace {
std::optional<qint64> g_now;

constexpr int kBarCount = 300;
constexpr qint64 kMinute = 60000;
constexpr qint64 kDay = 86400000;

// Besides a length in ms there are two answers callers must test for: 0 for months, whose length
// varies, and -1 for an unlisted code. Neither can serve as the divisor or loop step in bars().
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

using MarketPath::Ohlc;

// One symbol's series as far as `nowMs`: the deterministic minutes until its first live quote, the tape's from
// then on (a minute nobody quoted stays at the close before it).
class Series
{
public:
    Series(const QString &symbol, qint64 nowMs, const QuoteSimulator *live)
        : m_path(symbol)
        , m_nowMs(nowMs)
    {
        const QuoteSimulator::Instrument *instrument = live ? live->instrument(symbol) : nullptr;
        // A tape counts only when it has begun by nowMs. For an earlier moment m_liveFrom keeps
        // its maximum, so the whole bar comes from the path, as it did before anything was quoted.
        if (instrument && !instrument->tape.isEmpty() && instrument->tape.firstKey() <= nowMs) {
            m_tape = &instrument->tape;
            m_liveFrom = m_tape->firstKey();
        }
    }

    int places() const { return m_path.places(); }

    // The bar of [fromMs, toMs) (whole minutes, fromMs at most now) as far as now: the minute that holds now is
    // the part of it so far.
    Ohlc span(qint64 fromMs, qint64 toMs) const
    {
        // The sources are added in time order, since the bar's open is the first minute's and its
        // close the last one's. With no tape and now at 10:07:30, the five-minute bar of 10:05
        // takes the whole minutes 10:05 and 10:06 from the path, then half of 10:07.
        MarketPath::Span span;
        const qint64 nowMinute = m_nowMs - m_nowMs % kMinute;
        const qint64 pathEnd = std::min({toMs, m_liveFrom, nowMinute});
        if (fromMs < pathEnd)
            m_path.addMinutes(fromMs / kMinute, pathEnd / kMinute, span);
        if (nowMinute < m_liveFrom && fromMs <= nowMinute && nowMinute < toMs)
            span.add(partialMinute(nowMinute));
        if (m_tape && toMs > m_liveFrom)
            addTape(std::max(fromMs, m_liveFrom), std::min(toMs, nowMinute + kMinute), span);
        return span.bar;
    }

    // The part of the minute that holds now: from its open straight towards its close.
    Ohlc partialMinute(qint64 minuteMs) const
    {
        const Ohlc whole = m_path.minute(minuteMs / kMinute);
        const double done = double(m_nowMs - minuteMs) / double(kMinute);
        // With open 100, close 102 and 15 seconds gone, done is 0.25 and the price 100.5. On a
        // straight line High and Low are its two ends, so the whole minute's extremes are not
        // used.
        const double close = whole.open + (whole.close - whole.open) * done;
        return {whole.open, std::max(whole.open, close), std::min(whole.open, close), close};
    }

private:
    void addTape(qint64 fromMs, qint64 toMs, MarketPath::Span &span) const
    {
        if (fromMs >= toMs)
            return;
        auto it = m_tape->lowerBound(fromMs);
        // When the first minute has no quote, the last close before it goes in as a flat bar. With
        // quotes at 10:00 and 10:03 only, the 10:01 minute is flat at the 10:00 close. Later gaps
        // need no filling, as a flat minute would change neither High, Low nor final close.
        if ((it == m_tape->cend() || it.key() != fromMs) && it != m_tape->cbegin()) {
            const double close = std::prev(it)->close;
            span.add({close, close, close, close});
        }
        for (; it != m_tape->cend() && it.key() < toMs; ++it)
            span.add({it->open, it->high, it->low, it->close});
    }

    MarketPath::Walker m_path;
    qint64 m_nowMs;
    const QMap<qint64, QuoteSimulator::Minute> *m_tape = nullptr;
    qint64 m_liveFrom = std::numeric_limits<qint64>::max();
};

QJsonObject barJson(const Ohlc &b, qint64 start, int places)
{
    const auto text = [places](double v) { return QString::number(v, 'f', places); };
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
    const Series series(symbolCode, nowMs, live);
    // Months are stepped by the calendar, a third of the usual count, and return before currentDay
    // is looked at.
    if (length == 0) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc()).date();
        const QDate first(today.year(), today.month(), 1);
        for (int i = kBarCount / 3 - 1; i >= 0; --i) {
            const QDateTime start(first.addMonths(-i), QTime(0, 0), QTimeZone::utc());
            const qint64 from = start.toMSecsSinceEpoch();
            out.append(barJson(series.span(from, start.addMonths(1).toMSecsSinceEpoch()), from, series.places()));
        }
        return out;
    }
    // Rounds down to a period start counted from the epoch in UTC. At 10:37 a HOUR4 request has
    // its newest bar at 08:00 and its oldest 299 lengths earlier, 300 bars in all.
    const qint64 newest = nowMs - nowMs % length;
    qint64 first = newest - qint64(kBarCount - 1) * length;
    // At 10:37 the one-minute bars run from 00:00 to 10:37, 638 of them, so kBarCount does not
    // limit this form.
    if (currentDay)
        first = nowMs - nowMs % kDay; // the UTC day so far
    for (qint64 start = first; start <= newest; start += length)
        out.append(barJson(series.span(start, start + length), start, series.places()));
    return out;
}

// firstMs has to be the start of a minute, and a count of 0 gives an empty array.
QJsonArray minuteCloses(const QString &symbolCode, qint64 nowMs, qint64 firstMs, int count, const QuoteSimulator *live)
{
    const Series series(symbolCode, nowMs, live);
    QJsonArray out;
    for (qint64 start = firstMs; start < firstMs + count * kMinute; start += kMinute)
        out.append(QJsonObject{
            {QStringLiteral("c"), QString::number(series.span(start, start + kMinute).close, 'f', series.places())},
            {QStringLiteral("t"), double(start)}});
    return out;
}

Day day(const QString &symbolCode, qint64 nowMs, const QuoteSimulator *live)
{
    const Series series(symbolCode, nowMs, live);
    const qint64 dayStart = nowMs - nowMs % kDay;
    const Ohlc today = series.span(dayStart, dayStart + kDay);
    const auto rounded = [&series](double v) { return QString::number(v, 'f', series.places()).toDouble(); };
    return Day{rounded(today.open), rounded(today.high), rounded(today.low),
               rounded(series.span(dayStart - kMinute, dayStart).close)};
}

// Passes no live source on purpose: the answer stays on the path even for a moment after quotes
// have begun.
double priceAt(const QString &symbolCode, qint64 ms)
{
    return Series(symbolCode, ms, nullptr).partialMinute(ms - ms % kMinute).close;
}

// Read as of now(), so a toMs still to come gives only the part of the bar reached so far. fromMs
// is rounded down to its minute, toMs is taken as given.
MarketPath::Ohlc span(const QString &symbolCode, qint64 fromMs, qint64 toMs, const QuoteSimulator *live)
{
    return Series(symbolCode, now(), live).span(fromMs - fromMs % kMinute, toMs);
}

double bidAt(const QString &symbolCode, qint64 ms, const QuoteSimulator *live)
{
    // The series as it stood then: the minute that holds the moment is read up to it.
    const Series series(symbolCode, ms, live);
    const qint64 minute = ms - ms % kMinute;
    return QString::number(series.span(minute, minute + kMinute).close, 'f', series.places()).toDouble();
}

void install(SandboxServer &server, const QuoteSimulator *live)
{
    // The outer lambda fixes the form and returns the actual handler. live is kept as a plain
    // pointer, so the simulator has to outlive the server's handlers.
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
            if (request.integer(QStringLiteral("cursor")) > 0) {
                QFile page(QStringLiteral(":/sandbox/data/market/kLine.json"));
                if (page.open(QIODevice::ReadOnly))
                    return SandboxReply::envelope(QJsonDocument::fromJson(page.readAll()).array());
                return SandboxReply::envelope(QJsonArray());
            }
            return SandboxReply::envelope(bars(symbol, type, now(), currentDay, live));
        };
    };
    // The cursor is a time in ms; none (or 0) asks for the latest bars.
    const WireInput::Params cursor{
        WireInput::Param::integer(QStringLiteral("cursor"), 0, 4'102'444'800'000, 0),
        WireInput::Param::choice(QStringLiteral("type"),
                                 {QStringLiteral("MINUTE1"), QStringLiteral("MINUTE5"), QStringLiteral("MINUTE15"),
                                  QStringLiteral("MINUTE30"), QStringLiteral("MINUTE60"), QStringLiteral("HOUR4"),
                                  QStringLiteral("DAY"), QStringLiteral("WEEK"), QStringLiteral("MONTH")})};
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLine"), cursor, handler(false));
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLineByCurrentTradingDay"), cursor, handler(true));
}

} // namespace KLineHistory
