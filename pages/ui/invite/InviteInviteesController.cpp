/*
 * Loads the paged friend list through PagedRecords and, beside it, two independent pieces of
 * header data: the user's totals and the configured reward texts. A usable reply stores its part
 * and calls update(), so a listener can meet any mix of them and must cope with what has not
 * arrived yet. Reminding and collecting both go through post(), which reloads the list on success,
 * so a row's new status comes from the server and is not changed locally.
 */
#include "InviteInviteesController.h"

#include "pages/ui/invite/InviteCashController.h"
#include "pages/ui/invite/InviteHomeController.h"

#include <QPointer>

namespace lumen {

InviteInviteesController::InviteInviteesController(ModuleContext *context, std::function<void(const QString &)> toast,
                                                   QObject *parent)
    : PagedRecords<InviteInviteesModel>(
          context,
          Source{QStringLiteral("/activity/invite/inviteesList"), QStringLiteral("get"), QStringLiteral("pageNo")},
          parent)
    , m_context(context)
    , m_toast(std::move(toast))
{
    // Both requests start inside the constructor, before anyone can connect to the object, so the
    // page also draws once by itself.
    getInviteData();
    getConfigInfo();
}

void InviteInviteesController::getInviteData()
{
    // The reply can outlive the controller, so the callback holds a QPointer, which turns null on
    // destruction. A failed reply is dropped without a message and leaves m_inviter as it was.
    QPointer<InviteInviteesController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/inviterData"), QStringLiteral("get"),
                               {.expects = ResultData::Shape::object}, [self](const ResultData &r) {
                                   if (!self || r.code != ResultData::success)
                                       return;
                                   self->m_inviter = InviterModel::fromJson(r.data.toObject());
                                   self->update();
                               });
}

void InviteInviteesController::getConfigInfo()
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("inviteReward")}};
    options.isShowLoading = false;
    QPointer<InviteInviteesController> self(this);
    m_context->http()->request(QStringLiteral("/front/common/config"), QStringLiteral("get"), options,
                               [self](const ResultData &r) {
                                   if (!self || r.code != ResultData::success)
                                       return;
                                   // A config that yields no reward leaves both texts as they
                                   // were, empty at first, and signals no change.
                                   if (const auto reward = InviteReward::fromConfig(r.data, true)) {
                                       self->m_kycReward = reward->kyc;
                                       self->m_firstDepositReward = reward->firstDeposit;
                                       self->update();
                                   }
                               });
}

void InviteInviteesController::getCoupon(const InviteInviteesModel &f)
{
    // Callers may pass a friend in any state, so this check is what keeps a reward from being
    // requested before it is ready or after it was taken.
    if (f.kycRedPackageStatus != RedPackageStatus::CAN_RECEIVE)
        return;
    post(QStringLiteral("/activity/invite/getRedPackage"),
         {{QStringLiteral("inviteesId"), f.inviteesId}, {QStringLiteral("redPackageId"), f.redPackageUserId}});
}

void InviteInviteesController::remind(const InviteInviteesModel &f)
{
    // An unset flag counts as not reminded, so the request goes out.
    if (f.firstDepositRemindStatus.value_or(false))
        return;
    post(QStringLiteral("/activity/invite/remindProgress"), {{QStringLiteral("inviteesId"), f.inviteesId}});
}

void InviteInviteesController::post(const QString &path, const QJsonObject &body)
{
    HttpUtil::Options options;
    options.data = body;
    QPointer<InviteInviteesController> self(this);
    m_context->http()->request(path, QStringLiteral("post"), options, [self](const ResultData &r) {
        if (!self)
            return;
        // A failure here follows a click, so the server's message is shown, unlike in the two
        // loads above; the list is not reloaded.
        if (r.code != ResultData::success)
            return self->m_toast(r.msg);
        self->refreshPage();
        self->update();
    });
}

void InviteInviteesController::showRulePage(std::function<void(const QStringList &)> open)
{
    requestRuleTexts(m_context, {QStringLiteral("inviterRewardRule"), QStringLiteral("inviteSuccessRewardRule")}, this,
                     m_toast, std::move(open));
}

} // namespace lumen
