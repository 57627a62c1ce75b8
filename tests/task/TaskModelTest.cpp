/*
 * Checks how a task decoded from JSON turns into what a row shows and does: its signed reward
 * text, its status and button, the reward's look, the tabs and the points total. A decoded section
 * first has to stamp its kind on its tasks, because the reward text and the button both depend on
 * it. Codes the rules don't know fall back to a default or are dropped, and the tables pin which.
 */
#include "class/task/model/TaskModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

TaskModel task(CommonReceiveType kind, const QString &reward, const QString &status = {}, const QString &address = {},
               const QString &icon = {})
{
    TaskModel t;
    t.u_receiveType = kind;
    t.reward = reward;
    t.status = status;
    t.actionAddress = address;
    t.rewardIcon = icon;
    return t;
}

} // namespace

TEST(TaskModelTest, RewardTextCarriesOneSign)
{
    struct Case
    {
        const char *label;
        CommonReceiveType kind;
        QString reward;
        QString text;
    };
    // The sign is decided from the text, not from a parsed number: a minus anywhere, as in 1-2,
    // keeps the plus away. For cash the minus goes before the dollar, so -5 gives -$5 and not $-5.
    const std::vector<Case> cases{
        {"cash gains a dollar and a plus", CommonReceiveType::cash, "5", "+$5"},
        {"negative cash keeps its minus before the dollar", CommonReceiveType::cash, "-5", "-$5"},
        {"points", CommonReceiveType::integral, "100", "+100"},
        {"negative points stay as they are", CommonReceiveType::integral, "-10", "-10"},
        {"coupon without a dollar", CommonReceiveType::coupon, "-2", "-2"},
        {"coupon gains a plus", CommonReceiveType::coupon, "2", "+2"},
        {"a minus anywhere counts", CommonReceiveType::integral, "1-2", "1-2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(task(c.kind, c.reward).rewardText(), c.text);
    }
}

// The section's code marks every task of the group; anything but the three codes reads as points.
TEST(TaskModelTest, DecodedSectionsStampTheirRewardKind)
{
    // The sections mix what the decoder has to accept: a null lock, rewards as number and as text,
    // and codes that differ in case. Only the exact CASH gives a dollar, so a reads +$5 while c,
    // under lower-case cash, reads +5.
    const QByteArray json = R"({"lock": null, "missionUserList": [
        {"receiveType": "CASH", "missionUserListByReceiveType": [{"id": "a", "reward": 5}, {"id": "b", "reward": "-5"}]},
        {"receiveType": "cash", "missionUserListByReceiveType": [{"id": "c", "reward": "5", "level": 2, "missionName": "Trade"}]},
        {"receiveType": "", "missionUserListByReceiveType": [{"id": "d", "reward": "5"}]},
        {"receiveType": "COUPON", "missionUserListByReceiveType": [{"id": "e", "reward": "1"}]}]})";
    auto model = JsonModel::fromJson<TaskTypeModel>(QJsonDocument::fromJson(json).object());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->lock);
    // The kind is decoded on the section; this call copies it to the tasks, and rewardText below
    // reads it from there.
    model->stampReceiveTypes();
    QStringList texts;
    for (const TaskSectionModel &section : model->missionUserList)
        for (const TaskModel &t : section.missionUserListByReceiveType)
            texts.append(t.id + u'=' + t.rewardText());
    EXPECT_EQ(texts, QStringList({"a=+$5", "b=-$5", "c=+5", "d=+5", "e=+1"}));
    EXPECT_EQ(model->missionUserList.at(1).missionUserListByReceiveType.first().titleText(), "LV2 Trade");
    EXPECT_EQ(task(CommonReceiveType::integral, "1").rewardText(), "+1"); // a task of no section is points

    const auto empty = JsonModel::fromJson<TaskTypeModel>(QJsonObject());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->lock);
    EXPECT_TRUE(empty->missionUserList.isEmpty());
}

TEST(TaskModelTest, StatusMapping)
{
    struct Case
    {
        const char *label;
        QString raw;
        CommonTaskStatus status;
        QString title;
        bool enabled;
    };
    // Unknown, wrongly cased and empty codes read as init, so such a task keeps an enabled "To
    // finish" button. Only received and expired are disabled.
    const std::vector<Case> cases{
        {"init", "INIT", CommonTaskStatus::init, "To finish", true},
        {"claimable", "CAN_RECEIVE", CommonTaskStatus::receive, "Receive", true},
        {"received", "RECEIVED", CommonTaskStatus::received, "Received", false},
        {"in use", "REWARD_USING", CommonTaskStatus::using_, "Check", true},
        {"expired", "EXPIRED", CommonTaskStatus::expired, "Expired", false},
        {"unknown text reads as init", "DONE", CommonTaskStatus::init, "To finish", true},
        {"case matters", "received", CommonTaskStatus::init, "To finish", true},
        {"empty", "", CommonTaskStatus::init, "To finish", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const TaskModel t = task(CommonReceiveType::integral, "1", c.raw);
        EXPECT_EQ(t.statusValue(), c.status);
        EXPECT_EQ(TaskStatusText::title(t.statusValue()), c.title);
        EXPECT_EQ(TaskStatusText::isEnabled(t.statusValue()), c.enabled);
        // Only known codes make the round trip: DONE maps to init, whose own code is INIT, so
        // comparing it would fail.
        if (commonTaskStatusFromRaw(c.raw)) {
            EXPECT_EQ(rawValue(c.status), c.raw);
        }
    }
}

TEST(TaskModelTest, ButtonDecisionTable)
{
    using A = TaskButtonAction;
    const QString link = "tallyvane://qmz/account/recharge";
    struct Case
    {
        const char *label;
        CommonReceiveType kind;
        QString status;
        QString address;
        A action;
        QString title;
    };
    // The order of the rules matters. A coupon with a link is decided first and opens it even when
    // already received; after that the status decides. So a claimable coupon without a link
    // claims, and so does claimable cash that has one. The title is chosen apart from the action:
    // a claimable coupon reads "use" in both of its cases.
    const std::vector<Case> cases{
        {"coupon with a link opens it, whatever the status", CommonReceiveType::coupon, "RECEIVED", link,
         A::openAddress, "Received"},
        {"claimable coupon with a link opens it and reads use", CommonReceiveType::coupon, "CAN_RECEIVE", link,
         A::openAddress, "use"},
        {"claimable coupon without a link claims", CommonReceiveType::coupon, "CAN_RECEIVE", "", A::claim, "use"},
        {"claimable cash ignores its link", CommonReceiveType::cash, "CAN_RECEIVE", link, A::claim, "Receive"},
        {"init opens the link", CommonReceiveType::integral, "INIT", link, A::openAddress, "To finish"},
        {"unknown status acts as init", CommonReceiveType::cash, "WHATEVER", link, A::openAddress, "To finish"},
        {"in use leads to trading", CommonReceiveType::integral, "REWARD_USING", link, A::openTrade, "Check"},
        {"received does nothing", CommonReceiveType::cash, "RECEIVED", link, A::nothing, "Received"},
        {"expired does nothing", CommonReceiveType::integral, "EXPIRED", "", A::nothing, "Expired"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const TaskModel t = task(c.kind, "1", c.status, c.address);
        EXPECT_EQ(TaskRules::buttonAction(t), c.action);
        EXPECT_EQ(TaskRules::buttonTitle(t), c.title);
    }
}

TEST(TaskModelTest, RewardDisplay)
{
    using D = TaskRules::RewardDisplay;
    // The icon decides first: without one nothing is displayed, even with a reward of 5. With an
    // icon, a reward text gives the pill and an empty one the bare icon.
    EXPECT_EQ(TaskRules::rewardDisplay(task(CommonReceiveType::cash, "5", {}, {}, {})), D::none);
    EXPECT_EQ(TaskRules::rewardDisplay(task(CommonReceiveType::cash, "5", {}, {}, "http://x/i.png")), D::pill);
    EXPECT_EQ(TaskRules::rewardDisplay(task(CommonReceiveType::cash, "", {}, {}, "http://x/i.png")), D::plainIcon);
}

// Titles and lists stay in step: a category of an unknown code adds neither.
TEST(TaskModelTest, CategoryTabs)
{
    const QList<TaskCategoryModel> categories{
        {"EVERY_DAY", "Daily"}, {"MONTHLY", "Monthly"}, {"NEW_USER", "Newbie"}, {"", "Blank"}, {"OTHER", "Other"}};
    // MONTHLY and the empty code match no type, so their titles go too. Were a title kept, index 1
    // would say Monthly while the type at 1 is newbie.
    const TaskRules::CategoryTabs tabs = TaskRules::categoryTabs(categories);
    EXPECT_EQ(tabs.titles, QStringList({"Daily", "Newbie", "Other"}));
    EXPECT_EQ(tabs.types,
              QList<CommonTaskType>({CommonTaskType::daily, CommonTaskType::newbie, CommonTaskType::other}));
    EXPECT_TRUE(TaskRules::categoryTabs({}).titles.isEmpty());
}

TEST(TaskModelTest, PointsTotalFromTheReply)
{
    struct Case
    {
        const char *label;
        QByteArray data;
        // No value tells the caller to keep the total it has, which differs from a text of 0.
        std::optional<QString> points;
    };
    const std::vector<Case> cases{
        {"a text", R"({"d": {"integral": "1250"}})", "1250"},
        {"a number", R"({"d": {"integral": 1250}})", "1250"},
        {"a fraction", R"({"d": {"integral": 12.5}})", "12.5"},
        {"no member", R"({"d": {}})", "0"},
        {"a member of another kind", R"({"d": {"integral": [1]}})", "0"},
        {"null member", R"({"d": {"integral": null}})", "0"},
        {"data no object keeps the total", R"({"d": [1]})", std::nullopt},
        {"no data keeps the total", R"({})", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Wrapping each input under a key lets the last case pass an undefined value, which is
        // what value returns for a missing key.
        const QJsonValue data = QJsonDocument::fromJson(c.data).object().value("d");
        EXPECT_EQ(TaskRules::integralFromData(data), c.points);
    }
}
