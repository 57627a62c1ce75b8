#pragma once

#include "ApiWire.h"
#include "FixtureStore.h"
#include "Ledger.h"
#include "MasterRecord.h"
#include "SandboxServer.h"
#include "UserOperations.h"

#include <QHash>

#include <memory>

// The broker's operations that need more than a fixture: the sessions (the users live in UserOperations), data
// behind a session token, and the picture upload. Installs the wire gate on the server. Test hook: POST
// /sandbox/session/forget makes every token handed out stop working (the app's next request meets code 402).
class ApiOperations
{
public:
    explicit ApiOperations(SandboxServer &server);

    ApiWire &wire() { return m_wire; }

    UserOperations &users() { return *m_users; }
    const UserOperations &users() const { return *m_users; }

    // The demo login of the sandbox.
    static constexpr const char *DemoEmail = "demo@veltra.test";
    static constexpr const char *DemoMobile = "49-15112345678";
    static constexpr const char *DemoPassword = "Demo&Pass1";
    // The demo user's id: the user every test hook acts on.
    static QString demoUserId() { return QLatin1String(UserOperations::DemoUserId); }

    // Whether the request carries a token this broker handed out.
    bool hasSession(const SandboxRequest &request) const;
    // Whether the request carries a token at all, known or not: a guest's has none (the app sends an empty
    // Authorization), an expired session's one this broker does not know.
    static bool carriesToken(const SandboxRequest &request);
    // Every token handed out stops working, as after a restart of the broker.
    void forgetSessions() { m_tokens.clear(); }
    // The user whose token the request carries.
    std::optional<QString> userOf(const SandboxRequest &request) const;
    // The same, "" for a guest or an expired session.
    QString userIdOf(const SandboxRequest &request) const { return userOf(request).value_or(QString()); }
    // The demo user's closed trades, which every master figure is read from; each close of its book posts to it.
    MasterRecord &masterRecord() const { return *m_masterRecord; }
    // A user's closed trades, which its trade statistics are read from: the master record for the demo user, a
    // record of its own closes for any other.
    MasterRecord &tradeRecord(const QString &userId) const;

    // A user's money book, which every operation on the user's behalf posts to and reads its money figures from.
    // Each user the broker knows has its own, opened at the same balance.
    Ledger &ledger(const QString &userId) const;
    // A user's own notices, the system messages beside the money events of its book: its welcome, dated when it
    // first signed in (the demo user's when the broker started), and each alert of its that fired, oldest first.
    struct Notice
    {
        QString id, title, body, link;
        qint64 time = 0;
    };
    QList<Notice> &notices(const QString &userId) const;
    // Starts every book over.
    void clearLedgers() const
    {
        for (const std::shared_ptr<Ledger> &book : std::as_const(*m_ledgers))
            book->clear();
    }

private:
    SandboxReply withSession(const SandboxRequest &request, const QString &fixturePath);
    SandboxReply capital(const SandboxRequest &request);
    SandboxReply upload(const SandboxRequest &request);

    SandboxServer &m_server;
    ApiWire m_wire;
    FixtureStore m_fixtures;
    QHash<QByteArray, QString> m_tokens; // token -> user id
    std::unique_ptr<UserOperations> m_users;
    std::unique_ptr<MasterRecord> m_masterRecord;
    // Held apart so that the operations that only read the sessions may still post.
    std::unique_ptr<QHash<QString, std::shared_ptr<Ledger>>> m_ledgers =
        std::make_unique<QHash<QString, std::shared_ptr<Ledger>>>();
    std::unique_ptr<QHash<QString, std::shared_ptr<MasterRecord>>> m_records =
        std::make_unique<QHash<QString, std::shared_ptr<MasterRecord>>>();
    std::unique_ptr<QHash<QString, QList<Notice>>> m_notices = std::make_unique<QHash<QString, QList<Notice>>>();
    int m_uploads = 0;
};
