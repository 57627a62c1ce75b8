/*
 * Keeps the closed trades of each account in memory and answers requests for them, along with
 * requests for the account's leverage. The constructor hooks into the trade desk's close callback,
 * so each reported close becomes a ready-made JSON entry in m_closed and a trade in the user's
 * record. List and detail requests then only filter those stored entries. Each handler first gets
 * its book through bookOf, which settles the book, and answers with the login error when there is
 * none.
 */
#include "HistoryOperations.h"

#include "ApiOperations.h"
#include "MarketOperations.h"

#include <QDateTime>
#include <QJsonArray>

namespace {
SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

} // namespace

HistoryOperations::HistoryOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade,
                                     UserOf userOf)
    : m_api(api)
    , m_trade(trade)
    , m_userOf(std::move(userOf))
{
    // Without a caller-supplied way to find the user, the id comes from the API object. The lambda
    // holds api by reference, so api must outlive this object.
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    // The callback captures this, so the object must stay alive and at the same address for as
    // long as the desk can report closes.
    m_trade.onClosed = [this](const TradeOperations::Book &book, const TradeOperations::Position &position,
                              double closePrice, double profit,
                              const QString &reason) { record(book, position, closePrice, profit, reason); };
    auto handle = [&server](const char *method, const char *path, std::function<SandboxReply(const SandboxRequest &)> f,
                            WireInput::Params params = {}) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params), std::move(f));
    };
    using WireInput::Param;
    const WireInput::Params pages{Param::page(QStringLiteral("page")),
                                  Param::size(QStringLiteral("pageSize"), 100, 20)};
    handle(
        "GET", "/trade/query/closePosition/list", [this](const SandboxRequest &r) { return page(r, false); }, pages);
    handle(
        "GET", "/trade/query/voucherClosePosition/list", [this](const SandboxRequest &r) { return page(r, true); },
        pages);
    handle("GET", "/trade/query/closePosition/detail", [this](const SandboxRequest &r) { return detail(r, false); });
    handle("GET", "/trade/query/voucherOrderClosePosition/detail",
           [this](const SandboxRequest &r) { return detail(r, true); });
    handle("GET", "/trade/account/leverageList", [this](const SandboxRequest &r) { return leverageList(r); });
    handle("PUT", "/trade/account/leverage", [this](const SandboxRequest &r) { return changeLeverage(r); },
           {Param::integer(QStringLiteral("leverage"), 1, 1000)});
}

// Returns null when the request has no user, which callers must check before using the book.
// Settling comes before the return so that a handler sees the positions and leverage as they stand
// after any due closes.
TradeOperations::Book *HistoryOperations::bookOf(const SandboxRequest &request)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return nullptr;
    TradeOperations::Book &book = m_trade.book(user);
    // Positions that reached their stop loss or take profit close before the answer.
    m_trade.settle(book);
    return &book;
}

// Runs once per reported close and freezes the trade as JSON, so later requests return the values
// as they were at that moment.
void HistoryOperations::record(const TradeOperations::Book &book, const TradeOperations::Position &p, double closePrice,
                               double profit, const QString &reason)
{
    const auto *symbol = [&p]() -> const MarketOperations::Symbol * {
        for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
            if (s.code == p.symbol)
                return &s;
        }
        return nullptr;
    }();
    // A symbol that is not in the market's table still gets recorded, with an empty description
    // and five decimals: 1.1 is written as "1.10000".
    const int scale = symbol ? symbol->scale : 5;
    // Deal ids come from one counter shared by all accounts, so two accounts never hold the same
    // id.
    QJsonObject json{
        {QStringLiteral("dealId"), m_nextDealId++},
        {QStringLiteral("orderId"), p.orderId},
        {QStringLiteral("symbol"), p.symbol},
        {QStringLiteral("symbolDesc"), symbol ? symbol->desc : QString()},
        {QStringLiteral("openDirection"), p.buy ? "BUY" : "SELL"},
        {QStringLiteral("volume"), QString::number(p.volume)},
        {QStringLiteral("openPrice"), QString::number(p.openPrice, 'f', scale)},
        {QStringLiteral("closePrice"), QString::number(closePrice, 'f', scale)},
        {QStringLiteral("openTime"), p.openTime},
        {QStringLiteral("closeTime"), double(QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("profit"), QString::number(profit, 'f', 2)},
        {QStringLiteral("commission"), QStringLiteral("0")},
        {QStringLiteral("storage"), QStringLiteral("0")},
        {QStringLiteral("priceScale"), scale},
        {QStringLiteral("sl"), TradeOperations::levelText(p.symbol, p.sl)},
        {QStringLiteral("tp"), TradeOperations::levelText(p.symbol, p.tp)},
        {QStringLiteral("tradeOpenType"), p.voucherOrderNo.isEmpty() ? "CASH" : "VOUCHER"},
        {QStringLiteral("voucherOrderNo"), p.voucherOrderNo},
        {QStringLiteral("closeReason"), reason},
        {QStringLiteral("margin"), QStringLiteral("0")},
    };
    // Prepending keeps the newest close first, the order in which page() hands entries out.
    m_closed[book.accountId].prepend(ClosedTrade{json, !p.voucherOrderNo.isEmpty()});
    // The close time is read back from the JSON instead of asking the clock again, so both records
    // carry the same millisecond.
    m_api.tradeRecord(book.user).post(MasterRecord::Trade{
        qint64(p.openTime), qint64(json.value(QStringLiteral("closeTime")).toDouble()), p.volume, profit});
}

SandboxReply HistoryOperations::page(const SandboxRequest &r, bool voucher)
{
    TradeOperations::Book *book = bookOf(r);
    if (!book)
        return expired();
    const qint64 page = r.integer(QStringLiteral("page"));
    const qint64 size = r.integer(QStringLiteral("pageSize"));
    QJsonArray list;
    // Counts only trades of the requested kind, so cash and voucher trades are paged
    // independently.
    int index = 0;
    for (const ClosedTrade &trade : std::as_const(m_closed[book->accountId])) {
        if (trade.voucher != voucher)
            continue;
        // Pages start at 1: page 2 with size 20 takes indexes 20 to 39. A page past the end gives
        // an empty list, not an error.
        if (index >= (page - 1) * size && index < page * size)
            list.append(trade.json);
        ++index;
    }
    return SandboxReply::envelope(list);
}

// Voucher trades are looked up by voucher order number, others by deal id. The search stays within
// the caller's own account, so another account's deal id gives "not found".
SandboxReply HistoryOperations::detail(const SandboxRequest &r, bool voucher)
{
    TradeOperations::Book *book = bookOf(r);
    if (!book)
        return expired();
    const QString key = voucher ? QStringLiteral("voucherOrderNo") : QStringLiteral("dealId");
    const QString wanted = r.params.value(key);
    for (const ClosedTrade &trade : std::as_const(m_closed[book->accountId])) {
        const QJsonValue value = trade.json.value(key);
        // Deal ids are stored as numbers and voucher order numbers as strings, so both are turned
        // into text to compare with the request parameter.
        const QString text = value.isString() ? value.toString() : QString::number(value.toInteger());
        // A missing or empty parameter matches nothing and ends in the 400 answer.
        if (trade.voucher == voucher && !wanted.isEmpty() && text == wanted)
            return SandboxReply::envelope(trade.json);
    }
    return SandboxReply::error(400, QStringLiteral("Closed position not found"));
}

SandboxReply HistoryOperations::leverageList(const SandboxRequest &r)
{
    TradeOperations::Book *book = bookOf(r);
    if (!book)
        return expired();
    const int present = book->leverage;
    QJsonArray list;
    // Compares each offered value with the book's leverage; if that is not among Leverages, no
    // entry is marked current.
    for (int option : Leverages)
        list.append(QJsonObject{{QStringLiteral("current"), option == present},
                                {QStringLiteral("proportion"), QString::number(option)}});
    return SandboxReply::envelope(list);
}

SandboxReply HistoryOperations::changeLeverage(const SandboxRequest &r)
{
    TradeOperations::Book *book = bookOf(r);
    if (!book)
        return expired();
    const qint64 wanted = r.integer(QStringLiteral("leverage"));
    // The route's range of 1 to 1000 is wider than the choice on offer, so the value must also be
    // one of Leverages.
    if (const WireInput::Checked offered = WireInput::leverage(wanted, Leverages); !offered)
        return offered.reply();
    // Only a decrease is blocked by open positions. With a position open at 200, a change to 100
    // is refused, while an offered higher value or 200 itself goes through.
    if (wanted < book->leverage && !book->positions.isEmpty())
        return SandboxReply::error(int(LeverageRefusedCode),
                                   QStringLiteral("Please close all positions before lowering the leverage"));
    book->leverage = int(wanted);
    return SandboxReply::envelope(QJsonValue());
}
