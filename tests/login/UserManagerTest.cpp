/*
 * Drives a UserManager through login, user loading, counters, token refresh and logout without a
 * network. The fixture hands the manager a memory store, a defaults file in a temporary folder and
 * a send function that only queues each request, and the tests then answer the queued requests by
 * name, in the order they choose. Two session notifications are logged as they are posted, so
 * their order can be compared. What the manager should find at start-up must be stored before
 * make() builds it. Table tests call SetUp() again for each row.
 */
#include "class/login/manager/UserManager.h"
#include "platform/NotificationCenter.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Requests the session sent, answered by the test.
struct FakeTransport
{
    struct Sent
    {
        ORVNetwork target;
        ORVNetworkProvider::Completion completion;
    };
    std::deque<Sent> sent;
    QStringList sentNames() const
    {
        QStringList names;
        for (const Sent &s : sent)
            names << s.target.name();
        return names;
    }
    // Answers the first pending request of that case with an envelope.
    bool answer(const QString &name, const QJsonValue &data, int code = 200)
    {
        // Searches from the oldest request, so when the same name was sent twice the earlier one
        // is answered first. Other pending requests stay where they are.
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            if (it->target.name() != name)
                continue;
            // The completion is moved out and its entry erased before it is called, because a
            // reply can make the manager send again: a refreshed token brings a userInfo request.
            // That would add to the deque during the call and invalidate the iterator.
            auto completion = std::move(it->completion);
            sent.erase(it);
            const QJsonObject envelope{
                {QStringLiteral("code"), code}, {QStringLiteral("msg"), QString()}, {QStringLiteral("data"), data}};
            // The HTTP status is 200 whatever the code, so a refusal such as 500 or 402 reaches
            // the manager only through the envelope.
            completion(TransportResult::response(200, QJsonDocument(envelope).toJson()));
            return true;
        }
        // Nothing of that name was pending, and no completion has run.
        return false;
    }
};

class UserManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is the same for the whole test, so a repeated SetUp() opens the same defaults
        // file again, while the secure store starts out empty.
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.ini")));
        store = SecureStore::makeMemoryStore();
    }
    UserManager &make()
    {
        // The send function only records the request and returns an empty handle. No reply can
        // arrive inside the call; it comes when the test calls answer().
        manager = std::make_unique<UserManager>(*store, *defaults,
                                                [this](const ORVNetwork &target, ORVNetworkProvider::Completion c) {
                                                    transport.sent.push_back({target, std::move(c)});
                                                    return ORVNetworkProvider::Handle();
                                                });
        // A new observer replaces the one from an earlier make(), so that a table row logs each
        // notification once. It is attached after the manager has been built.
        observer = std::make_unique<QObject>();
        for (auto type : {CommonNotificationType::loginStateChanged, CommonNotificationType::userInfoChanged})
            NotificationCenter::addNotificationObserver(observer.get(), type, [this](const Notification &n) {
                // Drops the 12 characters of the suffix, so the log holds loginStateChanged for a
                // name ending in loginStateChangedNotification.
                posted << n.name.chopped(int(strlen("Notification")));
            });
        return *manager;
    }
    // Answers the three requests that make up one user load, all with success. Together they lead
    // to a single userInfoChanged, not one for each reply.
    void answerUserLoad(const QString &mobile = QStringLiteral("81-9012345678"))
    {
        transport.answer(QStringLiteral("userInfo"),
                         QJsonObject{{QStringLiteral("id"), 42}, {QStringLiteral("mobile"), mobile}});
        transport.answer(QStringLiteral("geniusInfoMine"), QJsonObject{{QStringLiteral("master"), true}});
        transport.answer(QStringLiteral("isVip"), QJsonObject{{QStringLiteral("vip"), true}});
    }

    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SecureStore> store;
    FakeTransport transport;
    std::unique_ptr<QObject> observer;
    QStringList posted;
    // Members are destroyed in reverse order, so the manager, declared last, goes before the
    // transport, the store and the defaults it was built with.
    std::unique_ptr<UserManager> manager;
};

// The session's two states and what each step posts, in order.
TEST_F(UserManagerTest, StateMachineAndNotificationOrder)
{
    struct Row
    {
        const char *label;
        QString storedToken;
        std::function<void(UserManager &)> steps;
        QStringList posted;
        QString token;
    };
    const QString t0 = QStringLiteral("old-token"), t1 = QStringLiteral("new-token");
    // Logging in again replaces the token without a post, since the state does not change. Logout
    // posts userInfoChanged even when no user was loaded, as in the fourth row. In the last row
    // the first userInfoChanged comes from the load and the second from the logout.
    const std::vector<Row> rows = {
        {"first login posts the state once", {}, [&](UserManager &m) { m.login(t1); }, {"loginStateChanged"}, t1},
        {"a second login while logged in is silent", t0, [&](UserManager &m) { m.login(t1); }, {}, t1},
        {"an empty token logs nobody in", {}, [&](UserManager &m) { m.login(QString()); }, {}, {}},
        {"logout: user first, then state",
         t0,
         [&](UserManager &m) { m.logout(); },
         {"userInfoChanged", "loginStateChanged"},
         {}},
        {"login, load, logout",
         {},
         [&](UserManager &m) {
             m.login(t1);
             answerUserLoad();
             m.logout();
         },
         {"loginStateChanged", "userInfoChanged", "userInfoChanged", "loginStateChanged"},
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        SetUp();
        posted.clear();
        transport.sent.clear();
        // The token has to be in the store before make(), or the row would start logged out.
        if (!row.storedToken.isEmpty())
            store->save(UserSession::tokenKey, row.storedToken.toUtf8());
        UserManager &m = make();
        EXPECT_TRUE(posted.isEmpty()) << "start-up posts nothing";
        row.steps(m);
        EXPECT_EQ(posted, row.posted);
        EXPECT_EQ(m.token(), row.token);
        // The default value lets a removed token compare equal to the row's empty one.
        EXPECT_EQ(store->load(UserSession::tokenKey).value_or(QByteArray()), row.token.toUtf8());
        EXPECT_EQ(m.isLoggedIn(), !row.token.isEmpty());
        if (row.token.isEmpty()) {
            EXPECT_FALSE(m.userModel().has_value());
        }
    }
}

TEST_F(UserManagerTest, TokenLeftInTheDefaultsFileMovesToTheSecureStore)
{
    // The token lies only in the defaults file here, and building the manager must carry it over.
    // The checks cover both ends: present in the secure store, gone from the file.
    defaults->setString(UserSession::tokenKey, QStringLiteral("legacy"));
    UserManager &m = make();
    EXPECT_EQ(m.token(), QStringLiteral("legacy"));
    EXPECT_EQ(store->load(UserSession::tokenKey), QByteArray("legacy"));
    EXPECT_FALSE(defaults->contains(UserSession::tokenKey));

    // A secure-store token wins, and the stale copy still leaves the defaults file.
    SetUp();
    store->save(UserSession::tokenKey, "kept");
    defaults->setString(UserSession::tokenKey, QStringLiteral("stale"));
    EXPECT_EQ(make().token(), QStringLiteral("kept"));
    EXPECT_FALSE(defaults->contains(UserSession::tokenKey));
}

TEST_F(UserManagerTest, UserLoadMergesMasterAndVipAndSurvivesPartialFailures)
{
    UserManager &m = make();
    std::optional<UserModel> seen;
    // Starts as true so that the false expected below proves the callback has already run.
    bool ok = true;
    m.loadUserInfo([&](const std::optional<UserModel> &u, bool success) {
        seen = u;
        ok = success;
    });
    EXPECT_FALSE(ok) << "logged out: at once, with nothing sent";
    EXPECT_TRUE(transport.sent.empty());

    // Login by itself sends six requests: three for the user and three for the counters.
    m.login(QStringLiteral("t"));
    EXPECT_EQ(transport.sentNames(), (QStringList{"userInfo", "geniusInfoMine", "isVip", "unreadMessage",
                                                  "couponsCanReceive", "completeTest"}));
    // Both spellings of the key are sent with different values, so X1 shows which one the model
    // reads.
    transport.answer(QStringLiteral("userInfo"), QJsonObject{{QStringLiteral("identifacationNo"), QStringLiteral("X1")},
                                                             {QStringLiteral("identificationNo"), QStringLiteral("no")},
                                                             {QStringLiteral("mobile"), QStringLiteral("49-170")}});
    transport.answer(QStringLiteral("geniusInfoMine"), QJsonObject{{QStringLiteral("master"), true}});
    // The vip request fails while the other two succeed: the user is still set, with its master
    // part filled and vip left empty.
    transport.answer(QStringLiteral("isVip"), QJsonValue(), 500);
    ASSERT_TRUE(m.userModel());
    EXPECT_EQ(m.userModel()->identifacationNo, QStringLiteral("X1"));
    EXPECT_TRUE(m.userModel()->info && m.userModel()->info->master);
    EXPECT_FALSE(m.userModel()->vip.has_value());
    // The mobile number of the loaded user is also written to the defaults, which is what lets it
    // outlive the session.
    EXPECT_EQ(m.loginMobile(), QStringLiteral("49-170"));
    EXPECT_EQ(defaults->string(UserManager::loginMobileKey), QStringLiteral("49-170"));

    // A failed user request keeps the loaded user and reports failure.
    m.loadUserInfo([&](const std::optional<UserModel> &u, bool success) {
        seen = u;
        ok = success;
    });
    // Only the user request fails this time. The other two still have to be answered, as the load
    // consists of all three.
    transport.answer(QStringLiteral("userInfo"), QJsonValue(), 500);
    transport.answer(QStringLiteral("geniusInfoMine"), QJsonObject{});
    transport.answer(QStringLiteral("isVip"), QJsonObject{{QStringLiteral("trialEndTime"), 1700000000000.0}});
    EXPECT_FALSE(ok);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mobile, QStringLiteral("49-170"));

    // After logout the number stays for the login screen.
    m.logout();
    EXPECT_EQ(defaults->string(UserManager::loginMobileKey), QStringLiteral("49-170"));
}

TEST_F(UserManagerTest, ReplyForAnEndedSessionBringsNoUserBack)
{
    // The login's requests are still pending when logout comes, so the replies below reach a
    // manager whose session is over. The log is cleared first because login and logout post on
    // their own.
    UserManager &m = make();
    m.login(QStringLiteral("t"));
    m.logout();
    posted.clear();
    answerUserLoad();
    EXPECT_FALSE(m.userModel().has_value());
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(UserManagerTest, CountersFollowRepliesAndAreDroppedWithTheSession)
{
    struct Row
    {
        const char *label;
        QJsonValue unread, coupons, test;
        int code;
        int message, coupon, uncompleted;
    };
    // The test counter runs against its reply: completeTest false means one uncompleted, true
    // means none. A null reply counts as 0 as well, so a missing answer is not taken for an
    // unfinished test. In the refusal row the data would set all three counters, but code 500
    // keeps them at 0.
    const std::vector<Row> rows = {
        {"all set", true, QJsonObject{{"canReceive", true}}, false, 200, 1, 1, 1},
        {"all clear", false, QJsonObject{{"canReceive", false}}, true, 200, 0, 0, 0},
        {"wrong shapes", QStringLiteral("yes"), QJsonValue(true), QJsonValue(), 200, 0, 0, 0},
        {"server refusal", true, QJsonObject{{"canReceive", true}}, false, 500, 0, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        SetUp();
        transport.sent.clear();
        // A stored token makes the manager start logged in without calling login(), which would
        // send requests of its own and disturb the list checked below.
        store->save(UserSession::tokenKey, "t");
        UserManager &m = make();
        m.refreshUnreadCounts();
        m.refreshUnreadCounts();
        EXPECT_EQ(transport.sentNames(), (QStringList{"unreadMessage", "couponsCanReceive", "completeTest"}))
            << "a refresh while one is in flight is dropped";
        transport.answer(QStringLiteral("unreadMessage"), row.unread, row.code);
        transport.answer(QStringLiteral("couponsCanReceive"), row.coupons, row.code);
        transport.answer(QStringLiteral("completeTest"), row.test, row.code);
        EXPECT_EQ(m.unReadMessageCount(), row.message);
        EXPECT_EQ(m.unReceivedCouponsCount(), row.coupon);
        EXPECT_EQ(m.unCompletedTest(), row.uncompleted);
    }

    // Logout clears every counter; replies for the old session change nothing.
    transport.sent.clear();
    store->save(UserSession::tokenKey, "t");
    UserManager &m = make();
    // Two of the three requests are answered, so message and coupon stand at 1 when the session
    // ends, and there is something for logout to clear.
    m.refreshUnreadCounts();
    transport.answer(QStringLiteral("unreadMessage"), true);
    transport.answer(QStringLiteral("couponsCanReceive"), QJsonObject{{"canReceive", true}});
    m.refreshUnreadCounts(); // message and coupon again, test still in flight
    m.logout();
    EXPECT_EQ(m.unReadMessageCount() + m.unReceivedCouponsCount() + m.unCompletedTest(), 0);
    // These three were sent before the logout. Each carries a value that would raise its counter
    // to 1 in a live session.
    transport.answer(QStringLiteral("completeTest"), false);
    transport.answer(QStringLiteral("unreadMessage"), true);
    transport.answer(QStringLiteral("couponsCanReceive"), QJsonObject{{"canReceive", true}});
    EXPECT_EQ(m.unReadMessageCount() + m.unReceivedCouponsCount() + m.unCompletedTest(), 0);
    // A new session asks afresh (nothing is left marked in flight).
    transport.sent.clear();
    // completeTest was in flight at logout. If its mark survived, this login would skip the
    // request, as a repeated refresh does.
    m.login(QStringLiteral("t2"));
    EXPECT_TRUE(transport.sentNames().contains(QStringLiteral("completeTest")));
}

TEST_F(UserManagerTest, TokenRefresh)
{
    struct Row
    {
        const char *label;
        QJsonValue data;
        bool logoutFirst;
        QString token;
        int code = 200;
        bool signsOut = false;
    };
    // Rows that stop early use code 200 and expect no sign-out. Only text replaces the token: 12
    // leaves "t" in place. Code 402 ends a live session, whereas 500 leaves it alone, and after a
    // logout neither a fresh token nor a 402 has any further effect.
    const std::vector<Row> rows = {
        {"new token text", QStringLiteral("fresh"), false, QStringLiteral("fresh")},
        {"data that is not text", QJsonValue(12), false, QStringLiteral("t")},
        {"reply after logout", QStringLiteral("fresh"), true, QString()},
        {"other error keeps the session", QJsonValue(), false, QStringLiteral("t"), 500},
        {"expired session signs out", QJsonValue(), false, QString(), 402, true},
        {"expired reply after logout", QJsonValue(), true, QString(), 402},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        SetUp();
        transport.sent.clear();
        posted.clear();
        store->save(UserSession::tokenKey, "t");
        UserManager &m = make();
        m.refreshToken();
        // The refresh is the only request, so starting with a stored token sends nothing by
        // itself.
        ASSERT_EQ(transport.sentNames(), QStringList{"refreshToken"});
        if (row.logoutFirst)
            m.logout();
        // Cleared again because a logout just above posts loginStateChanged too; from here on the
        // log holds only what the reply causes.
        posted.clear();
        transport.answer(QStringLiteral("refreshToken"), row.data, row.code);
        EXPECT_EQ(m.token(), row.token);
        EXPECT_EQ(posted.contains(QStringLiteral("loginStateChanged")), row.signsOut);
        EXPECT_EQ(store->load(UserSession::tokenKey).value_or(QByteArray()), row.token.toUtf8());
        // Accepting a new token also reloads the user, so userInfo is expected in just the row
        // that ends with "fresh".
        EXPECT_EQ(transport.sentNames().contains(QStringLiteral("userInfo")), row.token == QLatin1String("fresh"));
    }
    // The new store holds no token, so this manager starts logged out.
    SetUp();
    transport.sent.clear();
    make().refreshToken();
    EXPECT_TRUE(transport.sent.empty()) << "logged out: no refresh";
}

} // namespace
