#pragma once

#include <QJsonObject>
#include <QList>

// The demo user's record as a trader: its closed trades, those of the four months before the sandbox started and
// every close since. Every figure the broker answers about the user as a master is read from it: the rankings'
// rate and place, the master popup, the week's and month's progress and past records, the day's profit entry and
// the trade statistics.
class MasterRecord
{
public:
    struct Trade
    {
        qint64 openTime = 0;
        qint64 closeTime = 0;
        double lots = 0;
        double profit = 0;
    };
    // The trades closed in one stretch of time.
    struct Block
    {
        qint64 start = 0, end = 0;
        int closeCount = 0;
        double volume = 0, profit = 0;
        // The profit as a share of the account's starting balance, in percent.
        double rate() const;
    };
    // What a master period asks for: closes, lots, return in percent and profit.
    struct Requirement
    {
        int closeCount;
        double volume, rate, profit;
    };
    static constexpr Requirement Week{10, 5, 10, 1000};
    static constexpr Requirement Month{40, 20, 20, 2000};
    static constexpr qint64 Day = 24 * 3600 * 1000;

    // The earlier trades lie at fixed distances before now: today, the six days before and the months behind them.
    explicit MasterRecord(qint64 now);
    // No trades yet: a user the broker registered.
    MasterRecord() = default;
    void post(const Trade &trade) { m_trades.append(trade); }
    const QList<Trade> &trades() const { return m_trades; }

    // The trades closed on a day of the local calendar (0 today).
    Block day(int daysAgo) const;
    // The week's (7 days) or month's (30 days) stretch that ends periodsAgo such stretches before now.
    Block period(bool month, int periodsAgo, qint64 now) const;
    // A period a master meets every requirement of: nothing is left to do.
    static bool qualifies(const Block &block, bool month);
    // A period's progress as the master pages read it: what was reached and what is still missing.
    static QJsonObject progressJson(const Block &block, bool month, int finalRanking);

    // Rounded texts, as every answer writes them.
    static QString money(double value);
    static QString figure(double value);

private:
    Block between(qint64 start, qint64 end) const;

    QList<Trade> m_trades;
};
