/*
 * Drives DesktopEntries the way a launch does: each test wraps a link or a push in an
 * InstanceMessage, hands it over through the fixture and checks what came out. The hooks record
 * links, taps and raises in plain members, while pushes run through a real PushHandler whose local
 * notifications come back into the same DesktopEntries. Banners appear on the fixture's own window
 * and are clicked with simulated mouse events, so the road from a push to the opened link is
 * covered end to end.
 */
#include "tool/desktop/ui/DesktopEntries.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/notification/PushHandler.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// The base for universal links: the same path on another host is refused in the link test below.
const QString webBase = QStringLiteral("https://h5.veltra.test/h5");

// Lets the event loop run until done holds or the time is up.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 3000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents leaves deferred deletes alone, so objects given to deleteLater would
        // outlive the wait without this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asked once more, so a condition that came true in the last round still counts when the time
    // is up.
    return done();
}

QJsonObject payload(const char *json)
{
    // Broken JSON gives a null document and so an empty object: a typo in a test's text shows up
    // as an empty payload, not as a parse error.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The entries on a phone-sized window, with the real push handling behind the delegate's hooks and no desktop
// notification service (every notification goes to the banner).
struct Fixture
{
    QWidget window;
    QStringList opened;    // the app-scheme entry
    QStringList universal; // the user-activity entry
    QStringList routed;    // what the push handling opens
    QList<QJsonObject> tapped;
    int raised = 0;
    // Declared after the window and therefore destroyed before it, since it works on that window.
    std::unique_ptr<DesktopEntries> entries;
    // The handler and the entries call each other. The lambdas read the entries pointer only when
    // they run, so the handler can be built while that pointer is still null.
    PushHandler push{[this](const QString &url) { routed.append(url); },
                     [this](const LocalNotification &local) { entries->deliverLocal(local); }};

    Fixture()
    {
        window.resize(375, 812);
        window.show();
        // The hooks are filled by position. The first two take the same kind of function, so
        // swapping them would still compile and send links to the wrong list.
        entries = std::make_unique<DesktopEntries>(
            DesktopEntries::Hooks{[this](const QString &url) { opened.append(url); },
                                  [this](const QString &url) { universal.append(url); },
                                  [this](const QJsonObject &info) { return push.presentForegroundNotification(info); },
                                  [this](const QJsonObject &info) {
                                      // The tap is noted before it is passed on, so a test can
                                      // compare the untouched user info with the link the handler
                                      // then opens.
                                      tapped.append(info);
                                      push.handleNotificationTap(info, {});
                                  },
                                  [this]() { ++raised; }},
            nullptr, &window, webBase);
    }

    // A launch's request, carried out.
    QString take(const InstanceMessage &message)
    {
        // An empty text means the request was accepted; otherwise it holds the reason for the
        // refusal.
        const QString refusal = entries->handle(message);
        // Runs what is still queued, so callers can look at the lists and the banner right away.
        QCoreApplication::processEvents();
        return refusal;
    }
};

const char *const depositPush =
    R"({"aps": {"alert": {"title": "Deposit received", "body": "100 USD is on your account"},
    "link": "tallyvane://qmz/account/recharge"}})";
// The jsonParam value is percent-encoded JSON, {"symbolCode":"XAUUSD"}. Unlike the deposit, this
// link is opened on arrival, without a click.
const char *const alarmPush = R"({"aps": {"alert": {"title": "XAUUSD", "body": "Price reached 2400"},
    "link": "tallyvane://qmz/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22XAUUSD%22%7D"}})";
} // namespace

TEST(DesktopEntries, LinksOfALaunchReachTheirEntry)
{
    struct Case
    {
        const char *label;
        const char *url;
        qsizetype opened;
        qsizetype universal;
        bool refused;
    };
    const Case cases[] = {
        {"app link", "tallyvane://qmz/app/main?tab=quotation", 1, 0, false},
        {"universal link", "https://h5.veltra.test/h5/news/1", 0, 1, false},
        {"another site", "https://evil.test/h5/news/1", 0, 0, true},
        {"another scheme", "file:///etc/passwd", 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new fixture for each case, so the counts start from zero.
        Fixture f;
        const QString refusal = f.take(InstanceMessage::openURL(QString::fromLatin1(c.url)));
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << refusal.toStdString();
        EXPECT_EQ(f.opened.size(), c.opened);
        EXPECT_EQ(f.universal.size(), c.universal);
        // An accepted link brings the app forward once; a refused one must not disturb the user.
        EXPECT_EQ(f.raised, c.refused ? 0 : 1);
        if (c.opened) {
            EXPECT_EQ(f.opened[0], QString::fromLatin1(c.url));
        }
    }
}

TEST(DesktopEntries, APushIsShownInTheBannerAndAClickFollowsTheTapRoad)
{
    Fixture f;
    // Counts the window's direct children anew at each call, to compare the number before the push
    // with the number after the card has gone.
    const auto views = [&f]() { return f.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(); };
    const qsizetype viewsBefore = views();
    EXPECT_TRUE(f.take(InstanceMessage::push(payload(depositPush))).isEmpty());
    // Shown, not opened: the link waits for the user.
    EXPECT_TRUE(f.routed.isEmpty());
    NotificationBannerView *banner = f.entries->banner();
    // Fatal, because the following lines use the pointer.
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->title(), QStringLiteral("Deposit received"));
    EXPECT_EQ(banner->body(), QStringLiteral("100 USD is on your account"));
    // The window is 812 pixels high, so a bottom edge below 200 keeps the card in the top quarter.
    EXPECT_LT(banner->geometry().bottom(), 200);
    Screenshots::save(&f.window, QStringLiteral("desktop-push-banner"));

    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    ASSERT_EQ(f.tapped.size(), 1);
    // The tap hands on the whole payload, not just its link.
    EXPECT_EQ(f.tapped[0], payload(depositPush));
    EXPECT_EQ(f.routed, QStringList{QStringLiteral("tallyvane://qmz/account/recharge")});
    // One raise for the push and the click together.
    EXPECT_EQ(f.raised, 1);
    // The card may take a while to go, hence the wait. The banner pointer must not be used from
    // here on.
    EXPECT_TRUE(waitFor([&f]() { return !f.entries->banner(); }));
    // Nothing of the card stays behind, its shadow neither (it would paint a card that is gone).
    EXPECT_TRUE(waitFor([&]() { return views() == viewsBefore; })) << views() << " views, " << viewsBefore << " before";
}

TEST(DesktopEntries, AMarketAlarmOpensAtOnceAndItsLocalCopyTapsToTheSymbol)
{
    Fixture f;
    f.take(InstanceMessage::push(payload(alarmPush)));
    // The server push opens its link and is replaced by the local copy, which is the one shown.
    ASSERT_EQ(f.routed.size(), 1);
    NotificationBannerView *banner = f.entries->banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->title(), QStringLiteral("XAUUSD"));

    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    ASSERT_EQ(f.tapped.size(), 1);
    // The mark that tells the local copy from the server's push; it is the text "1", not a number.
    EXPECT_EQ(f.tapped[0].value(QStringLiteral("isLocal")).toString(), QStringLiteral("1"));
    ASSERT_EQ(f.routed.size(), 2);
    // The click opens a link a second time, now with one more query parameter at its end, while
    // the first entry came from the arrival itself.
    EXPECT_TRUE(f.routed[1].endsWith(QStringLiteral("&detailFlag=1")));
}

TEST(DesktopEntries, WhatIsNotShown)
{
    struct Case
    {
        const char *label;
        const char *json;
    };
    const Case cases[] = {
        {"no alert text", R"({"aps": {"link": "tallyvane://qmz/account/recharge"}})"},
        {"no aps", R"({"link": "tallyvane://qmz/account/recharge"})"},
        {"empty object", "{}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        // Such a push is still accepted without a refusal; it just leads to no banner and no
        // opened link.
        EXPECT_TRUE(f.take(InstanceMessage::push(payload(c.json))).isEmpty());
        EXPECT_EQ(f.entries->banner(), nullptr);
        EXPECT_TRUE(f.routed.isEmpty());
    }
}

TEST(DesktopEntries, ANewerNotificationReplacesTheBannerOnScreen)
{
    Fixture f;
    f.take(InstanceMessage::push(payload(depositPush)));
    // A QPointer turns null when its widget is destroyed, which makes it possible to ask about the
    // old card after the replacement.
    const QPointer<NotificationBannerView> first = f.entries->banner();
    f.take(InstanceMessage::push(payload(R"({"aps": {"alert": "Second", "link": "tallyvane://qmz/x"}})")));
    // No wait stands in between: the old card must be destroyed by the time take returns.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(f.entries->banner(), nullptr);
    // This alert is a plain text instead of an object with title and body, and the text lands in
    // the body.
    EXPECT_EQ(f.entries->banner()->body(), QStringLiteral("Second"));
    EXPECT_EQ(f.window.findChildren<NotificationBannerView *>().size(), 1);
}
