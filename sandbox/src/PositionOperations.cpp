/*
 * Answers a request for one open position from the signed-in user's book. The local handle
 * function wraps the route with the login check and the settling of the book, so the answer itself
 * only has to search by order id.
 */
#include "PositionOperations.h"

#include "ApiOperations.h"
#include "TradeOperations.h"

namespace {

SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

} // namespace

PositionOperations::PositionOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade)
    : m_trade(trade)
{
    // Every answer is about the signed-in user's book, played up to now first.
    auto handle = [&server, &api,
                   this](const char *method, const char *path,
                         std::function<SandboxReply(const SandboxRequest &, TradeOperations::Book &)> answer) {
        server.setHandler(QLatin1String(method), QLatin1String(path), {WireInput::Param::id(QStringLiteral("orderId"))},
                          [&api, this, answer](const SandboxRequest &r) {
                              const QString user = api.userIdOf(r);
                              if (user.isEmpty())
                                  return expired();
                              TradeOperations::Book &book = m_trade.book(user);
                              // Must run before the search: a position whose stop has been hit is
                              // closed here and then answers 404, not stale details.
                              m_trade.settle(book);
                              return answer(r, book);
                          });
    };

    handle("GET", "/trade/query/holdPosition/detail", [this](const SandboxRequest &r, TradeOperations::Book &b) {
        const qint64 id = r.integer(QStringLiteral("orderId"));
        // The const view keeps the loop from detaching the list, which would copy it if shared.
        for (const TradeOperations::Position &p : std::as_const(b.positions)) {
            if (p.orderId == id)
                return SandboxReply::envelope(m_trade.positionJson(p, b.leverage));
        }
        return SandboxReply::error(404, QStringLiteral("Position not found"));
    });
}
