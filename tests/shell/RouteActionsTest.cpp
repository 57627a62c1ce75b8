/*
 * Opens links through Router::openURL and compares the events that the fixture's fake host records
 * with an expected list. Most tests are tables of RouteCase rows run by runCases, which builds a
 * new ShellFixture for each row. Tests that depend on several calls, on the class of the front
 * screen or on the contents of a popup build their own fixture and inspect its stack, popups or
 * events directly. AppConfig and Logger are shared by the whole process, so a value set in one
 * test stays until something changes it.
 */
#include "ShellFakes.h"
#include "network/LinkQuery.h"
#include "platform/AppConfig.h"
#include "platform/Logging.h"

#include <gtest/gtest.h>

namespace {

// Rows append a path and a query to this prefix. Values inside the query are percent-encoded by
// hand, because the tests also check the decoding.
const QString base = QStringLiteral("tallyvane://qmz");

// One row: a link, the login state it is opened in and the complete list of events it must cause,
// in order. An empty list means that the host must record nothing at all, not even a login
// request.
struct RouteCase
{
    const char *label;
    QString link;
    bool loggedIn;
    QStringList events;
    // Has a default and stands last, so that only the rows for links from outside the app need to
    // spell it out.
    RouteOrigin origin = RouteOrigin::app;
};

// Builds the fixture inside the loop, so a screen pushed by one row is not the front screen of the
// next and each event list starts empty.
void runCases(const std::vector<RouteCase> &cases)
{
    for (const RouteCase &c : cases) {
        // Adds the row's label to a failure message. The check below is an EXPECT, so the
        // remaining rows still run after a failure.
        SCOPED_TRACE(c.label);
        ShellFixture shell(c.loggedIn);
        Router::openURL(c.link, c.origin);
        // Compares the whole list, so an additional event or a changed order fails as surely as a
        // missing one.
        EXPECT_EQ(shell.host->events, c.events);
    }
}

// Encodes the JSON as one query component, so that its quotes, colons and commas arrive as part of
// the jsonParam value. The price is text in the JSON, and the popup test expects it back unchanged
// as 2400.5.
QString alarmJson()
{
    return LinkQuery::component(QStringLiteral(
        R"({"symbolCode":"XAUUSD","direction":"BUY","compareOperator":"GE","price":"2400.5","time":1700000000})"));
}

// Rows that open a screen with loggedIn false show that the route has no login gate. Gated routes
// have an "out" row as well in several cases, where the login event replaces the push. Both
// password routes open EditPwdViewController and differ only in the mt5=true property, so that
// property must stay in the expected text.
TEST(RouteActions, ReturnedAndPushedScreens)
{
    const QString login = QStringLiteral("login");
    runCases({
        {"setting", base + "/app/setting", false, {"push SettingViewController"}},
        {"language", base + "/app/language", false, {"push LanguageSettingViewController"}},
        {"aboutus", base + "/app/aboutus", false, {"push AboutUsViewController"}},
        {"service", base + "/app/service", false, {"push ServiceListViewController"}},
        {"color", base + "/app/color", false, {"push QuotationSettingColorViewController"}},
        {"livingList", base + "/app/living/list", false, {"push LiveListViewController"}},
        {"userinfo in", base + "/userinfo/home", true, {"push UserInfoViewController"}},
        {"userinfo out", base + "/userinfo/home", false, {login}},
        {"setpwd", base + "/app/setpwd", true, {"push EditPwdViewController"}},
        {"mt5", base + "/app/mt5", true, {"push MetaTrader5ViewController"}},
        {"mt5pwd", base + "/app/mt5/setpwd", true, {"push EditPwdViewController mt5=true"}},
        {"mt5pwd out", base + "/app/mt5/setpwd", false, {login}},
        {"quoadd", base + "/quotation/add", true, {"push QuotationAddWatchViewController"}},
        {"history", base + "/account/history", true, {"push CapitalRecordViewController"}},
        {"warningPage", base + "/app/quotes/warn/all", true, {"push WarningAlertViewController"}},
        {"floating", base + "/quote/floatViewList", true, {"push FloatingWindowViewController"}},
        {"task", base + "/app/home/taskCenter", true, {"push TaskViewController"}},
        {"task out", base + "/app/home/taskCenter", false, {login}},
        {"pointsMall", base + "/app/home/pointsMall", true, {"push IntegralMallViewController"}},
        {"redpackage", base + "/account/redpackage", true, {"page redpackage"}},
        {"redpackage out", base + "/account/redpackage", false, {login}},
        {"myGeniusOrder", base + "/app/home/mogul/order/person", true, {"push GeniusMyOrderViewController"}},
    });
}

// A missing or empty required parameter shows nothing, while an unknown value of the optional
// masterType is merely dropped: YEAR still opens the screen with geniusId=9 alone. Values are
// decoded exactly once: EUR%26x%3D1%2525 becomes EUR&x=1%25, and a second pass would also eat the
// last 25. Ids stay text, which is why recordId=12a is passed on as it is.
TEST(RouteActions, ParametersAreReadAndChecked)
{
    runCases({
        {"quodetail",
         base + "/quotation/detail?symbolCode=EURUSD",
         false,
         {"push QuotationDetailViewController symbolCode=EURUSD"}},
        {"quodetail missing", base + "/quotation/detail", false, {}},
        {"quodetail empty", base + "/quotation/detail?symbolCode=", false, {}},
        // A code is passed on as decoded once, whatever its characters or length.
        {"quodetail escaped code",
         base + "/quotation/detail?symbolCode=EUR%26x%3D1%2525",
         false,
         {"push QuotationDetailViewController symbolCode=EUR&x=1%25"}},
        {"quodetail long code",
         base + "/quotation/detail?symbolCode=" + QString(40, u'A'),
         false,
         {"push QuotationDetailViewController symbolCode=" + QString(40, u'A')}},
        {"follow",
         base + "/master/order/detail?followOrderId=77",
         false,
         {"push FollowDetailViewController followOrderId=77"}},
        {"follow missing", base + "/master/order/detail", false, {}},
        {"follow empty", base + "/master/order/detail?followOrderId=", false, {}},
        {"follow with separators",
         base + "/master/order/detail?followOrderId=F%2F7%20x",
         false,
         {"push FollowDetailViewController followOrderId=F/7 x"}},
        {"living", base + "/app/living?recordId=120", false, {"push LiveViewController recordId=120"}},
        {"living non-integer", base + "/app/living?recordId=12a", false, {"push LiveViewController recordId=12a"}},
        {"living empty", base + "/app/living?recordId=", false, {}},
        {"geniusInfo",
         base + "/app/home/mogul/trade/info?geniusId=9",
         false,
         {"push GeniusInfoViewController geniusId=9"}},
        {"geniusInfo with period",
         base + "/app/home/mogul/trade/info?geniusId=9&masterType=MONTH",
         false,
         {"push GeniusInfoViewController geniusId=9 masterType=MONTH"}},
        {"geniusInfo odd period",
         base + "/app/home/mogul/trade/info?geniusId=9&masterType=YEAR",
         false,
         {"push GeniusInfoViewController geniusId=9"}},
        {"geniusInfo missing", base + "/app/home/mogul/trade/info", false, {}},
        {"geniusInfo empty", base + "/app/home/mogul/trade/info?geniusId=", false, {}},
        {"geniusInfo any id",
         base + "/app/home/mogul/trade/info?geniusId=u.9%3F",
         false,
         {"push GeniusInfoViewController geniusId=u.9?"}},
    });
}

// These two routes have the reverse gate: with a user logged in they do nothing, and no login
// event appears either.
TEST(RouteActions, AccountRoutesOpenOnlyWhenLoggedOut)
{
    runCases({
        {"login out", base + "/app/login", false, {"push LoginViewController"}},
        {"login in", base + "/app/login", true, {}},
        {"register out", base + "/app/login/register", false, {"push RegisterViewController"}},
        {"register in", base + "/app/login/register", true, {}},
    });
    ShellFixture shell(false);
    // Taken before the link is opened, because the push makes the login page the top screen.
    QWidget *front = shell.host->topViewController();
    Router::openURL(base + "/app/login");
    // Stops here if nothing was pushed, since back() would then be the front screen itself and the
    // next check would look at the wrong widget.
    ASSERT_EQ(shell.host->stack.size(), 2u);
    EXPECT_EQ(RouteScreens::fromVc(shell.host->stack.back().get()), front);
}

// Follows the return point, the screen that fromVc gives for a pushed screen, through two more
// pushes. Both name the login page as their source, so the outcome depends on the new screen and
// not on what lies on top of the stack.
TEST(RouteActions, ReturnPointFollowsTheLoginFlow)
{
    ShellFixture shell(false);
    QWidget *home = shell.host->topViewController();
    Router::openURL(base + "/app/login");
    ASSERT_EQ(shell.host->stack.size(), 2u);
    QWidget *login = shell.host->stack.back().get();
    EXPECT_EQ(RouteScreens::fromVc(login), home);
    // A login-flow screen pushed over another one keeps the flow's return point; other screens keep their own.
    Router::pushWithReturnPoint(login, RouteScreens::shared().create(QStringLiteral("BindEmailViewController")));
    EXPECT_EQ(RouteScreens::fromVc(shell.host->stack.back().get()), home);
    // SettingViewController is not part of the login flow, so it does not inherit home from the
    // login page. A newly created screen has no return point of its own, hence the null.
    Router::pushWithReturnPoint(login, RouteScreens::shared().create(QStringLiteral("SettingViewController")));
    EXPECT_EQ(RouteScreens::fromVc(shell.host->stack.back().get()), nullptr);
}

// Several routes may lead to one page: the four message routes all record "page msg", and the id
// of the detail link does not show in the event. The ranking page opens without a login, unlike
// feedback and invite, which ask for one first.
TEST(RouteActions, EmbeddedPages)
{
    runCases({
        {"feedback", base + "/app/feedback", true, {"page feedBackPage"}},
        {"feedback out", base + "/app/feedback", false, {"login"}},
        {"msgcenter", base + "/message/center", true, {"page msg"}},
        {"msglist", base + "/message/list", true, {"page msg"}},
        {"msgnotice", base + "/message/notice", true, {"page msg"}},
        {"msgdetail", base + "/message/detail?id=3", true, {"page msg"}},
        {"statistics", base + "/app/mine/statistics", true, {"page tradeStatisticPage"}},
        {"msgBonus", base + "/app/message/bonus", true, {"page bonusRecordPage"}},
        {"invite", base + "/app/invite/home", true, {"page inviteHomePage"}},
        {"invite out", base + "/app/invite/home", false, {"login"}},
        {"rank out", base + "/app/master/ranking", false, {"page rankingPage"}},
    });
}

// Run logged in, so that an empty list cannot be mistaken for the work of the login gate, which
// would leave a login event.
TEST(RouteActions, SilentRoutes)
{
    runCases({
        {"card", base + "/account/card", true, {}},
        {"reaudit", base + "/account/recharge/audit", true, {}},
        {"wiaudit", base + "/account/withdraw/audit", true, {}},
        {"open", base + "/account/open", true, {}},
    });
}

// The tab name must match exactly, so Trade with a capital switches nothing. A valid name first
// selects the tab (trade is 2, community 3, mine 4) and then pops to the root. A type adds a
// segment event only if the front screen has the fitting class, which the plain fixture's home
// screen does not.
TEST(RouteActions, TabSwitch)
{
    runCases({
        {"trade", base + "/app/main?tab=trade", false, {"tab 2", "popToRoot"}},
        {"mine", base + "/app/main?tab=mine", false, {"tab 4", "popToRoot"}},
        {"case differs", base + "/app/main?tab=Trade", false, {}},
        {"no tab", base + "/app/main", false, {}},
        {"empty query", base + "/app/main?", false, {}},
        {"type on home root", base + "/app/main?tab=community&type=news", false, {"tab 3", "popToRoot"}},
    });
    // RouteCase has no place for the class of the front screen, which decides whether type has an
    // effect, so these rows have their own struct and loop.
    struct Case
    {
        const char *label;
        QString front;
        QString link;
        QStringList events;
    };
    const Case cases[] = {
        {"community news",
         "CommunityViewController",
         base + "/app/main?tab=community&type=news",
         {"tab 3", "popToRoot", "segment 2"}},
        {"trade pending",
         "TradeViewController",
         base + "/app/main?tab=trade&type=pending",
         {"tab 2", "popToRoot", "segment 1"}},
        {"trade unknown type", "TradeViewController", base + "/app/main?tab=trade&type=news", {"tab 2", "popToRoot"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ShellFixture shell(false);
        // Gives the fixture's only screen the class name that the row needs. This has to happen
        // before the link is opened, since the segment is chosen while the link is handled. In the
        // last row the class fits but news is no type of the trade screen, so only the tab
        // changes.
        shell.host->stack.back()->setProperty("orvScreenClass", c.front);
        Router::openURL(c.link);
        EXPECT_EQ(shell.host->events, c.events);
    }
    ShellFixture outside(false);
    // Without a tab bar even a valid tab name must leave the host untouched: no tab event and no
    // pop to the root.
    outside.host->inTabBar = false;
    Router::openURL(base + "/app/main?tab=trade");
    EXPECT_TRUE(outside.host->events.isEmpty());
}

// An https page on the configured web host or on an allowed host opens in the app's own web
// screen, with query and fragment kept. Other https hosts are handed to the outside, and so is
// plain http, even for the app's own host. The browser route opens nothing for a javascript or
// file address. The title is blank in these events because the links carry none.
TEST(RouteActions, WebAddresses)
{
    // Both settings have to be in place before the first link is opened, because they decide which
    // hosts count as the app's own.
    AppConfig::shared().setValue(QStringLiteral("endpoints/web"), QStringLiteral("https://pages.veltra.test"));
    AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), QStringLiteral("help.veltra.test"));
    runCases({
        {"own https page keeps its query",
         QStringLiteral("https://pages.veltra.test/a?x=1&y=2#top"),
         false,
         {"push WebViewController title= url=https://pages.veltra.test/a?x=1&y=2#top"}},
        {"configured host",
         QStringLiteral("https://help.veltra.test/faq"),
         false,
         {"push WebViewController title= url=https://help.veltra.test/faq"}},
        {"blank travels encoded",
         QStringLiteral("https://pages.veltra.test/a b"),
         false,
         {"push WebViewController title= url=https://pages.veltra.test/a%20b"}},
        {"other https host", QStringLiteral("https://elsewhere.test/x"), false, {"external https://elsewhere.test/x"}},
        {"plain http", QStringLiteral("http://pages.veltra.test/x"), false, {"external http://pages.veltra.test/x"}},
        {"web route with javascript", base + "/app/browser?url=javascript%3Aalert(1)", false, {}},
        {"web route without url", base + "/app/browser", false, {}},
        {"web route with file", base + "/app/browser?url=file%3A%2F%2F%2Fetc%2Fpasswd", false, {}},
    });
    // Takes the additional host out of the shared configuration again, so that later tests in this
    // process do not see it.
    AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), QString());
}

// The same toast or alarm link that works from inside the app does nothing when its origin is
// outside. For alarms detailFlag picks the result: 1 opens the detail screen, 0 shows a popup, and
// without the flag nothing happens. The row with 01 acts like 1, so comparing the flag as text
// would break it.
TEST(RouteActions, ToastAndWarningOnlyForTheAppItself)
{
    const QString toastLink = base + "/app/toast?toast=Saved%20!";
    const QString alarm = base + "/market/alarm/detail?jsonParam=" + alarmJson();
    runCases({
        {"toast", toastLink, false, {"toast Saved !"}},
        {"toast from outside", toastLink, false, {}, RouteOrigin::outside},
        {"empty toast", base + "/app/toast?toast=", false, {}},
        {"no toast", base + "/app/toast", false, {}},
        {"alarm detail", alarm + "&detailFlag=1", false, {"push QuotationDetailViewController symbolCode=XAUUSD"}},
        {"alarm detail 01", alarm + "&detailFlag=01", false, {"push QuotationDetailViewController symbolCode=XAUUSD"}},
        {"alarm popup", alarm + "&detailFlag=0", false, {"popup XAUUSD [Got it！|Check detail]"}},
        {"alarm without flag", alarm, false, {}},
        {"alarm bad json", base + "/market/alarm/detail?jsonParam=%7Bnope&detailFlag=1", false, {}},
        {"alarm from outside", alarm + "&detailFlag=1", false, {}, RouteOrigin::outside},
    });
    // The popup event shows only the title and the button labels, so the link is opened once more
    // on a separate fixture to check the message, the button types and what a button does.
    ShellFixture shell(false);
    Router::openURL(alarm + "&detailFlag=0");
    ASSERT_EQ(shell.host->popups.size(), 1u);
    // Built from three JSON fields: direction BUY, compareOperator GE and price 2400.5, joined by
    // blanks.
    EXPECT_EQ(shell.host->popups[0].content, QStringLiteral("BUY GE 2400.5"));
    ASSERT_EQ(shell.host->popups[0].actions.size(), 2u);
    EXPECT_EQ(shell.host->popups[0].actions[0].type, RoutePopup::ActionType::cancel);
    // Runs the second button as a tap would. It leads to the same screen as detailFlag=1, and the
    // symbol has to survive inside the stored block after openURL has returned.
    shell.host->popups[0].actions[1].block();
    EXPECT_EQ(shell.host->events.last(), QStringLiteral("push QuotationDetailViewController symbolCode=XAUUSD"));
}

// The third link finds the sign-in page still on the stack under the settings screen and pops back
// to it instead of pushing a second one. That leaves two entries: the home screen and the sign-in
// page.
TEST(RouteActions, SignInReturnsToAnOpenSignInPage)
{
    ShellFixture shell(true);
    Router::openURL(base + "/app/signin");
    Router::openURL(base + "/app/setting");
    Router::openURL(base + "/app/signin");
    EXPECT_EQ(shell.host->events,
              (QStringList{"push SignInViewController", "push SettingViewController", "popTo SignInViewController"}));
    EXPECT_EQ(shell.host->stack.size(), 2u);
}

// The sheet is shown as a popup view and not pushed, so it leaves a popupView event. Logged out,
// only the login request appears.
TEST(RouteActions, VoucherSheet)
{
    runCases({
        {"in", base + "/voucher/trade", true, {"popupView VoucherSheetView 1"}},
        {"out", base + "/voucher/trade", false, {"login"}},
    });
}

// The sink lambda captures nothing and reaches the lines through this function. The static list
// outlives every fixture, so the sink never writes to a destroyed object.
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

// The tag must be the first line logged for a link, even if the route then shows nothing: LOGIN is
// logged although a user is already logged in, and QUODETAIL although the symbol is missing. The
// tab route logs its whole parameter map in place of a fixed tag, so that row depends on Qt's
// debug format.
TEST(RouteActions, LogTagsComeFirstEvenBeforeTheGate)
{
    struct Case
    {
        const char *label;
        QString link;
        QString line;
    };
    const Case cases[] = {
        {"login while logged in", base + "/app/login", QStringLiteral("💚 [\"LOGIN\"]")},
        {"quodetail missing symbol", base + "/quotation/detail", QStringLiteral("💚 [\"QUODETAIL\"]")},
        {"advert", base + "/account/recharge/advert", QStringLiteral("💚 [\"DEPOSIT\"]")},
        {"tab map", base + "/app/main?tab=x",
         QStringLiteral("💚 [QVariant(QVariantMap, QMap((tab, QVariant(QString, x))))]")},
    };
    // Lets lines of level Info reach the sink during this test. Level and sink belong to the whole
    // process, so the end of the test sets Warning and removes the sink.
    Logger::setMinimumLevel(LogLevel::Info);
    Logger::setSink([](LogLevel, const QString &line) { logLines().append(line); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ShellFixture shell(true);
        shell.session->userValue = SessionUser{};
        // Cleared after the fixture is built, so that a line logged during its set-up is not taken
        // for the first line of the link.
        logLines().clear();
        Router::openURL(c.link);
        // Must be an ASSERT, because calling first() on an empty list is undefined.
        ASSERT_FALSE(logLines().isEmpty());
        EXPECT_EQ(logLines().first(), c.line);
    }
    Logger::setSink(nullptr);
    Logger::setMinimumLevel(LogLevel::Warning);
}

} // namespace
