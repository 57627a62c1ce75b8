#include "MarketPath.h"

#include "MarketOperations.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace MarketPath {

namespace {

constexpr qint64 kDayMinutes = 1440;

// How a bar of each level is split: into so many children of so many minutes (a day, an hour, a quarter, five).
struct Level
{
    int children;
    qint64 childMinutes;
};
constexpr Level kLevels[] = {{24, 60}, {4, 15}, {3, 5}, {5, 1}};

// The slow waves of the day path, by their periods in days.
constexpr double kWavePeriods[] = {13, 34, 89, 233, 610, 1597};
constexpr int kWaves = int(std::size(kWavePeriods));

quint64 mix(quint64 x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform draws in [0, 1), one stream per seed.
struct Draws
{
    quint64 state;
    double next()
    {
        state += 0x9E3779B97F4A7C15ull;
        return double(mix(state) >> 11) * 0x1.0p-53;
    }
};

// A hash of the code that stays the same from build to build (qHash may not).
quint64 seedOf(const QString &code)
{
    quint64 h = 0xCBF29CE484222325ull;
    for (const QChar c : code) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    return mix(h);
}

} // namespace

struct Walker::Model
{
    double reference = 100; // the bid the waves swing around
    int places = 2;
    double minuteDeviation = 0.0002; // a minute's typical move, relative
    double dayDeviation = 0.0075;    // a day's
    quint64 seed = 0;
    std::array<double, kWaves> phases{};
};

namespace {

Walker::Model modelOf(const QString &code, double reference, int places, double perSecond, double price)
{
    Walker::Model m;
    m.reference = reference;
    m.places = places;
    m.minuteDeviation = perSecond * std::sqrt(60.0) / price;
    m.dayDeviation = perSecond * std::sqrt(double(kDayMinutes * 60)) / price;
    m.seed = seedOf(code);
    Draws draws{m.seed};
    for (double &phase : m.phases)
        phase = 2 * std::numbers::pi * draws.next();
    return m;
}

const Walker::Model &modelOf(const QString &symbol)
{
    static const QHash<QString, Walker::Model> models = [] {
        QHash<QString, Walker::Model> all;
        for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
            const double bid = QString::number(s.price - s.spread / 2, 'f', s.scale).toDouble();
            all.insert(s.code, modelOf(s.code, bid, s.scale, s.perSecond, s.price));
        }
        return all;
    }();
    static const Walker::Model other = modelOf(QStringLiteral("?"), 100, 2, 0.0075 / std::sqrt(86400.0) * 100, 100);
    const auto it = models.constFind(symbol);
    return it == models.cend() ? other : *it;
}

// The day path's level at the start of a day (the log of the price over the reference): the symbol's waves, each
// as strong as a walk of its length would stray (the longest held back), and a little noise of the day's own.
double levelAt(const Walker::Model &m, qint64 day)
{
    double x = 0;
    for (int k = 0; k < kWaves; ++k) {
        const double period = kWavePeriods[k];
        const double turn = std::fmod(double(day), period) / period;
        x += 0.35 * std::sqrt(std::min(period, 233.0)) * std::sin(2 * std::numbers::pi * turn + m.phases[size_t(k)]);
    }
    Draws draws{m.seed ^ mix(quint64(day))};
    x += 0.8 * (2 * draws.next() - 1);
    return x * m.dayDeviation;
}

Ohlc dayBar(const Walker::Model &m, qint64 day)
{
    const double open = m.reference * std::exp(levelAt(m, day));
    const double close = m.reference * std::exp(levelAt(m, day + 1));
    Draws draws{m.seed ^ mix(quint64(day) ^ 0xD1B54A32D192ED03ull)};
    const double up = draws.next();
    const double down = draws.next();
    return {open, std::max(open, close) * std::exp(m.dayDeviation * (0.1 + 0.6 * up)),
            std::min(open, close) * std::exp(-m.dayDeviation * (0.1 + 0.6 * down)), close};
}

// Where a bar's extremes fall among its n children: the High first or the Low first (the Low more often first in a
// rising bar), each leg of the way open -> first extreme -> second -> close taking time as a walk would, about
// its distance squared.
std::pair<int, int> extremesAt(const Ohlc &bar, int n, Draws &draws)
{
    const double range = std::max(bar.high - bar.low, 1e-12);
    const bool highFirst = draws.next() < 0.5 - 0.4 * (bar.close - bar.open) / range;
    const double legs[] = {highFirst ? bar.high - bar.open : bar.open - bar.low, range,
                           highFirst ? bar.close - bar.low : bar.high - bar.close};
    double weights[3];
    double total = 0;
    for (int i = 0; i < 3; ++i)
        total += weights[i] = (legs[i] * legs[i] + 0.01 * range * range) * (0.5 + draws.next());
    int first = std::clamp(int(n * weights[0] / total), 0, n - 1);
    int second = std::clamp(int(n * (weights[0] + weights[1]) / total), 0, n - 1);
    if (second == first) {
        if (second < n - 1)
            ++second;
        else
            --first;
    }
    return highFirst ? std::pair{first, second} : std::pair{second, first};
}

// Splits a bar into its children: their edges run from the open through the High and the Low (each in the middle
// of a child of its own) to the close, wandering as a walk between them but never out of the bar; the children
// that hold the High and the Low reach them, the others have short wicks.
void split(const Walker::Model &m, const Ohlc &bar, int level, qint64 start, std::array<Ohlc, 24> &out)
{
    const int n = kLevels[level].children;
    const double deviation =
        0.5 * (bar.high + bar.low) * m.minuteDeviation * std::sqrt(double(kLevels[level].childMinutes));
    Draws draws{m.seed ^ mix(quint64(start) * 8 + quint64(level))};
    const auto [highAt, lowAt] = extremesAt(bar, n, draws);
    struct Anchor
    {
        double t, price;
    };
    std::array<Anchor, 4> anchors{
        {{0, bar.open}, {highAt + 0.5, bar.high}, {lowAt + 0.5, bar.low}, {double(n), bar.close}}};
    if (anchors[2].t < anchors[1].t)
        std::swap(anchors[1], anchors[2]);
    const double step = std::sqrt(3.0) * 0.6 * deviation;
    std::array<double, 25> edges{};
    edges[0] = bar.open;
    edges[size_t(n)] = bar.close;
    for (size_t a = 0; a + 1 < anchors.size(); ++a) {
        const Anchor &from = anchors[a];
        const Anchor &to = anchors[a + 1];
        const int first = std::max(1, int(std::floor(from.t)) + 1);
        const int last = std::min(n - 1, int(std::ceil(to.t)) - 1);
        // A walk tied to the line between the two anchors at both ends, shrunk as far as it must to stay inside.
        std::array<double, 25> line{};
        std::array<double, 25> wander{};
        double w = 0;
        for (int k = first; k <= last; ++k)
            wander[size_t(k)] = w += step * (2 * draws.next() - 1);
        const double end = w + step * (2 * draws.next() - 1);
        double shrink = 1;
        for (int k = first; k <= last; ++k) {
            const double along = (k - from.t) / (to.t - from.t);
            line[size_t(k)] = from.price + (to.price - from.price) * along;
            wander[size_t(k)] -= along * end;
            const double room = wander[size_t(k)] > 0 ? bar.high - line[size_t(k)] : line[size_t(k)] - bar.low;
            if (std::abs(wander[size_t(k)]) > room)
                shrink = std::min(shrink, room / std::abs(wander[size_t(k)]));
        }
        for (int k = first; k <= last; ++k)
            edges[size_t(k)] = std::clamp(line[size_t(k)] + shrink * wander[size_t(k)], bar.low, bar.high);
    }
    for (int k = 0; k < n; ++k) {
        const double o = edges[size_t(k)];
        const double c = edges[size_t(k) + 1];
        const double top = std::max(o, c);
        const double bottom = std::min(o, c);
        const double up = draws.next();
        const double down = draws.next();
        out[size_t(k)] = {o, k == highAt ? bar.high : top + std::min(bar.high - top, deviation * (0.05 + 0.35 * up)),
                          k == lowAt ? bar.low : bottom - std::min(bottom - bar.low, deviation * (0.05 + 0.35 * down)),
                          c};
    }
}

} // namespace

Walker::Walker(const QString &symbol)
    : m_model(&modelOf(symbol))
{}

int Walker::places() const
{
    return m_model->places;
}

void Walker::addMinutes(qint64 fromMinute, qint64 toMinute, Span &span) const
{
    for (qint64 day = fromMinute / kDayMinutes; day * kDayMinutes < toMinute; ++day)
        addNode(dayOf(day), 0, day * kDayMinutes, fromMinute, toMinute, span);
}

const Ohlc &Walker::dayOf(qint64 day) const
{
    if (m_day != day) {
        m_dayBar = dayBar(*m_model, day);
        m_day = day;
    }
    return m_dayBar;
}

Ohlc Walker::minute(qint64 minute) const
{
    Span span;
    addMinutes(minute, minute + 1, span);
    return span.bar;
}

void Walker::addNode(const Ohlc &node, int level, qint64 start, qint64 from, qint64 to, Span &span) const
{
    const qint64 length = level == 0 ? kDayMinutes : kLevels[level - 1].childMinutes;
    if (from <= start && start + length <= to) {
        span.add(node);
        return;
    }
    const Level &split = kLevels[level];
    const std::array<Ohlc, 24> &children = childrenOf(node, level, start);
    for (int k = 0; k < split.children; ++k) {
        const qint64 childStart = start + k * split.childMinutes;
        if (childStart + split.childMinutes > from && childStart < to)
            addNode(children[size_t(k)], level + 1, childStart, from, to, span);
    }
}

const std::array<Ohlc, 24> &Walker::childrenOf(const Ohlc &node, int level, qint64 start) const
{
    Split &memo = m_splits[size_t(level)];
    if (memo.start != start) {
        split(*m_model, node, level, start, memo.children);
        memo.start = start;
    }
    return memo.children;
}

} // namespace MarketPath
