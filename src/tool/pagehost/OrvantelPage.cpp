/*
 * Translates pages to routes and names and back through one constant table. Going from a page
 * indexes the table by the enum value, while going from a text scans it from the top, so only the
 * first direction depends on the row order.
 */
#include "OrvantelPage.h"

namespace OrvantelPages {

namespace {
struct Row
{
    OrvantelPage page;
    const char *route;
    const char *name;
};

// Row i must hold the page whose enum value is i: profit is 2, so route(profit) reads rows[2] and
// gives "/app/home/profit". A new page needs its enum case, a higher count and a row at the same
// position; a row left out would leave a zero-filled one with null texts at the end.
constexpr Row rows[count] = {
    {OrvantelPage::default_, "/", "default"},
    {OrvantelPage::msg, "/message/center", "msg"},
    {OrvantelPage::profit, "/app/home/profit", "profit"},
    {OrvantelPage::redpackage, "/account/redpackage", "redpackage"},
    {OrvantelPage::tradeStatisticPage, "/app/mine/statistics", "tradeStatisticPage"},
    {OrvantelPage::feedBackPage, "/app/feedback", "feedBackPage"},
    {OrvantelPage::inviteHistoryPage, "/app/invite/history", "inviteHistoryPage"},
    {OrvantelPage::inviteCashPage, "/invite/friends/cash", "inviteCashPage"},
    {OrvantelPage::inviteInviteesPage, "/app/invite/progress", "inviteInviteesPage"},
    {OrvantelPage::inviteHomePage, "/app/invite/home", "inviteHomePage"},
    {OrvantelPage::inviteInviterBindPage, "/app/invite/inviter/bind", "inviteInviterBindPage"},
    {OrvantelPage::bonusRecordPage, "/app/message/bonus", "bonusRecordPage"},
    {OrvantelPage::cashbackDetailPage, "/app/person/bonus/info", "cashbackDetailPage"},
    {OrvantelPage::cashbackHistoryPage, "/app/person/bonus/history", "cashbackHistoryPage"},
    {OrvantelPage::cashbackRulePage, "/app/person/bonus/rule", "cashbackRulePage"},
    {OrvantelPage::rankingPage, "/app/master/ranking", "rankingPage"},
};
} // namespace

const std::array<OrvantelPage, count> &allCases()
{
    // Filled from the table on the first call, in enum order; the returned reference stays valid
    // until the program ends.
    static const std::array<OrvantelPage, count> cases = [] {
        std::array<OrvantelPage, count> out{};
        for (int i = 0; i < count; ++i)
            out[i] = rows[i].page;
        return out;
    }();
    return cases;
}

// The page must be a declared case, since its value is used as the index without a range check.
QString route(OrvantelPage page)
{
    return QString::fromLatin1(rows[static_cast<int>(page)].route);
}

std::optional<OrvantelPage> fromRoute(const QString &route)
{
    // The whole text is compared, case included, so "/app/feedback" finds feedBackPage but
    // "/app/feedback?x=1" finds nothing.
    for (const Row &row : rows) {
        if (route == QLatin1String(row.route))
            return row.page;
    }
    return std::nullopt;
}

QString caseName(OrvantelPage page)
{
    return QString::fromLatin1(rows[static_cast<int>(page)].name);
}

std::optional<OrvantelPage> fromCaseName(const QString &name)
{
    // The root page is found as "default", not by its enum spelling "default_".
    for (const Row &row : rows) {
        if (name == QLatin1String(row.name))
            return row.page;
    }
    return std::nullopt;
}

} // namespace OrvantelPages
