#pragma once

#include "SandboxServer.h"

#include <QSet>
#include <QString>

class ApiOperations;
class WithdrawOperations;

// The beneficiary forms' side of the broker: the bank lists and account types of the Epay and Zota channels, and
// adding or updating a user's beneficiary of either channel, confirmed by the SMS code last sent to the user's
// mobile. The records live in the withdrawal desk, the one place the withdrawal checks read them from. A test hook,
// POST "/sandbox/beneficiary/fail?list=banks|zotaBanks|accountTypes|zotaAccountTypes&on=1", makes a list fail.
class BeneficiaryOperations
{
public:
    BeneficiaryOperations(SandboxServer &server, ApiOperations &api, WithdrawOperations &withdraw);

    // The code a beneficiary change needs is the last one sent to this mobile ("49-15112345678").
    QString mobile = QStringLiteral("49-15112345678");

private:
    SandboxReply saveEpay(const SandboxRequest &request, bool update);
    SandboxReply saveZota(const SandboxRequest &request, bool update);
    bool codeAccepted(const SandboxRequest &request) const;

    ApiOperations &m_api;
    WithdrawOperations &m_withdraw;
    QSet<QString> m_failing;
    int m_nextId = 601;
};
