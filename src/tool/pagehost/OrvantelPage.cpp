#include "OrvantelPage.h"

namespace OrvantelPages {

namespace {
struct Row
{
    OrvantelPage page;
    const char *route;
};

constexpr Row rows[count] = {
    {OrvantelPage::default_, "/"},
    {OrvantelPage::msg, "/message/center"},
    {OrvantelPage::profit, "/app/home/profit"},
    {OrvantelPage::redpackage, "/account/redpackage"},
    {OrvantelPage::tradeStatisticPage, "/app/mine/statistics"},
    {OrvantelPage::feedBackPage, "/app/feedback"},
    {OrvantelPage::inviteHistoryPage, "/app/invite/history"},
    {OrvantelPage::inviteCashPage, "/invite/friends/cash"},
    {OrvantelPage::inviteInviteesPage, "/app/invite/progress"},
    {OrvantelPage::inviteHomePage, "/app/invite/home"},
    {OrvantelPage::inviteInviterBindPage, "/app/invite/inviter/bind"},
    {OrvantelPage::bonusRecordPage, "/app/message/bonus"},
    {OrvantelPage::cashbackDetailPage, "/app/person/bonus/info"},
    {OrvantelPage::cashbackHistoryPage, "/app/person/bonus/history"},
    {OrvantelPage::cashbackRulePage, "/app/person/bonus/rule"},
    {OrvantelPage::rankingPage, "/app/master/ranking"},
};
} // namespace

const std::array<OrvantelPage, count> &allCases()
{
    static const std::array<OrvantelPage, count> cases = [] {
        std::array<OrvantelPage, count> out{};
        for (int i = 0; i < count; ++i)
            out[i] = rows[i].page;
        return out;
    }();
    return cases;
}

QString route(OrvantelPage page)
{
    return QString::fromLatin1(rows[static_cast<int>(page)].route);
}

std::optional<OrvantelPage> fromRoute(const QString &route)
{
    for (const Row &row : rows) {
        if (route == QLatin1String(row.route))
            return row.page;
    }
    return std::nullopt;
}

} // namespace OrvantelPages
