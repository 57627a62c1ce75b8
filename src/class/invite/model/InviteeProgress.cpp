/*
 * Decides what a friend's progress row shows by turning the reply's fields into Step flags, one
 * Step for the deposit and one for the verification. A Step starts with all flags off, so each
 * branch sets only what it needs. The remaining functions word the reward subtitles and apply a
 * change to one friend in a list.
 */
#include "InviteeProgress.h"

#include "InviteMasks.h"
#include "InviteTexts.h"
#include "platform/Localization.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace InviteeProgress {

Step firstDeposit(const InviteeModel &friendRow)
{
    Step step;
    step.remindDisabledKey = QStringLiteral("Invite_Friends_Cash_Reminded");
    if (friendRow.firstDeposit) {
        step.done = true;
        if (!friendRow.inviterGetCashBonus.isEmpty())
            step.amount = u'+' + InviteTexts::amount(friendRow.inviterGetCashBonus);
        return step;
    }
    step.remind = true;
    // A friend already reminded keeps the button, but disabled and with the text of
    // remindDisabledKey.
    step.remindEnabled = !friendRow.firstDepositRemindStatus;
    step.subtitle = true;
    return step;
}

std::optional<Step> kyc(const InviteeModel &friendRow)
{
    const QString &status = friendRow.kycRedPackageStatus;
    Step step;
    if (status.isEmpty() || status == u"INIT" || status == u"RECEIVE_PROCESSING" || status == u"TIMEOUT") {
        // remindEnabled stays false, so the button appears disabled and shows the text of this
        // key.
        step.remind = true;
        step.remindDisabledKey = QStringLiteral("Deposit_H5_Undone");
        step.subtitle = true;
        return step;
    }
    if (status == u"CAN_RECEIVE" || status == u"RECEIVED") {
        step.receive = true;
        // After "RECEIVED" the button stays visible and only stops acting.
        step.receiveEnabled = status == u"CAN_RECEIVE";
        return step;
    }
    return std::nullopt;
}

QString kycTitleSuffix(const InviteeModel &friendRow)
{
    return friendRow.name.isEmpty() ? QString() : u'(' + InviteMasks::maskFullName(friendRow.name) + u')';
}

std::optional<Rewards> rewards(const QString &inviteRewardText)
{
    const QJsonDocument doc = QJsonDocument::fromJson(inviteRewardText.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // A missing or non-string value becomes an empty string, so the subtitle is still built, just
    // without its figure.
    const QString deposit = o.value(QStringLiteral("inviteesFirstDeposit")).toString();
    const QString kyc = o.value(QStringLiteral("inviteesKyc")).toString();
    return Rewards{u'+' +
                       localized(QStringLiteral("Invite_Friends_Cash_Percent")).replace(QStringLiteral("%@"), deposit),
                   u'+' + kyc + localized(QStringLiteral("Bonus_CashBack"))};
}

std::optional<int> changeFriend(QList<InviteeModel> &rows, const QString &inviteesId,
                                const std::function<void(InviteeModel &)> &change)
{
    // Rows that came without an id hold an empty one, so an empty search id would match the wrong
    // friend.
    if (inviteesId.isEmpty())
        return std::nullopt;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].inviteesId == inviteesId) {
            change(rows[i]);
            return i;
        }
    }
    return std::nullopt;
}

} // namespace InviteeProgress
