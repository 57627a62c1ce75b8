/*
 * Turns requests about placed orders into changes of one user's book, and opens voucher orders.
 * The constructor ties each route to a member function, and guarded stands between them: it finds
 * the user, settles the book and passes it on. The member then looks up the order or symbol,
 * checks the request and edits the book's positions or pendings. Books, quotes, profits and
 * postings come from the shared TradeOperations, so no orders are kept here, only the counter for
 * voucher order numbers.
 */
#include "OrderOperations.h"

#include "ApiOperations.h"
#include "MarketOperations.h"
#include "SymbolTerms.h"
#include "WireInput.h"

#include <QDateTime>

#include <cmath>

namespace {

SandboxReply refused(const QString &msg)
{
    return SandboxReply::error(400, msg);
}

} // namespace

// The handlers keep this and, when no userOf is given, a reference to api, so both must live as
// long as the server can call them.
OrderOperations::OrderOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade,
                                 TradeOperations::UserOf userOf)
    : m_trade(trade)
    , m_userOf(std::move(userOf))
{
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    const auto route = [&](const char *method, const char *path, WireInput::Params params,
                           SandboxReply (OrderOperations::*answer)(const SandboxRequest &, Book &)) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, answer](const SandboxRequest &r) {
                              // The inner lambda may hold r by reference because guarded calls it
                              // before returning.
                              return guarded(r, [this, &r, answer](Book &b) { return (this->*answer)(r, b); });
                          });
    };
    using WireInput::Param;
    const Param orderId = Param::id(QStringLiteral("orderId"));
    const Param sl = Param::stopLoss();
    const Param tp = Param::takeProfit();
    // Points of a voucher's stops from the fill; 0 for none.
    const auto points = [](const char *key) { return Param::integer(QLatin1String(key), 0, 1'000'000, 0); };
    route("POST", "/trade/order/close",
          {orderId, Param::volume(QStringLiteral("volume")), Param::price(QStringLiteral("price"))},
          &OrderOperations::closeOrder);
    route("PUT", "/trade/order/update", {orderId, sl, tp}, &OrderOperations::updateOrder);
    route("PUT", "/trade/pending/update", {orderId, Param::price(QStringLiteral("pendingPrice")), sl, tp},
          &OrderOperations::updatePending);
    route("PUT", "/trade/pending/cancel", {orderId}, &OrderOperations::cancelPending);
    route("POST", "/voucher/trade/order/open",
          {Param::side(), Param::volume(QStringLiteral("volume")), points("slPoint"), points("tpPoint")},
          &OrderOperations::openVoucherOrder);
    route("POST", "/voucher/trade/order/close", {}, &OrderOperations::closeVoucherOrder);
}

// An empty user ends in a 402 before any book is touched. Settling must come before the answer: a
// position whose stop has been hit is then already gone, and a late close or edit finds nothing
// instead of acting on it.
SandboxReply OrderOperations::guarded(const SandboxRequest &request, std::function<SandboxReply(Book &)> answer)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
    Book &b = m_trade.book(user);
    m_trade.settle(b);
    return answer(b);
}

SandboxReply OrderOperations::closeOrder(const SandboxRequest &r, Book &b)
{
    const qint64 orderId = r.integer(QStringLiteral("orderId"));
    for (qsizetype i = 0; i < b.positions.size(); ++i) {
        TradeOperations::Position &p = b.positions[i];
        // Voucher positions are passed over even when the id matches; they close by their own
        // number, with losses treated differently.
        if (p.orderId != orderId || !p.voucherOrderNo.isEmpty())
            continue;
        // A close takes at most what the position holds.
        SymbolTerms::Terms held = *SymbolTerms::of(p.symbol);
        held.maxVolume = QString::number(p.volume);
        const WireInput::Checked checked = WireInput::volume(r.decimal(QStringLiteral("volume")), held);
        if (!checked)
            return checked.reply();
        const double volume = checked.value.toDouble();
        SandboxReply refusal;
        // The price sent is only checked here. The profit below comes from profitOf, not from this
        // price.
        if (!m_trade.checkedPrice(r, QStringLiteral("price"), p.symbol, refusal))
            return refusal;
        const double share = volume / p.volume;
        // Closing 0.10 of 0.30 lots with 10.00 of running profit gives a share of one third and
        // books 3.33. Rounding to cents before booking keeps the posted amount equal to the one in
        // the answer.
        const double profit = std::round(m_trade.profitOf(p) * share * 100) / 100;
        TradeOperations::Position closedPart = p;
        closedPart.volume = volume;
        // Booked before the position is reduced or removed, so a refused posting leaves the
        // position as it was.
        if (!m_trade.realise(b, closedPart, profit, QStringLiteral("Manual")))
            return refused(TradeOperations::unbookableMessage());
        // The tolerance lets a full close remove the position despite tiny differences between
        // doubles. What remains of a partial close is subtracted in decimals: 0.3 less 0.1 leaves
        // 0.2, where doubles would leave 0.19999999999999998.
        if (std::abs(volume - p.volume) < 1e-9)
            b.positions.removeAt(i);
        else
            p.volume = (Decimal::fromString(held.maxVolume) - checked.value).toDouble();
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), orderId},
                                                  {QStringLiteral("profit"), QString::number(profit, 'f', 2)}});
    }
    return refused(QStringLiteral("Position not found"));
}

SandboxReply OrderOperations::updateOrder(const SandboxRequest &r, Book &b)
{
    const qint64 orderId = r.integer(QStringLiteral("orderId"));
    for (TradeOperations::Position &p : b.positions) {
        if (p.orderId != orderId)
            continue;
        SandboxReply refusal;
        const auto sl = m_trade.checkedPrice(r, QStringLiteral("sl"), p.symbol, refusal);
        // The take profit is checked only once the stop loss has passed, so refusal holds the
        // reply for the first one that failed.
        const auto tp = sl ? m_trade.checkedPrice(r, QStringLiteral("tp"), p.symbol, refusal) : std::nullopt;
        if (!sl || !tp)
            return refusal;
        const auto q = m_trade.quote(p.symbol);
        // Stops are measured against the side the position would close at: the bid for a buy, the
        // ask for a sell. Both are stored only after this test, so a bad pair changes neither.
        if (!q || !TradeOperations::stopsFit(p.buy, p.buy ? q->first : q->second, *sl, *tp))
            return refused(QStringLiteral("Invalid stop loss or take profit"));
        p.sl = *sl;
        p.tp = *tp;
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), orderId}});
    }
    return refused(QStringLiteral("Position not found"));
}

SandboxReply OrderOperations::updatePending(const SandboxRequest &r, Book &b)
{
    const qint64 orderId = r.integer(QStringLiteral("orderId"));
    for (TradeOperations::Pending &p : b.pendings) {
        if (p.orderId != orderId)
            continue;
        // The order as it will stand: its own lots at the new price and stops.
        TradeOperations::Order order;
        order.road = TradeOperations::Road::Pending;
        order.symbol = p.symbol;
        order.buy = p.buy;
        // Going through text with two digits gives the decimal the lots stand for, such as 0.10,
        // rather than the binary value nearest to it.
        order.volume = Decimal::fromString(QString::number(p.volume, 'f', 2));
        order.level = r.decimal(QStringLiteral("pendingPrice"));
        order.sl = r.decimal(QStringLiteral("sl"));
        order.tp = r.decimal(QStringLiteral("tp"));
        TradeOperations::Position fill;
        // The check also fills in fill, whose open price and stops are what gets stored, not the
        // raw request values.
        if (const std::optional<SandboxReply> refusal = m_trade.refusal(b, order, fill))
            return *refusal;
        p.pendingPrice = fill.openPrice;
        p.sl = fill.sl;
        p.tp = fill.tp;
        // Records on which side of the market the new price lies. A buy moved to 1.1050 with the
        // ask at 1.1000 is above; moved to 1.0950 it is not. Without a quote the earlier side
        // stays.
        if (const auto q = m_trade.quote(p.symbol))
            p.above = p.pendingPrice > (p.buy ? q->second : q->first);
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), orderId}});
    }
    return refused(QStringLiteral("Pending order not found"));
}

SandboxReply OrderOperations::cancelPending(const SandboxRequest &r, Book &b)
{
    const qint64 orderId = r.integer(QStringLiteral("orderId"));
    const qsizetype removed = b.pendings.removeIf([orderId](const auto &p) { return p.orderId == orderId; });
    // The number removed tells whether the order existed, so cancelling the same order twice is
    // refused the second time.
    if (removed == 0)
        return refused(QStringLiteral("Pending order not found"));
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), orderId}});
}

SandboxReply OrderOperations::openVoucherOrder(const SandboxRequest &r, Book &b)
{
    const QString code = r.params.value(QStringLiteral("symbol"));
    const auto q = m_trade.quote(code);
    if (!q)
        return refused(QStringLiteral("Unknown symbol: ") + code);
    if (r.params.value(QStringLiteral("voucherId")).isEmpty())
        return refused(QStringLiteral("voucherId is required"));
    TradeOperations::Order order;
    order.road = TradeOperations::Road::Voucher;
    order.symbol = code;
    // Anything but SELL counts as a buy.
    order.buy = r.params.value(QStringLiteral("direction")) != QLatin1String("SELL");
    order.volume = r.decimal(QStringLiteral("volume"));
    const MarketOperations::Symbol *symbol = nullptr;
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        if (s.code == code)
            symbol = &s;
    }
    const Decimal tick = Decimal::fromString(symbol ? symbol->tickSize : QString());
    const int scale = symbol ? symbol->scale : 5;
    // The stops lie so many points from the fill, on the symbol's digits as the lists answer them; 0 for none.
    const Decimal fill = Decimal::fromString(QString::number(order.buy ? q->second : q->first, 'f', scale));
    // A buy filled at 1.10000 with a tick of 0.00001 and slPoint 200 gets its stop loss at
    // 1.09800; tpPoint 300 puts the take profit at 1.10300. For a sell the two sides swap, which
    // is why the calls below pass opposite flags. A distance that is zero or not a number yields
    // 0, meaning no stop.
    const auto stop = [&](const char *key, bool below) {
        const Decimal distance = Decimal(std::int64_t(r.integer(QLatin1String(key)))) * tick;
        if (distance.isNaN() || distance.isZero())
            return Decimal(0);
        return below ? fill - distance : fill + distance;
    };
    order.sl = stop("slPoint", order.buy);
    order.tp = stop("tpPoint", !order.buy);
    TradeOperations::Position p;
    if (const std::optional<SandboxReply> refusal = m_trade.refusal(b, order, p))
        return *refusal;
    // Taken only after the order has passed its checks, so a refused order does not use up the
    // voucher. Nothing after this point can refuse.
    if (takeVoucher && !takeVoucher(r))
        return refused(QStringLiteral("The voucher has been used"));
    p.orderId = m_trade.nextOrderId();
    // Padded to six digits, so the first order is VO000001. A filled voucherOrderNo is also what
    // marks the position as a voucher's in the close functions.
    p.voucherOrderNo = QStringLiteral("VO%1").arg(m_nextVoucherOrder++, 6, 10, QLatin1Char('0'));
    p.openTime = double(QDateTime::currentMSecsSinceEpoch());
    b.positions.append(p);
    m_trade.opened(r, p);
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("voucherOrderNo"), p.voucherOrderNo},
                                              {QStringLiteral("openPrice"), QString::number(p.openPrice, 'f', scale)}});
}

SandboxReply OrderOperations::closeVoucherOrder(const SandboxRequest &r, Book &b)
{
    const QString number = r.params.value(QStringLiteral("voucherOrderNo"));
    for (qsizetype i = 0; i < b.positions.size(); ++i) {
        const TradeOperations::Position &p = b.positions.at(i);
        // Ordinary positions have an empty voucherOrderNo, so an empty number must never match or
        // it would close one of them.
        if (number.isEmpty() || p.voucherOrderNo != number)
            continue;
        // The voucher bears a loss; only a profit reaches the balance.
        const double profit = std::max(0.0, m_trade.profitOf(p));
        // A copy, because p refers into the list and is no longer valid once its element is
        // removed.
        const TradeOperations::Position closed = p;
        // The position leaves the book before the posting. If that is refused, it goes back at the
        // same index, so the list keeps its order.
        b.positions.removeAt(i);
        if (!m_trade.realise(b, closed, profit, QStringLiteral("Manual"))) {
            b.positions.insert(i, closed);
            return refused(TradeOperations::unbookableMessage());
        }
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("voucherOrderNo"), number}});
    }
    return refused(QStringLiteral("Voucher order not found"));
}
