#pragma once

#include "MarketPath.h"

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

class QuoteSimulator;
class SandboxServer;

// K-line history for every period, from one series of one-minute bars per symbol: until the symbol's first live
// quote, deterministic bars that depend only on the symbol and the moment (each symbol on a path of its own); from
// then on the bids the quote simulator quoted (its tape), which begin where that series stands. Every bar of every
// period is made of the minutes inside it (its open the first one's, its close the last one's, its High and Low
// theirs), so repeated requests, neighbouring periods, the day's range and the live ticks all agree, and a restart
// changes nothing before its first quote.
namespace KLineHistory {
// Answers GET "/market/kLine" and "/market/kLineByCurrentTradingDay" (with a cursor: the recorded page of the
// "/market/kLine" fixture) from the series that goes on with the live quotes, when there are any.
void install(SandboxServer &server, const QuoteSimulator *live = nullptr);
// The newest 300 bars {o, h, l, c, t} (100 of months), oldest first, the newest one holding `nowMs` and closing at it:
// at the live bid when `live` has quoted the symbol (so that the chart's live ticks go on from there). `type` is a
// server period code; an unknown code gives no bars. The current-day form covers the UTC day of `nowMs` in one-minute
// bars.
QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay = false,
                const QuoteSimulator *live = nullptr);
// The closes {c, t} of `count` one-minute bars from the one starting at `firstMs`, as the list prices' mini chart has
// them at `nowMs`.
QJsonArray minuteCloses(const QString &symbolCode, qint64 nowMs, qint64 firstMs, int count,
                        const QuoteSimulator *live = nullptr);
// The UTC day of `nowMs` so far, from the same series: its open, High and Low (those of its one-minute bars, so
// every bar of the day lies inside them, they equal the day's bar and only widen as the day goes on) and the
// previous day's last close.
struct Day
{
    double open = 0, high = 0, low = 0, previousClose = 0;
};
Day day(const QString &symbolCode, qint64 nowMs, const QuoteSimulator *live = nullptr);
// Where the deterministic series of a symbol stands at a moment (a bid, not rounded): where its live quotes begin.
double priceAt(const QString &symbolCode, qint64 ms);
// The bar of the series over [fromMs, toMs) (whole minutes) as far as the history's clock: the deterministic
// minutes until the symbol's first live quote, the simulator's kept minutes from then on.
MarketPath::Ohlc span(const QString &symbolCode, qint64 fromMs, qint64 toMs, const QuoteSimulator *live = nullptr);
// The bid the series stood at a moment, rounded as quoted: inside the bar of that minute, so a price a fixture
// names at a time is one the chart shows then.
double bidAt(const QString &symbolCode, qint64 ms, const QuoteSimulator *live = nullptr);
// The clock the history and the quotes read: the real one, or a test's fixed one.
qint64 now();
// A fixed clock for tests; nullopt goes back to the real one.
void setNow(std::optional<qint64> nowMs);
} // namespace KLineHistory
