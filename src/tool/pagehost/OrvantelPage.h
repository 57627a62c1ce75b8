#pragma once

#include <QString>

#include <array>
#include <optional>

// The pages of the embedded page module; each case's route is its text inside the module.
enum class OrvantelPage {
    default_,
    msg,
    profit,
    redpackage,
    tradeStatisticPage,
    feedBackPage,
    inviteHistoryPage,
    inviteCashPage,
    inviteInviteesPage,
    inviteHomePage,
    inviteInviterBindPage,
    bonusRecordPage,
    cashbackDetailPage,
    cashbackHistoryPage,
    cashbackRulePage,
    rankingPage,
};

namespace OrvantelPages {
inline constexpr int count = 16;
const std::array<OrvantelPage, count> &allCases();
QString route(OrvantelPage page);
// Exact match of the route; nothing for any other text.
std::optional<OrvantelPage> fromRoute(const QString &route);
// The case's own name ("feedBackPage"; "default" for the root page), for callers that name pages by text.
QString caseName(OrvantelPage page);
std::optional<OrvantelPage> fromCaseName(const QString &name);
} // namespace OrvantelPages
