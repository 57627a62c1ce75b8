/*
 * Keeps a demo trading account for each user and answers the app's account, position and order
 * requests from it. A request passes through guarded, which finds the user's book and lets settle
 * bring it up to the present quotes before the handler reads or changes it. New orders run from
 * orderOf through refusal, the one rule that also judges a pending order again when its level is
 * reached. Closed positions go through realise, which posts the profit to the user's ledger.
 * Equity and margin are not stored: capitalOf works them out from the ledger and the open
 * positions at each look.
 */
#include "TradeOperations.h"

#include "ApiOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SymbolTerms.h"
#include "WireInput.h"

#include <QDateTime>

#include <cmath>

namespace {
// Gives a pointer into the list that symbols() hands out, so that list has to outlive the call and
// the caller must not delete the result. Null means the code is not listed; callers then refuse
// the order or fall back to five decimals.
const MarketOperations::Symbol *symbolOf(const QString &code)
{
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

// Fixed notation with two decimals, so 3.5 becomes "3.50" and large amounts do not turn into
// exponents.
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// The answer of guarded when a request belongs to no user; no book is opened for it.
SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}
} // namespace

// Registers the routes. The handlers capture this, so the object must stay alive, at the same
// address, for as long as the server may call them.
TradeOperations::TradeOperations(SandboxServer &server, const ApiOperations &api, const QuoteSimulator *simulator,
                                 UserOf userOf)
    : m_api(api)
    , m_simulator(simulator)
    , m_userOf(std::move(userOf))
{
    // Without a lookup of the caller's own, the api tells whose request it is. It is captured by
    // reference and so has to outlive this object.
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    // Wraps a GET answer in guarded, so that even a plain read first fills and closes what is due.
    // The answer is copied into the handler because the handler outlives this constructor; the
    // request can stay a reference since guarded calls the answer before it returns.
    auto get = [&](const char *path, std::function<SandboxReply(const SandboxRequest &, Book &)> answer) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path), [this, answer](const SandboxRequest &r) {
            return guarded(r, [&r, answer](Book &b) { return answer(r, b); });
        });
    };
    get("/trade/account/list", [](const SandboxRequest &, Book &b) {
        return SandboxReply::envelope(QJsonArray{QJsonObject{{QStringLiteral("accountId"), b.accountId},
                                                             {QStringLiteral("accountType"), QStringLiteral("DEMO")},
                                                             {QStringLiteral("mtId"), b.accountId},
                                                             {QStringLiteral("groupId"), b.groupId},
                                                             {QStringLiteral("underReview"), false},
                                                             {QStringLiteral("leverage"), b.leverage}}});
    });
    get("/trade/account/capital", [this](const SandboxRequest &r, Book &b) {
        // The number must match the one account of this user's book; another user's number gets
        // the same refusal as one that does not exist.
        if (r.params.value(QStringLiteral("accountId")) != b.accountId)
            return SandboxReply::error(400, QStringLiteral("Unknown account"));
        // An empty object is how capitalJson reports a figure that is not finite. The request then
        // fails as a whole instead of showing half an account.
        const QJsonObject capital = capitalJson(b);
        if (capital.isEmpty())
            return SandboxReply::error(500, QStringLiteral("The account cannot be valued now"));
        return SandboxReply::envelope(capital);
    });
    get("/trade/query/holdPositionRealtime/list", [this](const SandboxRequest &, Book &b) {
        QJsonArray list;
        for (const Position &p : std::as_const(b.positions))
            list.append(positionJson(p, b.leverage));
        return SandboxReply::envelope(list);
    });
    get("/trade/query/pendingRealtime/list", [this](const SandboxRequest &, Book &b) {
        QJsonArray list;
        for (const Pending &p : std::as_const(b.pendings)) {
            // A pending order shows the side it would fill at, the ask (second) for a buy and the
            // bid (first) for a sell. Positions show the opposite side, the one they would close
            // at.
            const auto q = quote(p.symbol);
            const MarketOperations::Symbol *symbol = symbolOf(p.symbol);
            const int scale = symbol ? symbol->scale : 5;
            // The symbol's terms travel with the order, as they do with a position: the edit sheet steps and
            // bounds its prices by them.
            const QJsonObject order{{QStringLiteral("orderId"), p.orderId},
                                    {QStringLiteral("symbol"), p.symbol},
                                    {QStringLiteral("direction"), p.buy ? "BUY" : "SELL"},
                                    {QStringLiteral("volume"), QString::number(p.volume)},
                                    {QStringLiteral("pendingPrice"), levelText(p.symbol, p.pendingPrice)},
                                    {QStringLiteral("currentPrice"),
                                     q ? QString::number(p.buy ? q->second : q->first, 'f', scale) : QString()},
                                    {QStringLiteral("sl"), levelText(p.symbol, p.sl)},
                                    {QStringLiteral("tp"), levelText(p.symbol, p.tp)},
                                    {QStringLiteral("time"), p.time},
                                    {QStringLiteral("priceScale"), scale},
                                    {QStringLiteral("tickSize"), symbol ? symbol->tickSize : QString()}};
            list.append(withTerms(order, p.symbol, q));
        }
        return SandboxReply::envelope(list);
    });
    get("/trade/account/open/info", [&api](const SandboxRequest &, Book &b) {
        const auto user = api.users().findById(b.user);
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("email"), user ? user->email : QString()},
                                                  {QStringLiteral("underReview"), false}});
    });
    get("/user/info/identity/status", [](const SandboxRequest &, Book &b) {
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("status"), b.identityStatus}});
    });
    using WireInput::Param;
    // Both order routes go through guarded too, so a new order is judged against a book whose due
    // fills, stops and stop-outs have already been booked.
    server.setHandler(
        QStringLiteral("POST"), QStringLiteral("/trade/order/open"),
        {Param::side(), Param::volume(QStringLiteral("volume")), Param::stopLoss(), Param::takeProfit()},
        [this](const SandboxRequest &r) { return guarded(r, [this, &r](Book &b) { return openOrder(r, b); }); });
    server.setHandler(
        QStringLiteral("POST"), QStringLiteral("/trade/pending/add"),
        {Param::side(), Param::volume(QStringLiteral("volume")), Param::price(QStringLiteral("pendingPrice")),
         Param::stopLoss(), Param::takeProfit()},
        [this](const SandboxRequest &r) { return guarded(r, [this, &r](Book &b) { return addPending(r, b); }); });
}

// Opens the book on first use and gives it the next account number. The ledger pointer is borrowed
// from m_api, so the ledger must keep its address while the book exists. The reference leads into
// m_books: fetch it anew for each request instead of keeping it across calls that may add a book.
TradeOperations::Book &TradeOperations::book(const QString &user)
{
    auto it = m_books.find(user);
    if (it == m_books.end()) {
        Book fresh;
        fresh.user = user;
        fresh.accountId = QString::number(m_nextAccount++);
        fresh.ledger = &m_api.ledger(user);
        it = m_books.insert(user, fresh);
    }
    return *it;
}

// Prices are acted on here, when a request comes in. Settling has to come before the answer, or
// the user would see, and trade against, positions whose stops were already hit.
SandboxReply TradeOperations::guarded(const SandboxRequest &request, std::function<SandboxReply(Book &)> answer)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return expired();
    Book &b = book(user);
    settle(b);
    return answer(b);
}

// Returns bid and ask in that order, or nothing for an unlisted symbol. A mid of 1.10000 with a
// spread of 0.00020 gives 1.09990 and 1.10010. Without a simulator the history price is the bid:
// half the spread is added to make the mid and taken off again below.
std::optional<std::pair<double, double>> TradeOperations::quote(const QString &code) const
{
    const MarketOperations::Symbol *symbol = symbolOf(code);
    if (!symbol)
        return std::nullopt;
    // Where the market stands when no simulator quotes it, as the lists answer then.
    double mid = KLineHistory::priceAt(code, KLineHistory::now()) + symbol->spread / 2;
    int decimals = symbol->scale;
    double spread = symbol->spread;
    // An instrument of the simulator replaces mid, decimals and spread together, so figures of the
    // two sources are not mixed. A listed symbol the simulator does not carry keeps the history
    // price.
    if (m_simulator) {
        for (const auto &instrument : m_simulator->instruments()) {
            if (instrument.symbol == code) {
                mid = instrument.mid;
                decimals = instrument.decimals;
                spread = instrument.spread;
            }
        }
    }
    // The texts the quote channel sends, read back, so that fills and ticks agree to the digit.
    const double bid = QString::number(mid - spread / 2, 'f', decimals).toDouble();
    const double ask = QString::number(mid + spread / 2, 'f', decimals).toDouble();
    return std::make_pair(bid, ask);
}

// Values a position at the side it would close at, the bid for a buy and the ask for a sell, so a
// fresh market order starts with the spread as its loss: bought at 1.10010 with the bid at
// 1.09990, it is 0.00020 behind. Without a quote or terms the result is 0, neither gain nor loss.
double TradeOperations::profitOf(const Position &p) const
{
    const auto q = quote(p.symbol);
    const SymbolTerms::Terms *terms = SymbolTerms::of(p.symbol);
    if (!q || !terms)
        return 0;
    return SymbolTerms::profit(*terms, p.buy, p.openPrice, p.buy ? q->first : q->second, p.volume,
                               SymbolTerms::rates(p.symbol, q->first, q->second));
}

// Books the profit of a position the caller has already taken out of the book. On false nothing
// was posted and onClosed was not told, so the caller must put the position back, or it would
// vanish without a result.
bool TradeOperations::realise(Book &b, const Position &closed, double profit, const QString &reason)
{
    Ledger::Entry *entry =
        b.ledger->post(Ledger::Kind::TradeProfit, profit,
                       closed.symbol + (closed.buy ? QStringLiteral(" buy") : QStringLiteral(" sell")),
                       QString::number(closed.orderId));
    // Posting comes first because a null entry is the ledger's refusal; the lots and the listener
    // must wait for a real entry.
    if (!entry)
        return false;
    entry->lots = closed.volume;
    if (!onClosed)
        return true;
    const auto q = quote(closed.symbol);
    onClosed(b, closed, q ? (closed.buy ? q->first : q->second) : 0, profit, reason);
    return true;
}

// The open price stands in for both bid and ask, so the symbol's later ticks do not move the
// margin of an open position. Unknown terms give 0.
double TradeOperations::marginOf(const Position &p, double leverage) const
{
    // Held at the rates of the fill: a buy filled at the ask, a sell at the bid.
    const SymbolTerms::Terms *terms = SymbolTerms::of(p.symbol);
    if (!terms)
        return 0;
    const SymbolTerms::Rates rates = SymbolTerms::rates(p.symbol, p.openPrice, p.openPrice);
    return SymbolTerms::margin(*terms, p.volume, p.openPrice, p.buy ? rates.marginAsk : rates.marginBid, leverage);
}

// Adds the contract terms to an order or position and returns the extended copy; a symbol without
// terms comes back unchanged. The limitLevel sent is the same number nearMarket refuses by, so a
// client can work out the allowed distance itself. Without a quote the rates are the defaults of
// Rates.
QJsonObject TradeOperations::withTerms(QJsonObject order, const QString &symbol,
                                       std::optional<std::pair<double, double>> quote)
{
    const SymbolTerms::Terms *terms = SymbolTerms::of(symbol);
    if (!terms)
        return order;
    const SymbolTerms::Rates rates =
        quote ? SymbolTerms::rates(symbol, quote->first, quote->second) : SymbolTerms::Rates{};
    order.insert(QStringLiteral("contractSize"), QString::number(terms->contractSize, 'f', 0));
    order.insert(QStringLiteral("limitLevel"), terms->limitLevel);
    order.insert(QStringLiteral("profitCurrency"), terms->profitCurrency);
    order.insert(QStringLiteral("profitAskExchangeRate"), SymbolTerms::rateText(rates.profitAsk));
    order.insert(QStringLiteral("profitBidExchangeRate"), SymbolTerms::rateText(rates.profitBid));
    return order;
}

// Sums the positions afresh. With a balance of 1000, a floating result of -50 and a margin of 200,
// equity is 950 and free margin 750. The cash bonus is reported beside these figures and not added
// to equity here.
std::optional<TradeOperations::Capital> TradeOperations::capitalOf(const Book &b) const
{
    Capital c;
    // A voucher position is the voucher's: its profit reaches the balance at the close, and it holds no margin.
    for (const Position &p : b.positions) {
        if (!p.voucherOrderNo.isEmpty())
            continue;
        c.floating += profitOf(p);
        c.margin += marginOf(p, b.leverage);
    }
    c.balance = b.ledger->balance();
    c.cashBonus = b.ledger->cashBonus();
    c.equity = c.balance + c.floating;
    c.freeMargin = c.equity - c.margin;
    // One infinite or NaN figure makes the whole capital unknown. Comparisons with NaN are false,
    // so passing it on could switch off the checks built on it; instead refusal turns the order
    // down and stopOut closes nothing.
    for (const double figure : {c.balance, c.cashBonus, c.floating, c.margin, c.equity, c.freeMargin}) {
        if (!std::isfinite(figure))
            return std::nullopt;
    }
    return c;
}

// The margin level is a percentage: equity 950 over margin 200 gives "475.00". With no margin held
// it is "0", which also avoids dividing by zero. An empty object means the capital is unknown, and
// the caller has to test for it.
QJsonObject TradeOperations::capitalJson(const Book &b) const
{
    const std::optional<Capital> c = capitalOf(b);
    if (!c)
        return {};
    return QJsonObject{
        {QStringLiteral("balance"), money(c->balance)},
        {QStringLiteral("creadit"), QStringLiteral("0")},
        {QStringLiteral("equity"), money(c->equity)},
        {QStringLiteral("floatProfitLoss"), money(c->floating)},
        {QStringLiteral("margin"), money(c->margin)},
        {QStringLiteral("freeMargin"), money(c->freeMargin)},
        {QStringLiteral("marginLevel"), c->margin > 0 ? money(c->equity / c->margin * 100) : QStringLiteral("0")},
        {QStringLiteral("cashBonusBalance"), c->cashBonus > 0 ? money(c->cashBonus) : QStringLiteral("0")}};
}

// The current price is the closing side, matching what profitOf uses, so price and profit move
// together. It is an empty text when there is no quote.
QJsonObject TradeOperations::positionJson(const Position &p, double leverage) const
{
    const MarketOperations::Symbol *symbol = symbolOf(p.symbol);
    const SymbolTerms::Terms *terms = SymbolTerms::of(p.symbol);
    const auto q = quote(p.symbol);
    const int scale = symbol ? symbol->scale : 5;
    return withTerms(
        QJsonObject{
            {QStringLiteral("orderId"), p.orderId},
            {QStringLiteral("symbol"), p.symbol},
            {QStringLiteral("symbolDesc"), symbol ? symbol->desc : QString()},
            {QStringLiteral("direction"), p.buy ? "BUY" : "SELL"},
            {QStringLiteral("volume"), QString::number(p.volume)},
            {QStringLiteral("openPrice"), QString::number(p.openPrice, 'f', scale)},
            {QStringLiteral("currentPrice"), q ? QString::number(p.buy ? q->first : q->second, 'f', scale) : QString()},
            {QStringLiteral("openTime"), p.openTime},
            {QStringLiteral("profit"), money(profitOf(p))},
            {QStringLiteral("commission"), QStringLiteral("0")},
            {QStringLiteral("storage"), QStringLiteral("0")},
            {QStringLiteral("sl"), levelText(p.symbol, p.sl)},
            {QStringLiteral("tp"), levelText(p.symbol, p.tp)},
            {QStringLiteral("priceScale"), scale},
            {QStringLiteral("tickSize"), symbol ? symbol->tickSize : QString()},
            {QStringLiteral("volumeSize"), terms ? terms->volumeSize : QStringLiteral("0.01")},
            {QStringLiteral("volumeScale"), 2},
            {QStringLiteral("tradeOpen"), true},
            {QStringLiteral("tradeOpenType"),
             p.voucherOrderNo.isEmpty() ? QStringLiteral("CASH") : QStringLiteral("VOUCHER")},
            {QStringLiteral("voucherOrderNo"), p.voucherOrderNo},
            {QStringLiteral("copyId"), p.copyId},
            {QStringLiteral("margin"), money(marginOf(p, leverage))},
            {QStringLiteral("openReason"), QStringLiteral("Client")},
        },
        p.symbol, q);
}

// A stop of 0 means none is set and fits any price. For a buy at 1.1000, a stop loss of 1.0950 and
// a take profit of 1.1100 fit, while either one at exactly 1.1000 is refused. A sell mirrors this.
bool TradeOperations::stopsFit(bool buy, double price, double sl, double tp)
{
    // Has to come first: a NaN stop fails the comparisons below and would pass as fitting.
    if (!std::isfinite(price) || !std::isfinite(sl) || !std::isfinite(tp))
        return false;
    if (sl != 0 && (buy ? sl >= price : sl <= price))
        return false;
    if (tp != 0 && (buy ? tp <= price : tp >= price))
        return false;
    return true;
}

// Reads a single price parameter and checks it against the symbol's tick size and present ask. The
// reply in refusal is written just when nothing is returned, so read it in that case alone.
std::optional<double> TradeOperations::checkedPrice(const SandboxRequest &r, const QString &key, const QString &symbol,
                                                    SandboxReply &refusal) const
{
    const MarketOperations::Symbol *listed = symbolOf(symbol);
    const auto q = quote(symbol);
    if (!listed || !q) {
        refusal = SandboxReply::error(400, QStringLiteral("Unknown symbol: ") + symbol);
        return std::nullopt;
    }
    const Decimal value = r.decimal(key);
    // Any key other than the two order prices counts as a stop, and a stop that is not "sl" is
    // called a take profit in the message. A new kind of price needs its key added here.
    const bool stop = key != QLatin1String("pendingPrice") && key != QLatin1String("price");
    const WireInput::Checked checked =
        stop ? WireInput::stop(value, listed->tickSize, q->second,
                               key == u"sl" ? QStringLiteral("stop loss") : QStringLiteral("take profit"))
             : WireInput::price(value, listed->tickSize, q->second);
    if (!checked) {
        refusal = checked.reply();
        return std::nullopt;
    }
    return checked.value.toDouble();
}

// An unset level, stored as 0, becomes an empty text rather than "0.00000". Otherwise the text has
// the symbol's own number of decimals.
QString TradeOperations::levelText(const QString &symbol, double level)
{
    if (level == 0)
        return QString();
    const MarketOperations::Symbol *listed = symbolOf(symbol);
    return QString::number(level, 'f', listed ? listed->scale : 5);
}

// Judges an order without changing the book; an empty result means accepted. The checks run from
// symbol and volume through prices and stops to funds, and later ones rely on earlier ones. Use p
// only after acceptance, as a refusal may leave it half filled. Order number and open time are
// left to the caller.
std::optional<SandboxReply> TradeOperations::refusal(const Book &b, const Order &o, Position &p) const
{
    const MarketOperations::Symbol *listed = symbolOf(o.symbol);
    const SymbolTerms::Terms *terms = SymbolTerms::of(o.symbol);
    const auto q = quote(o.symbol);
    if (!listed || !terms || !q)
        return SandboxReply::error(400, QStringLiteral("Unknown symbol: ") + o.symbol);
    const WireInput::Checked volume = WireInput::volume(o.volume, *terms);
    if (!volume)
        return volume.reply();
    // These two roads open at the order's own level, the others at the present quote.
    const bool atLevel = o.road == Road::Pending || o.road == Road::Fill;
    // The prices the user typed; the level the market reached was checked where it was typed.
    if (o.road != Road::Fill) {
        // An order without a level gets a default Checked, which has to count as passed, or each
        // market order would be refused here.
        const WireInput::Checked checks[] = {
            atLevel ? WireInput::price(o.level, listed->tickSize, q->second) : WireInput::Checked{},
            WireInput::stop(o.sl, listed->tickSize, q->second, QStringLiteral("stop loss")),
            WireInput::stop(o.tp, listed->tickSize, q->second, QStringLiteral("take profit"))};
        for (const WireInput::Checked &checked : checks) {
            if (!checked)
                return checked.reply();
        }
    }
    // Asked only when the order is placed. At the fill the market has just reached the level, so
    // the same test would cancel orders for being where they should be.
    if (o.road == Road::Pending && nearMarket(o.symbol, o.buy, o.level.toDouble()))
        return SandboxReply::error(400, nearMarketMessage());
    p = Position{};
    p.symbol = o.symbol;
    p.buy = o.buy;
    p.volume = volume.value.toDouble();
    p.openPrice = atLevel ? o.level.toDouble() : (o.buy ? q->second : q->first);
    p.sl = o.sl.toDouble();
    p.tp = o.tp.toDouble();
    // A pending order's stops guard its level; a market order's the price it would close at now, so that no stop is
    // hit at the fill.
    if (!stopsFit(p.buy, atLevel ? p.openPrice : (p.buy ? q->first : q->second), p.sl, p.tp))
        return SandboxReply::error(400, QStringLiteral("Invalid stop loss or take profit"));
    // What opens now counts at the quote too (a buy is worth the bid), so the book keeps a free margin of at least
    // zero. A voucher holds no margin and bears its own loss. A figure that is not a number answers no comparison:
    // the order is refused rather than let through.
    const std::optional<Capital> capital = capitalOf(b);
    // Pending orders hold no margin in capitalOf, so an order that is now filling is not counted
    // twice although it is still in the list.
    const double margin = o.road == Road::Voucher ? 0 : marginOf(p, b.leverage);
    // With a free margin of 100 and a needed margin of 90, a market order that starts at -15 is
    // refused, as 85 does not cover 90. A pending order of the same margin is accepted, because it
    // has no floating result until it fills, when this is worked out again.
    const double floating = o.road == Road::Market || o.road == Road::Fill ? profitOf(p) : 0;
    if (!capital || !std::isfinite(margin) || !std::isfinite(floating) || !(capital->freeMargin + floating >= margin))
        return SandboxReply::error(InsufficientCode, insufficientMessage());
    return std::nullopt;
}

// Only reads the request; the checks are left to refusal. A level is taken for pending orders
// alone, as the market road does not look at one.
TradeOperations::Order TradeOperations::orderOf(const SandboxRequest &r, Road road)
{
    Order o;
    o.road = road;
    o.symbol = r.params.value(QStringLiteral("symbol"));
    // Whatever is not exactly SELL, a missing direction included, reads as a buy.
    o.buy = r.params.value(QStringLiteral("direction")) != QLatin1String("SELL");
    o.volume = r.decimal(QStringLiteral("volume"));
    if (road == Road::Pending)
        o.level = r.decimal(QStringLiteral("pendingPrice"));
    o.sl = r.decimal(QStringLiteral("sl"));
    o.tp = r.decimal(QStringLiteral("tp"));
    return o;
}

// Runs on a book guarded has just settled, so the free margin that refusal compares with is up to
// date.
SandboxReply TradeOperations::openOrder(const SandboxRequest &r, Book &b)
{
    const Order o = orderOf(r, Road::Market);
    Position p;
    if (const std::optional<SandboxReply> refused = refusal(b, o, p))
        return *refused;
    // Milliseconds since the epoch stay far below 2^53, so a double, the number type of JSON,
    // holds them exactly.
    p.openTime = double(QDateTime::currentMSecsSinceEpoch());
    p.copyId = r.params.value(QStringLiteral("copyId"));
    // Numbered after acceptance, so a refused order uses up no number. Pending orders draw on the
    // same counter, which keeps the numbers distinct across both lists.
    p.orderId = m_nextOrderId++;
    b.positions.append(p);
    opened(r, p);
    // The fill price, as the voucher order reports it: the price sent is the other side of the quote.
    const MarketOperations::Symbol *symbol = symbolOf(p.symbol);
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("orderId"), p.orderId},
                    {QStringLiteral("publishOrderFlag"), true},
                    {QStringLiteral("openPrice"), QString::number(p.openPrice, 'f', symbol ? symbol->scale : 5)}});
}

// Lets refusal check the order and fill a Position, then carries the checked values over; its
// openPrice is the pending level. No margin is set aside, which is why settle asks refusal again
// at the fill.
SandboxReply TradeOperations::addPending(const SandboxRequest &r, Book &b)
{
    const Order o = orderOf(r, Road::Pending);
    Position fill;
    if (const std::optional<SandboxReply> refused = refusal(b, o, fill))
        return *refused;
    Pending p;
    p.symbol = fill.symbol;
    p.buy = fill.buy;
    p.volume = fill.volume;
    p.pendingPrice = fill.openPrice;
    p.sl = fill.sl;
    p.tp = fill.tp;
    p.time = double(QDateTime::currentMSecsSinceEpoch());
    p.orderId = m_nextOrderId++;
    // Remembers from which side the market must come. With the ask at 1.1000, a buy at 1.1050 is
    // above and fills once the ask is at or over it; a buy at 1.0950 fills once the ask is at or
    // under it. It is fixed at placement, since after the crossing the comparison would turn
    // round.
    if (const auto q = quote(p.symbol))
        p.above = p.pendingPrice > (p.buy ? q->second : q->first);
    b.pendings.append(p);
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("orderId"), p.orderId}});
}

// Tells whether a level lies too close to the price it would fill at. With a limitLevel of 50, a
// tick of 0.00001 and the ask at 1.10000, a buy at 1.10050 is 50 ticks away and allowed, one at
// 1.10049 is refused. An unknown symbol gives false, as refusal has turned it down before asking.
bool TradeOperations::nearMarket(const QString &symbol, bool buy, double price) const
{
    const auto q = quote(symbol);
    const SymbolTerms::Terms *terms = SymbolTerms::of(symbol);
    const MarketOperations::Symbol *listed = symbolOf(symbol);
    if (!q || !terms || !listed)
        return false;
    // The band's edges are allowed: compare in ticks, rounded, so the texts' last digit decides.
    const double ticks = std::round(std::abs(price - (buy ? q->second : q->first)) / listed->tickSize.toDouble());
    return ticks < terms->limitLevel;
}

// Three steps whose order matters: pending orders fill first, so that their stops are looked at in
// the same pass; stops close next; the margin level is judged last, on what is left.
void TradeOperations::settle(Book &b)
{
    // The index moves on only past an order that stays. Filling or cancelling removes the entry,
    // and the next one slides into its place.
    for (qsizetype i = 0; i < b.pendings.size();) {
        const Pending &pending = b.pendings.at(i);
        const auto q = quote(pending.symbol);
        const double fill = q ? (pending.buy ? q->second : q->first) : 0;
        const double level = pending.pendingPrice;
        // A level that is not a finite price is never reached: no comparison with it decides a fill.
        if (!q || !std::isfinite(level) || !std::isfinite(fill) || level <= 0 ||
            !(pending.above ? fill >= level : fill <= level)) {
            ++i;
            continue;
        }
        // The order rule again, at the price it fills at: a pending order the book can no longer cover is cancelled,
        // as a broker rejects an order it cannot cover, and kept with its reason.
        const MarketOperations::Symbol *listed = symbolOf(pending.symbol);
        const int scale = listed ? listed->scale : 5;
        // The fill is at the order's level, not at the quote that crossed it: a buy at 1.1050
        // opens at 1.1050 even if the ask is already 1.1060. The stored doubles are turned back
        // into texts at the symbol's decimals, so refusal sees clean decimal values; an unset stop
        // becomes a zero and stays unset.
        Order o;
        o.road = Road::Fill;
        o.symbol = pending.symbol;
        o.buy = pending.buy;
        o.volume = Decimal::fromString(QString::number(pending.volume, 'f', 2));
        o.level = Decimal::fromString(QString::number(level, 'f', scale));
        o.sl = Decimal::fromString(QString::number(pending.sl, 'f', scale));
        o.tp = Decimal::fromString(QString::number(pending.tp, 'f', scale));
        Position p;
        if (const std::optional<SandboxReply> refused = refusal(b, o, p)) {
            cancel(b, i, refused->msg);
            continue;
        }
        // The position keeps the order's number, so the user can follow it from one list to the
        // other. The reference to the pending order ends with its removal, so everything needed
        // from it is read before that.
        p.orderId = pending.orderId;
        p.openTime = double(QDateTime::currentMSecsSinceEpoch());
        b.positions.append(p);
        b.pendings.removeAt(i);
    }
    for (qsizetype i = 0; i < b.positions.size();) {
        const Position &p = b.positions.at(i);
        const auto q = quote(p.symbol);
        const double close = q ? (p.buy ? q->first : q->second) : 0;
        // A level that is not finite counts as unset, so it cannot close the position.
        const double sl = std::isfinite(p.sl) ? p.sl : 0;
        const double tp = std::isfinite(p.tp) ? p.tp : 0;
        // A buy closes at the bid: its stop loss lies below, its take profit above; a sell the other way round.
        const bool stopped = q && sl > 0 && (p.buy ? close <= sl : close >= sl);
        const bool taken = q && tp > 0 && (p.buy ? close >= tp : close <= tp);
        if (!stopped && !taken) {
            ++i;
            continue;
        }
        // A copy, because p refers into the list and is gone after removeAt. The position leaves
        // the book before realise, so the listener is called with a book that no longer holds it.
        // If it has to be put back, the index steps past it; otherwise this loop would try the
        // same position for ever.
        const Position closed = p;
        b.positions.removeAt(i);
        // A profit the book cannot hold closes nothing: the position stays open where it was.
        if (!realise(b, closed, profitOf(closed), stopped ? QStringLiteral("SL") : QStringLiteral("TP")))
            b.positions.insert(i++, closed);
    }
    stopOut(b);
}

// Moves the order at index, which must be valid, from the open list to the history with the
// reason, and tells the user. Callers looping over the list must not advance their index
// afterwards, as the next order now stands there.
void TradeOperations::cancel(Book &b, qsizetype index, const QString &reason)
{
    const Pending order = b.pendings.takeAt(index);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    b.pendingHistory.append({order, reason, now});
    // The last four texts go into one arg call, which fills their places in a single pass, so a
    // percent sign inside the reason is not taken for another placeholder.
    m_api.notices(b.user).append(
        {QStringLiteral("PENDING-%1").arg(order.orderId), QStringLiteral("Your pending order was cancelled"),
         QStringLiteral("Your %1 order %2 of %3 lots %4 at %5 reached its price and was cancelled: %6.")
             .arg(order.buy ? QStringLiteral("buy") : QStringLiteral("sell"))
             .arg(order.orderId)
             .arg(QString::number(order.volume), order.symbol, levelText(order.symbol, order.pendingPrice), reason),
         QStringLiteral("tallyvane://qmz/app/main?tab=trade&type=pending"), now});
}

// Closes the worst position, looks again, and goes on until equity reaches StopOutLevel percent of
// the margin. If that level were 50, equity 90 on margin 200 is under 100, so one is closed;
// should that leave margin 80, the bound is 40 and it ends. Closing turns a floating result into
// balance, so equity hardly changes while the margin shrinks.
void TradeOperations::stopOut(Book &b)
{
    // Only what holds margin is closed: a voucher position holds none.
    while (true) {
        const std::optional<Capital> capital = capitalOf(b);
        if (!capital || !(capital->margin > 0) || capital->equity >= capital->margin * StopOutLevel / 100)
            return;
        // The lowest profit is picked, and of equal ones the first in the list. When all are in
        // profit this is the smallest gain, which is why the notice can speak of a profit.
        qsizetype worst = -1;
        double worstProfit = 0;
        for (qsizetype i = 0; i < b.positions.size(); ++i) {
            const Position &p = b.positions.at(i);
            const double profit = profitOf(p);
            if (p.voucherOrderNo.isEmpty() && (worst < 0 || profit < worstProfit)) {
                worst = i;
                worstProfit = profit;
            }
        }
        if (worst < 0)
            return;
        const Position closed = b.positions.takeAt(worst);
        // A loss the book cannot hold closes nothing, and nothing more is tried on this look.
        if (!realise(b, closed, worstProfit, QStringLiteral("Stop out"))) {
            // Goes back to its old place, so the order of the list is kept. Returning matters:
            // another round would pick the same position and be refused again without end.
            b.positions.insert(worst, closed);
            return;
        }
        const auto q = quote(closed.symbol);
        // Sent after the posting, so the user hears only of closes that took place.
        m_api.notices(b.user).append(
            {QStringLiteral("STOPOUT-%1").arg(closed.orderId), QStringLiteral("Your position was stopped out"),
             QStringLiteral("Your margin level fell below %1%: your %2 position %3 of %4 lots %5 was closed at %6 with "
                            "a %7 of $%8.")
                 .arg(StopOutLevel)
                 .arg(closed.buy ? QStringLiteral("buy") : QStringLiteral("sell"))
                 .arg(closed.orderId)
                 .arg(QString::number(closed.volume), closed.symbol,
                      levelText(closed.symbol, q ? (closed.buy ? q->first : q->second) : 0),
                      worstProfit < 0 ? QStringLiteral("loss") : QStringLiteral("profit"),
                      money(std::abs(worstProfit))),
             QStringLiteral("tallyvane://qmz/app/main?tab=trade&type=history"), QDateTime::currentMSecsSinceEpoch()});
    }
}
