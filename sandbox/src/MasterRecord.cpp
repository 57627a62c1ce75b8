/*
 * Keeps a trader's closed trades and turns stretches of them into totals, a verdict against the
 * week's or month's requirements, and the texts of an answer. The constructor lays down past
 * trades relative to one moment; later closes join the same list. Both day and period sum that
 * list through between, the first by local calendar days, the second by fixed lengths back from a
 * given now. The resulting Block goes to qualifies or progressJson, which round alike so that
 * verdict and figures agree.
 */
#include "MasterRecord.h"

#include "TradeOperations.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kMinute = 60 * 1000;

double rounded(double value)
{
    const double r = std::round(value * 100) / 100;
    // A value of -0.004 rounds to -0.0, which compares equal to 0 and leaves as plain 0; money
    // would otherwise print "-0.00".
    return r == 0 ? 0 : r; // no "-0"
}

// Works on the local date instead of subtracting 24-hour lengths, so days with a clock change keep
// their own start; -1 gives tomorrow.
qint64 startOfDay(qint64 ms, int daysAgo)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date().addDays(-daysAgo).startOfDay().toMSecsSinceEpoch();
}

qint64 holding(int i)
{
    return (30 + (i % 5) * 45) * kMinute;
}

} // namespace

double MasterRecord::Block::rate() const
{
    return profit / TradeOperations::StartBalance * 100;
}

MasterRecord::MasterRecord(qint64 now)
{
    // The last seven days by the calendar, lots and profit per trade: a week that qualifies (17 closes, 8.3 lots,
    // $1120 or 11.2 %), today with 6 closes for $412.50 and yesterday's $1523.60; the days between lost.
    const QList<QList<std::pair<double, double>>> days{
        {{0.5, 120.00}, {0.5, -35.50}, {0.5, 88.25}, {0.5, 64.75}, {0.5, 150.00}, {0.5, 25.00}},
        {{0.6, 812.40}, {0.8, -120.00}, {0.5, 455.20}, {0.7, 376.00}},
        {{0.4, -210.30}, {0.4, 50.00}},
        {{0.3, -95.80}},
        {{0.5, -300.00}, {0.3, 40.00}},
        {},
        {{0.4, -250.00}, {0.4, -50.00}},
    };
    const qint64 today = startOfDay(now, 0);
    for (int d = 0; d < days.size(); ++d) {
        const auto &trades = days.at(d);
        for (int k = 0; k < trades.size(); ++k) {
            // Today's trades lie between midnight and now, the other days' from nine in the morning.
            const qint64 close = d == 0 ? today + (now - today) * (k + 1) / (trades.size() + 1)
                                        : startOfDay(now, d) + 9 * 60 * kMinute + k * 90 * kMinute;
            m_trades.append(Trade{close - holding(k), close, trades.at(k).first, trades.at(k).second});
        }
    }
    // Further back, by whole days before now: the month's other weeks fall short, the month before qualified, the
    // one before that fell short of its closes and the fourth qualified again.
    const struct
    {
        int from, to, count;
        double lots;
        qint64 cents;
    } stretches[] = {
        {7, 29, 10, 4.0, 20000}, {30, 59, 45, 22.5, 250000}, {60, 89, 30, 12, 90000}, {90, 119, 40, 20, 215000}};
    for (const auto &s : stretches) {
        // Whole cents keep the total exact: the trades get the truncated share plus or minus $60
        // in turn, and the last takes what is left. For 20000 cents over 10 trades the base is
        // 2000, the first nine alternate 8000 and -4000 and reach 24000, so the last is -4000.
        const qint64 base = s.cents / s.count;
        qint64 sum = 0;
        for (int i = 0; i < s.count; ++i) {
            const qint64 cents = i + 1 < s.count ? base + (i % 2 == 0 ? 6000 : -6000) : s.cents - sum;
            sum += cents;
            const int daysAgo = s.from + i * (s.to - s.from + 1) / s.count;
            // The extra hour puts a trade of day 7 just outside the latest week and one of day 30
            // just outside the latest month.
            const qint64 close = now - daysAgo * Day - 60 * kMinute;
            m_trades.append(Trade{close - holding(i), close, s.lots / s.count, double(cents) / 100});
        }
    }
}

MasterRecord::Block MasterRecord::between(qint64 start, qint64 end) const
{
    Block b;
    b.start = start;
    b.end = end;
    for (const Trade &t : m_trades) {
        // The start is included and the end is not, so neighbouring days do not count a trade
        // twice.
        if (t.closeTime < start || t.closeTime >= end)
            continue;
        ++b.closeCount;
        b.volume += t.lots;
        b.profit += t.profit;
    }
    return b;
}

MasterRecord::Block MasterRecord::day(int daysAgo) const
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return between(startOfDay(now, daysAgo), startOfDay(now, daysAgo - 1));
}

MasterRecord::Block MasterRecord::period(bool month, int periodsAgo, qint64 now) const
{
    const qint64 length = (month ? 30 : 7) * Day;
    const qint64 end = now - periodsAgo * length;
    // The end is excluded by between, so one millisecond more lets a trade closed exactly then
    // count; the Block gets its real end back afterwards.
    Block b = between(end - length, end + 1);
    b.end = end;
    return b;
}

bool MasterRecord::qualifies(const Block &b, bool month)
{
    const Requirement &need = month ? Month : Week;
    // Sums of doubles can fall a hair short (ten times 0.1 gives 0.9999999999999999), hence the
    // rounding before each comparison.
    return b.closeCount >= need.closeCount && rounded(b.volume) >= need.volume && rounded(b.rate()) >= need.rate &&
           rounded(b.profit) >= need.profit;
}

QJsonObject MasterRecord::progressJson(const Block &b, bool month, int finalRanking)
{
    const Requirement &need = month ? Month : Week;
    // What is missing, or 0 once the need is met. The latest month as constructed has 12.3 lots
    // and $1320, which leaves 7.7 lots and $680.
    const auto left = [](double needed, double reached) { return std::max(0.0, rounded(needed) - rounded(reached)); };
    return QJsonObject{{QStringLiteral("startTime"), QString::number(b.start)},
                       {QStringLiteral("endTime"), QString::number(b.end)},
                       {QStringLiteral("closeCount"), b.closeCount},
                       {QStringLiteral("surplusCloseCount"), std::max(0, need.closeCount - b.closeCount)},
                       {QStringLiteral("volume"), figure(b.volume)},
                       {QStringLiteral("surplusVolume"), figure(left(need.volume, b.volume))},
                       {QStringLiteral("profitRate"), figure(b.rate())},
                       {QStringLiteral("surplusProfitRate"), figure(left(need.rate, b.rate()))},
                       {QStringLiteral("profitLoss"), money(b.profit)},
                       {QStringLiteral("surplusProfitLoss"), money(left(need.profit, b.profit))},
                       {QStringLiteral("finalRanking"), finalRanking}};
}

QString MasterRecord::money(double value)
{
    return QString::number(rounded(value), 'f', 2);
}

QString MasterRecord::figure(double value)
{
    return QString::number(rounded(value));
}
