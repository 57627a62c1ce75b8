#pragma once

#include "pages/base/get/PagedRecords.h"
#include "pages/bean/InviteModels.h"

#include <functional>

namespace lumen {

// The invited friends, 20 a page, with the user's invitation summary and the reward texts; a friend is reminded
// to deposit, or the friend's verification reward collected, and the list reloads.
class InviteInviteesController : public PagedRecords<InviteInviteesModel>
{
    Q_OBJECT
public:
    InviteInviteesController(ModuleContext *context, std::function<void(const QString &)> toast,
                             QObject *parent = nullptr);
    const std::optional<InviterModel> &inviter() const { return m_inviter; }
    QString kycReward() const { return m_kycReward; }
    QString firstDepositReward() const { return m_firstDepositReward; }

    void getInviteData();
    void getConfigInfo();
    // Only for a reward that can be collected.
    void getCoupon(const InviteInviteesModel &friend_);
    // Only for a friend not reminded yet.
    void remind(const InviteInviteesModel &friend_);
    void showRulePage(std::function<void(const QStringList &html)> open);

private:
    void post(const QString &path, const QJsonObject &body);

    ModuleContext *m_context;
    std::function<void(const QString &)> m_toast;
    std::optional<InviterModel> m_inviter;
    QString m_kycReward;
    QString m_firstDepositReward;
};

} // namespace lumen
