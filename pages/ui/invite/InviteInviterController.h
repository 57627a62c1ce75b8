#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/bean/InviteModels.h"

#include <functional>

namespace lumen {

class ModuleContext;

// The inviter binding of the user and the invitee coupons. A bind that succeeds loads the binding and the coupons
// again, so the page shows it at once.
class InviteInviterController : public BaseGetController
{
    Q_OBJECT
public:
    InviteInviterController(ModuleContext *context, std::function<void(const QString &)> toast,
                            std::function<void(const QString &)> openPage, QObject *parent = nullptr);

    bool codeFlag() const { return m_codeFlag; }
    QString code() const { return m_code; }
    const QList<CouponModel> &coupons() const { return m_coupons; }
    const std::optional<InviteBindModel> &bindInfo() const { return m_bindInfo; }

    void getBindInfo(bool showLoading = true);
    void getCouponList(bool showLoading);
    void onInviteCodeChange(const QString &text);
    void bind();
    void onCouponAction(const CouponModel &coupon);

private:
    ModuleContext *m_context;
    std::function<void(const QString &)> m_toast;
    std::function<void(const QString &)> m_openPage;
    bool m_codeFlag = false;
    QString m_code;
    QList<CouponModel> m_coupons;
    std::optional<InviteBindModel> m_bindInfo;
};

} // namespace lumen
