#include "CommonSwitchManager.h"

#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
bool allTexts(const QJsonObject &object)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString())
            return false;
    }
    return true;
}
} // namespace

CommonSwitchManager &CommonSwitchManager::shared()
{
    static CommonSwitchManager *manager = new CommonSwitchManager();
    return *manager;
}

CommonSwitchManager::CommonSwitchManager()
{
    for (const CommonSwitchType type : allCommonSwitchTypes())
        m_models.push_back(CommonSwitchResultModel{type, false});
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginStateChanged(); });
    if (UserSession::shared().isLoggedIn())
        loadSwitches();
}

void CommonSwitchManager::loadSwitches()
{
    QStringList keys;
    for (const auto &model : m_models)
        keys.append(rawValue(model.type));
    QPointer<CommonSwitchManager> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::commonSwitchs, {{QStringLiteral("types"), keys.join(u',')}}},
                            [self](const ShellReply &reply) {
                                if (!self || !reply.ok())
                                    return;
                                self->m_issetted = true;
                                for (auto &model : self->m_models)
                                    model.on = status(rawValue(model.type), reply);
                            });
}

bool CommonSwitchManager::status(const QString &key, const std::optional<ShellReply> &envelope)
{
    if (!envelope)
        return false;
    const QJsonValue data = envelope->data;
    if (data.isArray()) {
        for (const QJsonValue &entry : data.toArray()) {
            const QJsonObject object = entry.toObject();
            if (!entry.isObject() || !allTexts(object))
                continue;
            if (object.value(QStringLiteral("type")).toString() == key && object.contains(QStringLiteral("type")))
                return object.value(QStringLiteral("status")).toString() == QLatin1String("ENABLE");
        }
        return false;
    }
    if (data.isObject()) {
        const QJsonObject object = data.toObject();
        if (allTexts(object) && object.contains(QStringLiteral("type")) &&
            object.value(QStringLiteral("type")).toString() == key)
            return object.value(QStringLiteral("status")).toString() == QLatin1String("ENABLE");
    }
    return false;
}

bool CommonSwitchManager::isOn(CommonSwitchType type)
{
    // Logged out there is nothing to load: every switch reads off.
    if (!m_issetted && UserSession::shared().isLoggedIn())
        loadSwitches();
    for (const auto &model : m_models) {
        if (model.type == type)
            return model.on;
    }
    return false;
}

void CommonSwitchManager::updateSwitch(CommonSwitchType type, bool isOn, std::function<void()> completion)
{
    updateSwitch(type, isOn, [completion = std::move(completion)](const ShellReply &) {
        if (completion)
            completion();
    });
}

void CommonSwitchManager::updateSwitch(CommonSwitchType type, bool isOn,
                                       std::function<void(const ShellReply &)> completion)
{
    const auto it = std::find_if(m_models.begin(), m_models.end(), [type](const auto &m) { return m.type == type; });
    if (it == m_models.end()) {
        // Nothing to send, but a caller waiting with a busy screen must hear the end.
        if (completion)
            completion(ShellReply{ShellReply::cancelledCode, QString(), {}});
        return;
    }
    const std::size_t index = static_cast<std::size_t>(it - m_models.begin());
    const QVariantMap parameters{
        {QStringLiteral("type"), rawValue(type)},
        {QStringLiteral("status"), rawValue(isOn ? CommonSwitchStatus::enable : CommonSwitchStatus::disable)}};
    QPointer<CommonSwitchManager> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::updateCommonSwitch, parameters},
                            [self, index, isOn, completion](const ShellReply &reply) {
                                // A failure was already shown by the request road; one toast is enough.
                                if (self && reply.ok())
                                    self->m_models[index].on = isOn;
                                if (completion)
                                    completion(reply);
                            });
}

void CommonSwitchManager::loginStateChanged()
{
    if (UserSession::shared().isLoggedIn()) {
        loadSwitches();
        return;
    }
    for (auto &model : m_models)
        model.on = false;
}
