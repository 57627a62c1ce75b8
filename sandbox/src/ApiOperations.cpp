/*
 * Keeps the sandbox's login sessions and the data stored per user, and answers the account,
 * position and upload requests. UserOperations gets callbacks that add, look up and remove entries
 * in m_tokens, which ties each token to a user id; the session tests here read the same table.
 * Account and position answers come from fixtures once a session is found. tradeRecord(), ledger()
 * and notices() create a user's data at the first call, so callers need not prepare it.
 */
#include "ApiOperations.h"

#include <QDateTime>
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
    , m_masterRecord(std::make_unique<MasterRecord>(QDateTime::currentMSecsSinceEpoch()))
{
    m_server.setGate([this](SandboxRequest &request) { return m_wire.gate(request); });
    m_users = std::make_unique<UserOperations>(
        server, UserOperations::Sessions{[this](const QString &userId) {
                                             // Id128 gives 32 hex digits without braces or dashes,
                                             // so the token fits a header as it is. Each call adds
                                             // another token, so one user can hold several
                                             // sessions at once.
                                             const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);
                                             m_tokens.insert(token, userId);
                                             notices(userId); // a new user's welcome, dated now
                                             return QString::fromLatin1(token);
                                         },
                                         [this](const SandboxRequest &r) { return userOf(r); },
                                         [this](const SandboxRequest &r) {
                                             m_tokens.remove(r.headers.value(QStringLiteral("authorization")).mid(7));
                                         }});
    notices(demoUserId());
    for (const QString &path :
         {QStringLiteral("/trade/account/list"), QStringLiteral("/trade/query/holdPositionRealtime/list")}) {
        // path is copied because the loop's variable is gone when a request arrives; it serves
        // both as the address and as the fixture's key.
        m_server.setHandler(QStringLiteral("GET"), path,
                            [this, path](const SandboxRequest &r) { return withSession(r, path); });
    }
    m_server.setHandler(QStringLiteral("GET"), QStringLiteral("/trade/account/capital"),
                        [this](const SandboxRequest &r) { return capital(r); });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/common/upload"),
                        [this](const SandboxRequest &r) { return upload(r); });
    m_server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/session/forget"),
                        [this](const SandboxRequest &) {
                            forgetSessions();
                            return SandboxReply::envelope(QJsonValue());
                        });
}

bool ApiOperations::hasSession(const SandboxRequest &request) const
{
    const QByteArray auth = request.headers.value(QStringLiteral("authorization"));
    return auth.startsWith("Bearer ") && m_tokens.contains(auth.mid(7));
}

// Tells only whether some token was sent, not whether it is known: "Bearer abc" and a bare "abc"
// both count, while "Bearer " with nothing after it does not. hasSession() is the test against
// m_tokens.
bool ApiOperations::carriesToken(const SandboxRequest &request)
{
    const QByteArray auth = request.headers.value(QStringLiteral("authorization"));
    return !(auth.startsWith("Bearer ") ? auth.mid(7) : auth).trimmed().isEmpty();
}

std::optional<QString> ApiOperations::userOf(const SandboxRequest &request) const
{
    const QByteArray auth = request.headers.value(QStringLiteral("authorization"));
    const auto it = m_tokens.constFind(auth.mid(7));
    // The prefix is tested as well because mid(7) cuts off seven characters whatever they are.
    if (!auth.startsWith("Bearer ") || it == m_tokens.constEnd())
        return std::nullopt;
    return *it;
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
    // Every account gets the same fixture with its own id put in; without a fixture the object is
    // empty and the answer holds the id alone.
    data.insert(QStringLiteral("accountId"), accountId);
    return SandboxReply::envelope(data);
}

SandboxReply ApiOperations::upload(const SandboxRequest &request)
{
    // The file comes from the last call m_wire holds for this address, not from request, so that
    // call must be the one being answered.
    const auto call = m_wire.last(QStringLiteral("/common/upload"));
    if (!call || call->fileField != QLatin1String("file") || call->fileBytes.isEmpty())
        return SandboxReply::error(400, QStringLiteral("Bad request: one part named file is required"));
    if (request.params.value(QStringLiteral("uploadType")).isEmpty())
        return SandboxReply::error(400, QStringLiteral("Bad request: uploadType is required"));
    // The stored file is served back at its address, typed by its bytes (the app sends JPEG).
    const QByteArray bytes = call->fileBytes;
    // A JPEG file opens with FF D8 FF; any other content is labelled PNG without a further look.
    const QByteArray type =
        bytes.startsWith("\xFF\xD8\xFF") ? QByteArrayLiteral("image/jpeg") : QByteArrayLiteral("image/png");
    // The name ends in .png even for a JPEG, so the content type is what tells them apart. The
    // number grows with each upload, which keeps earlier files at their own addresses.
    const QString path = QStringLiteral("/files/upload-%1.png").arg(++m_uploads);
    m_server.setHandler(QStringLiteral("GET"), path, [bytes, type](const SandboxRequest &) {
        SandboxReply file;
        file.raw = bytes;
        file.contentType = type;
        return file;
    });
    return SandboxReply::envelope(QJsonArray{QString(m_server.baseUrl() + path)});
}

// The demo user's record is the one the constructor builds with the start time; any other user's
// is built on first use. record refers to the stored pointer, so assigning to it fills the table.
MasterRecord &ApiOperations::tradeRecord(const QString &userId) const
{
    if (userId == demoUserId())
        return *m_masterRecord;
    std::shared_ptr<MasterRecord> &record = (*m_records)[userId];
    if (!record)
        record = std::make_shared<MasterRecord>();
    return *record;
}

Ledger &ApiOperations::ledger(const QString &userId) const
{
    std::shared_ptr<Ledger> &book = (*m_ledgers)[userId];
    if (!book)
        book = std::make_shared<Ledger>();
    return *book;
}

QList<ApiOperations::Notice> &ApiOperations::notices(const QString &userId) const
{
    // Only a user with no entry gets the welcome, so it comes first in a new list, and a list that
    // was emptied stays empty.
    auto it = m_notices->find(userId);
    if (it == m_notices->end())
        it = m_notices->insert(
            userId,
            {Notice{QStringLiteral("WELCOME"), QStringLiteral("Welcome to Veltra Trading"),
                    QStringLiteral("Your demo account holds 10,000 USD to practise with; the Markets tab "
                                   "lists every symbol you can trade."),
                    QStringLiteral("tallyvane://qmz/app/main?tab=quotation"), QDateTime::currentMSecsSinceEpoch()}});
    return *it;
}
