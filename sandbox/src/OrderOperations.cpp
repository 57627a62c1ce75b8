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
                              return guarded(r, [this, &r, answer](Book &b) { return (this->*answer)(r, b); });
                          });
    };
    using WireInput::Param;
    const Param orderId = Param::id(QStringLiteral("orderId"));
    const Param sl = Param::stop(QStringLiteral("sl"));
    const Param tp = Param::stop(QStringLiteral("tp"));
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
          {Param::volume(QStringLiteral("volume")), points("slPoint"), points("tpPoint")},
          &OrderOperations::openVoucherOrder);
    route("POST", "/voucher/trade/order/close", {}, &OrderOperations::closeVoucherOrder);
}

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
        if (!m_trade.checkedPrice(r, QStringLiteral("price"), p.symbol, refusal))
            return refusal;
        const double share = volume / p.volume;
        const double profit = std::round(m_trade.profitOf(p) * share * 100) / 100;
        TradeOperations::Position closedPart = p;
        closedPart.volume = volume;
        if (!m_trade.realise(b, closedPart, profit, QStringLiteral("Manual")))
            return refused(TradeOperations::unbookableMessage());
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
        const auto tp = sl ? m_trade.checkedPrice(r, QStringLiteral("tp"), p.symbol, refusal) : std::nullopt;
        if (!sl || !tp)
            return refusal;
        const auto q = m_trade.quote(p.symbol);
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
        SandboxReply refusal;
        const auto price = m_trade.checkedPrice(r, QStringLiteral("pendingPrice"), p.symbol, refusal);
        if (!price)
            return refusal;
        if (m_trade.nearMarket(p.symbol, p.buy, *price))
            return refused(TradeOperations::nearMarketMessage());
        const auto sl = m_trade.checkedPrice(r, QStringLiteral("sl"), p.symbol, refusal);
        const auto tp = sl ? m_trade.checkedPrice(r, QStringLiteral("tp"), p.symbol, refusal) : std::nullopt;
        if (!sl || !tp)
            return refusal;
        // The stops guard the price the order will fill at.
        if (!TradeOperations::stopsFit(p.buy, *price, *sl, *tp))
            return refused(QStringLiteral("Invalid stop loss or take profit"));
        p.pendingPrice = *price;
        p.sl = *sl;
        p.tp = *tp;
        if (const auto q = m_trade.quote(p.symbol))
            p.above = *price > (p.buy ? q->second : q->first);
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), orderId}});
    }
    return refused(QStringLiteral("Pending order not found"));
}

SandboxReply OrderOperations::cancelPending(const SandboxRequest &r, Book &b)
{
    const qint64 orderId = r.integer(QStringLiteral("orderId"));
    const qsizetype removed = b.pendings.removeIf([orderId](const auto &p) { return p.orderId == orderId; });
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
    const WireInput::Checked volume = WireInput::volume(r.decimal(QStringLiteral("volume")), *SymbolTerms::of(code));
    if (!volume)
        return volume.reply();
    if (takeVoucher && !takeVoucher(r))
        return refused(QStringLiteral("The voucher has been used"));
    TradeOperations::Position p;
    p.orderId = m_trade.nextOrderId();
    p.voucherOrderNo = QStringLiteral("VO%1").arg(m_nextVoucherOrder++, 6, 10, QLatin1Char('0'));
    p.symbol = code;
    p.buy = r.params.value(QStringLiteral("direction")) != QLatin1String("SELL");
    p.volume = volume.value.toDouble();
    p.openPrice = p.buy ? q->second : q->first;
    p.openTime = double(QDateTime::currentMSecsSinceEpoch());
    const MarketOperations::Symbol *symbol = nullptr;
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        if (s.code == code)
            symbol = &s;
    }
    const double tick = symbol ? symbol->tickSize.toDouble() : 0;
    const int scale = symbol ? symbol->scale : 5;
    const double slDistance = double(r.integer(QStringLiteral("slPoint"))) * tick;
    const double tpDistance = double(r.integer(QStringLiteral("tpPoint"))) * tick;
    // On the symbol's digits, as the lists answer them.
    const auto onDigits = [scale](double v) { return QString::number(v, 'f', scale).toDouble(); };
    if (slDistance > 0)
        p.sl = onDigits(p.buy ? p.openPrice - slDistance : p.openPrice + slDistance);
    if (tpDistance > 0)
        p.tp = onDigits(p.buy ? p.openPrice + tpDistance : p.openPrice - tpDistance);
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
        if (number.isEmpty() || p.voucherOrderNo != number)
            continue;
        // The voucher bears a loss; only a profit reaches the balance.
        const double profit = std::max(0.0, m_trade.profitOf(p));
        const TradeOperations::Position closed = p;
        b.positions.removeAt(i);
        if (!m_trade.realise(b, closed, profit, QStringLiteral("Manual"))) {
            b.positions.insert(i, closed);
            return refused(TradeOperations::unbookableMessage());
        }
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("voucherOrderNo"), number}});
    }
    return refused(QStringLiteral("Voucher order not found"));
}
