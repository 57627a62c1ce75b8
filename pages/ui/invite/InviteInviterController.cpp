/*
 * Keeps the user's binding to an inviter, the reward coupons and the invite code being entered.
 * The binding and the coupons are loaded on construction and again after a successful bind;
 * collecting a coupon reloads just the coupons. Neither action edits the stored data itself: the
 * change arrives with the reload, and each successful load ends in update(). Failed requests show
 * the server's message and leave the stored data alone.
 */
#include "InviteInviterController.h"

#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

InviteInviterController::InviteInviterController(ModuleContext *context, std::function<void(const QString &)> toast,
                                                 std::function<void(const QString &)> openPage, QObject *parent)
    : BaseGetController(parent)
    , m_context(context)
    , m_toast(std::move(toast))
    , m_openPage(std::move(openPage))
{
    // These first loads pass false for the loading indicator; the reloads that follow a user's
    // action pass true.
    getBindInfo(false);
    getCouponList(false);
}

void InviteInviterController::getBindInfo(bool showLoading)
{
    HttpUtil::Options options;
    options.isShowLoading = showLoading;
    QPointer<InviteInviterController> self(this);
    options.expects = ResultData::Shape::object;
    m_context->http()->request(QStringLiteral("/activity/invite/bindInfo"), QStringLiteral("get"), options,
                               [self](const ResultData &r) {
                                   if (!self)
                                       return;
                                   if (r.code != ResultData::success)
                                       return self->m_toast(r.msg);
                                   // A successful reply without an object, such as null data,
                                   // leaves m_bindInfo as it was. While it is empty,
                                   // onCouponAction() treats the user as not bound.
                                   if (r.data.isObject())
                                       self->m_bindInfo = InviteBindModel::fromJson(r.data.toObject());
                                   self->update();
                               });
}

void InviteInviterController::getCouponList(bool showLoading)
{
    HttpUtil::Options options;
    options.isShowLoading = showLoading;
    QPointer<InviteInviterController> self(this);
    options.expects = ResultData::Shape::list;
    m_context->http()->request(QStringLiteral("/activity/invite/redPackage"), QStringLiteral("get"), options,
                               [self](const ResultData &r) {
                                   if (!self)
                                       return;
                                   if (r.code != ResultData::success)
                                       return self->m_toast(r.msg);
                                   // Cleared only after success, so a failed reload keeps the
                                   // previous coupons. Without the clear, each reload would append
                                   // the list once more.
                                   self->m_coupons.clear();
                                   for (const QJsonValue &item : r.data.toArray())
                                       self->m_coupons.append(CouponModel::fromJson(item.toObject()));
                                   self->update();
                               });
}

void InviteInviterController::onInviteCodeChange(const QString &text)
{
    // The flag and the code are set together, and bind() relies on the flag: an empty text gives
    // false, "A1" gives true. Only emptiness is tested here; a code the server refuses comes back
    // as an error message from bind().
    m_codeFlag = !text.isEmpty();
    m_code = text;
    update();
}

void InviteInviterController::bind()
{
    if (!m_codeFlag)
        return;
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("inviteCode"), m_code}};
    QPointer<InviteInviterController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/bindInviter"), QStringLiteral("post"), options,
                               [self](const ResultData &r) {
                                   if (!self)
                                       return;
                                   if (r.code != ResultData::success)
                                       return self->m_toast(r.msg);
                                   // The two reloads are independent and each calls update(), so a
                                   // listener may briefly see the new binding with the old
                                   // coupons, or the reverse.
                                   self->getBindInfo(true);
                                   self->getCouponList(true);
                               });
}

void InviteInviterController::onCouponAction(const CouponModel &coupon)
{
    // An INIT coupon sends no request: without a binding the user is told to bind first, otherwise
    // the coupon's own address is opened. A CAN_RECEIVE coupon is collected below whether or not
    // m_bindInfo is set, and any other status does nothing.
    if (coupon.status == RedPackageStatus::INIT) {
        if (!m_bindInfo)
            return m_toast(m_context->tr(QStringLiteral("Invite_Friends_Cash_Bind_First")));
        return m_openPage(coupon.actionAddress.value_or(QString()));
    }
    if (coupon.status != RedPackageStatus::CAN_RECEIVE)
        return;
    HttpUtil::Options options;
    options.data = QJsonObject{{QStringLiteral("id"), coupon.id}};
    // The coupon may be a reference into m_coupons, which a reload clears. Its id is therefore
    // already copied into the request, and the callback uses nothing but self and the reply.
    QPointer<InviteInviterController> self(this);
    m_context->http()->request(QStringLiteral("/redpackage/get"), QStringLiteral("post"), options,
                               [self](const ResultData &r) {
                                   if (!self)
                                       return;
                                   if (r.code != ResultData::success)
                                       return self->m_toast(r.msg);
                                   self->m_toast(self->m_context->tr(QStringLiteral("Coupons_Receive_Success")));
                                   self->getCouponList(true);
                               });
}

} // namespace lumen
