/*
 * Exercises the notification centre from registration to delivery: who is called, in which order,
 * and when a registration ends. Most cases build a centre of their own and count calls through
 * lambdas that capture locals by reference, so those locals have to outlive every post. The last
 * case goes through the process-wide shared centre instead, where registrations would outlast the
 * test but for the end of their owner. The enum names are checked separately, without a centre.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

TEST(NotificationNames, EveryCaseEndsWithNotification)
{
    EXPECT_EQ(notificationName(CommonNotificationType::signIn), QStringLiteral("signInNotification"));
    EXPECT_EQ(notificationName(CommonNotificationType::reachabilityChanged),
              QStringLiteral("reachabilityChangedNotification"));
    EXPECT_EQ(notificationName(CommonNotificationType::loginStateChanged),
              QStringLiteral("loginStateChangedNotification"));
    EXPECT_EQ(notificationName(CommonNotificationType::inviterBindUpdate),
              QStringLiteral("inviterBindUpdateNotification"));
    // Walks the enum by number, so it relies on values without gaps from 0 and on
    // inviterBindUpdate being the last. A case added after that one is reached only if this bound
    // moves too.
    for (int i = 0; i <= static_cast<int>(CommonNotificationType::inviterBindUpdate); ++i)
        EXPECT_TRUE(notificationName(static_cast<CommonNotificationType>(i)).endsWith(QStringLiteral("Notification")));
}

TEST(NotificationCenter, ObserversGoWithTheirOwner)
{
    NotificationCenter center;
    int calls = 0;
    // Held by pointer so that the owner can end in the middle of the test, while the centre lives
    // on.
    auto owner = std::make_unique<QObject>();
    center.addObserver(owner.get(), QStringLiteral("a"), [&](const Notification &) { ++calls; });
    center.addObserver(owner.get(), QStringLiteral("b"), [&](const Notification &) { ++calls; });
    center.post(QStringLiteral("a"));
    EXPECT_EQ(calls, 1);
    owner.reset();
    // The counts show that the registrations themselves are gone under both names; the posts below
    // show that nothing is called either.
    EXPECT_EQ(center.observerCount(QStringLiteral("a")), 0);
    EXPECT_EQ(center.observerCount(QStringLiteral("b")), 0);
    center.post(QStringLiteral("a"));
    center.post(QStringLiteral("b"));
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, SenderFilterAndUserInfo)
{
    NotificationCenter center;
    QObject owner;
    QObject sender;
    QObject other;
    QStringList seen;
    center.addObserver(&owner, QStringLiteral("n"), [&](const Notification &) { seen << QStringLiteral("any"); });
    // The last argument limits this observer to posts from that sender. Of the three posts below,
    // the one from other and the one without a sender reach only the unfiltered observer, and the
    // third reaches both, in order of registration: any, any, any, sender.
    center.addObserver(
        &owner, QStringLiteral("n"), [&](const Notification &) { seen << QStringLiteral("sender"); }, &sender);
    center.post(QStringLiteral("n"), &other);
    center.post(QStringLiteral("n")); // the app's own posts carry no sender
    center.post(QStringLiteral("n"), &sender);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("any"), QStringLiteral("any"), QStringLiteral("any"),
                                 QStringLiteral("sender")}));

    QVariantMap received;
    center.addObserver(&owner, QStringLiteral("updatePendingListNotification"),
                       [&](const Notification &n) { received = n.userInfo; });
    center.post(QStringLiteral("updatePendingListNotification"), nullptr, {{QStringLiteral("remove"), true}});
    EXPECT_EQ(received.value(QStringLiteral("remove")), QVariant(true));
}

TEST(NotificationCenter, ObserversMayLeaveOrJoinDuringAPost)
{
    NotificationCenter center;
    QObject a;
    auto b = std::make_unique<QObject>();
    int bCalls = 0;
    int lateCalls = 0;
    center.addObserver(&a, QStringLiteral("n"), [&](const Notification &) {
        // This handler has to be registered before b's, since delivery follows registration order:
        // it must run while b's turn is still to come.
        b.reset(); // the next observer is destroyed mid-post
        center.addObserver(&a, QStringLiteral("n"), [&](const Notification &) { ++lateCalls; });
    });
    center.addObserver(b.get(), QStringLiteral("n"), [&](const Notification &) { ++bCalls; });
    center.post(QStringLiteral("n"));
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0); // joined during the post: from the next post on
}

TEST(NotificationCenter, RegisteringTwiceDeliversTwiceAndRemoveObserverLeavesAllNames)
{
    NotificationCenter center;
    QObject owner;
    int calls = 0;
    // Registrations are not merged by owner and name, so one post of n gives two calls. The
    // observer of m stays silent until its own name is posted.
    for (int i = 0; i < 2; ++i)
        center.addObserver(&owner, QStringLiteral("n"), [&](const Notification &) { ++calls; });
    center.addObserver(&owner, QStringLiteral("m"), [&](const Notification &) { ++calls; });
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 2);
    // Given only the owner, this drops all three registrations, so the count stays at 2 after both
    // names are posted again.
    center.removeObserver(&owner);
    center.post(QStringLiteral("n"));
    center.post(QStringLiteral("m"));
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenter, HelpersRegisterOnTheSharedCentre)
{
    // The end of this object on return takes both handlers off the shared centre; they refer to
    // calls, which is gone by then.
    QObject owner;
    int calls = 0;
    NotificationCenter::addNotificationObserver(&owner, CommonNotificationType::watchListChanged,
                                                [&](const Notification &) { ++calls; });
    NotificationCenter::addNotificationObserverNamed(&owner, QStringLiteral("FCMToken"), [&](const Notification &n) {
        // The bool adds 1 only if the post carried a token. The expected 2 is thus one call of the
        // first handler plus one delivery with its user info intact.
        calls += n.userInfo.value(QStringLiteral("token")).isValid();
    });
    NotificationCenter::shared().post(CommonNotificationType::watchListChanged);
    NotificationCenter::shared().post(QStringLiteral("FCMToken"), nullptr,
                                      {{QStringLiteral("token"), QStringLiteral("t")}});
    EXPECT_EQ(calls, 2);
}

} // namespace
