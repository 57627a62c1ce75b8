/*
 * Runs the shell's start-up requests for texts, switches, region and service list against a broker
 * inside the test process. SetUp points the shared configuration at that server and installs a
 * fake session with a token, so the requests take the same path as in the app. Replies arrive
 * through the event loop, so tests wait with qWaitFor before they check anything. What was sent is
 * read from the broker's record of received calls, and setHandler replaces single answers.
 */
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "ShellFakes.h"
#include "ShellOperations.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/FrontConfigModel.h"
#include "tool/config/RunInfo.h"

#include <QTest>

#include <gtest/gtest.h>

// The shell's start-up operations over the real request road against the in-process sandbox broker.
namespace {

// Replaces process-wide objects before each test and releases them afterwards, so tests built on
// this fixture cannot run at the same time within one process.
class SandboxShell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port, and the result is the one chosen. The base
        // URL can therefore be read only after the start.
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        // Comes before the provider and the sink are installed, so that nothing from an earlier
        // test is left beside them.
        RequestContext::shared().reset();
        RequestContext::shared().setTokenProvider([]() { return UserSession::shared().token(); });
        // The sink captures the fixture, so it must not stay installed longer than the fixture
        // lives; TearDown resets the context for that reason.
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        auto s = std::make_unique<FakeSession>();
        // Keeps a plain pointer before ownership moves to UserSession. It is valid only until
        // TearDown sets the shared session to null.
        session = s.get();
        session->tokenValue = QStringLiteral("sandbox-token");
        UserSession::setShared(std::move(s));
        // Drops an API object that another test may have installed, so that requests really go to
        // the broker.
        ShellApi::setShared(nullptr);
        // Texts loaded earlier would otherwise count as already present, and the test would see no
        // request.
        FrontConfigModel::resetList();
    }
    void TearDown() override
    {
        FrontConfigModel::resetList();
        UserSession::setShared(nullptr);
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    // Lists the calls for texts in the order of arrival, each as its path, a blank and the
    // requested keys. This lets a test check both how many requests were made and which keys they
    // named.
    QStringList configKeysReceived()
    {
        QStringList out;
        for (const ReceivedCall &call : operations.wire().received()) {
            if (call.path == QLatin1String("/front/common/config") || call.path == QLatin1String("/front/common/text"))
                out.append(call.path + u' ' + call.params.value(QStringLiteral("keys")));
        }
        return out;
    }

    // Declared before the two operation sets, which hold on to it by reference: members are built
    // in this order and destroyed in reverse, so the server outlives both.
    SandboxServer server;
    ApiOperations operations{server};
    ShellOperations shellOperations{server};
    FakeSession *session = nullptr;
    QStringList toasts;
};

TEST_F(SandboxShell, ServerTextsLoadAtStartAndOnDemand)
{
    const auto &list = FrontConfigModel::list();
    // Waits for every entry, since the texts come from more than one reply and the first alone
    // would leave gaps.
    ASSERT_TRUE(QTest::qWaitFor(
        [&list]() {
            return std::all_of(list.cbegin(), list.cend(), [](const auto &m) { return m->response.has_value(); });
        },
        5000));
    EXPECT_EQ(list[6]->response, QStringLiteral("Leverage up to 1:500 for standard accounts."));
    EXPECT_EQ(list[16]->response, QStringLiteral("Your friend has joined Veltra Trading."));
    // The whole list is fetched with two calls and not with one for each text.
    EXPECT_EQ(configKeysReceived().size(), 2);

    // Makes this one text look unloaded, so that lookup has to ask the server instead of answering
    // from the list.
    list[17]->response.reset();
    std::optional<QString> got;
    // A separate flag, because got may also stay empty when the callback has run without a text.
    bool done = false;
    FrontConfigModel::lookup(CommonFrontConfigType::inviteSuccessRewardRule, [&](const auto &text) {
        got = text;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&done]() { return done; }, 5000));
    EXPECT_EQ(got, QStringLiteral("The reward is paid after your friend's first deposit."));
    // A text fetched on demand uses the text path with its single key.
    EXPECT_EQ(configKeysReceived().last(), QStringLiteral("/front/common/text inviteSuccessRewardRule"));
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(SandboxShell, SwitchesLoadAndUpdateThroughTheBroker)
{
    CommonSwitchManager manager;
    // The manager starts loading when it is built. Until issetted turns true, its values do not
    // yet come from the broker.
    ASSERT_TRUE(QTest::qWaitFor([&manager]() { return manager.issetted(); }, 5000));
    EXPECT_TRUE(manager.isOn(CommonSwitchType::quickOpen));
    EXPECT_FALSE(manager.isOn(CommonSwitchType::autoFollow));
    EXPECT_TRUE(manager.isOn(CommonSwitchType::pushWarning));

    bool done = false;
    manager.updateSwitch(CommonSwitchType::autoFollow, true, [&done]() { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&done]() { return done; }, 5000));
    EXPECT_TRUE(manager.isOn(CommonSwitchType::autoFollow));
    // Looks at what actually went over the wire: the type autoFollow is sent as AUTO_FOLLOW_ORDER
    // and true as ENABLE.
    const auto update = operations.wire().last(QStringLiteral("/common/switch/updateSwitch"));
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->params.value(QStringLiteral("type")), QStringLiteral("AUTO_FOLLOW_ORDER"));
    EXPECT_EQ(update->params.value(QStringLiteral("status")), QStringLiteral("ENABLE"));

    // The broker kept it: a fresh load reads it back.
    CommonSwitchManager reloaded;
    ASSERT_TRUE(QTest::qWaitFor([&reloaded]() { return reloaded.issetted(); }, 5000));
    EXPECT_TRUE(reloaded.isOn(CommonSwitchType::autoFollow));
}

// The request road shows the server's message, and the switch says it again.
TEST_F(SandboxShell, FailedSwitchUpdateShowsTheMessageTwice)
{
    // Replaces the answer to the update only. Loading the switches uses another call and still
    // succeeds, so the manager has real values when the update fails.
    server.setHandler(QStringLiteral("PUT"), QStringLiteral("/common/switch/updateSwitch"), [](const SandboxRequest &) {
        return SandboxReply::error(500, QStringLiteral("Switch service is under maintenance"));
    });
    CommonSwitchManager manager;
    ASSERT_TRUE(QTest::qWaitFor([&manager]() { return manager.issetted(); }, 5000));
    bool done = false;
    manager.updateSwitch(CommonSwitchType::pushLive, false, [&done]() { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&done]() { return done; }, 5000));
    // The callback runs after a failure too, and the switch keeps its old value: it was on, and
    // the refused request to turn it off changes nothing.
    EXPECT_TRUE(manager.isOn(CommonSwitchType::pushLive));
    EXPECT_EQ(toasts, QStringList(2, QStringLiteral("Switch service is under maintenance")));
}

// The unknown type is refused before anything is sent. The caller still gets its callback, with a
// failed reply, so code that waits for an answer does not hang.
TEST_F(SandboxShell, UnknownSwitchIsNeverSent)
{
    std::optional<ShellReply> got;
    ShellApi::shared().send(ShellRequest{ShellOperation::updateCommonSwitch,
                                         {{QStringLiteral("type"), QStringLiteral("NO_SUCH_SWITCH")},
                                          {QStringLiteral("status"), QStringLiteral("ENABLE")}}},
                            [&got](const ShellReply &reply) { got = reply; });
    ASSERT_TRUE(QTest::qWaitFor([&got]() { return got.has_value(); }, 2000));
    EXPECT_FALSE(got->ok());
    EXPECT_FALSE(operations.wire().last(QStringLiteral("/common/switch/updateSwitch")).has_value());
}

TEST_F(SandboxShell, RegionAndServiceList)
{
    // The region is kept in the user defaults, so a value left there would hide the built-in
    // default, JP with phone code 81.
    UserDefaults::standard().remove(RunInfo::regionKey);
    RunInfo info;
    EXPECT_EQ(info.region().code, QStringLiteral("JP"));
    EXPECT_EQ(info.region().phoneCode, QStringLiteral("81"));
    QObject observer;
    int changes = 0;
    NotificationCenter::addNotificationObserver(&observer, CommonNotificationType::locationChanged,
                                                [&changes](const Notification &) { ++changes; });

    // Same code as the default: nothing stored, posted or reloaded.
    info.requestRegion();
    // Asked for explicitly, because an unchanged region does not load the list. Its two entries
    // are the starting point for the reload check further down.
    info.requestServiceList();
    ASSERT_TRUE(QTest::qWaitFor([&info]() { return info.serviceList().size() == 2; }, 5000));
    // That nothing happens cannot be waited for, so this leaves a late region reply some time to
    // arrive before the counter is checked.
    QTest::qWait(50);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(UserDefaults::standard().contains(RunInfo::regionKey));

    server.setHandler(QStringLiteral("GET"), QStringLiteral("/user/region"), [](const SandboxRequest &) {
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("code"), QStringLiteral("DE")},
                                                  {QStringLiteral("desc"), QStringLiteral("Germany")},
                                                  {QStringLiteral("phoneCode"), QStringLiteral("49")},
                                                  {QStringLiteral("selectFlag"), false}});
    });
    // The list now comes back empty. Only the region is requested below, so the list can drop from
    // two entries to none only if the changed region reloads it.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/support"),
                      [](const SandboxRequest &) { return SandboxReply::envelope(QJsonArray{}); });
    info.requestRegion();
    ASSERT_TRUE(QTest::qWaitFor([&info]() { return info.serviceList().isEmpty(); }, 5000));
    EXPECT_EQ(info.region().code, QStringLiteral("DE"));
    EXPECT_EQ(changes, 1);
    // Stored as compact JSON. QJsonObject writes its keys in sorted order, so the text can be
    // compared directly.
    EXPECT_EQ(UserDefaults::standard().stringValue(RunInfo::regionKey),
              QStringLiteral(R"({"code":"DE","desc":"Germany","phoneCode":"49","selectFlag":false})"));

    // Takes DE from the stored value when it is built, without a request.
    RunInfo restarted;
    EXPECT_EQ(restarted.region().code, QStringLiteral("DE"));
    // Stored text that is not valid JSON leads back to the default region and not to an empty one.
    UserDefaults::standard().setString(RunInfo::regionKey, QStringLiteral("{broken"));
    RunInfo fallback;
    EXPECT_EQ(fallback.region().code, QStringLiteral("JP"));
    UserDefaults::standard().remove(RunInfo::regionKey);
}

} // namespace
