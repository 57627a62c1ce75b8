/*
 * Checks that routes and pages map to each other: matching is whole and case-sensitive, so a
 * trailing slash, upper case or an empty route gives no page.
 */
#include "tool/pagehost/OrvantelPage.h"

#include <gtest/gtest.h>

TEST(OrvantelPage, RoutesMatchExactly)
{
    struct Case
    {
        const char *route;
        std::optional<OrvantelPage> page;
    };
    const Case cases[] = {
        {"/", OrvantelPage::default_},
        {"/app/invite/progress", OrvantelPage::inviteInviteesPage},
        {"/invite/friends/cash", OrvantelPage::inviteCashPage},
        {"/app/invite/progress/", std::nullopt},
        {"/APP/FEEDBACK", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        EXPECT_EQ(OrvantelPages::fromRoute(QString::fromLatin1(c.route)), c.page);
    }
    // Two pages sharing a route would fail here, since fromRoute() can return only one of them.
    for (OrvantelPage page : OrvantelPages::allCases())
        EXPECT_EQ(OrvantelPages::fromRoute(OrvantelPages::route(page)), page)
            << OrvantelPages::route(page).toStdString();
}
