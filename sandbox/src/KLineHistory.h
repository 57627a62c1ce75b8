#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

class SandboxServer;

// K-line history for every period: deterministic bars that depend only on the symbol and each bar's own time,
// so repeated requests and neighbouring periods agree with each other.
namespace KLineHistory {
// Answers GET "/market/kLine" and "/market/kLineByCurrentTradingDay" (with a cursor: the recorded page of the
// "/market/kLine" fixture).
void install(SandboxServer &server);
// Bars {o, h, l, c, t} oldest first, the newest one holding `nowMs`. `type` is a server period code; an unknown
// code gives no bars. The current-day form covers the UTC day of `nowMs` in one-minute bars.
QJsonArray bars(const QString &symbolCode, const QString &type, qint64 nowMs, bool currentDay = false);
// A fixed clock for tests; nullopt goes back to the real one.
void setNow(std::optional<qint64> nowMs);
} // namespace KLineHistory
