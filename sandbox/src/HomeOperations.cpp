/*
 * Answers the Home tab's requests from fixed sample data: banners, notices, profit posts, news
 * with likes, and the version record. The constructor hands each route to the server as a
 * callback, and nothing runs until a request arrives. Like requests and the test hooks change the
 * object's small state (the version state, the failing lists and the liked story ids), and later
 * requests read it. A story's id carries its category and its place in the list, so the list, the
 * article page and the likes agree without a stored table of stories.
 */
#include "HomeOperations.h"

#include "BrokerPages.h"
#include "PictureOperations.h"
#include "ServedTexts.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// In milliseconds and 64 bits wide, so the news times, taken from the epoch clock, are worked out
// without narrowing.
constexpr qint64 kHour = 3600 * 1000;

// One news category: the code that requests pass, and the English name that is translated before
// it is served.
struct Category
{
    const char *code;
    const char *name;
};
// The order is part of the story ids: a category's position plus one is the thousands part, so
// GOLD, at position 2, owns the ids from 3000. Moving an entry or inserting one before others
// changes which stories the existing ids open.
constexpr Category kCategories[] = {{"MARKET", "Market news"},
                                    {"FOREX", "Forex"},
                                    {"GOLD", "Gold"},
                                    {"CRYPTO", "Crypto"},
                                    {"ECONOMY", "Economic calendar"}};

// Joins the parts as they are, so the root has to bring any slash needed between the base address
// and the file name.
QString picture(const QString &base, const char *name)
{
    return base + QLatin1String(PictureOperations::Root) + QLatin1String(name);
}

// A story's title, from its category and its place in the day.
QString storyTitle(int category, int n)
{
    // The place counts from 0 in code but from 1 in the title: category 2 with n 0 reads "Gold:
    // story 1 of the day, ...".
    return QStringLiteral("%1: story %2 of the day, what traders watch next")
        .arg(QLatin1String(kCategories[category].name))
        .arg(n + 1);
}

// The English name is also what the translation is looked up with, so rewording a name here has to
// go together with the served texts.
QJsonObject menu(const char *name, const QString &icon, const QString &link, const QString &language)
{
    return QJsonObject{{QStringLiteral("category"), QStringLiteral("INDEX")},
                       {QStringLiteral("desc"), QString()},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("link"), link},
                       {QStringLiteral("menu"), QStringLiteral("INDEX")},
                       {QStringLiteral("menuName"), ServedTexts::translated(QLatin1String(name), language)}};
}

} // namespace

// Static, with the address and language passed in, so that a caller can build the menu without
// holding a HomeOperations object.
QJsonArray HomeOperations::indexMenus(const QString &baseUrl, const QString &language)
{
    // Four entrances are routes inside the app; the help centre alone is a web page, so its link
    // is built on the server's own address.
    return QJsonArray{
        menu("Deposit", picture(baseUrl, "icon-card@2x.png"), QStringLiteral("tallyvane://qmz/account/recharge"),
             language),
        menu("Master ranking", picture(baseUrl, "icon-wallet@2x.png"),
             QStringLiteral("tallyvane://qmz/app/master/ranking?type=master"), language),
        menu("Gold", picture(baseUrl, "icon-usdt@2x.png"),
             QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=XAUUSD"), language),
        menu("Points mall", picture(baseUrl, "icon-bank@2x.png"), QStringLiteral("tallyvane://qmz/app/home/pointsMall"),
             language),
        menu("Help centre", picture(baseUrl, "icon-remit@2x.png"),
             QString(baseUrl + QLatin1String(BrokerPages::HelpLink)), language),
    };
}

// The handlers registered here keep a pointer to this object, so it has to live for as long as the
// server may call them.
HomeOperations::HomeOperations(SandboxServer &server)
    : m_server(server)
{
    // Captures by reference because it is used only while the constructor runs; the callback
    // itself is moved into the server and outlives this scope.
    const auto get = [&](const char *path, std::function<SandboxReply(const SandboxRequest &)> op,
                         WireInput::Params params = {}) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path), std::move(params), std::move(op));
    };
    using WireInput::Param;
    get("/front/common/banner",
        [this](const SandboxRequest &r) {
            // The failure switch is looked at first, so a failing banner list answers 500 for
            // every type, even those that would otherwise be empty.
            if (m_failing.contains(QStringLiteral("banner")))
                return SandboxReply::error(500, QStringLiteral("Banners are resting"));
            // The other types are accepted requests that have no banners: they get a successful
            // empty list, not an error.
            if (r.params.value(QStringLiteral("type")) != QLatin1String("INDEX"))
                return SandboxReply::envelope(QJsonArray());
            // Read on each request, so the links carry the address the server reports at that
            // moment and not the one at registration.
            const QString base = m_server.baseUrl();
            return SandboxReply::envelope(QJsonArray{
                QJsonObject{{QStringLiteral("img"), picture(base, "banner-1.jpg")},
                            {QStringLiteral("link"), QStringLiteral("tallyvane://qmz/app/master/ranking?type=master")}},
                QJsonObject{{QStringLiteral("img"), picture(base, "banner-2.jpg")},
                            {QStringLiteral("link"), QString(base + QStringLiteral("/h5/bridge-demo.html"))}}});
        },
        {Param::choice(QStringLiteral("type"),
                       {QStringLiteral("INDEX"), QStringLiteral("INDEX_BOTTOM"), QStringLiteral("INDEX_POPUP"),
                        QStringLiteral("MINE"), QStringLiteral("ACTIVITY")})});
    get("/front/message/notice/index", [this](const SandboxRequest &r) {
        if (m_failing.contains(QStringLiteral("notices")))
            return SandboxReply::error(500, QStringLiteral("Notices are resting"));
        // Holds the request by reference for its language and is used only before this handler
        // returns. Title and content are the same translated text.
        const auto notice = [&r](const char *id, const char *content, const QString &link) {
            return QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                               {QStringLiteral("content"), ServedTexts::translated(content, r)},
                               {QStringLiteral("title"), ServedTexts::translated(content, r)},
                               {QStringLiteral("link"), link},
                               {QStringLiteral("time"), QStringLiteral("2026-12-17 09:00")}};
        };
        return SandboxReply::envelope(QJsonArray{
            notice("N1", "Trading hours change for the holidays", QStringLiteral("tallyvane://qmz/app/aboutus")),
            notice("N2", "Gold spreads tighten from Monday",
                   QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=XAUUSD"))});
    });
    get("/front/common/profitPost", [this](const SandboxRequest &) {
        const QString base = m_server.baseUrl();
        QJsonArray posts;
        const char *names[] = {"Mia", "Jonas", "Leo"};
        // Profit grows with the position and is sent as text with two decimals: 120.50, 241.00 and
        // 361.50.
        for (int i = 0; i < 3; ++i)
            posts.append(
                QJsonObject{{QStringLiteral("id"), 700 + i},
                            {QStringLiteral("nickname"), QLatin1String(names[i])},
                            {QStringLiteral("profilePhoto"), picture(base, i == 0   ? "avatar-1.jpg"
                                                                           : i == 1 ? "avatar-2.jpg"
                                                                                    : "avatar-3.jpg")},
                            {QStringLiteral("symbol"), i == 1 ? QStringLiteral("EURUSD") : QStringLiteral("XAUUSD")},
                            {QStringLiteral("profit"), QString::number(120.5 * (i + 1), 'f', 2)}});
        return SandboxReply::envelope(posts);
    });
    get("/news/category", [](const SandboxRequest &r) {
        QJsonArray list;
        for (const Category &c : kCategories)
            list.append(QJsonObject{{QStringLiteral("categoryCode"), QLatin1String(c.code)},
                                    {QStringLiteral("categoryName"), ServedTexts::translated(c.name, r)}});
        return SandboxReply::envelope(list);
    });
    get("/news/list", [this](const SandboxRequest &r) { return news(r); },
        {Param::page(QStringLiteral("pageNo")), Param::size(QStringLiteral("pageSize"), 50, 20)});
    // Likes are kept by story id in one set for the whole object, so they are shared by all users
    // and last as long as the object does.
    server.setSupportHandler(QStringLiteral("NEWS"), [this](const SandboxRequest &r) {
        const qint64 id = r.integer(QStringLiteral("supportId"));
        // The flag states the wanted result and is no toggle: sending the same like twice still
        // counts once, and removing a like that is not there changes nothing.
        if (r.flag(QStringLiteral("supportFlag")))
            m_liked.insert(id);
        else
            m_liked.remove(id);
        return SandboxReply::envelope(QJsonValue());
    });
    get("/front/common/update", [this](const SandboxRequest &) { return version(); });
    // Each story of the news list has its page.
    get(ArticlePath,
        [](const SandboxRequest &r) {
            // Takes apart the id that the news list builds: 3007 gives category 3007 / 1000 - 1 =
            // 2 and place 7. Ids below 1000, negative ones included, give a category below 0.
            const qint64 id = r.integer(QStringLiteral("id"));
            const qint64 category = id / 1000 - 1;
            const qint64 n = id % 1000;
            // The limit of 45 has to match kTotal in news(), or listed stories would open the "no
            // longer available" page. This test also keeps the category inside the table before
            // storyTitle() indexes it.
            if (category < 0 || category >= qint64(std::size(kCategories)) || n >= 45)
                return BrokerPages::article(QStringLiteral("This story is no longer available"),
                                            QStringLiteral("Veltra Desk"), {});
            return BrokerPages::article(
                storyTitle(int(category), int(n)), QStringLiteral("Veltra Desk"),
                {QStringLiteral("Markets opened cautiously as traders weighed the latest central bank comments against "
                                "firmer data from the United States."),
                 QStringLiteral("The dollar held near the week's high, gold kept its bid below the record and the "
                                "major indices traded in narrow ranges ahead of the next releases."),
                 QStringLiteral(
                     "Analysts at the Veltra desk see the levels of the past sessions as the ones to watch: a "
                     "break on a closing basis would set the tone for the days ahead."),
                 QStringLiteral(
                     "Trading CFDs carries a high risk of losing money; this story is no investment advice.")});
        },
        {Param::id(QStringLiteral("id"))});

    // Like the helper for GET, but the answer sees only the query. It is captured by copy, since
    // the server calls it long after the constructor has ended.
    const auto hook = [&](const char *path, WireInput::Params params,
                          std::function<SandboxReply(const QUrlQuery &)> answer) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), std::move(params),
                          [answer](const SandboxRequest &r) { return answer(r.query); });
    };
    hook("/sandbox/home/version",
         {Param::choice(QStringLiteral("state"),
                        {QStringLiteral("forced"), QStringLiteral("optional"), QStringLiteral("none")})},
         [this](const QUrlQuery &q) {
             // Takes effect with the next update request, which reads this state afresh.
             versionState = q.queryItemValue(QStringLiteral("state"));
             return SandboxReply::envelope(QJsonValue());
         });
    hook("/sandbox/home/fail",
         {Param::choice(QStringLiteral("list"),
                        {QStringLiteral("banner"), QStringLiteral("notices"), QStringLiteral("news")}),
          Param::hookSwitch()},
         [this](const QUrlQuery &q) {
             // Only "1" switches the failure on; another value switches it off.
             setFailing(q.queryItemValue(QStringLiteral("list")), q.queryItemValue(QStringLiteral("on")) == u"1");
             return SandboxReply::envelope(QJsonValue());
         });
}

// Works on a set, so switching the same list on twice needs only one switch off. A name has an
// effect only if a route checks for exactly that text.
void HomeOperations::setFailing(const QString &list, bool failing)
{
    if (failing)
        m_failing.insert(list);
    else
        m_failing.remove(list);
}

// Makes one page of a category's stories on the fly; apart from the likes and the clock, the same
// request gives the same stories.
SandboxReply HomeOperations::news(const SandboxRequest &request) const
{
    if (m_failing.contains(QStringLiteral("news")))
        return SandboxReply::error(500, QStringLiteral("News are resting"));
    const QString category = request.params.value(QStringLiteral("category"));
    // Capped before narrowing to int, so a huge page number cannot overflow the multiplication
    // below: page 1000 with 50 stories starts at 999 * 50 = 49950, which is simply past the end.
    const int pageNo = int(std::min<qint64>(request.integer(QStringLiteral("pageNo")), 1000));
    const int pageSize = int(request.integer(QStringLiteral("pageSize")));
    // Stays -1 when the category is missing or unknown, which gives a successful empty list.
    int index = -1;
    for (int i = 0; i < int(std::size(kCategories)); ++i) {
        if (category == QLatin1String(kCategories[i].code))
            index = i;
    }
    if (index < 0)
        return SandboxReply::envelope(QJsonArray());
    // 45 items per category: two full pages and a short third.
    constexpr int kTotal = 45;
    const QString base = m_server.baseUrl();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonArray list;
    // Page 3 with 20 stories a page starts at 40 and stops at 44, giving five stories; page 4
    // starts at 60 and is empty.
    for (int n = (pageNo - 1) * pageSize; n < kTotal && list.size() < pageSize; ++n) {
        // Category position 2 and place 7 give 3007. Places have to stay below 1000, or the ids
        // would run into those of the next category.
        const qint64 id = (index + 1) * 1000 + n;
        // The figures follow from the place: story 8 has 1200 + 8 * 37 = 1496 views and 10 + 8 % 7
        // = 11 likes, or 12 once liked. Each story is one hour older than the one before, counted
        // back from the present request.
        list.append(QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("title"), storyTitle(index, n)},
                                {QStringLiteral("thumbnail"), picture(base, n % 2 ? "photo-480.jpg" : "banner-2.jpg")},
                                {QStringLiteral("jumpURL"), QString(base + QLatin1String(ArticlePath) +
                                                                    QStringLiteral("?id=") + QString::number(id))},
                                {QStringLiteral("source"), QStringLiteral("Veltra Desk")},
                                {QStringLiteral("pageviews"), 1200 + n * 37},
                                {QStringLiteral("support"), 10 + n % 7 + (m_liked.contains(id) ? 1 : 0)},
                                {QStringLiteral("supportFlag"), m_liked.contains(id)},
                                {QStringLiteral("time"), double(now - n * kHour)}});
    }
    return SandboxReply::envelope(list);
}

// Starts from equal versions and raises them by state; any state other than "forced" or "optional"
// leaves both at 1.0.0.
SandboxReply HomeOperations::version() const
{
    QString current = QStringLiteral("1.0.0");
    QString minimum = QStringLiteral("1.0.0");
    // Raises the minimum together with the current version, which is what sets this state apart
    // from the optional one.
    if (versionState == u"forced") {
        current = QStringLiteral("9.1.0");
        minimum = QStringLiteral("9.0");
    } else if (versionState == u"optional") {
        // Only the current version moves; the minimum stays at 1.0.0.
        current = QStringLiteral("1.1.0");
    }
    return SandboxReply::envelope(QJsonObject{
        {QStringLiteral("currentVersion"), current},
        {QStringLiteral("minVersion"), minimum},
        {QStringLiteral("info"), QStringLiteral("Faster quotes, a new Home tab and fixes to the order popup.")},
        {QStringLiteral("url"), QStringLiteral("https://apps.apple.com/app/id0000000000")}});
}
