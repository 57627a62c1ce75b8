#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The deterministic market of the sandbox: one-minute bars of a symbol that depend only on the symbol and the
// minute. They are made top down: a day's bar from a few slow waves and a little noise of the symbol's own, then
// the day split into hours, an hour into quarters, a quarter into five-minute bars and those into minutes, each
// split keeping its bar's open, close, High and Low. So a bar of any period is its minutes', and a span of any
// length is read in a few dozen steps instead of minute by minute.
namespace MarketPath {

struct Ohlc
{
    double open = 0, high = 0, low = 0, close = 0;
};

// Bars added in time order, read as one.
struct Span
{
    Ohlc bar;
    bool empty = true;
    void add(const Ohlc &next)
    {
        if (empty) {
            bar = next;
            empty = false;
            return;
        }
        bar.high = std::max(bar.high, next.high);
        bar.low = std::min(bar.low, next.low);
        bar.close = next.close;
    }
};

// One symbol's path (a symbol the broker does not list gets one near 100). It keeps the latest day and split of
// each level, so that neighbouring requests of one walker make each bar once.
class Walker
{
public:
    explicit Walker(const QString &symbol);

    // Adds the one-minute bars of minutes [fromMinute, toMinute) (minutes since 1970) to span, oldest first.
    void addMinutes(qint64 fromMinute, qint64 toMinute, Span &span) const;
    Ohlc minute(qint64 minute) const;
    // The decimals the symbol is quoted with.
    int places() const;

    struct Model;

private:
    struct Split
    {
        qint64 start = -1;
        std::array<Ohlc, 24> children;
    };
    const Ohlc &dayOf(qint64 day) const;
    void addNode(const Ohlc &node, int level, qint64 start, qint64 from, qint64 to, Span &span) const;
    const std::array<Ohlc, 24> &childrenOf(const Ohlc &node, int level, qint64 start) const;

    const Model *m_model;
    mutable std::array<Split, 4> m_splits;
    mutable qint64 m_day = -1;
    mutable Ohlc m_dayBar;
};

} // namespace MarketPath
