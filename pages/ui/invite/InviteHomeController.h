#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/bean/InviteModels.h"

#include <QList>

#include <optional>

namespace lumen {

class ModuleContext;

// The invite home page's state: the reward texts, the reward broadcast, the welcome and first-deposit flags and the
// user's invitation summary, each from its own request made at once. Failures leave their part as it was.
class InviteHomeController : public BaseGetController
{
    Q_OBJECT
public:
    explicit InviteHomeController(ModuleContext *context, QObject *parent = nullptr);

    const QList<InviteBroadcastModel> &broadcasts() const { return m_broadcasts; }
    QString kycReward() const { return m_kycReward; }
    QString firstDepositReward() const { return m_firstDepositReward; }
    bool welcome() const { return m_welcome; }
    bool firstDeposit() const { return m_firstDeposit; }
    const std::optional<InviterModel> &inviter() const { return m_inviter; }
    // Whether the "I am the invitee" row shows, and the divider under it.
    bool showsInviteeRow() const;
    bool showsInviteeDivider() const;

    void getConfigInfo();
    void getInviteBroadcastList();
    void getInviteWelcomeBonus();
    void getInviteData();

Q_SIGNALS:
    void broadcastsChanged();

private:
    ModuleContext *m_context;
    QList<InviteBroadcastModel> m_broadcasts;
    QString m_kycReward;
    QString m_firstDepositReward;
    bool m_welcome = false;
    bool m_firstDeposit = false;
    std::optional<InviterModel> m_inviter;
};

// The configuration value "inviteReward" (a JSON text of a map): the KYC reward as a money text (with the plus sign
// when asked) and the first-deposit reward unchanged. Nothing when it is no JSON map.
struct InviteReward
{
    QString kyc;
    QString firstDeposit;
    static std::optional<InviteReward> fromConfig(const QJsonValue &data, bool plusSign);
};

} // namespace lumen
