/*
 * Follows a push payload through PushHandler, from JSON to opened links, scheduled local copies
 * and the reported token. In the foreground a market alarm from the server is opened at once and
 * scheduled again as a local notification, while the other payloads are just shown. A tap opens
 * the link and then reports completion. Most tests record the handler's callbacks; the last two
 * use the shell fixture to see the page pushed and the request sent.
 */
#include "ShellFakes.h"
#include "platform/NotificationCenter.h"
#include "tool/notification/PushHandler.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object, so a typo in a literal would look like a push
// without aps.
QJsonObject payload(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The handler's callbacks capture this, so a Recorder must stay where it was built; a copy's
// handler would still write to the first one's lists.
struct Recorder
{
    QStringList opened;
    QList<LocalNotification> scheduled;
    PushHandler handler{[this](const QString &url) { opened.append(url); },
                        [this](const LocalNotification &n) { scheduled.append(n); }};
};

// The jsonParam value decodes to {"symbolCode":"XAUUSD"}, which the test of the tapped alarm
// expects to arrive as a page parameter.
const char *const alarmPush = R"({"aps": {"alert": {"title": "XAUUSD", "body": "Price reached 2400"},
    "link": "tallyvane://qmz/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22XAUUSD%22%7D"}})";

TEST(PushFlow, ForegroundPresentation)
{
    struct Case
    {
        const char *label;
        const char *json;
        int options;
        int opened;
        int scheduled;
    };
    // The marker counts only as the text "1": with the number 1 the payload is handled like a
    // server alarm, opened and scheduled. A link outside aps, or one of the wrong type, counts as
    // no link, so the push is shown and nothing opens.
    const Case cases[] = {
        {"market alarm from the server", alarmPush, PushHandler::none, 1, 1},
        {"local copy", R"({"isLocal": "1", "aps": {"link": "tallyvane://qmz/market/alarm/detail?x=1"}})",
         PushHandler::badgeAndAlert, 0, 0},
        {"isLocal as a number is no marker",
         R"({"isLocal": 1, "aps": {"link": "tallyvane://qmz/market/alarm/detail"}})", PushHandler::none, 1, 1},
        {"deposit link", R"({"aps": {"link": "tallyvane://qmz/account/recharge"}})", PushHandler::badgeAndAlert, 0, 0},
        {"no aps", R"({"link": "tallyvane://qmz/market/alarm/detail"})", PushHandler::badgeAndAlert, 0, 0},
        {"link not a text", R"({"aps": {"link": 5}})", PushHandler::badgeAndAlert, 0, 0},
        {"aps not a map", R"({"aps": "tallyvane://qmz/market/alarm/detail"})", PushHandler::badgeAndAlert, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Recorder r;
        EXPECT_EQ(r.handler.presentForegroundNotification(payload(c.json)), c.options);
        EXPECT_EQ(r.opened.size(), c.opened);
        EXPECT_EQ(r.scheduled.size(), c.scheduled);
    }
}

TEST(PushFlow, LocalCopyCarriesTheAlertAndTheMarker)
{
    Recorder r;
    const QJsonObject push = payload(alarmPush);
    r.handler.presentForegroundNotification(push);
    ASSERT_EQ(r.opened.size(), 1);
    EXPECT_EQ(r.opened[0], PushHandler::link(push));
    ASSERT_EQ(r.scheduled.size(), 1);
    const LocalNotification &copy = r.scheduled[0];
    EXPECT_EQ(copy.title, QStringLiteral("XAUUSD"));
    EXPECT_EQ(copy.body, QStringLiteral("Price reached 2400"));
    ASSERT_TRUE(copy.userInfo.has_value());
    // The marker is what ends the cycle: without it the copy would count as a new server alarm and
    // schedule yet another copy.
    EXPECT_EQ(copy.userInfo->value(QStringLiteral("isLocal")).toString(), QStringLiteral("1"));
    EXPECT_EQ(copy.userInfo->value(QStringLiteral("aps")), push.value(QStringLiteral("aps")));
    // The copy comes back to the foreground entry and is shown.
    EXPECT_EQ(r.handler.presentForegroundNotification(*copy.userInfo), PushHandler::badgeAndAlert);
    // Still one: showing the copy must not open the link a second time.
    EXPECT_EQ(r.opened.size(), 1);

    // An alarm without an alert is still scheduled, but has neither title nor userInfo.
    Recorder bare;
    bare.handler.presentForegroundNotification(
        payload(R"({"aps": {"link": "tallyvane://qmz/market/alarm/detail?a=1"}})"));
    ASSERT_EQ(bare.scheduled.size(), 1);
    EXPECT_FALSE(bare.scheduled[0].title.has_value());
    EXPECT_FALSE(bare.scheduled[0].userInfo.has_value());
}

TEST(PushFlow, TapOpensTheLink)
{
    struct Case
    {
        const char *label;
        const char *json;
        QStringList opened;
    };
    // An alarm link gains detailFlag=1 on a tap, so jsonParam=x becomes jsonParam=x&detailFlag=1;
    // a link to another page is opened unchanged.
    const Case cases[] = {
        {"alarm with query",
         R"({"aps": {"link": "tallyvane://qmz/market/alarm/detail?jsonParam=x"}})",
         {"tallyvane://qmz/market/alarm/detail?jsonParam=x&detailFlag=1"}},
        {"alarm without query",
         R"({"aps": {"link": "tallyvane://qmz/market/alarm/detail"}})",
         {"tallyvane://qmz/market/alarm/detail&detailFlag=1"}},
        {"other link",
         R"({"aps": {"link": "tallyvane://qmz/app/main?tab=trade"}})",
         {"tallyvane://qmz/app/main?tab=trade"}},
        {"no link", R"({"aps": {"alert": {"title": "t"}}})", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Recorder r;
        int completions = 0;
        r.handler.handleNotificationTap(payload(c.json), [&completions]() { ++completions; });
        EXPECT_EQ(r.opened, c.opened);
        // Completion is due exactly once, even when the payload has no link to open.
        EXPECT_EQ(completions, 1);
    }
}

// From the payload to the screen: a tapped alarm opens the symbol straight away.
TEST(PushFlow, TappedAlarmOpensTheSymbol)
{
    // Logged out on purpose: the quotation page must open without a login event in between.
    ShellFixture shell(false);
    // The scheduling callback is left empty because a tap schedules nothing.
    PushHandler handler([](const QString &url) { Router::openURL(url); }, {});
    handler.handleNotificationTap(payload(alarmPush), {});
    EXPECT_EQ(shell.host->events, QStringList{QStringLiteral("push QuotationDetailViewController symbolCode=XAUUSD")});
}

TEST(PushFlow, RegistrationToken)
{
    ShellFixture shell;
    QObject owner;
    QStringList tokens;
    // The observer has to be registered before the first report, since both reports are expected
    // in tokens.
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("FCMToken"), [&tokens](const Notification &n) {
        tokens.append(n.userInfo.value(QStringLiteral("token")).toString());
    });
    // A missing token is still announced to observers, as an empty text, but no request goes to
    // the server.
    PushHandler::reportPushToken(std::nullopt);
    EXPECT_TRUE(shell.api->sent.empty());
    PushHandler::reportPushToken(QStringLiteral("fcm-1"));
    EXPECT_EQ(tokens, (QStringList{QString(), QStringLiteral("fcm-1")}));
    // Asserted before sent[0] is read, so a missing request stops the test instead of indexing an
    // empty list.
    ASSERT_EQ(shell.api->paths(), QStringList{QStringLiteral("PUT /front/common/fcmToken")});
    EXPECT_EQ(shell.api->sent[0]->request.parameters.value(QStringLiteral("token")), QStringLiteral("fcm-1"));
}

} // namespace
