/*
 * Carries the module's calls to the app through the C function table of its page host. The named
 * methods each pass a method name and optional JSON arguments to invoke(), which packs the
 * callback into a heap object and hands it over as an opaque pointer. The app's answer comes back
 * through onReply(), which unpacks it and runs the callback if the channel still exists. Closing
 * the page is the exception: it uses its own entry in the table and has no reply.
 */
#include "PlatformChannel.h"

#include <QJsonDocument>
#include <QPointer>

namespace lumen {

namespace {

// Travels through the C interface as the context pointer. The QPointer turns null when the channel
// is destroyed, which lets a late reply be recognised.
struct PendingCall
{
    QPointer<PlatformChannel> channel;
    PlatformChannel::Callback done;
};

void onReply(void *context, int kind, const char *value, const char *)
{
    // Takes back what invoke() released, so the object is freed on every path, including a dropped
    // reply. The host must therefore call this no more than once per call.
    std::unique_ptr<PendingCall> call(static_cast<PendingCall *>(context));
    if (!call->channel || !call->done)
        return;
    PlatformChannel::Reply reply;
    reply.ok = kind == ORV_REPLY_SUCCESS;
    if (reply.ok && value)
        reply.value = QString::fromUtf8(value);
    call->done(reply);
}

// Absent and null are valid and give nothing. The flag is only ever raised, never cleared, so one
// flag can gather the result of several fields.
std::optional<QString> optionalText(const QJsonValue &value, bool &bad)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString()) {
        bad = true;
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

std::optional<UserProfile> UserProfile::fromJson(const QJsonObject &object)
{
    bool bad = false;
    UserProfile profile;
    const QJsonValue id = object.value(QStringLiteral("id"));
    // A numeric id is turned into text, so 42 and "42" give the same profile id.
    if (id.isDouble())
        profile.id = QString::number(id.toInteger());
    else
        profile.id = optionalText(id, bad);
    profile.nickname = optionalText(object.value(QStringLiteral("nickname")), bad);
    profile.profilePhoto = optionalText(object.value(QStringLiteral("profilePhoto")), bad);
    // One field of the wrong type rejects the whole profile.
    if (bad)
        return std::nullopt;
    return profile;
}

QJsonObject UserProfile::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), id ? QJsonValue(*id) : QJsonValue());
    object.insert(QStringLiteral("nickname"), nickname ? QJsonValue(*nickname) : QJsonValue());
    object.insert(QStringLiteral("profilePhoto"), profilePhoto ? QJsonValue(*profilePhoto) : QJsonValue());
    return object;
}

PlatformChannel::PlatformChannel(const OrvPageHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{}

void PlatformChannel::invoke(const QString &method, const std::optional<QJsonObject> &arguments, Callback done)
{
    // A host without this function fails the call at once: done runs before invoke() returns, so
    // callers can't count on a later turn of the event loop.
    if (!m_host.invokeMethod) {
        if (done)
            done(Reply{});
        return;
    }
    const QByteArray json =
        arguments ? QJsonDocument(*arguments).toJson(QJsonDocument::Compact) : QByteArrayLiteral("null");
    auto *call = new PendingCall{QPointer<PlatformChannel>(this), std::move(done)};
    // The method and argument texts are temporaries that last only until this call returns.
    // Ownership of the pending call passes to the host until it replies.
    m_host.invokeMethod(m_host.context, "ORVANTEL", method.toUtf8().constData(), json.constData(), &onReply, call);
}

void PlatformChannel::getToken(std::function<void(QString)> done)
{
    // A failure becomes an empty text here, so the caller can't tell it from an empty answer. An
    // empty done isn't checked for and would throw when called.
    invoke(QStringLiteral("getToken"), std::nullopt,
           [done](const Reply &reply) { done(reply.ok ? reply.value : QString()); });
}

void PlatformChannel::getGeneralHeader(std::function<void(QString)> done)
{
    invoke(QStringLiteral("getGeneralHeader"), std::nullopt,
           [done](const Reply &reply) { done(reply.ok ? reply.value : QString()); });
}

void PlatformChannel::encryptParams(const QJsonObject &params, Callback done)
{
    // The fields are nested under "params", not sent as the top-level arguments.
    invoke(QStringLiteral("encryptParams"), QJsonObject{{QStringLiteral("params"), params}}, std::move(done));
}

void PlatformChannel::openPage(const QString &url)
{
    // No callback is given, so the outcome, failure included, is ignored.
    invoke(QStringLiteral("openPage"), QJsonObject{{QStringLiteral("url"), url}}, {});
}

void PlatformChannel::getUserInfo(std::function<void(std::optional<UserProfile>)> done)
{
    invoke(QStringLiteral("getUserInfo"), std::nullopt, [done](const Reply &reply) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply.value.toUtf8());
        // A failed call, a reply that is no JSON object and a profile with a wrong type all reach
        // the caller as nothing.
        if (!reply.ok || !doc.isObject())
            return done(std::nullopt);
        done(UserProfile::fromJson(doc.object()));
    });
}

void PlatformChannel::getAppName(Callback done)
{
    invoke(QStringLiteral("getAppName"), std::nullopt, std::move(done));
}

void PlatformChannel::uploadImage(const QString &uploadType, Callback done)
{
    invoke(QStringLiteral("uploadImage"), QJsonObject{{QStringLiteral("uploadType"), uploadType}}, std::move(done));
}

void PlatformChannel::showToast(const QString &text)
{
    invoke(QStringLiteral("showToast"), QJsonObject{{QStringLiteral("text"), text}}, {});
}

void PlatformChannel::popPage()
{
    if (m_host.popPage)
        m_host.popPage(m_host.context);
}

} // namespace lumen
