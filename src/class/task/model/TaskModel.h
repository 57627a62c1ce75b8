#pragma once

#include "network/JsonModel.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>

#include <optional>

// The task records of the mission replies, and the status and reward kind of a task. Enumerations build from the
// server's exact code only; callers choose the fallback.

enum class CommonTaskStatus { init, receive, received, using_, expired };
enum class CommonReceiveType { coupon, cash, integral };

QString rawValue(CommonTaskStatus status);
QString rawValue(CommonReceiveType type);
std::optional<CommonTaskStatus> commonTaskStatusFromRaw(const QString &raw);
std::optional<CommonReceiveType> commonReceiveTypeFromRaw(const QString &raw);
std::optional<CommonTaskType> commonTaskTypeFromRaw(const QString &raw);

namespace TaskStatusText {
// The text key of the action button for a status ("Coupons_Status_Init" ...).
QString titleKey(CommonTaskStatus status);
QString title(CommonTaskStatus status);
// Received and expired tasks have nothing left to do.
bool isEnabled(CommonTaskStatus status);
} // namespace TaskStatusText

struct TaskCategoryModel
{
    QString categoryCode;
    QString categoryName;

    static auto jsonFields()
    {
        using M = TaskCategoryModel;
        return std::make_tuple(JsonModel::field("categoryCode", &M::categoryCode),
                               JsonModel::field("categoryName", &M::categoryName));
    }
};

struct TaskModel
{
    QString level;
    QString actionAddress;
    QString id;
    QString missionName;
    QString conditionDescribe;
    QString missionType;
    QString progress;
    QString rewardIcon;
    QString status;
    QString reward;
    // The reward kind of the group that holds the task; the server does not send it.
    CommonReceiveType u_receiveType = CommonReceiveType::integral;

    static auto jsonFields()
    {
        using M = TaskModel;
        using JsonModel::field;
        return std::make_tuple(field("level", &M::level), field("actionAddress", &M::actionAddress),
                               field("id", &M::id), field("missionName", &M::missionName),
                               field("conditionDescribe", &M::conditionDescribe), field("missionType", &M::missionType),
                               field("progress", &M::progress), field("rewardIcon", &M::rewardIcon),
                               field("status", &M::status), field("reward", &M::reward));
    }

    // "+100", "+$5", "-$5", "-2": the signed reward beside the reward icon.
    QString rewardText() const;
    // "LV2 Trade" when the task has a level, else the name alone.
    QString titleText() const;
    // An unknown status text reads as init.
    CommonTaskStatus statusValue() const;
};

struct TaskSectionModel
{
    QList<TaskModel> missionUserListByReceiveType;
    QString receiveType;
    QString receiveTypeIcon;
    QString receiveTypeDesc;

    static auto jsonFields()
    {
        using M = TaskSectionModel;
        using JsonModel::field;
        return std::make_tuple(field("missionUserListByReceiveType", &M::missionUserListByReceiveType),
                               field("receiveType", &M::receiveType), field("receiveTypeIcon", &M::receiveTypeIcon),
                               field("receiveTypeDesc", &M::receiveTypeDesc));
    }

    // The step after decoding: every task takes the group's reward kind (integral for an unknown code).
    void stampReceiveType();
};

struct TaskTypeModel
{
    bool lock = false;
    QString unlockRouter;
    QString lockDesc;
    QString lockTitle;
    QList<TaskSectionModel> missionUserList;

    static auto jsonFields()
    {
        using M = TaskTypeModel;
        using JsonModel::field;
        return std::make_tuple(field("lock", &M::lock), field("unlockRouter", &M::unlockRouter),
                               field("lockDesc", &M::lockDesc), field("lockTitle", &M::lockTitle),
                               field("missionUserList", &M::missionUserList));
    }

    // Runs the sections' step after decoding.
    void stampReceiveTypes();
};

// What tapping a task's button does.
enum class TaskButtonAction { nothing, openAddress, claim, openTrade };

namespace TaskRules {
TaskButtonAction buttonAction(const TaskModel &task);
// A coupon waiting to be received reads "use" instead of "Receive".
QString buttonTitle(const TaskModel &task);

// Which reward view a row shows.
enum class RewardDisplay { none, plainIcon, pill };
RewardDisplay rewardDisplay(const TaskModel &task);

// The tabs of a category reply: titles and list types stay in step, so a category of an unknown code adds
// neither a title nor a list.
struct CategoryTabs
{
    QStringList titles;
    QList<CommonTaskType> types;
};
CategoryTabs categoryTabs(const QList<TaskCategoryModel> &categories);

// The points total of the "/integral/integral" reply's data: the member "integral" as a text or a number;
// nothing when data is no object (the total then stays as it was); "0" for an object without a usable member.
std::optional<QString> integralFromData(const QJsonValue &data);
} // namespace TaskRules
