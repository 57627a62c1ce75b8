#include "PositionOperations.h"

#include "ApiOperations.h"
#include "MarketOperations.h"
#include "TradeOperations.h"

#include <cmath>

namespace {

SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

qint64 orderIdOf(const SandboxRequest &r)
{
    bool ok = false;
    const qint64 id = r.params.value(QStringLiteral("orderId")).toLongLong(&ok);
    return ok ? id : -1;
}

} // namespace

PositionOperations::PositionOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade)
    : m_trade(trade)
{
    // Every answer is about the signed-in user's book, played up to now first.
    auto handle = [&server, &api,
                   this](const char *method, const char *path,
                         std::function<SandboxReply(const SandboxRequest &, TradeOperations::Book &)> answer) {
        server.setHandler(QLatin1String(method), QLatin1String(path), [&api, this, answer](const SandboxRequest &r) {
            if (!api.hasSession(r))
                return expired();
            TradeOperations::Book &book = m_trade.book(MarketOperations::demoUser());
            m_trade.settle(book);
            return answer(r, book);
        });
    };

    handle("GET", "/trade/query/holdPosition/detail", [this](const SandboxRequest &r, TradeOperations::Book &b) {
        const qint64 id = orderIdOf(r);
        for (const TradeOperations::Position &p : std::as_const(b.positions)) {
            if (p.orderId == id)
                return SandboxReply::envelope(m_trade.positionJson(p));
        }
        return SandboxReply::error(404, QStringLiteral("Position not found"));
    });

    handle("POST", "/trade/order/close", [this](const SandboxRequest &r, TradeOperations::Book &b) {
        const qint64 id = orderIdOf(r);
        bool ok = false;
        const double volume = r.params.value(QStringLiteral("volume")).toDouble(&ok);
        for (qsizetype i = 0; i < b.positions.size(); ++i) {
            TradeOperations::Position &p = b.positions[i];
            if (p.orderId != id)
                continue;
            if (!ok || volume <= 0 || volume > p.volume + 1e-9)
                return SandboxReply::error(400, QStringLiteral("Invalid volume"));
            const double profit = m_trade.positionJson(p).value(QStringLiteral("profit")).toString().toDouble();
            const double share = volume / p.volume;
            b.balance += std::round(profit * share * 100) / 100;
            if (volume >= p.volume - 1e-9)
                b.positions.removeAt(i);
            else
                p.volume = std::round((p.volume - volume) * 100) / 100;
            return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), id}});
        }
        return SandboxReply::error(404, QStringLiteral("Position not found"));
    });

    handle("PUT", "/trade/pending/cancel", [](const SandboxRequest &r, TradeOperations::Book &b) {
        const qint64 id = orderIdOf(r);
        const qsizetype before = b.pendings.size();
        b.pendings.removeIf([id](const TradeOperations::Pending &p) { return p.orderId == id; });
        if (b.pendings.size() == before)
            return SandboxReply::error(404, QStringLiteral("Pending order not found"));
        return SandboxReply::envelope(QJsonValue());
    });
}
