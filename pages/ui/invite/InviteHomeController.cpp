/*
 * Loads the four parts of the invite home state with separate requests, all sent from the
 * constructor, so their answers may arrive in any order. An answer is dropped when the controller
 * is gone or its code is not success, which keeps the earlier values. Three of the answers end in
 * update(), while the broadcast list has its own signal. The two row tests combine flags from two
 * requests, so their results can change as each one arrives.
 */
#include "InviteHomeController.h"

#include "pages/bean/JsonFields.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"
#include "pages/tools/StringUtils.h"

#include <QJsonDocument>
#include <QPointer>

namespace lumen {

std::optional<InviteReward> InviteReward::fromConfig(const QJsonValue &data, bool plusSign)
{
    // The value is a string that itself holds JSON, hence the second parse. A missing key or a
    // value that is no string becomes an empty text, which does not parse to an object, so such
    // input ends in nullopt.
    const QJsonValue value = data.toObject().value(QStringLiteral("inviteReward"));
    const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!value.isString() || !doc.isObject())
        return std::nullopt;
    const QJsonObject map = doc.object();
    // The app's own invitation screens show this member as it comes ("$5"); a text that is not a plain amount is
    // shown the same way here rather than read as "$0".
    const std::optional<QString> kyc = JsonFields::text(map, QStringLiteral("inviteesKyc"));
    // A text that is no decimal is trimmed and kept: " $5 " gives "$5", or "+$5" with the plus
    // sign. A plain number, a blank text or a missing member goes to amountHandle() instead.
    const QString kycText = kyc && !kyc->trimmed().isEmpty() && !StringUtils::printDecimal(*kyc)
                                ? (plusSign ? QStringLiteral("+") : QString()) + kyc->trimmed()
                                : StringUtils::amountHandle(kyc, plusSign);
    return InviteReward{kycText, JsonFields::text(map, QStringLiteral("inviteesFirstDeposit")).value_or(QString())};
}

InviteHomeController::InviteHomeController(ModuleContext *context, QObject *parent)
    : BaseGetController(parent)
    , m_context(context)
{
    getConfigInfo();
    getInviteBroadcastList();
    getInviteWelcomeBonus();
    getInviteData();
}

// Hidden only once the first deposit is done and no binding is known. Before the answers arrive
// both are unset, so the row shows.
bool InviteHomeController::showsInviteeRow() const
{
    return !m_firstDeposit || (m_inviter && m_inviter->bind.value_or(false));
}

// Stricter than the row's test: before the first deposit the row shows without the divider, and
// after it both depend on bind alone.
bool InviteHomeController::showsInviteeDivider() const
{
    return m_firstDeposit && m_inviter && m_inviter->bind.value_or(false);
}

void InviteHomeController::getConfigInfo()
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("inviteReward")}};
    options.isShowLoading = false;
    QPointer<InviteHomeController> self(this);
    m_context->http()->request(QStringLiteral("/front/common/config"), QStringLiteral("get"), options,
                               [self](const ResultData &result) {
                                   if (!self || result.code != ResultData::success)
                                       return;
                                   // A reply without a readable map leaves both reward texts
                                   // unchanged.
                                   if (const auto reward = InviteReward::fromConfig(result.data, false)) {
                                       self->m_kycReward = reward->kyc;
                                       self->m_firstDepositReward = reward->firstDeposit;
                                       self->update();
                                   }
                               });
}

void InviteHomeController::getInviteBroadcastList()
{
    HttpUtil::Options options;
    // Asks for the first page only, up to 50 entries. A readable answer replaces the list instead
    // of adding to it.
    options.params = QJsonObject{{QStringLiteral("pageNo"), 1}, {QStringLiteral("pageSize"), 50}};
    options.isShowLoading = false;
    QPointer<InviteHomeController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/rewardFlowBroadcast"), QStringLiteral("get"), options,
                               [self](const ResultData &result) {
                                   if (!self || result.code != ResultData::success)
                                       return;
                                   const auto page = ResultPageData::fromJson(result.data);
                                   if (!page)
                                       return;
                                   self->m_broadcasts.clear();
                                   for (const QJsonValue &item : page->list)
                                       self->m_broadcasts.append(InviteBroadcastModel::fromJson(item.toObject()));
                                   // A separate signal lets the page refresh its strip without a
                                   // full render.
                                   Q_EMIT self->broadcastsChanged();
                               });
}

void InviteHomeController::getInviteWelcomeBonus()
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("latest"), true}};
    options.isShowLoading = false;
    QPointer<InviteHomeController> self(this);
    m_context->http()->request(
        QStringLiteral("/activity/welcome/bonusInfo"), QStringLiteral("get"), options,
        [self](const ResultData &result) {
            if (!self || result.code != ResultData::success)
                return;
            // The presence of data is itself the welcome flag, so even an empty object sets it and
            // null clears it. The deposit flag changes only when finishFirstDeposit can be read;
            // otherwise it keeps its last value.
            const bool present = !result.data.isNull() && !result.data.isUndefined();
            self->m_welcome = present;
            if (present) {
                if (const auto done = JsonFields::boolean(result.data.toObject(), QStringLiteral("finishFirstDeposit")))
                    self->m_firstDeposit = *done;
            }
            self->update();
        });
}

void InviteHomeController::getInviteData()
{
    QPointer<InviteHomeController> self(this);
    // Unlike the other three, this request states that it expects an object and leaves
    // isShowLoading at its default.
    m_context->http()->request(QStringLiteral("/activity/invite/inviterData"), QStringLiteral("get"),
                               {.expects = ResultData::Shape::object}, [self](const ResultData &result) {
                                   if (!self || result.code != ResultData::success)
                                       return;
                                   self->m_inviter = InviterModel::fromJson(result.data.toObject());
                                   self->update();
                               });
}

} // namespace lumen
