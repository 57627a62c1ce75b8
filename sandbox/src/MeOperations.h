#pragma once

#include "SandboxServer.h"

#include <QJsonObject>

class ApiOperations;

// The Me tab's side of the broker: the menus of the user centre, the VIP record, the message categories, lists and
// unread counts, and the customer-service channels. Test hooks: POST /sandbox/vip?vip=1&trial=1&days=2 sets the
// VIP record; POST /sandbox/messages/fail?on=1 makes the message requests fail.
class MeOperations
{
public:
    MeOperations(SandboxServer &server, const ApiOperations &api);

    void setVip(bool vip, bool trial, double trialEndMs);

private:
    SandboxReply menu(const SandboxRequest &request) const;
    SandboxReply page(const SandboxRequest &request, bool announcements) const;

    SandboxServer &m_server;
    const ApiOperations &m_api;
    QJsonObject m_vip;
    bool m_failMessages = false;
};
