#pragma once

#include "SandboxServer.h"

#include <QJsonArray>
#include <QJsonObject>

class ApiOperations;

// The Me tab's side of the broker: the menus of the user centre, the VIP record, the message categories, lists and
// unread counts, the customer-service channels and the feedback form. Test hooks: POST
// /sandbox/vip?vip=1&trial=1&days=2 sets the VIP record; POST /sandbox/messages/fail?on=1 makes the message requests
// fail; POST /sandbox/feedback/fail?on=1 makes the feedback refused; GET /sandbox/feedback lists what was sent.
class MeOperations
{
public:
    MeOperations(SandboxServer &server, const ApiOperations &api);

    void setVip(bool vip, bool trial, double trialEndMs);
    // The time of the n-th message of a list (from 1, newest first): today and the days just before.
    static double messageTime(int n);
    // The title of the n-th message of a kind.
    static QString messageTitle(const QString &type, int n);
    // The body of that message, which tells what its title says.
    static QString messageBody(const QString &type, int n);

private:
    SandboxReply menu(const SandboxRequest &request) const;
    SandboxReply page(const SandboxRequest &request, bool announcements) const;
    // The cash bonus messages: the account's bonus credits.
    SandboxReply bonusPage(const QString &userId, int pageNo, int pageSize) const;
    // The system messages: the user's own events.
    SandboxReply systemPage(const QString &userId, int pageNo, int pageSize) const;
    SandboxReply feedback(const SandboxRequest &request);

    SandboxServer &m_server;
    const ApiOperations &m_api;
    QJsonObject m_vip;
    bool m_failMessages = false;
    bool m_failFeedback = false;
    QJsonArray m_feedback;
};
