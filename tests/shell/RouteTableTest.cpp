/*
 * Tests routing from the table upwards: first how RouterTypes maps each type to its link text,
 * gate and log tag, then how RouteURL separates the pattern from the decoded query, and last how
 * Router matches a whole link. The matching tests cannot see the chosen route itself, so they
 * judge it by the events of a ShellFixture. RouterTypes accepts exact text only, so the query has
 * to be removed and a forex prefix rewritten before the lookup.
 */
#include "ShellFakes.h"
#include "tool/router/RouteURL.h"
#include "tool/router/RouterType.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Two types with the same text could not be told apart by fromRawValue, so uniqueness and the way
// back are checked together for each type.
TEST(RouteTable, RawValuesAreUniqueAndRoundTrip)
{
    QSet<QString> seen;
    for (const RouterType type : RouterTypes::allCases()) {
        const QString raw = RouterTypes::rawValue(type);
        SCOPED_TRACE(raw.toStdString());
        EXPECT_TRUE(raw.startsWith(QStringLiteral("tallyvane://qmz/")));
        EXPECT_FALSE(seen.contains(raw));
        seen.insert(raw);
        EXPECT_EQ(RouterTypes::fromRawValue(raw), type);
    }
    // Catches a type left out of allCases or a count that was not adjusted when a route was added.
    EXPECT_EQ(seen.size(), RouterTypes::count);
    EXPECT_EQ(RouterTypes::rawValue(RouterType::quodetail), QStringLiteral("tallyvane://qmz/quotation/detail"));
    // The enumerator needs its underscore because register is a C++ keyword; the case name is
    // given without it.
    EXPECT_EQ(RouterTypes::caseName(RouterType::register_), QStringLiteral("register"));
}

// One differing character is enough for no match: a query, an upper-case letter, a trailing slash
// or the forex scheme each give nullopt. Links in such forms can only work if the caller
// normalizes them first, as the RouterMatching tests show for query and prefix.
TEST(RouteTable, ConstructionFromTextIsExact)
{
    struct Case
    {
        const char *label;
        QString text;
        std::optional<RouterType> expected;
    };
    const Case cases[] = {
        {"plain tab", QStringLiteral("tallyvane://qmz/app/main"), RouterType::tab},
        {"with query", QStringLiteral("tallyvane://qmz/app/main?tab=trade"), std::nullopt},
        {"upper case path", QStringLiteral("tallyvane://qmz/APP/main"), std::nullopt},
        {"other scheme", QStringLiteral("forex://qmz/app/main"), std::nullopt},
        {"trailing slash", QStringLiteral("tallyvane://qmz/app/main/"), std::nullopt},
        {"deepest path", QStringLiteral("tallyvane://qmz/app/home/mogul/order/person"), RouterType::myGeniusOrder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(RouterTypes::fromRawValue(c.text), c.expected);
    }
}

TEST(RouteTable, GatesAndTagsOfTheTable)
{
    int gated = 0;
    for (const RouterType type : RouterTypes::allCases())
        gated += RouterTypes::gate(type) == RouteGate::login ? 1 : 0;
    // A fixed total, so adding a login gate to a route or removing one has to be confirmed here.
    EXPECT_EQ(gated, 25);
    EXPECT_EQ(RouterTypes::gate(RouterType::login), RouteGate::loggedOut);
    EXPECT_EQ(RouterTypes::gate(RouterType::register_), RouteGate::loggedOut);
    EXPECT_EQ(RouterTypes::gate(RouterType::quodetail), RouteGate::none);
    // A tag need not resemble the name of its type, and a route without a tag gives an empty
    // string.
    EXPECT_EQ(RouterTypes::logTag(RouterType::advert), QStringLiteral("DEPOSIT"));
    EXPECT_EQ(RouterTypes::logTag(RouterType::setting), QString());
}

// The url value is a complete link whose own & and = are encoded. They must not split the outer
// query, so splitting comes before decoding. A plus sign stays a plus and does not become a blank,
// as it would in form encoding. An absent name gives nullopt, which callers can tell from an empty
// value.
TEST(RouteURL, QueryIsDecodedAndPatternExcludesIt)
{
    const RouteURL url(
        QStringLiteral("tallyvane://qmz/app/browser?url=https%3A%2F%2Fa.test%2Fp%3Fx%3D1%26y%3D2&t=a+b"));
    EXPECT_EQ(url.pattern(), QStringLiteral("tallyvane://qmz/app/browser"));
    EXPECT_EQ(url.parameter(QStringLiteral("url")), QStringLiteral("https://a.test/p?x=1&y=2"));
    EXPECT_EQ(url.parameter(QStringLiteral("t")), QStringLiteral("a+b"));
    EXPECT_EQ(url.parameter(QStringLiteral("missing")), std::nullopt);
}

// Reads an optional sign and digits after leading blanks and stops at the first other character,
// so " 1x" gives 1. Text without a number at its start, such as "x1" or an empty string, gives 0
// and not an error.
TEST(RouteURL, LeadingIntegerReadsLikeThePlatform)
{
    const std::pair<QString, long long> cases[] = {
        {QStringLiteral("1"), 1}, {QStringLiteral("01"), 1},  {QStringLiteral(" 1x"), 1}, {QStringLiteral("x1"), 0},
        {QStringLiteral(""), 0},  {QStringLiteral("-1"), -1}, {QStringLiteral("+1"), 1},  {QStringLiteral("10"), 10},
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(RouteURL::leadingInteger(text), value);
    }
}

// Which route a link reaches, seen through the screen it opens while logged in.
TEST(RouterMatching, OpenURLForms)
{
    struct Case
    {
        const char *label;
        QString link;
        QStringList events;
    };
    // Only the lower-case forex prefix is rewritten, so FOREX reaches no route. The upper-case
    // HTTPS link is not taken for a web address either: it leaves no event, not even an external
    // one. A query that the route does not use, such as x=1, does not prevent the match.
    const Case cases[] = {
        {"route with query",
         QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=EURUSD"),
         {QStringLiteral("push QuotationDetailViewController symbolCode=EURUSD")}},
        {"forex prefix",
         QStringLiteral("forex://qmz/quotation/detail?symbolCode=GBPUSD"),
         {QStringLiteral("push QuotationDetailViewController symbolCode=GBPUSD")}},
        {"forex tab link",
         QStringLiteral("forex://qmz/app/main?tab=trade"),
         {QStringLiteral("tab 2"), QStringLiteral("popToRoot")}},
        {"upper-case path", QStringLiteral("tallyvane://qmz/Quotation/detail?symbolCode=EURUSD"), {}},
        {"unknown path", QStringLiteral("tallyvane://qmz/nowhere"), {}},
        {"HTTPS upper case", QStringLiteral("HTTPS://www.example.test/"), {}},
        {"FOREX upper case", QStringLiteral("FOREX://qmz/app/main?tab=trade"), {}},
        {"query-only difference",
         QStringLiteral("tallyvane://qmz/app/setting?x=1"),
         {QStringLiteral("push SettingViewController")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ShellFixture shell;
        Router::openURL(c.link);
        EXPECT_EQ(shell.host->events, c.events);
    }
}

// The prefix is replaced throughout the link text and not just at its start, so a link carried as
// a parameter value changes too.
TEST(RouterMatching, ForexRewriteReachesTheInnerLink)
{
    ShellFixture shell;
    // The inner link arrives rewritten as well.
    Router::openURL(QStringLiteral("forex://qmz/master/order/detail?followOrderId=forex://qmz/app/main"));
    EXPECT_EQ(shell.host->events,
              QStringList{QStringLiteral("push FollowDetailViewController followOrderId=tallyvane://qmz/app/main")});
}

// The query is appended to the type's link and then takes the usual path through the router. The
// tab link is built with an empty query and so names no tab, which is why three calls leave only
// two events.
TEST(RouterMatching, OpenTypeBuildsTheLink)
{
    ShellFixture shell;
    Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=USDJPY"));
    Router::openType(RouterType::tab, QString());
    Router::openType(RouterType::setting);
    EXPECT_EQ(shell.host->events, (QStringList{QStringLiteral("push QuotationDetailViewController symbolCode=USDJPY"),
                                               QStringLiteral("push SettingViewController")}));
}

// With no screen to push onto, both links must end quietly, without a push and without a login
// request.
TEST(RouterMatching, NoFrontScreenShowsNothing)
{
    ShellFixture shell;
    shell.host->hasFront = false;
    Router::openURL(QStringLiteral("tallyvane://qmz/app/setting"));
    Router::openURL(QStringLiteral("tallyvane://qmz/app/mt5"));
    EXPECT_TRUE(shell.host->events.isEmpty());
}

TEST(RouterMatching, ScreenWithoutFactoryShowsNothing)
{
    ShellFixture shell;
    // Emptied after the fixture is built and before the links are opened, so that looking up
    // either screen finds no factory. The front screen is still there, which separates this case
    // from the one above.
    RouteScreens::shared().clear();
    Router::openURL(QStringLiteral("tallyvane://qmz/app/setting"));
    Router::openURL(QStringLiteral("tallyvane://qmz/app/mt5"));
    EXPECT_TRUE(shell.host->events.isEmpty());
}

} // namespace
