/*
 * Checks how the text of a link turns into one of four decisions and what the router then does
 * with it. Tables of cases go through LinkPolicy::decide with a predicate that names the web
 * origins opened inside the app; similar links then go through Router::openURL, where a fake host
 * records the outcome as text events. The other tests cover the entry for web addresses alone, the
 * shortened form for logs, and the encoding that keeps a query value in one piece.
 */
#include "tool/router/LinkPolicy.h"
#include "ShellFakes.h"
#include "network/LinkQuery.h"
#include "platform/AppConfig.h"
#include "platform/Logging.h"

#include <gtest/gtest.h>

namespace {

using LinkPolicy::Action;

// Our pages: https on pages.veltra.test, and the sandbox's plain-http origin as configured exactly.
bool allowed(const QUrl &url)
{
    // Hosts are compared whole, so pages.veltra.test.evil.test does not match, nor does an address
    // with our host before the @, whose real host is evil.test. The http origin must match in its
    // port too.
    return (url.scheme() == u"https" && url.host() == u"pages.veltra.test") ||
           (url.scheme() == u"http" && url.host() == u"127.0.0.1" && url.port() == 8940);
}

const char *name(Action action)
{
    // Without a default, a compiler can warn when a new Action has no name here.
    switch (action) {
    case Action::inAppPage:
        return "inAppPage";
    case Action::systemBrowser:
        return "systemBrowser";
    case Action::appRoute:
        return "appRoute";
    case Action::refused:
        return "refused";
    }
    return "?";
}

TEST(LinkPolicy, OneDecisionForEveryLink)
{
    struct Case
    {
        const char *label;
        QString text;
        Action action;
        QString target; // the app link to open, or the address
    };
    const Case cases[] = {
        {"own https page", "https://pages.veltra.test/news/1?x=1", Action::inAppPage,
         "https://pages.veltra.test/news/1?x=1"},
        {"own page with & # = kept", "https://pages.veltra.test/p?a=1&b=x%3Dy#top", Action::inAppPage,
         "https://pages.veltra.test/p?a=1&b=x%3Dy#top"},
        {"other https host", "https://elsewhere.test/x", Action::systemBrowser, "https://elsewhere.test/x"},
        {"look-alike host", "https://pages.veltra.test.evil.test/", Action::systemBrowser,
         "https://pages.veltra.test.evil.test/"},
        {"user info before the host", "https://pages.veltra.test@evil.test/", Action::systemBrowser,
         "https://pages.veltra.test@evil.test/"},
        {"plain http of our host", "http://pages.veltra.test/x", Action::systemBrowser, "http://pages.veltra.test/x"},
        {"allow-listed http origin", "http://127.0.0.1:8940/h5/a.html", Action::inAppPage,
         "http://127.0.0.1:8940/h5/a.html"},
        {"http origin on another port", "http://127.0.0.1:8941/h5/a.html", Action::systemBrowser,
         "http://127.0.0.1:8941/h5/a.html"},
        {"https without a host", "https:///etc/passwd", Action::refused, ""},
        {"http-like scheme", "httpx://pages.veltra.test/", Action::refused, ""},
        {"file", "file:///etc/passwd", Action::refused, ""},
        {"javascript", "javascript:alert(document.cookie)", Action::refused, ""},
        {"data", "data:text/html,<script>alert(1)</script>", Action::refused, ""},
        {"telephone", "tel:+4915112345678", Action::refused, ""},
        {"upper-case HTTPS stays unread", "HTTPS://pages.veltra.test/", Action::refused, ""},
        {"relative path", "/news/1", Action::refused, ""},
        {"empty", "", Action::refused, ""},
        {"app link", "tallyvane://qmz/app/mt5", Action::appRoute, "tallyvane://qmz/app/mt5"},
        {"forex link rewritten everywhere", "forex://qmz/master/order/detail?followOrderId=forex://x", Action::appRoute,
         "tallyvane://qmz/master/order/detail?followOrderId=tallyvane://x"},
        {"app scheme, other host", "tallyvane://elsewhere/app/mt5", Action::refused, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const LinkPolicy::Decision d = LinkPolicy::decide(c.text, allowed);
        EXPECT_STREQ(name(d.action), name(c.action));
        // An app route is carried in link, a web address in url. Refused rows expect an empty
        // target, so a refusal must leave url empty too. FullyEncoded keeps the escape in b=x%3Dy.
        const QString target = d.action == Action::appRoute ? d.link : d.url.toString(QUrl::FullyEncoded);
        EXPECT_EQ(target, c.target);
    }
}

TEST(LinkPolicy, TheWebRouteAcceptsOnlyWebAddresses)
{
    // Reached by app links too, so its url gets the same decision, without the "http" prefix rule.
    EXPECT_EQ(LinkPolicy::webAddress(QStringLiteral("HTTPS://pages.veltra.test/a"), allowed).action, Action::inAppPage);
    // The same link is a valid route for decide; here it is refused, so a web route cannot lead
    // back into an app route.
    EXPECT_EQ(LinkPolicy::webAddress(QStringLiteral("tallyvane://qmz/app/mt5"), allowed).action, Action::refused);
    EXPECT_EQ(LinkPolicy::webAddress(QStringLiteral("javascript:alert(1)"), allowed).action, Action::refused);
}

TEST(LinkPolicy, LogsShowNoQuery)
{
    EXPECT_EQ(LinkPolicy::loggable(QStringLiteral("https://u:pw@pages.veltra.test/p?token=abc#frag")),
              QStringLiteral("https://pages.veltra.test/p"));
    EXPECT_EQ(LinkPolicy::loggable(QStringLiteral("tallyvane://qmz/app/toast?toast=secret")),
              QStringLiteral("tallyvane://qmz/app/toast"));
    // This input has 506 characters and no query to cut, so the length needs its own limit: at
    // most 170 may remain.
    EXPECT_FALSE(LinkPolicy::loggable(QStringLiteral("data:,") + QString(500, u'x')).size() > 170);
}

// The router carries the decision out: what each link opens, logged in and out.
TEST(LinkPolicy, TheRouterCarriesItOut)
{
    // openURL takes no predicate, so our web origin has to be configured before the first link is
    // opened.
    AppConfig::shared().setValue(QStringLiteral("endpoints/web"), QStringLiteral("https://pages.veltra.test"));
    struct Case
    {
        const char *label;
        QString link;
        bool loggedIn;
        QStringList events;
    };
    const QString follow = RouterTypes::rawValue(RouterType::follow);
    // In the last row the value is encoded as 7%26tab%3Dmine%23x%3D1 and must reach the page
    // whole; left bare, its & would start a second parameter named tab.
    const Case cases[] = {
        {"own page",
         "https://pages.veltra.test/a?x=1&y=2#top",
         false,
         {"push WebViewController title= url=https://pages.veltra.test/a?x=1&y=2#top"}},
        {"other page", "https://elsewhere.test/a?x=1", false, {"external https://elsewhere.test/a?x=1"}},
        {"http page", "http://elsewhere.test/a", false, {"external http://elsewhere.test/a"}},
        {"file", "file:///etc/passwd", true, {}},
        {"javascript", "javascript:alert(1)", true, {}},
        {"web route with javascript", RouterTypes::rawValue(RouterType::web) + "?url=javascript%3Aalert(1)", true, {}},
        {"gated app link, logged in", "tallyvane://qmz/app/mt5", true, {"push MetaTrader5ViewController"}},
        {"gated app link, logged out", "tallyvane://qmz/app/mt5", false, {"login"}},
        {"gated forex link, logged out", "forex://qmz/app/mt5", false, {"login"}},
        {"open app link, logged out", "tallyvane://qmz/app/setting", false, {"push SettingViewController"}},
        {"value with & # = built with the encoder",
         LinkQuery::append(follow, {{QStringLiteral("followOrderId"), QStringLiteral("7&tab=mine#x=1")}}),
         true,
         {"push FollowDetailViewController followOrderId=7&tab=mine#x=1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new fixture for each row gives an empty event list and that row's login state.
        ShellFixture shell(c.loggedIn);
        Router::openURL(c.link);
        EXPECT_EQ(shell.host->events, c.events);
    }
}

TEST(LinkQuery, ValuesAreOneComponent)
{
    struct Case
    {
        const char *label;
        QString value;
        QString encoded;
    };
    // A blank must become %20 and a plus %2B, since a bare + can be read as a blank in a query.
    // Other scripts are escaped as UTF-8 bytes, so ë gives %C3%AB.
    const Case cases[] = {
        {"plain", "EURUSD", "EURUSD"},
        {"ampersand and equals", "a&b=c", "a%26b%3Dc"},
        {"fragment and query marks", "x#y?z", "x%23y%3Fz"},
        {"plus and blank", "US 30+", "US%2030%2B"},
        {"slash and colon", "https://a/b", "https%3A%2F%2Fa%2Fb"},
        {"non-ASCII name", QStringLiteral("Zoë"), "Zo%C3%AB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(LinkQuery::component(c.value), c.encoded);
        // The way back matters as well: v=a%26b%3Dc must be read as the one value a&b=c, not as
        // v=a and a parameter b.
        EXPECT_EQ(RouteURL(LinkQuery::append(QStringLiteral("tallyvane://qmz/x"), {{QStringLiteral("v"), c.value}}))
                      .parameter(QStringLiteral("v")),
                  c.value);
    }
    EXPECT_EQ(LinkQuery::append(QStringLiteral("tallyvane://qmz/x?a=1"), {{QStringLiteral("b"), QStringLiteral("2")}}),
              QStringLiteral("tallyvane://qmz/x?a=1&b=2"));
}

} // namespace
