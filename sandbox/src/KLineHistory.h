#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

class SandboxServer;

// K-line history for every period: deterministic bars that depend only on the symbol and each bar's own time,
// so repeated requests and neighbouring periods agree with each other.
namespace KLineHistory {
// The bid a symbol's live quotes stand at, when something quotes it.
using LiveBid = std::function<std::optional<double>(const QString &symbolCode)>;
// Answers GET "/market/kLine" and "/market/kLineByCurrentTradingDay" (with a cursor: the recorded page of the
// "/market/kLine" fixture), ending at the live bid when there is one.
void install(SandboxServer &server, LiveBid liveBid = {});
// Bars {o, h, l, c, t} oldest first, the newest one holding `nowMs` and closing at `nowMs`: at `lastBid` when
// given (so that the chart's live ticks go on from there), else near the symbol's reference price. `type` is a
// server period code; an unknown code gives no bars. The current-day form covers the UTC day of `nowMs` in
// one-minute bars.
QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay = false,
                std::optional<double> lastBid = std::nullopt);
// A fixed clock for tests; nullopt goes back to the real one.
void setNow(std::optional<qint64> nowMs);
} // namespace KLineHistory
