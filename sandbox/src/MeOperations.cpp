/*
 * Answers the account side of the app: menus, VIP state, messages, support contacts and feedback.
 * The constructor registers a handler for each route, and those that need a user check the session
 * before anything else. Message pages split by kind: bonus and system messages are built from the
 * user's own book and notices on each request, while announcements and promotions come from a
 * fixed table with times reckoned from the clock. The POST routes under /sandbox set state shared
 * by all users (the VIP record and two failure switches), which holds until it is set again.
 */
#include "MeOperations.h"

#include "ApiOperations.h"
#include "BrokerPages.h"
#include "HomeOperations.h"
#include "MarketOperations.h"
#include "ServedTexts.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {

SandboxReply sessionExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// The name and desc are source texts that come out in the language of the request; icon and link
// must be complete addresses already, as nothing is added to them. Category and menu are MINE in
// both menus built with it.
QJsonObject entry(const char *name, const char *desc, const QString &icon, const QString &link,
                  const SandboxRequest &request)
{
    return QJsonObject{{QStringLiteral("category"), QStringLiteral("MINE")},
                       {QStringLiteral("desc"), ServedTexts::translated(desc, request)},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("link"), link},
                       {QStringLiteral("menu"), QStringLiteral("MINE")},
                       {QStringLiteral("menuName"), ServedTexts::translated(name, request)}};
}

} // namespace

// The handlers capture this, so the object must stay at its address for as long as the server may
// call them.
MeOperations::MeOperations(SandboxServer &server, const ApiOperations &api)
    : m_server(server)
    , m_api(api)
{
    // Runs before the routes exist, so the VIP record has its three fields from the first request
    // on.
    setVip(false, false, 0);
    using WireInput::Param;
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/menu"),
                        {Param::choice(QStringLiteral("type"), {QStringLiteral("INDEX"), QStringLiteral("MINE"),
                                                                QStringLiteral("MINE_SERVICE")})},
                        [this](const SandboxRequest &r) { return menu(r); });
    // There is one record for the whole sandbox: the session decides whether it is shown, not
    // whose it is.
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/user/vip"), [this](const SandboxRequest &r) {
        return m_api.hasSession(r) ? SandboxReply::envelope(m_vip) : sessionExpired();
    });
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/message/type"), [this](const SandboxRequest &r) {
        if (!m_api.hasSession(r))
            return sessionExpired();
        // The session is checked first, so an expired login is still reported as such while
        // messages are switched to fail.
        if (m_failMessages)
            return SandboxReply::error(500, QStringLiteral("Messages are resting"));
        QJsonArray types;
        for (const auto &[code, desc] : {std::pair{"SYSTEM", "System"}, std::pair{"CASH_BONUS", "Cash bonus"},
                                         std::pair{"PROMOTION", "Promotions"}})
            types.append(QJsonObject{{QStringLiteral("typeCode"), QLatin1String(code)},
                                     {QStringLiteral("typeDesc"), QLatin1String(desc)},
                                     {QStringLiteral("unreadCount"), 1}});
        return SandboxReply::envelope(types);
    });
    const WireInput::Params pages{Param::page(QStringLiteral("pageNo")),
                                  Param::size(QStringLiteral("pageSize"), 100, 20)};
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/message/notice/list"), pages,
                        [this](const SandboxRequest &r) { return page(r, true); });
    // The kinds the message types list, the announcements and the cash bonus records' own.
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/message/list"),
                        pages + WireInput::Params{Param::choice(QStringLiteral("type"),
                                                                {QStringLiteral("SYSTEM"), QStringLiteral("CASH_BONUS"),
                                                                 QStringLiteral("PROMOTION"), QStringLiteral("BONUS"),
                                                                 QStringLiteral("ANNOUNCEMENT")})},
                        [this](const SandboxRequest &r) { return page(r, false); });
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/message/notice/unread"),
                        [this](const SandboxRequest &r) {
                            if (!m_api.hasSession(r))
                                return sessionExpired();
                            return m_failMessages ? SandboxReply::error(500, QStringLiteral("Messages are resting"))
                                                  : SandboxReply::envelope(2);
                        });
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/support"), [this](const SandboxRequest &) {
        // The web customer service is the sandbox's own page.
        const QString service =
            m_server.baseUrl() + QLatin1String(BrokerPages::ServicePath) + QStringLiteral("?channel=app");
        QJsonArray channels;
        // Each row is type, info, app link and web link, with an empty text where a channel has
        // none. The literals cannot hold an address known only at run time, so the UDESK row
        // leaves info empty and the loop puts the service page in.
        for (const auto &[type, info, app, web] :
             {std::tuple{"PHONE", "85212345678", "", ""}, std::tuple{"EMAIL", "support@veltra.test", "", ""},
              std::tuple{"LIVE_CHAT", "12", "", ""}, std::tuple{"UDESK", "", "", ""},
              std::tuple{"WHATSAPP", "", "whatsapp://send?phone=85212345678", "https://wa.me/85212345678"}})
            channels.append(
                QJsonObject{{QStringLiteral("contactType"), QLatin1String(type)},
                            {QStringLiteral("info"), qstrcmp(type, "UDESK") == 0 ? service : QLatin1String(info)},
                            {QStringLiteral("appLink"), QLatin1String(app)},
                            {QStringLiteral("webLink"), QLatin1String(web)}});
        return SandboxReply::envelope(channels);
    });

    // Days from now the VIP record runs out; a past day is an expired one.
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/vip"),
                        {Param::integer(QStringLiteral("days"), -3650, 3650, 0),
                         Param::hookSwitch(QStringLiteral("vip")), Param::hookSwitch(QStringLiteral("trial"))},
                        [this](const SandboxRequest &r) {
                            // Kept in 64 bits because the milliseconds outgrow 32: 3650 days are
                            // 315,360,000,000. With days=-1 the end lies 24 hours back; setVip
                            // writes 0 instead unless trial is 1.
                            const qint64 days = r.integer(QStringLiteral("days"));
                            setVip(r.query.queryItemValue(QStringLiteral("vip")) == QLatin1String("1"),
                                   r.query.queryItemValue(QStringLiteral("trial")) == QLatin1String("1"),
                                   double(QDateTime::currentMSecsSinceEpoch() + days * 86'400'000));
                            return SandboxReply::envelope(m_vip);
                        });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/front/common/feedback"),
                        [this](const SandboxRequest &r) { return feedback(r); });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/feedback/fail"), {Param::hookSwitch()},
                        [this](const SandboxRequest &r) {
                            // Only the exact value 1 switches the failure on; another value
                            // switches it off. The reply tells the state now in force, which stays
                            // until the next call.
                            m_failFeedback = r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1");
                            return SandboxReply::envelope(m_failFeedback);
                        });
    // Gives back the stored entries in the order they came in, without a session check, so a test
    // can see what the feedback route accepted.
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/feedback"),
                        [this](const SandboxRequest &) { return SandboxReply::envelope(m_feedback); });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/messages/fail"), {Param::hookSwitch()},
                        [this](const SandboxRequest &r) {
                            m_failMessages = r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1");
                            return SandboxReply::envelope(m_failMessages);
                        });
}

double MeOperations::messageTime(int n)
{
    // The newest on the full hour an hour or two ago (so never ahead of the clock, and the same all the hour), each
    // older one five hours before the next.
    constexpr qint64 kHour = 3'600'000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // At 14:20 UTC the remainder takes the time back to 14:00 and kHour to 13:00 for n = 1; n = 2
    // is 08:00 and n = 6 is 12:00 the day before. The hours are those of UTC, so a time zone half
    // an hour off shows half past.
    return double(now - now % kHour - kHour - qint64(n - 1) * 5 * kHour);
}

namespace {
struct Message
{
    const char *title;
    const char *body;
};
// Each kind's six messages, newest first, every body telling what its title says.
const QHash<QString, QList<Message>> &messages()
{
    // Built on the first call and then shared. A message's number is its list position plus one,
    // and page asks for numbers 1 to 6, so a kind with fewer entries would show the placeholder of
    // messageTitle for the rest.
    static const QHash<QString, QList<Message>> table{
        {QStringLiteral("ANNOUNCEMENT"),
         {{"Trading hours for the holidays",
           "Trading hours change for the holidays: gold, silver and the US indices close early on the 24th and the "
           "31st, open late on the 26th and the 2nd, and every pending order stays in place meanwhile."},
          {"Gold spreads tighten from Monday",
           "From Monday the typical gold spread falls from 40 to 35 cents during the London and New York sessions."},
          {"Two new symbols: silver and ether",
           "Silver (XAGUSD) and ether (ETHUSD) are now on the Markets tab, with the same leverage as gold and "
           "bitcoin."},
          {"Server maintenance on Saturday",
           "The trading servers are maintained on Saturday from 02:00 to 04:00 GMT; the app shows prices again "
           "afterwards and open positions are kept."},
          {"New margin levels for the indices",
           "The Dow Jones 30 and the Nasdaq 100 keep a leverage of 1:100; the margin of an index position is its "
           "lots times its price divided by the leverage."},
          {"Welcome to Veltra Trading",
           "Welcome! Your demo account holds 10,000 USD to practise with; the Markets tab lists every symbol you can "
           "trade."}}},
        {QStringLiteral("PROMOTION"),
         {{"Weekend cashback is back",
           "Trade this weekend and get part of your spread back as cashback in the rewards centre."},
          {"Double points this week", "Every task in the task centre earns twice its points until Sunday."},
          {"Invite a friend, earn cash",
           "Share your invitation link: you earn cash when a friend you invited verifies and trades."},
          {"Trade gold, win a voucher", "Trade one lot of gold this week for a trading voucher on XAUUSD."},
          {"First deposit bonus up to $500",
           "Your first deposit earns a cash bonus; the deposit page shows the bonus of each amount."},
          {"The trading contest opens Monday",
           "Teams compete on their members' weekly returns; sign up on the contest page before Monday."}}},
    };
    return table;
}
} // namespace

QString MeOperations::messageTitle(const QString &type, int n)
{
    const QList<Message> list = messages().value(type);
    // Numbers count from 1. An unknown kind yields an empty list, so every number is out of range
    // for it and gives the placeholder, as 7 does for PROMOTION: "Message 7".
    return n >= 1 && n <= list.size() ? QString::fromUtf8(list.at(n - 1).title) : QStringLiteral("Message %1").arg(n);
}

QString MeOperations::messageBody(const QString &type, int n)
{
    const QList<Message> list = messages().value(type);
    return n >= 1 && n <= list.size() ? QString::fromUtf8(list.at(n - 1).body) : messageTitle(type, n);
}

// The two flags are independent, and a trial whose end has passed keeps trial true, so an expired
// one shows only by its date. Without a trial the end is written as 0, whatever was passed. A
// double holds milliseconds since 1970 exactly.
void MeOperations::setVip(bool vip, bool trial, double trialEndMs)
{
    m_vip = QJsonObject{{QStringLiteral("vip"), vip},
                        {QStringLiteral("trial"), trial},
                        {QStringLiteral("trialEndTime"), trial ? trialEndMs : 0.0}};
}

SandboxReply MeOperations::menu(const SandboxRequest &request) const
{
    const QString pictures = m_server.baseUrl() + QStringLiteral("/sandbox/images/");
    const QString type = request.params.value(QStringLiteral("type"));
    QJsonArray menus;
    if (type == QLatin1String("MINE_SERVICE")) {
        menus.append(entry("Forex", "Major and minor currency pairs", pictures + QStringLiteral("icon-card@2x.png"),
                           QStringLiteral("tallyvane://qmz/app/main?tab=quotation"), request));
        menus.append(entry("Gold", "Spot gold against the dollar", pictures + QStringLiteral("icon-usdt@2x.png"),
                           QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=XAUUSD"), request));
    } else if (type == QLatin1String("INDEX")) {
        menus = HomeOperations::indexMenus(m_server.baseUrl(), ServedTexts::languageOf(request));
    } else if (type == QLatin1String("MINE")) {
        menus.append(entry("Capital records", "Deposits and withdrawals", pictures + QStringLiteral("icon-bank@2x.png"),
                           QStringLiteral("tallyvane://qmz/account/history"), request));
        menus.append(entry("Price alerts", "All your alerts in one place",
                           pictures + QStringLiteral("icon-wallet@2x.png"),
                           QStringLiteral("tallyvane://qmz/app/quotes/warn/all"), request));
        // The one entry here that opens a page of this server, hence the base address in front;
        // the others carry links of the app's own scheme.
        menus.append(entry("Help centre", "Answers to common questions, guides and the trading rules of the broker",
                           pictures + QStringLiteral("icon-remit@2x.png"),
                           m_server.baseUrl() + QLatin1String(BrokerPages::HelpLink), request));
        menus.append(entry("Task center", "Daily tasks, treasure chests and points",
                           pictures + QStringLiteral("icon-usdt@2x.png"),
                           QStringLiteral("tallyvane://qmz/app/home/taskCenter"), request));
        menus.append(entry("Daily sign-in", "Sign in every day for points",
                           pictures + QStringLiteral("icon-card@2x.png"), QStringLiteral("tallyvane://qmz/app/signin"),
                           request));
    }
    // No session is needed for a menu, and a type that matches none of the branches gives an empty
    // list, not an error.
    return SandboxReply::envelope(menus);
}

// Serves both list routes. The checks run in a fixed order: session, failure switch, then the
// kind, which decides whether account data or the fixed table fills the page.
SandboxReply MeOperations::page(const SandboxRequest &request, bool announcements) const
{
    if (!m_api.hasSession(request))
        return sessionExpired();
    if (m_failMessages)
        return SandboxReply::error(500, QStringLiteral("Messages are resting"));
    const int pageNo = int(request.integer(QStringLiteral("pageNo")));
    const int pageSize = int(request.integer(QStringLiteral("pageSize")));
    const QString type = announcements ? QStringLiteral("ANNOUNCEMENT") : request.params.value(QStringLiteral("type"));
    // These kinds follow the book of the user behind the session, so their number of pages varies;
    // further down the page count is fixed.
    if (type == QLatin1String("BONUS") || type == QLatin1String("CASH_BONUS"))
        return bonusPage(m_api.userIdOf(request), pageNo, pageSize);
    if (type == QLatin1String("SYSTEM"))
        return systemPage(m_api.userIdOf(request), pageNo, pageSize);
    QJsonArray list;
    // Two pages of three messages per kind, then nothing.
    if (pageNo >= 1 && pageNo <= 2) {
        for (int i = 1; i <= 3; ++i) {
            // Numbers run on across pages: page 2 gives 4, 5 and 6, so an id such as PROMOTION-4
            // names the same text on every request.
            const int n = (pageNo - 1) * 3 + i;
            const bool bonus = type == QLatin1String("BONUS") || type == QLatin1String("CASH_BONUS");
            list.append(QJsonObject{
                {QStringLiteral("id"), QString(type + QLatin1Char('-') + QString::number(n))},
                {QStringLiteral("title"), bonus ? QStringLiteral("Cash bonus %1").arg(n) : messageTitle(type, n)},
                {QStringLiteral("content"),
                 bonus ? QStringLiteral("$%1.00 of cash bonus was credited to your live account for the lots you "
                                        "traded this week.")
                             .arg(10 * n)
                       : messageBody(type, n)},
                {QStringLiteral("link"), QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=XAUUSD")},
                {QStringLiteral("time"), messageTime(n)}});
        }
    }
    // Two pages of three make the 6, which must stay in step with the loop and with the table of
    // texts. The page size asked for plays no part here.
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("list"), list},
                                              {QStringLiteral("haveNext"), pageNo == 1},
                                              {QStringLiteral("totalRecords"), 6}});
}

SandboxReply MeOperations::bonusPage(const QString &userId, int pageNo, int pageSize) const
{
    // One message for every cash bonus the account's book received, newest first.
    QList<Ledger::Entry> credits;
    for (const Ledger::Entry &e : m_api.ledger(userId).entries()) {
        // Prepending turns the order of the book around, so the entry added last comes first
        // without a sort.
        if (e.kind == Ledger::Kind::CashBonus)
            credits.prepend(e);
    }
    QJsonArray list;
    // A page below 1 counts as page 1, and widening before the product keeps a large page number
    // from overflowing int. Page 2 of 20 starts at index 20 and stops before 40 or at the end; a
    // page past the end is an empty list.
    for (qsizetype i = qsizetype(std::max(1, pageNo) - 1) * pageSize; i < credits.size() && list.size() < pageSize;
         ++i) {
        const Ledger::Entry &e = credits.at(i);
        // The sign is dropped because the sentence carries the direction: -1250 cents read "$12.50
        // of cash bonus was taken".
        const QString dollars = QString::number(Ledger::dollarsOf(qAbs(e.cents)), 'f', 2);
        list.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("BONUS-%1").arg(e.id)},
                        {QStringLiteral("title"), e.title},
                        {QStringLiteral("content"),
                         (e.cents < 0 ? QStringLiteral("$%1 of cash bonus was taken from your trading account.")
                                      : QStringLiteral("$%1 of cash bonus was credited to your trading account."))
                             .arg(dollars)},
                        {QStringLiteral("link"), QString()},
                        {QStringLiteral("time"), double(e.time)}});
    }
    // With 45 credits and pages of 20, page 2 has a next one (40 < 45) and page 3 has none (60).
    // The total counts all credits, not those on the page.
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("list"), list},
                    {QStringLiteral("haveNext"), qsizetype(pageNo) * pageSize < credits.size()},
                    {QStringLiteral("totalRecords"), int(credits.size())}});
}

SandboxReply MeOperations::systemPage(const QString &userId, int pageNo, int pageSize) const
{
    // The user's own events, each dated when it happened: its notices (the welcome, fired alerts) and the deposits
    // and withdrawals of its book.
    QList<QJsonObject> rows;
    // Collects into rows by reference. The prefix marks the kind, and the D or W put before a book
    // entry's id further down keeps deposits and withdrawals apart.
    const auto add = [&rows](const QString &id, const QString &title, const QString &body, const QString &link,
                             qint64 time) {
        rows.append(QJsonObject{{QStringLiteral("id"), QString(QStringLiteral("SYSTEM-") + id)},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("content"), body},
                                {QStringLiteral("link"), link},
                                {QStringLiteral("time"), double(time)}});
    };
    for (const ApiOperations::Notice &n : std::as_const(m_api.notices(userId)))
        add(n.id, n.title, n.body, n.link, n.time);
    const QString records = QStringLiteral("tallyvane://qmz/account/history");
    for (const Ledger::Entry &e : m_api.ledger(userId).entries()) {
        const QString dollars = QString::number(std::abs(Ledger::dollarsOf(e.cents)), 'f', 2);
        // An entry flagged as opening makes no message, even when it is a deposit.
        if (e.opening)
            continue;
        if (e.kind == Ledger::Kind::Deposit)
            add(QStringLiteral("D%1").arg(e.id), QStringLiteral("Your deposit has arrived"),
                QStringLiteral("Your deposit of $%1 has been credited to your trading account.").arg(dollars), records,
                e.time);
        else if (e.kind == Ledger::Kind::Withdrawal)
            add(QStringLiteral("W%1").arg(e.id), QStringLiteral("Your withdrawal is under review"),
                QStringLiteral("Your withdrawal of $%1 was received and is being reviewed; it usually arrives within "
                               "one working day.")
                    .arg(dollars),
                records, e.time);
    }
    // Newest first; of two at the same moment the later one.
    std::reverse(rows.begin(), rows.end());
    // Stability keeps the reversed order among equal times, which std::sort could disturb. Notices
    // were added before book entries, so at the same millisecond a book entry stands above a
    // notice.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // Strictly greater, as a sort demands: with >= two equal times would each come before the
        // other, which is undefined behaviour.
        return a.value(QStringLiteral("time")).toDouble() > b.value(QStringLiteral("time")).toDouble();
    });
    QJsonArray list;
    // Cut only after sorting, so the pages follow on from one another without gaps or repeats as
    // long as no event arrives in between.
    for (qsizetype i = qsizetype(std::max(1, pageNo) - 1) * pageSize; i < rows.size() && list.size() < pageSize; ++i)
        list.append(rows.at(i));
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("list"), list},
                                              {QStringLiteral("haveNext"), qsizetype(pageNo) * pageSize < rows.size()},
                                              {QStringLiteral("totalRecords"), int(rows.size())}});
}

// Each check returns before anything is stored, so a refused report leaves no entry; the session
// comes first, then the failure switch, then the content.
SandboxReply MeOperations::feedback(const SandboxRequest &request)
{
    if (!m_api.hasSession(request))
        return sessionExpired();
    if (m_failFeedback)
        return SandboxReply::error(500, QStringLiteral("Feedback is closed for maintenance"));
    const QString content = request.params.value(QStringLiteral("content"));
    // Trimming serves this test alone: a text of blanks is refused, and an accepted one is stored
    // with its outer blanks.
    if (content.trimmed().isEmpty())
        return SandboxReply::error(400, QStringLiteral("Please describe the problem"));
    // The size counts UTF-16 units, so an emoji outside the basic plane takes two of the 200.
    // Exactly 200 and exactly 100 still pass.
    if (content.size() > 200 || request.params.value(QStringLiteral("contact")).size() > 100)
        return SandboxReply::error(400, QStringLiteral("The feedback is too long"));
    // Pictures are optional: an empty text gives no parts, and "a,,b" counts as two.
    const QStringList pictures = request.params.value(QStringLiteral("img")).split(u',', Qt::SkipEmptyParts);
    if (pictures.size() > 3)
        return SandboxReply::error(400, QStringLiteral("At most three pictures"));
    // The pictures are stored as the one text that was sent; the split served only to count them.
    m_feedback.append(QJsonObject{{QStringLiteral("content"), content},
                                  {QStringLiteral("contact"), request.params.value(QStringLiteral("contact"))},
                                  {QStringLiteral("img"), request.params.value(QStringLiteral("img"))}});
    return SandboxReply::envelope(QJsonValue());
}
