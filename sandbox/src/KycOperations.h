#pragma once

#include "SandboxServer.h"

#include <QJsonObject>
#include <QList>

class ApiOperations;

// Opening a real account: the regions and document types on offer, each region's page information, the identity
// submission for review, and the MetaTrader 5 password and download mails. A submission whose document number
// starts with "BOUND" is refused as already bound to another live account (612).
class KycOperations
{
public:
    static constexpr int DocumentBoundCode = 612;

    KycOperations(SandboxServer &server, ApiOperations &api);

    // The submissions accepted so far, as sent (tests read them; identity data stays in memory only).
    const QList<QJsonObject> &submissions() const { return m_submissions; }

private:
    SandboxReply submit(const SandboxRequest &request);

    ApiOperations &m_api;
    QList<QJsonObject> m_submissions;
};
