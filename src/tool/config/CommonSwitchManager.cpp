/*
 * Holds an on/off state for each common switch and keeps it in step with the server. Construction
 * fills m_models with everything off; loadSwitches then asks for the whole list and status reads
 * each switch out of the reply. updateSwitch changes a single state once the server has agreed.
 * The login notification reloads the states or turns them off.
 */
#include "CommonSwitchManager.h"

#include "network/RequestContext.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace {
// An object with no members passes, as it holds nothing that is not a text.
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
    // Created on first use and not deleted, so it is still there for code that runs during
    // shutdown.
    static CommonSwitchManager *manager = new CommonSwitchManager();
    return *manager;
}

CommonSwitchManager::CommonSwitchManager()
{
    // The models must exist before loadSwitches, which builds its list of keys from them.
    for (const CommonSwitchType type : allCommonSwitchTypes())
        m_models.push_back(CommonSwitchResultModel{type, false});
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginStateChanged(); });
    // A login that came before this object was created sends it no notification, so the state is
    // checked here once.
    if (UserSession::shared().isLoggedIn())
        loadSwitches();
}

void CommonSwitchManager::loadSwitches()
{
    QStringList keys;
    for (const auto &model : m_models)
        keys.append(rawValue(model.type));
    // The reply may come after the manager is gone; the guarded pointer is then null and the reply
    // is dropped.
    QPointer<CommonSwitchManager> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::commonSwitchs, {{QStringLiteral("types"), keys.join(u',')}}},
                            [self](const ShellReply &reply) {
                                if (!self || !reply.ok())
                                    return;
                                // A failed request returns above and leaves this unset, so the
                                // next isOn asks again. After a good reply, a switch the reply
                                // does not name is turned off.
                                self->m_issetted = true;
                                for (auto &model : self->m_models)
                                    model.on = status(rawValue(model.type), reply);
                            });
}

// Gives false for whatever it cannot read, so off is the default. The first entry with the wanted
// type decides.
bool CommonSwitchManager::status(const QString &key, const std::optional<ShellReply> &envelope)
{
    if (!envelope)
        return false;
    const QJsonValue data = envelope->data;
    // nullopt means the entry is about another switch and the search goes on; false means this
    // switch was found and is not ENABLE.
    const auto statusOf = [&key](const QJsonObject &object) -> std::optional<bool> {
        if (!object.contains(QStringLiteral("type")) || object.value(QStringLiteral("type")).toString() != key)
            return std::nullopt;
        return object.value(QStringLiteral("status")).toString() == QLatin1String("ENABLE");
    };
    // A list is read only when every entry is an object of texts; one odd entry makes the whole list unreadable.
    if (data.isArray()) {
        const QJsonArray entries = data.toArray();
        const bool readable = std::all_of(entries.begin(), entries.end(), [](const QJsonValue &entry) {
            return entry.isObject() && allTexts(entry.toObject());
        });
        if (!readable)
            return false;
        for (const QJsonValue &entry : entries) {
            if (const auto on = statusOf(entry.toObject()))
                return *on;
        }
        return false;
    }
    // The data may also be a single entry instead of a list.
    if (data.isObject() && allTexts(data.toObject()))
        return statusOf(data.toObject()).value_or(false);
    return false;
}

// Returns the state held at this moment and does not wait for the load it may have started, so a
// caller can read false before the first reply.
bool CommonSwitchManager::isOn(CommonSwitchType type)
{
    // Until a list has been applied every read asks for it again.
    if (!m_issetted)
        loadSwitches();
    for (const auto &model : m_models) {
        if (model.type == type)
            return model.on;
    }
    return false;
}

// Drops the reply before calling back, so this completion cannot tell success from failure; use
// the other overload for that.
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
    // The callback outlives this call, so it keeps a position instead of the iterator.
    const std::size_t index = static_cast<std::size_t>(it - m_models.begin());
    const QVariantMap parameters{
        {QStringLiteral("type"), rawValue(type)},
        {QStringLiteral("status"), rawValue(isOn ? CommonSwitchStatus::enable : CommonSwitchStatus::disable)}};
    QPointer<CommonSwitchManager> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::updateCommonSwitch, parameters},
                            [self, index, isOn, completion](const ShellReply &reply) {
                                // The state changes only after the server has agreed, so a failed
                                // update leaves the old value and needs no rollback. It is set
                                // before completion runs, which can therefore read the new value
                                // through isOn.
                                if (self && reply.ok())
                                    self->m_models[index].on = isOn;
                                // Besides the request road's own toast, the switch says its failure again.
                                if (!reply.ok())
                                    showNetworkToast(reply.msg);
                                // Called on success and failure alike, and even when the manager
                                // is gone.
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
    // Logged out, the switches go off at once without a request.
    for (auto &model : m_models)
        model.on = false;
}
