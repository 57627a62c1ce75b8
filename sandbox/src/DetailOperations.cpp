/*
 * Answers the requests a symbol's detail page makes, one handler per path, all registered by the
 * constructor. Each handler reads its parameters as text, looks the symbol up where it needs one,
 * and answers an envelope or an error. Quotes come from the market object and contract terms from
 * SymbolTerms, so little is kept here: the switches that are on and the markets that are closed.
 * The switch and voucher handlers depend on a session, while the detail bundle and the information
 * rows are answered without one.
 */
#include "DetailOperations.h"

#include "ApiOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "PictureOperations.h"
#include "SymbolTerms.h"
#include "TradeOperations.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Compares codes exactly, so case matters, and gives null for an unknown or empty code; callers
// test for that before using the symbol. The pointer leads into the market's own list and is not
// the caller's to free.
const MarketOperations::Symbol *findSymbol(const QString &code)
{
    for (const auto &symbol : MarketOperations::symbols()) {
        if (symbol.code == code)
            return &symbol;
    }
    return nullptr;
}

// Shared by the handlers that refuse a caller without a session, so that they all answer the same
// code and text.
SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

} // namespace

// The registered handlers capture this object's address, so it has to stay where it is for as long
// as the server can call them.
DetailOperations::DetailOperations(SandboxServer &server, const ApiOperations &api, const MarketOperations &market)
    : m_server(server)
    , m_api(api)
    , m_market(market)
{
    // Takes only const member functions, which is why updateSymbolSwitch, the one handler that
    // changes state, is registered separately below. The stored lambda copies the member pointer,
    // as this helper and its arguments are gone once the constructor returns.
    const auto get = [&](const char *path, SandboxReply (DetailOperations::*op)(const SandboxRequest &) const) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path),
                          [this, op](const SandboxRequest &r) { return (this->*op)(r); });
    };
    get("/market/symbol/newDetail", &DetailOperations::newDetail);
    get("/common/switch/getSymbolSwitch", &DetailOperations::symbolSwitch);
    get("/market/voucherSymbolList", &DetailOperations::voucherSymbolList);
    get("/voucher/trade/order/pre", &DetailOperations::voucherOrderPre);
    get("/symbol/symbol/info", &DetailOperations::symbolInfo);
    // A symbol's own switches: its analyses and its price swings.
    server.setHandler(QStringLiteral("PUT"), QStringLiteral("/common/switch/updateSymbolSwitch"),
                      {WireInput::Param::choice(QStringLiteral("type"), {QStringLiteral("NEWS_ANALYSIS"),
                                                                         QStringLiteral("MARKET_FLUCTUATION")}),
                       WireInput::Param::switchStatus()},
                      [this](const SandboxRequest &r) { return updateSymbolSwitch(r); });
}

// One quote, taken once, feeds the whole answer: the price row, the day's high and low and the
// exchange rates all come from it, so the parts can't disagree within a reply.
SandboxReply DetailOperations::newDetail(const SandboxRequest &request) const
{
    const QString code = request.params.value(QStringLiteral("symbolCode"));
    const MarketOperations::Symbol *symbol = findSymbol(code);
    if (!symbol)
        return SandboxReply::error(400, QStringLiteral("Unknown symbol"));
    const QJsonObject price = m_market.symbolJson(*symbol);
    // Writes a price with the symbol's own number of decimals: with a scale of 2, 1.5 becomes
    // "1.50".
    const auto text = [&](double value) { return QString::number(value, 'f', symbol->scale); };
    // The day as the list prices and the chart's bars have it; the buy share varies by symbol.
    const int buy = 35 + int(qHash(symbol->code) % 40);
    // The buy share runs from 35 to 74, as the remainder is 0 to 39, and the sell share is what is
    // left of 100: a remainder of 10 gives 45 and 55. "c" is filled from the quote's "yc", not
    // from the current bid.
    const QJsonObject detail{
        {QStringLiteral("o"), text(KLineHistory::day(symbol->code, KLineHistory::now(), m_market.simulator()).open)},
        {QStringLiteral("c"), price.value(QStringLiteral("yc")).toString()},
        {QStringLiteral("h"), price.value(QStringLiteral("h")).toString()},
        {QStringLiteral("l"), price.value(QStringLiteral("l")).toString()},
        {QStringLiteral("buy"), QString::number(buy)},
        {QStringLiteral("sell"), QString::number(100 - buy)},
    };
    // The terms the books charge and pay by, with the exchange rates at this quote.
    const SymbolTerms::Terms &terms = *SymbolTerms::of(symbol->code);
    // The quote holds its prices as text, so they are turned back into numbers here; a text that
    // is no number would count as 0.
    const SymbolTerms::Rates rates =
        SymbolTerms::rates(symbol->code, price.value(QStringLiteral("bid")).toString().toDouble(),
                           price.value(QStringLiteral("ask")).toString().toDouble());
    // "tradeOpen" and "nextOpenTime" both come from m_closed, so they change together: a symbol
    // missing there is open with a next opening of 0. The leverage is asked for per request,
    // because it depends on the caller's account, and falls back to the fixed one when no hook is
    // set.
    const QJsonObject info{
        {QStringLiteral("symbolCode"), symbol->code},
        {QStringLiteral("priceScale"), symbol->scale},
        {QStringLiteral("tickSize"), symbol->tickSize},
        {QStringLiteral("tradeOpen"), !m_closed.contains(symbol->code)},
        {QStringLiteral("nextOpenTime"), m_closed.value(symbol->code, 0)},
        {QStringLiteral("contractSize"), QString::number(terms.contractSize, 'f', 0)},
        {QStringLiteral("minVolume"), terms.minVolume},
        {QStringLiteral("maxVolume"), terms.maxVolume},
        {QStringLiteral("volumeInterval"), QStringLiteral("0.01,0.05,0.1,1")},
        {QStringLiteral("leverage"), leverageOf ? leverageOf(request) : int(TradeOperations::Leverage)},
        {QStringLiteral("type"), terms.type},
        {QStringLiteral("initialMarginRate"), SymbolTerms::rateText(terms.marginRate)},
        {QStringLiteral("marginAskExchangeRate"), SymbolTerms::rateText(rates.marginAsk)},
        {QStringLiteral("marginBidExchangeRate"), SymbolTerms::rateText(rates.marginBid)},
        {QStringLiteral("volumeSize"), terms.volumeSize},
        {QStringLiteral("volumeScale"), 2},
        {QStringLiteral("limitLevel"), terms.limitLevel},
        {QStringLiteral("profitCurrency"), terms.profitCurrency},
        {QStringLiteral("profitAskExchangeRate"), SymbolTerms::rateText(rates.profitAsk)},
        {QStringLiteral("profitBidExchangeRate"), SymbolTerms::rateText(rates.profitBid)},
        {QStringLiteral("marginCurrency"), terms.marginCurrency},
    };
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("symbolPriceList"), QJsonArray{price}},
                                              {QStringLiteral("symbolTradeDetailsDTO"), detail},
                                              {QStringLiteral("symbolTradeInfoDTO"), info}});
}

// Gives one row per type asked for, in the order asked. A switch that was never set reads as
// DISABLE, and so does a type nobody knows, since only the switches that are on are stored.
SandboxReply DetailOperations::symbolSwitch(const SandboxRequest &request) const
{
    if (!m_api.hasSession(request))
        return loginExpired();
    const QString code = request.params.value(QStringLiteral("symbolCode"));
    QJsonArray list;
    // Empty pieces are dropped: "A,,B" gives two rows, and an empty parameter gives an empty list
    // instead of one nameless row.
    for (const QString &type : request.params.value(QStringLiteral("types")).split(u',', Qt::SkipEmptyParts)) {
        const bool on = m_enabled.contains(code + u'/' + type);
        list.append(QJsonObject{{QStringLiteral("type"), type},
                                {QStringLiteral("status"), on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
    }
    return SandboxReply::envelope(list);
}

// Stores a switch by its presence in m_enabled under "code/type", the same key that symbolSwitch
// and isSymbolSwitchOn build. The three must be changed together, or a switch would be saved and
// never found.
SandboxReply DetailOperations::updateSymbolSwitch(const SandboxRequest &request)
{
    if (!m_api.hasSession(request))
        return loginExpired();
    const QString code = request.params.value(QStringLiteral("symbolCode"));
    const QString type = request.params.value(QStringLiteral("type"));
    const QString status = request.params.value(QStringLiteral("status"));
    // Checked before anything is written, so m_enabled gathers no keys for symbols the market
    // doesn't list.
    if (!findSymbol(code) || type.isEmpty() || (status != u"ENABLE" && status != u"DISABLE"))
        return SandboxReply::error(400, QStringLiteral("symbolCode, type and status are required"));
    // Repeating a request does no harm: inserting a key twice keeps one, and removing an absent
    // key changes nothing.
    if (status == u"ENABLE")
        m_enabled.insert(code + u'/' + type);
    else
        m_enabled.remove(code + u'/' + type);
    return SandboxReply::envelope(QJsonValue());
}

// Without a session or a voucher this answers an empty list and not the login error, unlike the
// other session handlers. An unset holdsVoucher hook counts as holding one.
SandboxReply DetailOperations::voucherSymbolList(const SandboxRequest &request) const
{
    if (!m_api.hasSession(request) || (holdsVoucher && !holdsVoucher(request)))
        return SandboxReply::envelope(QJsonArray());
    QJsonArray list;
    // A voucher code the market doesn't list is left out, as there would be no quote to show for
    // it.
    for (const QString &code : voucherSymbols()) {
        if (const MarketOperations::Symbol *symbol = findSymbol(code))
            list.append(m_market.symbolJson(*symbol));
    }
    return SandboxReply::envelope(QJsonArray{QJsonObject{{QStringLiteral("categoryName"), QStringLiteral("Metals")},
                                                         {QStringLiteral("voucherSymbolList"), list}}});
}

// Applies the same holdsVoucher hook and voucherSymbols list as voucherSymbolList, so a symbol
// offered there is accepted here while the voucher is held. The terms are the same for every
// symbol.
SandboxReply DetailOperations::voucherOrderPre(const SandboxRequest &request) const
{
    if (!m_api.hasSession(request))
        return loginExpired();
    const QString code = request.params.value(QStringLiteral("symbolCode"));
    if (!voucherSymbols().contains(code) || (holdsVoucher && !holdsVoucher(request)))
        return SandboxReply::error(400, QStringLiteral("No voucher for ") + code);
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("symbolCode"), code},
                                              {QStringLiteral("maxProfit"), QStringLiteral("50")},
                                              {QStringLiteral("slPoint"), 300},
                                              {QStringLiteral("tpPoint"), 300},
                                              {QStringLiteral("volume"), QStringLiteral("0.01")},
                                              {QStringLiteral("voucherId"), 1001}});
}

// Only the rows up to the contract size depend on the symbol; the trading hours and the swap are
// fixed text.
SandboxReply DetailOperations::symbolInfo(const SandboxRequest &request) const
{
    const QString code = request.params.value(QStringLiteral("symbolCode"));
    const MarketOperations::Symbol *symbol = findSymbol(code);
    if (!symbol)
        return SandboxReply::error(400, QStringLiteral("Unknown symbol"));
    // The value is an array even for a single text, so a row with one line and a row with three
    // have the same shape.
    const auto row = [](const QString &key, const QStringList &value, const QString &footer = QString()) {
        return QJsonObject{{QStringLiteral("key"), key},
                           {QStringLiteral("value"), QJsonArray::fromStringList(value)},
                           {QStringLiteral("footer"), footer},
                           {QStringLiteral("help"), QString()}};
    };
    return SandboxReply::envelope(QJsonArray{
        row(QStringLiteral("Symbol"), {symbol->code, symbol->desc}),
        row(QStringLiteral("Digits"), {QString::number(symbol->scale)}),
        row(QStringLiteral("Tick size"), {symbol->tickSize}),
        row(QStringLiteral("Contract size"), {QString::number(SymbolTerms::of(symbol->code)->contractSize, 'f', 0)},
            QStringLiteral("Units per lot")),
        row(QStringLiteral("Trading hours"), {QStringLiteral("Mon 00:05-23:55"), QStringLiteral("Tue-Thu 00:00-23:55"),
                                              QStringLiteral("Fri 00:00-23:50")}),
        row(QStringLiteral("Swap"),
            {QStringLiteral("Long -6.52 points, short +1.31 points, charged at 23:59 server time and three times on "
                            "Wednesdays for the weekend")}),
    });
}
