#include "ApiOperations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {
SandboxReply sessionExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}
} // namespace

ApiOperations::ApiOperations(SandboxServer &server)
    : m_server(server)
{
    m_server.setGate([this](SandboxRequest &request) { return m_wire.gate(request); });
    m_server.setHandler(QStringLiteral("PUT"), QStringLiteral("/user/auth/login"),
                        [this](const SandboxRequest &r) { return login(r); });
    for (const QString &path : {QStringLiteral("/user/info"), QStringLiteral("/trade/account/list"),
                                QStringLiteral("/trade/query/holdPositionRealtime/list")}) {
        m_server.setHandler(QStringLiteral("GET"), path,
                            [this, path](const SandboxRequest &r) { return withSession(r, path); });
    }
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/trade/account/capital"),
                        [this](const SandboxRequest &r) { return capital(r); });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/common/upload"),
                        [this](const SandboxRequest &r) { return upload(r); });
}

bool ApiOperations::hasSession(const SandboxRequest &request) const
{
    const QByteArray auth = request.headers.value(QStringLiteral("authorization"));
    return auth.startsWith("Bearer ") && m_tokens.contains(auth.mid(7));
}

SandboxReply ApiOperations::login(const SandboxRequest &request)
{
    const QString account =
        request.params.value(QStringLiteral("email"), request.params.value(QStringLiteral("mobile")));
    const bool known = account == QLatin1String(DemoEmail) || account == QLatin1String(DemoMobile);
    if (!known || request.params.value(QStringLiteral("password")) != QLatin1String(DemoPassword))
        return SandboxReply::error(1001, QStringLiteral("Incorrect account or password"));
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);
    m_tokens.insert(token);
    return SandboxReply::envelope(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)}});
}

SandboxReply ApiOperations::withSession(const SandboxRequest &request, const QString &fixturePath)
{
    if (!hasSession(request))
        return sessionExpired();
    return SandboxReply::envelope(m_fixtures.find(QStringLiteral("GET"), fixturePath).value_or(QJsonValue()));
}

SandboxReply ApiOperations::capital(const SandboxRequest &request)
{
    if (!hasSession(request))
        return sessionExpired();
    const QString accountId = request.params.value(QStringLiteral("accountId"));
    if (accountId.isEmpty())
        return SandboxReply::error(400, QStringLiteral("accountId is required"));
    QJsonObject data = m_fixtures.find(QStringLiteral("GET"), QStringLiteral("/trade/account/capital"))
                           .value_or(QJsonValue())
                           .toObject();
    data.insert(QStringLiteral("accountId"), accountId);
    return SandboxReply::envelope(data);
}

SandboxReply ApiOperations::upload(const SandboxRequest &request)
{
    const auto call = m_wire.last(QStringLiteral("/common/upload"));
    if (!call || call->fileField != QLatin1String("file") || call->fileBytes.isEmpty())
        return SandboxReply::error(400, QStringLiteral("Bad request: one part named file is required"));
    if (request.params.value(QStringLiteral("uploadType")).isEmpty())
        return SandboxReply::error(400, QStringLiteral("Bad request: uploadType is required"));
    // The stored file is served back at its address, typed by its bytes (the app sends JPEG).
    const QByteArray bytes = call->fileBytes;
    const QByteArray type =
        bytes.startsWith("\xFF\xD8\xFF") ? QByteArrayLiteral("image/jpeg") : QByteArrayLiteral("image/png");
    const QString path = QStringLiteral("/files/upload-%1.png").arg(++m_uploads);
    m_server.setHandler(QStringLiteral("GET"), path, [bytes, type](const SandboxRequest &) {
        SandboxReply file;
        file.raw = bytes;
        file.contentType = type;
        return file;
    });
    return SandboxReply::envelope(QJsonArray{QString(m_server.baseUrl() + path)});
}
