/*
 * Answers the market's categories, symbols, prices and watch lists from two fixed tables. Each
 * symbol sent out is built by symbolJson(), which joins a table row with the price of the moment,
 * the day's range and a small chart; the list answers differ only in which codes they pass to it.
 * The simulator is optional, and without it prices come from KLineHistory alone. Watch lists are
 * kept in memory by user: reading one is open to guests, changing one needs a session.
 */
#include "MarketOperations.h"

#include "ApiOperations.h"
#include "KLineHistory.h"
#include "QuoteSimulator.h"
#include "ServedTexts.h"

#include <QDateTime>

#include <cmath>

namespace {
SandboxReply sessionExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}
} // namespace

MarketOperations::MarketOperations(SandboxServer &server, const ApiOperations &api, const QuoteSimulator *simulator)
    : m_api(api)
    , m_simulator(simulator)
{
    // Takes const members only, which is why the update, a member that changes the watch lists, is
    // registered separately below. The inner lambda copies the member pointer, since it outlives
    // this call.
    const auto get = [&](const char *path, SandboxReply (MarketOperations::*op)(const SandboxRequest &) const) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path),
                          [this, op](const SandboxRequest &r) { return (this->*op)(r); });
    };
    get("/symbol/category/list", &MarketOperations::categoryList);
    get("/market/symbol/list", &MarketOperations::symbolList);
    get("/market/symbol/price", &MarketOperations::symbolPrice);
    get("/market/watchlist", &MarketOperations::getWatchList);
    server.setHandler(QStringLiteral("PUT"), QStringLiteral("/market/watchlist/update"),
                      [this](const SandboxRequest &r) { return updateWatchList(r); });
    // The chart's history goes on with the live quotes, so their ticks go on from its newest bar.
    if (m_simulator)
        KLineHistory::install(server, m_simulator);
}

// The order here is the order served. The codes must match the category written in the symbol
// table, as the two are joined by plain comparison.
const QList<MarketOperations::Category> &MarketOperations::categories()
{
    static const QList<Category> list{{QStringLiteral("FOREX"), QStringLiteral("Forex")},
                                      {QStringLiteral("METAL"), QStringLiteral("Metals")},
                                      {QStringLiteral("CRYPTO"), QStringLiteral("Crypto")},
                                      {QStringLiteral("INDEX"), QStringLiteral("Indices")}};
    return list;
}

// Rows are filled by position. The scale is the number of decimals prices are written with and has
// to agree with the tick size beside it: 5 goes with 0.00001. A row whose category is not in
// categories() would be missing from the category list, though still found by its code.
const QList<MarketOperations::Symbol> &MarketOperations::symbols()
{
    // Reference prices with typical retail spreads and a second's typical move (about a day's range spread over its
    // seconds: 2 points of EURUSD, 8 cents of gold).
    static const QList<Symbol> list{
        {"EURUSD", "Euro vs US Dollar", "FOREX", 5, "0.00001", 1.08520, 0.00012, 0.00002},
        {"GBPUSD", "Pound vs US Dollar", "FOREX", 5, "0.00001", 1.27110, 0.00015, 0.000025},
        {"USDJPY", "US Dollar vs Yen", "FOREX", 3, "0.001", 151.320, 0.014, 0.003},
        {"AUDUSD", "Aussie vs US Dollar", "FOREX", 5, "0.00001", 0.65870, 0.00013, 0.000015},
        {"XAUUSD", "Gold vs US Dollar", "METAL", 2, "0.01", 2345.12, 0.35, 0.08},
        {"XAGUSD", "Silver vs US Dollar", "METAL", 3, "0.001", 29.415, 0.025, 0.0012},
        {"BTCUSD", "Bitcoin vs US Dollar", "CRYPTO", 2, "0.01", 67250.50, 25.0, 6.0},
        {"ETHUSD", "Ether vs US Dollar", "CRYPTO", 2, "0.01", 3520.40, 2.5, 0.3},
        {"US30", "Dow Jones 30", "INDEX", 1, "0.1", 39150.5, 2.0, 1.0},
        {"NAS100", "Nasdaq 100", "INDEX", 1, "0.1", 18320.2, 1.5, 0.5},
    };
    return list;
}

QStringList MarketOperations::defaultWatchList()
{
    return {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("BTCUSD"), QStringLiteral("US30")};
}

QString MarketOperations::userOf(const SandboxRequest &request) const
{
    return m_api.userIdOf(request);
}

QJsonObject MarketOperations::symbolJson(const Symbol &symbol) const
{
    // The price of the moment: the live quote, else where the history stands.
    const qint64 now = KLineHistory::now();
    // Null without a simulator, and also when the simulator has no such symbol; both cases fall
    // back to the history.
    const QuoteSimulator::Instrument *instrument = m_simulator ? m_simulator->instrument(symbol.code) : nullptr;
    // The history's price counts as the bid, so half the spread is added to get the middle. For
    // EURUSD, 1.08520 with a spread of 0.00012 gives a middle of 1.08526, and below a bid of
    // 1.08520 again and an ask of 1.08532.
    const double mid = instrument ? instrument->mid : KLineHistory::priceAt(symbol.code, now) + symbol.spread / 2;
    // Fixed decimals keep the trailing zeros, so 1.0852 is written as 1.08520.
    const auto text = [&](double value) { return QString::number(value, 'f', symbol.scale); };
    // The day's range and the previous close come from the series the chart's bars come from.
    const KLineHistory::Day day = KLineHistory::day(symbol.code, now, m_simulator);
    return QJsonObject{
        {QStringLiteral("symbolCode"), symbol.code},
        {QStringLiteral("desc"), symbol.desc},
        {QStringLiteral("tickSize"), symbol.tickSize},
        {QStringLiteral("priceScale"), symbol.scale},
        {QStringLiteral("tradeOpen"), true},
        {QStringLiteral("ask"), text(mid + symbol.spread / 2)},
        {QStringLiteral("bid"), text(mid - symbol.spread / 2)},
        {QStringLiteral("yc"), text(day.previousClose)},
        {QStringLiteral("h"), text(day.high)},
        {QStringLiteral("l"), text(day.low)},
        {QStringLiteral("t"), double(QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("selectKlineCache"), miniChart(symbol.code, now)},
    };
}

// Called for every symbol sent out, so the 29 finished closes are cached by code and only the
// running minute is computed each time. At 12:30:45 the cache covers 12:01 to 12:29, and the bar
// of 12:30 is added last.
QJsonArray MarketOperations::miniChart(const QString &code, qint64 nowMs) const
{
    // The closes of the chart's last thirty one-minute bars: the finished ones change only with the minute.
    constexpr int kMinutes = 30;
    const qint64 minute = nowMs - nowMs % 60000;
    const QuoteSimulator::Instrument *instrument = m_simulator ? m_simulator->instrument(code) : nullptr;
    // Part of the cache key beside the minute: when the simulator's count moves, the finished
    // closes are computed again even within the same minute.
    const int pastChanges = instrument ? instrument->pastChanges : 0;
    MiniChart &chart = m_miniCharts[code];
    if (chart.minute != minute || chart.pastChanges != pastChanges)
        chart = {minute, pastChanges,
                 KLineHistory::minuteCloses(code, nowMs, minute - (kMinutes - 1) * 60000, kMinutes - 1, m_simulator)};
    // Works on a copy. Appending to the cached array itself would make it one close longer with
    // each request.
    QJsonArray closes = chart.finished;
    closes.append(KLineHistory::minuteCloses(code, nowMs, minute, 1, m_simulator).first());
    return closes;
}

// Follows the order of the codes given: a repeated code gives a repeated entry, and an unknown one
// is left out without an error.
QJsonArray MarketOperations::symbolsJson(const QStringList &codes) const
{
    QJsonArray array;
    for (const QString &code : codes) {
        for (const auto &symbol : symbols()) {
            if (symbol.code == code)
                array.append(symbolJson(symbol));
        }
    }
    return array;
}

// A category without symbols would still appear, with an empty list. Only its name depends on the
// request's language; the code does not.
SandboxReply MarketOperations::categoryList(const SandboxRequest &request) const
{
    const QString language = ServedTexts::languageOf(request);
    QJsonArray array;
    for (const auto &category : categories()) {
        QJsonArray list;
        for (const auto &symbol : symbols()) {
            if (symbol.category == category.code)
                list.append(symbolJson(symbol));
        }
        array.append(QJsonObject{{QStringLiteral("categoryCode"), category.code},
                                 {QStringLiteral("categoryName"), ServedTexts::translated(category.name, language)},
                                 {QStringLiteral("symbolList"), list}});
    }
    return SandboxReply::envelope(array);
}

SandboxReply MarketOperations::symbolList(const SandboxRequest &request) const
{
    const QString category = request.params.value(QStringLiteral("categoryCode"));
    if (category.isEmpty())
        return SandboxReply::error(400, QStringLiteral("categoryCode is required"));
    // A category that matches no symbol ends in an empty list, not an error; just a missing one is
    // refused.
    QStringList codes;
    for (const auto &symbol : symbols()) {
        if (symbol.category == category)
            codes.append(symbol.code);
    }
    return SandboxReply::envelope(symbolsJson(codes));
}

SandboxReply MarketOperations::symbolPrice(const SandboxRequest &request) const
{
    // Empty parts are dropped, so "EURUSD,,US30," asks for two symbols, and a missing parameter
    // gives an empty list.
    const QStringList codes = request.params.value(QStringLiteral("symbolCodeList")).split(u',', Qt::SkipEmptyParts);
    return SandboxReply::envelope(symbolsJson(codes));
}

SandboxReply MarketOperations::getWatchList(const SandboxRequest &request) const
{
    // A guest gets the guest list; a token this broker does not know is an expired session.
    if (ApiOperations::carriesToken(request) && !m_api.hasSession(request))
        return sessionExpired();
    return SandboxReply::envelope(symbolsJson(watchList(userOf(request))));
}

SandboxReply MarketOperations::updateWatchList(const SandboxRequest &request)
{
    // Stricter than reading: a guest is refused here as well, because the list is stored under the
    // user.
    if (!m_api.hasSession(request))
        return sessionExpired();
    // The new list is built on the side and stored only once every code has passed, so one unknown
    // code leaves the user's earlier list as it was.
    QStringList codes;
    for (const QString &code : request.params.value(QStringLiteral("watchlist")).split(u',', Qt::SkipEmptyParts)) {
        const bool known =
            std::any_of(symbols().cbegin(), symbols().cend(), [&](const Symbol &s) { return s.code == code; });
        if (!known)
            return SandboxReply::error(400, QStringLiteral("Unknown symbol: ") + code);
        // A repeated code keeps its first place: "US30,EURUSD,US30" is stored as US30, EURUSD.
        if (!codes.contains(code))
            codes.append(code);
    }
    // Replaces the earlier list as a whole. An empty parameter passes the loop untouched and
    // stores an empty list.
    m_watchLists.insert(userOf(request), codes);
    return SandboxReply::envelope(QJsonValue());
}
