/*
 * Loads server-side texts and answers lookups from a process-wide list of models. The first access
 * to the list builds one model per type and sends two bulk requests, which fill in the response of
 * each model whose text arrives. A lookup hands out a stored response at once and otherwise sends
 * a request for that one model. Replies come either as an object keyed by text key or as a "list"
 * of key and value entries, and fetch accepts both.
 */
#include "FrontConfigModel.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>

namespace {

// Null means not built yet, which is how resetList makes the next list() start over.
std::unique_ptr<FrontConfigModel::List> &listStorage()
{
    static std::unique_ptr<FrontConfigModel::List> list;
    return list;
}

// The first entry of data["list"] whose "key" is key; none without such an entry or without a usable list.
std::optional<QJsonObject> listEntry(const QJsonObject &data, const QString &key)
{
    for (const QJsonValue &entry : data.value(QStringLiteral("list")).toArray()) {
        const QJsonObject object = entry.toObject();
        const QJsonValue entryKey = object.value(QStringLiteral("key"));
        if ((entryKey.isString() ? entryKey.toString() : QString()) == key)
            return object;
    }
    return std::nullopt;
}

// An empty array passes, while a single entry that is not an object rejects the whole list.
bool hasObjectList(const QJsonObject &data)
{
    const QJsonValue list = data.value(QStringLiteral("list"));
    if (!list.isArray())
        return false;
    for (const QJsonValue &entry : list.toArray()) {
        if (!entry.isObject())
            return false;
    }
    return true;
}

// A type lands in exactly one of the two groups, so the two calls in fetchAll together ask for
// every type in allCases once.
QString joinedKeys(bool textGroup)
{
    QStringList keys;
    for (const CommonFrontConfigType type : CommonFrontConfigTypes::allCases()) {
        if (CommonFrontConfigTypes::isTextGroup(type) == textGroup)
            keys.append(CommonFrontConfigTypes::rawValue(type));
    }
    return keys.join(u',');
}

} // namespace

QString FrontConfigModel::key() const
{
    return type ? CommonFrontConfigTypes::rawValue(*type) : QString();
}

const FrontConfigModel::List &FrontConfigModel::list()
{
    auto &storage = listStorage();
    if (!storage) {
        storage = std::make_unique<List>();
        for (const CommonFrontConfigType type : CommonFrontConfigTypes::allCases())
            storage->push_back(std::make_shared<FrontConfigModel>(type));
        // The models are in storage before the requests go out, so a nested list() call returns
        // them instead of building again.
        fetchAll(*storage);
    }
    return *storage;
}

void FrontConfigModel::resetList()
{
    listStorage().reset();
}

// The callbacks hold copies of the list, so its models stay alive until the replies are handled,
// even after resetList. A failed reply or a value that is not a string leaves the response as it
// was.
void FrontConfigModel::fetchAll(const List &list)
{
    ShellApi &api = ShellApi::shared();
    api.send(ShellRequest{ShellOperation::frontConfig, {{QStringLiteral("keys"), joinedKeys(false)}}},
             [list](const ShellReply &reply) {
                 if (!reply.ok() || !reply.data.isObject())
                     return;
                 const QJsonObject data = reply.data.toObject();
                 for (const auto &model : list) {
                     const QJsonValue value = data.value(model->key());
                     if (value.isString())
                         model->response = value.toString();
                 }
             });
    // The invitation texts go to the same operation and come back in list form.
    api.send(ShellRequest{ShellOperation::frontConfig, {{QStringLiteral("keys"), joinedKeys(true)}}},
             [list](const ShellReply &reply) {
                 if (!reply.ok() || !reply.data.isObject() || !hasObjectList(reply.data.toObject()))
                     return;
                 const QJsonObject data = reply.data.toObject();
                 for (const auto &model : list) {
                     const auto entry = listEntry(data, model->key());
                     if (entry && entry->value(QStringLiteral("value")).isString())
                         model->response = entry->value(QStringLiteral("value")).toString();
                 }
             });
}

void FrontConfigModel::fetch(std::function<void()> completion)
{
    if (task) {
        const auto pending = std::move(task);
        task.reset();
        pending->cancel();
    }
    const bool textGroup = type && CommonFrontConfigTypes::isTextGroup(*type);
    const ShellRequest request{textGroup ? ShellOperation::frontConfigText : ShellOperation::frontConfig,
                               {{QStringLiteral("keys"), key()}}};
    // The model must be owned by a shared_ptr; otherwise the weak pointer is empty and the reply
    // is dropped without calling completion.
    std::weak_ptr<FrontConfigModel> weak = weak_from_this();
    task = ShellApi::shared().send(request, [weak, completion](const ShellReply &reply) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (reply.ok() && reply.data.isObject()) {
            const QJsonObject data = reply.data.toObject();
            std::optional<QString> text;
            if (hasObjectList(data)) {
                if (const auto entry = listEntry(data, self->key());
                    entry && entry->value(QStringLiteral("value")).isString())
                    text = entry->value(QStringLiteral("value")).toString();
            } else if (const QJsonValue value = data.value(self->key()); value.isString()) {
                text = value.toString();
            }
            // Unlike in fetchAll, a successful object reply without a usable text clears the old
            // response; a failed one keeps it, and completion runs in both cases.
            self->response = text;
        }
        if (completion)
            completion();
    });
}

void FrontConfigModel::lookup(CommonFrontConfigType type,
                              std::function<void(const std::optional<QString> &)> completion)
{
    for (const auto &model : list()) {
        if (model->type != type)
            continue;
        // A known text is answered before lookup returns, so callers must be ready for an
        // immediate call.
        if (model->response) {
            if (completion)
                completion(model->response);
            return;
        }
        std::weak_ptr<FrontConfigModel> weak = model;
        model->fetch([weak, completion]() {
            if (!completion)
                return;
            const auto self = weak.lock();
            completion(self ? self->response : std::nullopt);
        });
        return;
    }
    if (completion)
        completion(std::nullopt);
}

std::optional<QJsonValue> FrontConfigModel::localizedValue(const QJsonObject &map)
{
    // The language list stores "en" when no language was chosen yet.
    QString code = UserDefaults::standard().stringValue(QStringLiteral("kAppLanguageKey"));
    if (code.isEmpty())
        code = QStringLiteral("en");
    if (code == QLatin1String("zh-Hans"))
        code = QStringLiteral("zh");
    // Presence alone decides: a JSON null stored under the code is returned and does not fall back
    // to "en". With "fr" chosen and only "en" and "zh" in the map, the result is the "en" entry.
    if (map.contains(code))
        return map.value(code);
    if (map.contains(QStringLiteral("en")))
        return map.value(QStringLiteral("en"));
    return std::nullopt;
}
