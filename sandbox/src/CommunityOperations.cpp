/*
 * Builds the community's sample data once, in the constructor, and answers requests from it
 * afterwards. Analyses and profit posts are worked out from the simulated price history, so the
 * prices they quote agree with the charts of the same moments. The list handlers filter first,
 * then cut out a page with pageOf(), and give way to busy() while their list's name is in
 * m_failing. Likes change both m_likes and the support count of the stored analysis, so the next
 * list shows them. The demo user's ranking row is not stored: ownEntry() works it out for each
 * request, and both the ranking and the popup take it from there.
 */
#include "CommunityOperations.h"

#include "ApiOperations.h"
#include "BrokerPages.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "SymbolTerms.h"

#include <QJsonArray>
#include <QLocale>

namespace {

// The answer to a popup request without a session and to a like for which no user is found;
// reading the lists needs neither.
SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// What a list answers while setFailing() has it switched off.
SandboxReply busy()
{
    return SandboxReply::error(500, QStringLiteral("Community service busy"));
}

// Page pageNo (from 1) of pageSize rows.
template <class T> QList<T> pageOf(const QList<T> &rows, const SandboxRequest &request, const char *pageKey)
{
    // The name of the page parameter differs: the ranking calls it pageNum, the other lists
    // pageNo. Page 2 of 20 rows starts at row (2 - 1) * 20 = 20; a start past the end gives an
    // empty list. A size of 0 would give no rows, so a caller that takes 0 for "the whole list"
    // must not come here with it.
    const qint64 page = request.integer(QLatin1String(pageKey));
    const qint64 size = request.integer(QStringLiteral("pageSize"));
    return rows.mid(qsizetype((page - 1) * size), qsizetype(size));
}

// Milliseconds, like the times they are added to.
constexpr qint64 kMinute = 60'000;
constexpr qint64 kDay = 86'400'000;

// Looks a symbol up by its exact code and returns a pointer into the market's own table, or null.
// The constructor dereferences the result without a test, so the codes it spells out must be in
// that table.
const MarketOperations::Symbol *symbolOf(const QString &code)
{
    for (const MarketOperations::Symbol &s : MarketOperations::symbols()) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

// A trade of the market closed at closeMs, held for about holdMinutes: on the side the market went, opened at the
// ask and closed at the bid for a buy (the other way round for a sell), with the profit the symbol's terms pay on
// such a close. A hold too short to clear the spread is held longer.
QJsonObject profitPost(const MarketOperations::Symbol &symbol, double volume, qint64 closeMs, qint64 holdMinutes)
{
    // Dereferenced untested: a symbol that gets a post needs an entry in the symbol terms as well.
    const SymbolTerms::Terms &terms = *SymbolTerms::of(symbol.code);
    const auto price = [&symbol](double v) { return QString::number(v, 'f', symbol.scale); };
    // The ask goes through its displayed text and back to a number, so the profit is worked out on
    // the same rounded price that the post shows.
    const auto askOf = [&](double bid) { return price(bid + symbol.spread).toDouble(); };
    const double closeBid = KLineHistory::bidAt(symbol.code, closeMs);
    qint64 openMs = 0;
    double open = 0, close = 0, profit = 0;
    bool buy = true;
    // The close stays fixed and the opening moves back, the hold doubling until the trade pays:
    // from 20 minutes the tries are 20, 40, 80, 160, 320 and 640. The profit starts at 0, so the
    // first try runs in any case. After six tries the last trade stands, even without a profit.
    for (int longer = 0; longer < 6 && profit <= 0; ++longer, holdMinutes *= 2) {
        openMs = closeMs - holdMinutes * kMinute;
        const double openBid = KLineHistory::bidAt(symbol.code, openMs);
        // Equal bids count as a buy. Such a trade loses the spread, which sends the loop on to a
        // longer hold.
        buy = closeBid >= openBid;
        open = buy ? askOf(openBid) : openBid;
        close = buy ? closeBid : askOf(closeBid);
        // The rates are those of the closing quote, bid and ask, whichever side the trade is on.
        profit = SymbolTerms::profit(terms, buy, open, close, volume,
                                     SymbolTerms::rates(symbol.code, closeBid, askOf(closeBid)));
    }
    // Prices, times, profit and volume go out as text: the prices with the symbol's decimals, the
    // profit with two, the volume in its short form (1, not 1.00).
    return QJsonObject{{QStringLiteral("closePrice"), price(close)},
                       {QStringLiteral("closeTime"), QString::number(closeMs)},
                       {QStringLiteral("openDirection"), buy ? QStringLiteral("BUY") : QStringLiteral("SELL")},
                       {QStringLiteral("openPrice"), price(open)},
                       {QStringLiteral("openTime"), QString::number(openMs)},
                       {QStringLiteral("profit"), QString::number(profit, 'f', 2)},
                       {QStringLiteral("symbol"), symbol.code},
                       {QStringLiteral("volume"), QString::number(volume)}};
}

} // namespace

// Fills the lists before it registers the handlers. The handlers capture this, so the object must
// stay where it is for as long as the server may call them.
CommunityOperations::CommunityOperations(SandboxServer &server, const ApiOperations &api,
                                         std::function<bool(const QString &)> subscribed)
    : m_server(server)
    , m_api(api)
    , m_subscribed(std::move(subscribed))
{
    // Read once, so the ages of analyses and posts are counted from the same moment. They are not
    // moved on later: the data grows older while the sandbox runs.
    const qint64 now = KLineHistory::now();
    // Forex has more than a page of analyses; each other category a few.
    const QStringList forex{QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY"),
                            QStringLiteral("AUDUSD")};
    // The order matters: the loop below marks an analysis DOWN when i % 3 is 1, and the text at
    // index 1 is the bearish one. A text added or moved here needs that test adapted.
    const QStringList texts{
        QStringLiteral("Support holds after the central bank minutes; buyers step in on every dip towards the "
                       "weekly pivot, with the next target at the March high."),
        QStringLiteral("Momentum fades below resistance. A close under the 20-day average opens the way to the "
                       "previous swing low."),
        QStringLiteral("Range trading continues ahead of the payrolls report."),
    };
    // Written on the minute, so the price they name is the one that minute opened at.
    const qint64 written = now - now % kMinute;
    // Numbered on through both loops, 9001 to 9026 for forex and 9027 to 9032 for the rest. The
    // article page and the likes find an analysis by id alone, so ids must not repeat across
    // categories.
    qint64 id = 9001;
    // An hour apart, newest first, which is the order the lists keep. At 20 rows a page forex
    // fills one page and leaves 6 for the second; the four symbols in turn get 7, 7, 6 and 6
    // analyses.
    for (int i = 0; i < 26; ++i) {
        const QString symbol = forex.at(i % forex.size());
        // The last two figures are the views and the starting likes (0 to 3). Those likes belong
        // to no user in m_likes, so nobody can take them back.
        analyses.append(Analysis{id++, symbol, QStringLiteral("FOREX"),
                                 i % 3 == 1 ? QStringLiteral("DOWN") : QStringLiteral("UP"), texts.at(i % texts.size()),
                                 written - qint64(i) * 3'600'000, 120 + i * 7, i % 4});
    }
    // The other categories' analyses name the price they were written at and the last day's range then (%1 the
    // price, %2 the low, %3 the high), and lean the way that day went.
    for (const auto &[code, up, down] :
         {std::tuple{"XAUUSD",
                     "Gold keeps its bid at %1 while real yields ease; dips towards %2, the low of the last "
                     "day, are bought.",
                     "Gold slips to %1 as real yields firm; a break of %2, the low of the last day, opens the way "
                     "lower."},
          std::tuple{"XAGUSD", "Silver follows gold up to %1; %2, the low of the last day, holds as support.",
                     "Silver lags gold at %1; the ratio points lower for the week while %3 caps it."},
          std::tuple{"BTCUSD",
                     "Bitcoin breaks out of the triangle at %1 on rising volume; %3, the high of the last "
                     "day, is next.",
                     "Bitcoin drops back to %1 as volume fades; %2, the low of the last day, is the line to hold."},
          std::tuple{"ETHUSD",
                     "Ether climbs to %1; a close above %3, the top of the last day's range, opens the way "
                     "higher.",
                     "Ether trades at %1 after failing at %3 again; the range top holds."},
          std::tuple{"US30", "The Dow leads at %1 as cyclicals rotate back in.",
                     "The Dow eases to %1 as cyclicals give back their gains; %2 is the day's support."},
          std::tuple{"NAS100", "Tech earnings lift the Nasdaq to %1.",
                     "The Nasdaq slips to %1 as tech earnings disappoint; %2, the low of the last day, is in "
                     "sight."}}) {
        const MarketOperations::Symbol *symbol = symbolOf(QLatin1String(code));
        // Ninety minutes earlier, a whole number of minutes, so the time still falls on the start
        // of a minute.
        const qint64 at = written - 5'400'000;
        const double price = KLineHistory::bidAt(symbol->code, at);
        // The day before the analysis together with the minute that begins at it.
        const MarketPath::Ohlc day = KLineHistory::span(symbol->code, at - kDay, at + kMinute);
        // The day's direction is the price against the day's opening; an unchanged price counts as
        // rising. The same answer picks the text and the UP or DOWN below, so the two cannot
        // disagree.
        const bool rising = price >= day.open;
        // English grouping whatever the machine's locale: 43210.5 with two decimals reads
        // 43,210.50.
        const auto figure = [symbol](double v) { return QLocale(QLocale::English).toString(v, 'f', symbol->scale); };
        QString text = QLatin1String(rising ? up : down);
        // Replaced by name because a text may leave a marker out. QString::arg() fills the lowest
        // marker left, so in a text with %1 and %3 it would put the low where the high belongs.
        // The min and max keep the quoted price inside the range named beside it.
        text.replace(QLatin1String("%1"), figure(price))
            .replace(QLatin1String("%2"), figure(std::min(day.low, price)))
            .replace(QLatin1String("%3"), figure(std::max(day.high, price)));
        analyses.append(Analysis{id++, symbol->code, symbol->category,
                                 rising ? QStringLiteral("UP") : QStringLiteral("DOWN"), text, at, 88, 0});
    }

    // The %1 stays open here and is filled with a picture number, 1 to 4, for each row.
    const QString images = server.baseUrl() + QStringLiteral("/sandbox/images/avatar-%1.jpg");
    const struct
    {
        const char *name, *symbol;
        double volume;
        qint64 agoMinutes;
        int avatar; // the trader's picture, as the copy-trading desk shows it too
    } people[] = {{"Aurora Vance", "XAUUSD", 0.5, 12, 1},
                  {"Kenji Moriyama", "EURUSD", 1, 47, 2},
                  {"Lena Hofmann", "BTCUSD", 0.1, 95, 3},
                  {"Marco Bellini", "US30", 0.2, 180, 4},
                  {"Sade Okafor", "GBPUSD", 0.3, 300, 1}};
    // The five latest posts as above, then each an other trade of its trader, an hour older than the one before,
    // every symbol in turn: each a trade of the market at its times.
    const auto &symbols = MarketOperations::symbols();
    const double volumes[] = {0.1, 0.2, 0.5, 1, 0.3};
    for (int i = 0; i < 30; ++i) {
        const auto &p = people[i % 5];
        // The first five follow the table; from there each post is 61 minutes older: post 5 is 300
        // + 61 = 361 minutes old, post 29 is 300 + 25 * 61 = 1825. The posts thus stand newest
        // first, as paging expects.
        const qint64 agoMinutes = i < 5 ? p.agoMinutes : people[4].agoMinutes + (i - 4) * 61;
        // Steps of three through the symbol table; they can reach each symbol only while the
        // table's size is not a multiple of three.
        const MarketOperations::Symbol &symbol =
            i < 5 ? *symbolOf(QLatin1String(p.symbol)) : symbols.at((i * 3) % symbols.size());
        // i / 5 shifts the volume by one for each round of traders, so the same trader does not
        // repeat a size at once: post 5 takes index 1 (0.2), post 10 index 2 (0.5). The hold
        // starts between 20 and 259 minutes; for post 7 it is 20 + 259 % 240 = 39.
        QJsonObject post = profitPost(symbol, i < 5 ? p.volume : volumes[(i / 5 + i) % 5], now - agoMinutes * 60'000,
                                      20 + (i * 37) % 240);
        post.insert(QStringLiteral("nickname"), QLatin1String(p.name));
        post.insert(QStringLiteral("profilePhoto"), images.arg(p.avatar));
        posts.append(post);
    }

    // Today 25 ranked users (two pages), then 12, 8, none, 3. The demo user holds its own place on the days it is
    // ranked, so the list, the page's own entry and the launch popup (yesterday's) tell the same story.
    // Each day's traders are different people.
    const char *const traders[] = {"Aurora Vance",   "Kenji Moriyama", "Lena Hofmann", "Marco Bellini", "Sade Okafor",
                                   "Priya Raman",    "Tomas Novak",    "Hana Sato",    "Luca Romano",   "Amara Diallo",
                                   "Felix Weber",    "Nadia Petrova",  "Omar Haddad",  "Chloe Martin",  "Ravi Mehta",
                                   "Ines Costa",     "Jonas Berg",     "Mei Lin",      "Diego Alvarez", "Sofia Rossi",
                                   "Yusuf Kaya",     "Elena Popescu",  "Kwame Mensah", "Julia Novak",   "Arjun Nair",
                                   "Lucia Ferreira", "Noah Fischer",   "Aiko Tanaka",  "Samir Aziz",    "Clara Jensen"};
    // One entry for each of the five days, as in tops below. The day with 0 rows shows the app an
    // empty ranking.
    const int counts[] = {25, 12, 8, 0, 3};
    const double tops[] = {7425, 5000, 4000, 3000, 2000};
    for (int day = 0; day < 5; ++day) {
        QList<QJsonObject> rows;
        // The profit falls with the place, which keeps the rows best first, as ownEntry() and
        // ranking() need: today 7425.00, 3712.50, 2475.00 and so on down to 297.00 at place 25.
        // Steps of 7 through 30 names repeat none within a day, as 7 and 30 share no factor. The
        // reward is 480 for place 1 and 20 less for each further place, down to 10.
        for (int place = 1; place <= counts[day]; ++place) {
            rows.append(QJsonObject{
                {QStringLiteral("nickname"), QLatin1String(traders[(place * 7 + day * 3) % std::size(traders)])},
                {QStringLiteral("profilePhoto"), images.arg((place + day) % 4 + 1)},
                {QStringLiteral("profit"), QString::number(tops[day] / (place + day * 0.5), 'f', 2)},
                {QStringLiteral("ranking"), QString::number(place)},
                {QStringLiteral("userId"), QString::number(3000 + place)},
                {QStringLiteral("integral"), QString::number(std::max(10, 500 - place * 20))},
                {QStringLiteral("reward"), std::max(10, 500 - place * 20)}});
        }
        // Appended for the empty day too, so the index in rankings remains the number of days ago.
        rankings.append(rows);
    }
    m_ownPhoto = images.arg(4);

    const auto on = [&](const char *method, const char *path, std::function<SandboxReply(const SandboxRequest &)> op,
                        WireInput::Params params = {}) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params), std::move(op));
    };
    using WireInput::Param;
    // Without a page size in the request a page has 20 rows.
    const WireInput::Params pages{Param::page(QStringLiteral("pageNo")),
                                  Param::size(QStringLiteral("pageSize"), 100, 20)};
    on("GET", AnalysisPath,
       [this](const SandboxRequest &r) {
           // An unknown id gets an article saying so instead of an error reply, since this answer
           // is read as a web page.
           const qint64 id = r.integer(QStringLiteral("id"));
           for (const Analysis &a : std::as_const(analyses)) {
               if (a.id == id)
                   return BrokerPages::article(
                       QStringLiteral("%1: %2").arg(a.symbol, a.direction == u"UP" ? QStringLiteral("bullish")
                                                                                   : QStringLiteral("bearish")),
                       QStringLiteral("Veltra analysis desk"),
                       {a.content,
                        QStringLiteral("Trading CFDs carries a high risk of losing money; this analysis is no "
                                       "investment advice.")});
           }
           return BrokerPages::article(QStringLiteral("This analysis is no longer available"),
                                       QStringLiteral("Veltra analysis desk"), {});
       },
       {Param::id(QStringLiteral("id"))});
    on(
        "GET", "/news/analysis/list",
        [this](const SandboxRequest &r) {
            // An empty category means all of them. The filter comes before the paging, so page
            // numbers count matching rows.
            const QString category = r.params.value(QStringLiteral("categoryCode"));
            QList<Analysis> rows;
            for (const Analysis &a : std::as_const(analyses)) {
                if (category.isEmpty() || a.category == category)
                    rows.append(a);
            }
            return analysisPage(r, rows);
        },
        pages);
    on(
        "GET", "/news/analysis/listBySymbolCode",
        [this](const SandboxRequest &r) {
            // Unlike the category above, a missing symbol code does not stand for all: it matches
            // none of the analyses built here.
            const QString symbol = r.params.value(QStringLiteral("symbolCode"));
            QList<Analysis> rows;
            for (const Analysis &a : std::as_const(analyses)) {
                if (a.symbol == symbol)
                    rows.append(a);
            }
            return analysisPage(r, rows);
        },
        pages);
    // Likes have no path here; the server gets like() under the kind ANALYSIS.
    server.setSupportHandler(QStringLiteral("ANALYSIS"), [this](const SandboxRequest &r) { return like(r); });
    on(
        "GET", "/front/common/profitPost",
        [this](const SandboxRequest &r) {
            if (m_failing.contains(QStringLiteral("posts")))
                return busy();
            QJsonArray list;
            for (const QJsonObject &p : pageOf(posts, r, "pageNo"))
                list.append(p);
            // A page object: the app reads its "list", the page module its "haveNext" too.
            const qint64 page = r.integer(QStringLiteral("pageNo"));
            // haveNext compares the rows up to the end of this page with the total: with 30 posts
            // at 20 a page, 20 < 30 gives true for page 1 and 40 < 30 false for page 2. A page
            // that ends exactly on the last post has no next.
            const qint64 size = r.integer(QStringLiteral("pageSize"));
            return SandboxReply::envelope(QJsonObject{{QStringLiteral("haveNext"), page * size < posts.size()},
                                                      {QStringLiteral("totalRecords"), posts.size()},
                                                      {QStringLiteral("list"), list}});
        },
        pages);
    // Without a page size the whole day at once (0).
    on("GET", "/follow/master/profitRankingList", [this](const SandboxRequest &r) { return ranking(r); },
       {Param::integer(QStringLiteral("daysAgo"), 0, 4, 0), Param::page(QStringLiteral("pageNum")),
        Param::size(QStringLiteral("pageSize"), 100, 0)});
    // The session is tested before the failure switch, so a visitor who is not logged in gets the
    // login reply even while the popup is made to fail.
    on("GET", "/follow/master/profitRankingPopup", [this](const SandboxRequest &r) {
        if (!m_api.hasSession(r))
            return loginExpired();
        if (m_failing.contains(QStringLiteral("popup")))
            return busy();
        // Yesterday's place, as the ranking of that day has it.
        const QJsonObject entry = ownEntry(1);
        // On a day without a place the entry is empty and its values are undefined; QJsonObject
        // drops such keys, so the reply then carries just the date and inRankingList false.
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("date"), popupDate()},
                                                  {QStringLiteral("inRankingList"), !entry.isEmpty()},
                                                  {QStringLiteral("integral"), entry.value(QStringLiteral("integral"))},
                                                  {QStringLiteral("profit"), entry.value(QStringLiteral("profit"))},
                                                  {QStringLiteral("ranking"), entry.value(QStringLiteral("ranking"))}});
    });
    on("POST", "/sandbox/community/fail",
       [this](const SandboxRequest &r) {
           // Anything but "0" switches the failure on, a missing "on" included.
           setFailing(r.query.queryItemValue(QStringLiteral("list")),
                      r.query.queryItemValue(QStringLiteral("on")) != u"0");
           return SandboxReply::envelope(QJsonValue());
       },
       {WireInput::Param::choice(QStringLiteral("list"), {QStringLiteral("analysis"), QStringLiteral("posts"),
                                                          QStringLiteral("ranking"), QStringLiteral("popup")}),
        WireInput::Param::hookSwitch()});
}

void CommunityOperations::setFailing(const QString &list, bool failing)
{
    // A set, so switching the same list twice in one direction changes nothing more.
    if (failing)
        m_failing.insert(list);
    else
        m_failing.remove(list);
}

QJsonObject CommunityOperations::analysisJson(const Analysis &a, const QString &user) const
{
    // value() reads without adding an entry for a user who has liked nothing; an empty user name,
    // for a visitor, finds no likes.
    const bool liked = m_likes.value(user).contains(a.id);
    // The callback is optional and calling an empty std::function throws, so it is tested first;
    // without it each symbol shows as not subscribed.
    const bool subscribed = m_subscribed && m_subscribed(a.symbol);
    return QJsonObject{
        {QStringLiteral("id"), a.id},
        {QStringLiteral("name"), a.symbol},
        {QStringLiteral("predictDirection"), a.direction},
        {QStringLiteral("content"), a.content},
        {QStringLiteral("createTime"), QString::number(a.createTime)},
        {QStringLiteral("pageviews"), a.pageviews},
        {QStringLiteral("support"), a.support},
        {QStringLiteral("supportFlag"), liked},
        {QStringLiteral("subscribeStatus"), subscribed ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")},
        {QStringLiteral("jumpURL"),
         QString(m_server.baseUrl() + QLatin1String(AnalysisPath) + QStringLiteral("?id=%1").arg(a.id))}};
}

SandboxReply CommunityOperations::analysisPage(const SandboxRequest &request, const QList<Analysis> &rows) const
{
    if (m_failing.contains(QStringLiteral("analysis")))
        return busy();
    // Reading needs no login: a visitor gets the same analyses with no like of its own marked.
    const QString user = m_api.userOf(request).value_or(QString());
    QJsonArray list;
    for (const Analysis &a : pageOf(rows, request, "pageNo"))
        list.append(analysisJson(a, user));
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("list"), list}});
}

// Sets the like to the state asked for and does not toggle it, so a repeated request is harmless
// to the count: from 2 likes, on gives 3, on again 3, off 2, off again 2.
SandboxReply CommunityOperations::like(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    const qint64 id = request.integer(QStringLiteral("supportId"));
    const bool on = request.flag(QStringLiteral("supportFlag"));
    // Searched in the stored list, not a copy, because the count is changed through the iterator.
    const auto it = std::find_if(analyses.begin(), analyses.end(), [id](const Analysis &a) { return a.id == id; });
    if (it == analyses.end())
        return SandboxReply::error(400, QStringLiteral("Unknown item"));
    // Comes after the lookup, so an unknown id leaves no trace. This set decides whether the count
    // moves, and the two must change together.
    QSet<qint64> &liked = m_likes[*user];
    if (on && !liked.contains(id)) {
        liked.insert(id);
        ++it->support;
    } else if (!on && liked.contains(id)) {
        liked.remove(id);
        it->support = std::max<qint64>(0, it->support - 1);
    }
    return SandboxReply::envelope(QJsonValue());
}

// Local time, read at each call, so the date moves on at midnight; on 1 January it gives 12-31.
QString CommunityOperations::popupDate()
{
    return QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("MM-dd"));
}

// Worked out afresh at each call, so a changed nickname or profit shows at once. An empty object
// means "not ranked", and the callers test for that.
QJsonObject CommunityOperations::ownEntry(int day) const
{
    const auto demo = m_api.users().findById(m_api.demoUserId());
    if (!demo || day < 0 || day >= rankings.size())
        return {};
    const double profit = m_api.masterRecord().day(day).profit;
    const QList<QJsonObject> &rows = rankings.at(day);
    // One more than the number of rows with a higher profit. With 2000 today the rows 7425,
    // 3712.50 and 2475 are higher, which gives place 4; on a tie the demo user goes first.
    int place = 1;
    for (const QJsonObject &row : rows)
        place += row.value(QStringLiteral("profit")).toString().toDouble() > profit ? 1 : 0;
    // Behind the last row there is no place: today a profit under 297.00 would be 26th of 25. On
    // the day without rows place 1 is already past the end, so no profit ranks there.
    if (profit <= 0 || place > rows.size())
        return {};
    // The same formula as for the stored rows in the constructor; change both together, or the
    // demo user's reward breaks the sequence.
    const int reward = std::max(10, 500 - place * 20);
    return QJsonObject{{QStringLiteral("nickname"), demo->nickname},
                       {QStringLiteral("userId"), demo->id},
                       {QStringLiteral("profilePhoto"), m_ownPhoto},
                       {QStringLiteral("profit"), MasterRecord::money(profit)},
                       {QStringLiteral("ranking"), QString::number(place)},
                       {QStringLiteral("integral"), QString::number(reward)},
                       {QStringLiteral("reward"), reward}};
}

SandboxReply CommunityOperations::ranking(const SandboxRequest &request) const
{
    if (m_failing.contains(QStringLiteral("ranking")))
        return busy();
    // Kept in 0 to 4 by the handler's parameter; the test below follows the number of days really
    // stored.
    const qint64 day = request.integer(QStringLiteral("daysAgo"));
    if (day >= rankings.size())
        return SandboxReply::error(400, QStringLiteral("daysAgo must be 0 to 4"));
    // The demo user's row in its place, under its nickname of the moment.
    QList<QJsonObject> all = rankings.at(day);
    // The own entry replaces the row at its place in a copy of the day, so the length and the
    // other rows' numbers hold. The replaced row had the same profit or less, which keeps the
    // order. An unranked day gives place 0 and changes nothing.
    const QJsonObject own = ownEntry(day);
    const int place = own.value(QStringLiteral("ranking")).toString().toInt();
    if (place >= 1 && place <= all.size())
        all[place - 1] = own;
    QJsonArray list;
    // The page module asks for the whole day at once, without paging.
    const QList<QJsonObject> rows =
        request.integer(QStringLiteral("pageSize")) > 0 ? pageOf(all, request, "pageNum") : all;
    for (const QJsonObject &row : rows)
        list.append(row);
    QJsonObject data{{QStringLiteral("profitRankingList"), list}};
    // The list shows the demo user's row to everyone; this separate entry goes only to the demo
    // user's own requests.
    if (!own.isEmpty() && m_api.userOf(request) == m_api.demoUserId())
        data.insert(QStringLiteral("currentUserProfitInfo"), own);
    return SandboxReply::envelope(data);
}
