/*
 * Maps the server's status, reward and list codes to enumerations and derives from a decoded task
 * its texts, its reward view and what its button does. Decoding leaves each task's reward kind at
 * integral; stampReceiveTypes() then walks the sections and copies each group's kind into its
 * tasks. That pass has to come before rewardText(), buttonAction() and buttonTitle(), because all
 * three read the stamped kind. Unknown codes come back as nullopt from the parsers, and the
 * callers here either pick a fallback or skip the entry.
 */
#include "TaskModel.h"

#include "extension/DecimalText.h"
#include "platform/Localization.h"

#include <array>

namespace {

// A code's position is its enumerator's value, so both arrays must keep the order of the enums in
// the header: "REWARD_USING" at index 3 is using_. Reordering one side alone would silently change
// meanings.
constexpr std::array<const char *, 5> statusCodes{"INIT", "CAN_RECEIVE", "RECEIVED", "REWARD_USING", "EXPIRED"};
constexpr std::array<const char *, 3> receiveCodes{"COUPON", "CASH", "INTEGRAL"};

// The comparison is exact and case-sensitive: "CAN_RECEIVE" matches at index 1 and gives E(1),
// while "can_receive" or an empty text gives nullopt.
template <typename E, std::size_t N>
std::optional<E> fromRaw(const QString &raw, const std::array<const char *, N> &codes)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (raw == QLatin1String(codes[i]))
            return E(i);
    }
    return std::nullopt;
}

} // namespace

QString rawValue(CommonTaskStatus status)
{
    return QLatin1String(statusCodes[std::size_t(status)]);
}

QString rawValue(CommonReceiveType type)
{
    return QLatin1String(receiveCodes[std::size_t(type)]);
}

std::optional<CommonTaskStatus> commonTaskStatusFromRaw(const QString &raw)
{
    return fromRaw<CommonTaskStatus>(raw, statusCodes);
}

std::optional<CommonReceiveType> commonReceiveTypeFromRaw(const QString &raw)
{
    return fromRaw<CommonReceiveType>(raw, receiveCodes);
}

std::optional<CommonTaskType> commonTaskTypeFromRaw(const QString &raw)
{
    // Only the types listed here are recognised, so a new list type must be added to this list as
    // well as to the enum.
    for (CommonTaskType type :
         {CommonTaskType::newbie, CommonTaskType::daily, CommonTaskType::weekly, CommonTaskType::other}) {
        if (rawValue(type) == raw)
            return type;
    }
    return std::nullopt;
}

namespace TaskStatusText {

QString titleKey(CommonTaskStatus status)
{
    switch (status) {
    case CommonTaskStatus::init:
        return QStringLiteral("Coupons_Status_Init");
    case CommonTaskStatus::receive:
        return QStringLiteral("Coupons_Status_Receive");
    case CommonTaskStatus::received:
        return QStringLiteral("Coupons_Status_Received");
    case CommonTaskStatus::using_:
        return QStringLiteral("Bonus_Btn_Examine");
    case CommonTaskStatus::expired:
        return QStringLiteral("Coupons_Status_Timeout");
    }
    return {};
}

QString title(CommonTaskStatus status)
{
    return localized(titleKey(status));
}

bool isEnabled(CommonTaskStatus status)
{
    return status != CommonTaskStatus::received && status != CommonTaskStatus::expired;
}

} // namespace TaskStatusText

QString TaskModel::rewardText() const
{
    // The currency sign goes in before the plus, so a cash reward "5" becomes "$5" and then "+$5".
    // A minus anywhere in the text suppresses the plus.
    const QString text =
        u_receiveType == CommonReceiveType::cash ? prefixedAmount(reward, QStringLiteral("$")) : reward;
    return text.contains(u'-') ? text : QStringLiteral("+") + text;
}

QString TaskModel::titleText() const
{
    return level.isEmpty() ? missionName : QStringLiteral("LV") + level + QStringLiteral(" ") + missionName;
}

CommonTaskStatus TaskModel::statusValue() const
{
    return commonTaskStatusFromRaw(status).value_or(CommonTaskStatus::init);
}

void TaskSectionModel::stampReceiveType()
{
    // The fallback is settled once per group, so the tasks of one section cannot end up with
    // different kinds.
    const CommonReceiveType type = commonReceiveTypeFromRaw(receiveType).value_or(CommonReceiveType::integral);
    for (TaskModel &task : missionUserListByReceiveType)
        task.u_receiveType = type;
}

void TaskTypeModel::stampReceiveTypes()
{
    // The loop needs a non-const reference; with a copy the stamp would be lost.
    for (TaskSectionModel &section : missionUserList)
        section.stampReceiveType();
}

namespace TaskRules {

TaskButtonAction buttonAction(const TaskModel &task)
{
    // This test precedes the status: a coupon with an address opens it even when received or
    // expired. A coupon without one follows its status like other tasks.
    if (!task.actionAddress.isEmpty() && task.u_receiveType == CommonReceiveType::coupon)
        return TaskButtonAction::openAddress;
    switch (task.statusValue()) {
    case CommonTaskStatus::init:
        // An init task gets this action even when its address is empty.
        return TaskButtonAction::openAddress;
    case CommonTaskStatus::receive:
        return TaskButtonAction::claim;
    case CommonTaskStatus::using_:
        return TaskButtonAction::openTrade;
    case CommonTaskStatus::received:
    case CommonTaskStatus::expired:
        break;
    }
    return TaskButtonAction::nothing;
}

QString buttonTitle(const TaskModel &task)
{
    const CommonTaskStatus status = task.statusValue();
    if (task.u_receiveType == CommonReceiveType::coupon && status == CommonTaskStatus::receive)
        return localized(QStringLiteral("Vouchers_Use"));
    return TaskStatusText::title(status);
}

RewardDisplay rewardDisplay(const TaskModel &task)
{
    // The icon decides first: without it even a task with a reward text shows no reward view.
    if (task.rewardIcon.isEmpty())
        return RewardDisplay::none;
    return task.reward.isEmpty() ? RewardDisplay::plainIcon : RewardDisplay::pill;
}

CategoryTabs categoryTabs(const QList<TaskCategoryModel> &categories)
{
    CategoryTabs tabs;
    for (const TaskCategoryModel &category : categories) {
        const auto type = commonTaskTypeFromRaw(category.categoryCode);
        // Skipping before both appends keeps the indexes aligned: for known, unknown, known, index
        // 1 of both lists is the third category.
        if (!type)
            continue;
        tabs.titles.append(category.categoryName);
        tabs.types.append(*type);
    }
    return tabs;
}

std::optional<QString> integralFromData(const QJsonValue &data)
{
    if (!data.isObject())
        return std::nullopt;
    const QJsonValue value = data.toObject().value(QStringLiteral("integral"));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return JsonModel::numberText(value.toDouble());
    // Reached when the member is absent, null, a boolean, an array or an object.
    return QStringLiteral("0");
}

} // namespace TaskRules
