/*
 * Answers questions about a route from one constant table that holds its name, path, access gate
 * and log tag. Lookups by route use the enum value as the row index, while the way back from a
 * full URL compares the text with each row in turn. The table's order therefore has to follow the
 * enum exactly. A new route needs an enum case, a row at the same position and a higher count.
 */
#include "RouterType.h"

namespace {

// The texts are plain literals, which lets the whole table be a compile-time constant; the
// accessors turn them into QString on request.
struct RouteRow
{
    RouterType type;
    // Usually the enumerator's spelling, but register_ is named "register" because the bare word
    // is reserved in C++.
    const char *name;
    // Begins with a slash, since the URL prefix it is appended to ends without one.
    const char *path;
    RouteGate gate;
    // Not unique: recharge and advert share "DEPOSIT", so a tag alone does not identify the route.
    const char *tag;
};

// One-letter names keep the gate column of the table narrow.
constexpr RouteGate L = RouteGate::login;
constexpr RouteGate N = RouteGate::none;
constexpr RouteGate O = RouteGate::loggedOut;

// Declaration order; the index of a row is its case's value.
constexpr std::array<RouteRow, RouterTypes::count> rows{{
    {RouterType::tab, "tab", "/app/main", N, ""},
    {RouterType::web, "web", "/app/browser", N, ""},
    {RouterType::login, "login", "/app/login", O, "LOGIN"},
    {RouterType::register_, "register", "/app/login/register", O, "REGISTER"},
    {RouterType::setting, "setting", "/app/setting", N, ""},
    {RouterType::feedback, "feedback", "/app/feedback", L, ""},
    {RouterType::language, "language", "/app/language", N, ""},
    {RouterType::aboutus, "aboutus", "/app/aboutus", N, ""},
    {RouterType::service, "service", "/app/service", N, ""},
    {RouterType::color, "color", "/app/color", N, ""},
    {RouterType::userinfo, "userinfo", "/userinfo/home", L, ""},
    {RouterType::setpwd, "setpwd", "/app/setpwd", L, ""},
    {RouterType::mt5, "mt5", "/app/mt5", L, ""},
    {RouterType::mt5pwd, "mt5pwd", "/app/mt5/setpwd", L, ""},
    {RouterType::msgcenter, "msgcenter", "/message/center", L, ""},
    {RouterType::msglist, "msglist", "/message/list", L, ""},
    {RouterType::msgnotice, "msgnotice", "/message/notice", L, ""},
    {RouterType::msgdetail, "msgdetail", "/message/detail", L, ""},
    {RouterType::quodetail, "quodetail", "/quotation/detail", N, "QUODETAIL"},
    {RouterType::quoadd, "quoadd", "/quotation/add", L, "QUOADD"},
    {RouterType::recharge, "recharge", "/account/recharge", L, "DEPOSIT"},
    {RouterType::advert, "advert", "/account/recharge/advert", L, "DEPOSIT"},
    {RouterType::withdrawal, "withdrawal", "/account/withdrawal", L, "WITHDRAWAL"},
    {RouterType::card, "card", "/account/card", N, ""},
    {RouterType::history, "history", "/account/history", L, ""},
    {RouterType::reaudit, "reaudit", "/account/recharge/audit", N, ""},
    {RouterType::wiaudit, "wiaudit", "/account/withdraw/audit", N, ""},
    {RouterType::open, "open", "/account/open", N, ""},
    {RouterType::follow, "follow", "/master/order/detail", N, ""},
    {RouterType::living, "living", "/app/living", N, ""},
    {RouterType::livingList, "livingList", "/app/living/list", N, ""},
    {RouterType::warning, "warning", "/market/alarm/detail", N, "WARNING"},
    {RouterType::warningPage, "warningPage", "/app/quotes/warn/all", L, ""},
    {RouterType::signin, "signin", "/app/signin", L, ""},
    {RouterType::voutrade, "voutrade", "/voucher/trade", L, ""},
    {RouterType::toast, "toast", "/app/toast", N, ""},
    {RouterType::rank, "rank", "/app/master/ranking", N, ""},
    {RouterType::floating, "floating", "/quote/floatViewList", L, ""},
    {RouterType::statistics, "statistics", "/app/mine/statistics", L, ""},
    {RouterType::task, "task", "/app/home/taskCenter", L, ""},
    {RouterType::pointsMall, "pointsMall", "/app/home/pointsMall", L, ""},
    {RouterType::redpackage, "redpackage", "/account/redpackage", L, ""},
    {RouterType::msgBonus, "msgBonus", "/app/message/bonus", L, ""},
    {RouterType::invite, "invite", "/app/invite/home", L, ""},
    {RouterType::geniusInfo, "geniusInfo", "/app/home/mogul/trade/info", N, ""},
    {RouterType::myGeniusOrder, "myGeniusOrder", "/app/home/mogul/order/person", L, ""},
}};

const RouteRow &row(RouterType type)
{
    // No bounds or type check is made: a row out of place would silently give a route the path and
    // gate of another.
    return rows[static_cast<std::size_t>(type)];
}

} // namespace

namespace RouterTypes {

const std::array<RouterType, count> &allCases()
{
    // Filled on the first call from the table itself, so the list cannot differ from the rows, and
    // callers may keep the reference.
    static const std::array<RouterType, count> cases = [] {
        std::array<RouterType, count> out{};
        for (std::size_t i = 0; i < rows.size(); ++i)
            out[i] = rows[i].type;
        return out;
    }();
    return cases;
}

QString rawValue(RouterType type)
{
    return prefix + QLatin1String(row(type).path);
}

QString path(RouterType type)
{
    return QLatin1String(row(type).path);
}

QString caseName(RouterType type)
{
    return QLatin1String(row(type).name);
}

RouteGate gate(RouterType type)
{
    return row(type).gate;
}

QString logTag(RouterType type)
{
    return QLatin1String(row(type).tag);
}

std::optional<RouterType> fromRawValue(const QString &text)
{
    for (const RouteRow &r : rows) {
        // Whole texts are compared, so the register URL does not match login although it begins
        // with login's URL. The paths are all different, so each raw value leads back to its own
        // route.
        if (text == prefix + QLatin1String(r.path))
            return r.type;
    }
    return std::nullopt;
}

} // namespace RouterTypes
