#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

class QuoteSimulator;
class SandboxServer;

// K-line history for every period, from one series per symbol: before the live quotes began, deterministic prices
// that depend only on the symbol and the moment; from then on the bids the quote simulator quoted (its tape). So
// repeated requests, neighbouring periods, the day's range and the live ticks all agree with each other.
namespace KLineHistory {
// Answers GET "/market/kLine" and "/market/kLineByCurrentTradingDay" (with a cursor: the recorded page of the
// "/market/kLine" fixture) from the series that goes on with the live quotes, when there are any.
void install(SandboxServer &server, const QuoteSimulator *live = nullptr);
// Bars {o, h, l, c, t} oldest first, the newest one holding `nowMs` and closing at `nowMs`: at the live bid when
// `live` quotes the symbol (so that the chart's live ticks go on from there), else near its reference price.
// `type` is a server period code; an unknown code gives no bars. The current-day form covers the UTC day of
// `nowMs` in one-minute bars.
QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay = false,
                const QuoteSimulator *live = nullptr);
// The UTC day of `nowMs` so far, from the same series: its open, the highest and lowest of its one-minute bars
// (so every bar of the day lies inside them, and they only widen as the day goes on) and the previous day's last
// close.
struct Day
{
    double open = 0, high = 0, low = 0, previousClose = 0;
};
Day day(const QString &symbolCode, qint64 nowMs, const QuoteSimulator *live = nullptr);
// The clock the history reads: the real one, or a test's fixed one.
qint64 now();
// A fixed clock for tests; nullopt goes back to the real one.
void setNow(std::optional<qint64> nowMs);
} // namespace KLineHistory
