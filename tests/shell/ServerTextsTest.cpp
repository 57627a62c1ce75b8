/*
 * Checks how texts and switches kept on the server are requested, stored and read back, with a
 * fake ShellApi in place of the network. A test triggers a load, looks at the recorded path and
 * parameters, then answers by index through reply(), so it decides the order and outcome of
 * replies. The config models sit in one static list, which the ServerTexts fixture resets around
 * each test. The switch tests build their own manager and, where requests matter, their own
 * ShellFixture with a chosen login state.
 */
#include "ShellFakes.h"
#include "network/RequestContext.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/FrontConfigModel.h"
#include "tool/config/RunInfo.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns the first model in the shared list with this type, or null if there is none. Callers
// dereference the result unchecked, so it suits only types the list is known to hold.
std::shared_ptr<FrontConfigModel> modelOf(CommonFrontConfigType type)
{
    for (const auto &model : FrontConfigModel::list()) {
        if (model->type == type)
            return model;
    }
    return nullptr;
}

class ServerTexts : public ::testing::Test
{
protected:
    // The list is static, so responses stored by one test would still be there in the next.
    // Resetting on both sides also leaves nothing behind for tests outside this fixture.
    void SetUp() override { FrontConfigModel::resetList(); }
    void TearDown() override { FrontConfigModel::resetList(); }
    // Built before SetUp() and destroyed after TearDown(), so the fakes are installed during both
    // resets.
    ShellFixture shell;
};

TEST_F(ServerTexts, StartUpLoadSendsBothGroupsToConfig)
{
    // Called for its effect: the first use after a reset sends the two start-up requests.
    FrontConfigModel::list();
    ASSERT_EQ(shell.api->paths(),
              (QStringList{QStringLiteral("GET /front/common/config"), QStringLiteral("GET /front/common/config")}));
    // All keys of a group travel in one comma-separated parameter, so it is split to check their
    // number and positions.
    const QStringList first =
        shell.api->sent[0]->request.parameters.value(QStringLiteral("keys")).toString().split(u',');
    ASSERT_EQ(first.size(), 16);
    EXPECT_EQ(first.first(), QStringLiteral("liveDisplaySwitch"));
    // The leverageText type is requested under this longer key, which is also the key its reply is
    // read by.
    EXPECT_EQ(first.at(6), QStringLiteral("openAccountLeverageText"));
    EXPECT_EQ(first.last(), QStringLiteral("inviteReward"));
    EXPECT_EQ(shell.api->sent[1]->request.parameters.value(QStringLiteral("keys")),
              QStringLiteral("inviteSuccessText,inviteSuccessRewardRule"));

    // Replies in either order; the second group is read in list form only, first matching entry wins.
    shell.api->reply(
        1, ShellReply{
               200,
               {},
               QJsonObject{{QStringLiteral("list"),
                            QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("inviteSuccessText")},
                                                   {QStringLiteral("value"), QStringLiteral("first")}},
                                       QJsonObject{{QStringLiteral("key"), QStringLiteral("inviteSuccessText")},
                                                   {QStringLiteral("value"), QStringLiteral("second")}},
                                       QJsonObject{{QStringLiteral("key"), QStringLiteral("inviteSuccessRewardRule")},
                                                   {QStringLiteral("value"), 5}}}}}});
    // In this keyed form each key sits directly in the reply object. "leverageText" is the name of
    // the type but not its request key, so that value has to be ignored, and pointsRule arrives as
    // a number.
    shell.api->reply(0, ShellReply{200,
                                   {},
                                   QJsonObject{{QStringLiteral("openAccountLeverageText"), QStringLiteral("1:500")},
                                               {QStringLiteral("leverageText"), QStringLiteral("wrong key")},
                                               {QStringLiteral("pointsRule"), 3}}});
    EXPECT_EQ(modelOf(CommonFrontConfigType::leverageText)->response, QStringLiteral("1:500"));
    EXPECT_EQ(modelOf(CommonFrontConfigType::inviteSuccessText)->response, QStringLiteral("first"));
    // Values that are not strings count as missing: neither the 5 here nor the 3 of pointsRule is
    // turned into text.
    EXPECT_EQ(modelOf(CommonFrontConfigType::inviteSuccessRewardRule)->response, std::nullopt);
    EXPECT_EQ(modelOf(CommonFrontConfigType::pointsRule)->response, std::nullopt);
}

// A lookup with a stored response answers from memory, while one without sends a request for that
// single key.
TEST_F(ServerTexts, LookupFetchesOnlyWhatIsMissing)
{
    FrontConfigModel::list();
    // Only signConfig gets a value, so pointsRule, asked for in the same group, stays missing. The
    // failure of request 1 leaves the whole second group missing as well.
    shell.api->reply(0, ShellReply{200, {}, QJsonObject{{QStringLiteral("signConfig"), QStringLiteral("{}")}}});
    shell.api->reply(1, ShellReply{500, QStringLiteral("busy"), {}});

    std::vector<std::optional<QString>> got;
    FrontConfigModel::lookup(CommonFrontConfigType::signConfig, [&got](const auto &text) { got.push_back(text); });
    ASSERT_EQ(got.size(), 1u); // at once, before lookup returned
    EXPECT_EQ(got[0], QStringLiteral("{}"));
    EXPECT_EQ(shell.api->sent.size(), 2u);

    // The path on demand depends on the type: this one goes to the text address, pointsRule to the
    // config address. They become requests 2 and 3.
    FrontConfigModel::lookup(CommonFrontConfigType::inviteSuccessText,
                             [&got](const auto &text) { got.push_back(text); });
    FrontConfigModel::lookup(CommonFrontConfigType::pointsRule, [&got](const auto &text) { got.push_back(text); });
    ASSERT_EQ(shell.api->paths().mid(2),
              (QStringList{QStringLiteral("GET /front/common/text"), QStringLiteral("GET /front/common/config")}));
    EXPECT_EQ(shell.api->sent[2]->request.parameters.value(QStringLiteral("keys")),
              QStringLiteral("inviteSuccessText"));
    EXPECT_EQ(shell.api->sent[3]->request.parameters.value(QStringLiteral("keys")), QStringLiteral("pointsRule"));
    shell.api->reply(
        2, ShellReply{200,
                      {},
                      QJsonObject{{QStringLiteral("list"),
                                   QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("inviteSuccessText")},
                                                          {QStringLiteral("value"), QStringLiteral("Joined")}}}}}});
    // A failed request still runs the callback, with no value, so the caller learns that the wait
    // is over.
    shell.api->reply(3, ShellReply{-1, QStringLiteral("offline"), {}});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], QStringLiteral("Joined"));
    EXPECT_EQ(got[2], std::nullopt);
    // Still missing: the next lookup asks again.
    FrontConfigModel::lookup(CommonFrontConfigType::pointsRule, {});
    // Four requests so far plus this one make five: a failure is not remembered as an answer.
    EXPECT_EQ(shell.api->sent.size(), 5u);
}

// Each case uses a fresh model outside the shared list. It starts with the response "old" to show
// that a reply without a usable text clears the stored one instead of keeping it.
TEST_F(ServerTexts, OnDemandReplyForms)
{
    struct Case
    {
        const char *label;
        QJsonObject data;
        std::optional<QString> response;
    };
    // Builds one element of the list form, with a key and a value of free type so that a number
    // can be tried too.
    const auto entry = [](const char *key, const QJsonValue &value) {
        return QJsonObject{{QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("value"), value}};
    };
    const Case cases[] = {
        {"keyed", {{QStringLiteral("voucherRule"), QStringLiteral("7 days")}}, QStringLiteral("7 days")},
        {"list",
         {{QStringLiteral("list"), QJsonArray{entry("voucherRule", QStringLiteral("L"))}}},
         QStringLiteral("L")},
        {"list of other keys",
         {{QStringLiteral("list"), QJsonArray{entry("bonusRule", QStringLiteral("x"))}}},
         std::nullopt},
        {"list value a number", {{QStringLiteral("list"), QJsonArray{entry("voucherRule", 4)}}}, std::nullopt},
        {"keyed value a number", {{QStringLiteral("voucherRule"), 4}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto model = std::make_shared<FrontConfigModel>(CommonFrontConfigType::voucherRule);
        model->response = QStringLiteral("old");
        int completions = 0;
        model->fetch([&completions]() { ++completions; });
        // Each fetch() adds a request, so the one belonging to this case is the last.
        shell.api->reply(shell.api->sent.size() - 1, ShellReply{200, {}, c.data});
        EXPECT_EQ(model->response, c.response);
        // The completion runs exactly once, also for the replies that leave no text.
        EXPECT_EQ(completions, 1);
    }
}

// A second lookup of the same type replaces the request in flight, yet both callers get their
// callback: the first without a value, the second with the text.
TEST_F(ServerTexts, SecondLookupCancelsTheFirstRequest)
{
    FrontConfigModel::list();
    std::vector<std::optional<QString>> got;
    FrontConfigModel::lookup(CommonFrontConfigType::bonusRule, [&got](const auto &t) { got.push_back(t); });
    FrontConfigModel::lookup(CommonFrontConfigType::bonusRule, [&got](const auto &t) { got.push_back(t); });
    ASSERT_EQ(shell.api->sent.size(), 4u);
    // Requests 0 and 1 are the start-up load, so the two lookups are 2 and 3. The flag is set
    // inside cancel(), but the fake posts the completion to the event loop, which is why nothing
    // has arrived yet.
    EXPECT_TRUE(shell.api->sent[2]->cancelled);
    EXPECT_TRUE(got.empty()) << "a cancelled request completes later";
    // Runs the event loop, without which the posted completion would not be delivered.
    ASSERT_TRUE(QTest::qWaitFor([&got] { return !got.empty(); }, 1000));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::nullopt);
    // The late completion of the cancelled request must not disturb the newer one, whose reply
    // still reaches its own caller.
    shell.api->reply(3, ShellReply{200, {}, QJsonObject{{QStringLiteral("bonusRule"), QStringLiteral("B")}}});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], QStringLiteral("B"));
}

// The stored language picks the map entry, with "en" as the fallback. "zh-Hans" reads "zh", but
// "zh-Hant-TW" reads "en" although a "zh" entry exists. In the last case both "fr" and "en" are
// absent, so there is no value.
TEST(ServerTextsLanguage, LocalizedValue)
{
    const QJsonObject map{{QStringLiteral("en"), QStringLiteral("E")},
                          {QStringLiteral("zh"), QStringLiteral("Z")},
                          {QStringLiteral("ja"), QStringLiteral("J")}};
    struct Case
    {
        const char *label;
        QString stored;
        QJsonObject map;
        std::optional<QJsonValue> expected;
    };
    const Case cases[] = {
        {"simplified chinese reads zh", QStringLiteral("zh-Hans"), map, QJsonValue(QStringLiteral("Z"))},
        {"japanese", QStringLiteral("ja"), map, QJsonValue(QStringLiteral("J"))},
        {"traditional falls back to en", QStringLiteral("zh-Hant-TW"), map, QJsonValue(QStringLiteral("E"))},
        {"nothing stored reads en", QString(), map, QJsonValue(QStringLiteral("E"))},
        {"no entry at all", QStringLiteral("fr"), QJsonObject{{QStringLiteral("de"), 1}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // An empty text stands for no setting, so the key is removed instead of stored empty.
        // Without this, the "zh-Hant-TW" of the case before would still apply.
        if (c.stored.isEmpty())
            UserDefaults::standard().remove(QStringLiteral("kAppLanguageKey"));
        else
            UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), c.stored);
        EXPECT_EQ(FrontConfigModel::localizedValue(c.map), c.expected);
    }
    // The defaults outlive this test, and the last case leaves "fr" in them.
    UserDefaults::standard().remove(QStringLiteral("kAppLanguageKey"));
}

// Reading is strict and falls back to off. The status must match "ENABLE" in exact case, and of
// two entries for one key the first decides. One malformed entry spoils the whole list, even when
// the entry of the wanted key is fine. A single object is accepted in place of a list.
TEST(UserSwitches, StatusReading)
{
    const auto entry = [](const QJsonValue &type, const QJsonValue &status) {
        return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("status"), status}};
    };
    struct Case
    {
        const char *label;
        QJsonValue data;
        bool on;
    };
    const QString key = QStringLiteral("MARKET_ALARM");
    const Case cases[] = {
        {"enabled", QJsonArray{entry(key, QStringLiteral("ENABLE"))}, true},
        {"disabled", QJsonArray{entry(key, QStringLiteral("DISABLE"))}, false},
        {"lower case", QJsonArray{entry(key, QStringLiteral("enable"))}, false},
        {"first entry counts", QJsonArray{entry(key, QStringLiteral("ENABLE")), entry(key, QStringLiteral("DISABLE"))},
         true},
        {"an entry with a number makes the list unreadable",
         QJsonArray{entry(QStringLiteral("AUTO_FOLLOW_ORDER"), 1), entry(key, QStringLiteral("ENABLE"))}, false},
        {"an entry that is no object makes the list unreadable",
         QJsonArray{QStringLiteral("x"), entry(key, QStringLiteral("ENABLE"))}, false},
        {"odd entry of the key itself", QJsonArray{entry(key, true)}, false},
        {"no status", QJsonArray{QJsonObject{{QStringLiteral("type"), key}}}, false},
        {"single object", entry(key, QStringLiteral("ENABLE")), true},
        {"single object of another key", entry(QStringLiteral("OPEN_QUICK_ORDER"), QStringLiteral("ENABLE")), false},
        {"empty list", QJsonArray{}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CommonSwitchManager::status(key, ShellReply{200, {}, c.data}), c.on);
    }
    // No reply at all also reads as off.
    EXPECT_FALSE(CommonSwitchManager::status(key, std::nullopt));
}

TEST(UserSwitches, LoadingFollowsTheLogin)
{
    // Without a token, building the manager sends nothing.
    ShellFixture shell(false);
    CommonSwitchManager manager;
    EXPECT_TRUE(shell.api->sent.empty());
    // Logged out, each read still asks while no list has been applied.
    EXPECT_FALSE(manager.isOn(CommonSwitchType::pushWarning));
    EXPECT_FALSE(manager.isOn(CommonSwitchType::autoFollow));
    EXPECT_EQ(shell.api->paths(), QStringList(2, QStringLiteral("GET /common/switch/getSwitchList")));
    // Dropping the entries also drops their completions, so these two loads never finish, and the
    // request sent after the login gets index 0.
    shell.api->sent.clear();

    // Changing the fake token announces nothing by itself, so the manager is told in a separate
    // call.
    shell.session->tokenValue = QStringLiteral("t");
    manager.loginStateChanged();
    ASSERT_EQ(shell.api->paths(), QStringList{QStringLiteral("GET /common/switch/getSwitchList")});
    const QStringList types =
        shell.api->sent[0]->request.parameters.value(QStringLiteral("types")).toString().split(u',');
    ASSERT_EQ(types.size(), 15);
    EXPECT_EQ(types.first(), QStringLiteral("AUTO_FOLLOW_ORDER"));
    EXPECT_EQ(types.at(1), QStringLiteral("OPEN_QUICK_ORDER"));
    EXPECT_EQ(types.at(3), QStringLiteral("MARKET_ALARM"));
    EXPECT_FALSE(manager.isOn(CommonSwitchType::pushWarning)); // still loading: asks again
    EXPECT_EQ(shell.api->sent.size(), 2u);
    // Answers the older of the two pending requests: the read above did not cancel it, and its
    // list is enough to mark the switches as set.
    shell.api->reply(0, ShellReply{200,
                                   {},
                                   QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("MARKET_ALARM")},
                                                          {QStringLiteral("status"), QStringLiteral("ENABLE")}}}});
    EXPECT_TRUE(manager.issetted());
    EXPECT_TRUE(manager.isOn(CommonSwitchType::pushWarning));
    // Still two requests: once a list has been applied, a read is answered from memory.
    EXPECT_EQ(shell.api->sent.size(), 2u);

    // Logging out turns the switch off without a request. The manager still counts as set, so the
    // read does not ask the server again.
    shell.session->tokenValue.clear();
    manager.loginStateChanged();
    EXPECT_FALSE(manager.isOn(CommonSwitchType::pushWarning));
    EXPECT_TRUE(manager.issetted());
    EXPECT_EQ(shell.api->sent.size(), 2u);
}

TEST(UserSwitches, UpdateAppliesOnlyOnSuccessAndToastsAFailure)
{
    ShellFixture shell(true);
    CommonSwitchManager manager;
    QStringList toasts;
    // The sink holds a reference to a local list, so the reset at the end of the test has to come
    // before that list goes away.
    RequestContext::shared().setToastSink([&toasts](const QString &t) { toasts.append(t); });
    int completions = 0;
    manager.updateSwitch(CommonSwitchType::pushWarning, true, [&completions]() { ++completions; });
    // Takes the newest request, whatever the manager sent when it was built. The reference stays
    // valid while more requests are added, because each entry has its own heap object.
    const auto &sent = shell.api->sent.back()->request;
    EXPECT_EQ(sent.path(), QStringLiteral("/common/switch/updateSwitch"));
    EXPECT_EQ(sent.parameters.value(QStringLiteral("type")), QStringLiteral("MARKET_ALARM"));
    EXPECT_EQ(sent.parameters.value(QStringLiteral("status")), QStringLiteral("ENABLE"));
    // Index 3 is the place of MARKET_ALARM, the same as in the types parameter of the list
    // request.
    EXPECT_FALSE(manager.models()[3].on); // not before the reply
    shell.api->reply(shell.api->sent.size() - 1, ShellReply{200, {}, {}});
    EXPECT_TRUE(manager.models()[3].on);
    // A successful update changes its one switch but does not count as having loaded the list.
    EXPECT_FALSE(manager.issetted());

    manager.updateSwitch(CommonSwitchType::pushWarning, false, [&completions]() { ++completions; });
    EXPECT_EQ(shell.api->sent.back()->request.parameters.value(QStringLiteral("status")), QStringLiteral("DISABLE"));
    shell.api->reply(shell.api->sent.size() - 1, ShellReply{500, QStringLiteral("Try later"), {}});
    // The failed attempt to switch off leaves the earlier value, on, in place.
    EXPECT_TRUE(manager.models()[3].on);
    // One completion for the success and one for the failure.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Try later")});
    RequestContext::shared().reset();
}

// The process-wide managers listen for login changes: switches reload, the region is asked for again.
TEST(UserSwitches, LoginNoticeReachesTheManagers)
{
    ShellFixture shell(true);
    CommonSwitchManager manager;
    RunInfo info;
    // Removes what the constructors sent, so the paths below can only come from the notice.
    shell.api->sent.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // Checks for presence, not for an exact list, so the order of the listeners and further
    // requests do not matter.
    EXPECT_TRUE(shell.api->paths().contains(QStringLiteral("GET /common/switch/getSwitchList")));
    EXPECT_TRUE(shell.api->paths().contains(QStringLiteral("GET /user/region")));
}

} // namespace
