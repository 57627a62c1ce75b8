#pragma once

#include "ApiWire.h"
#include "FixtureStore.h"
#include "SandboxServer.h"

#include <QSet>

// The broker's operations that need more than a fixture: log-in with a session token, the user's own data
// behind that token, and the picture upload. Installs the wire gate on the server.
class ApiOperations
{
public:
    explicit ApiOperations(SandboxServer &server);

    ApiWire &wire() { return m_wire; }

    // The demo login of the sandbox.
    static constexpr const char *DemoEmail = "demo@veltra.test";
    static constexpr const char *DemoMobile = "4915112345678";
    static constexpr const char *DemoPassword = "Demo&Pass1";

    // Whether the request carries a token this broker handed out.
    bool hasSession(const SandboxRequest &request) const;

private:
    SandboxReply login(const SandboxRequest &request);
    SandboxReply withSession(const SandboxRequest &request, const QString &fixturePath);
    SandboxReply capital(const SandboxRequest &request);
    SandboxReply upload(const SandboxRequest &request);

    SandboxServer &m_server;
    ApiWire m_wire;
    FixtureStore m_fixtures;
    QSet<QByteArray> m_tokens;
    int m_uploads = 0;
};
