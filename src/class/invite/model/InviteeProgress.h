#pragma once

#include "class/invite/model/InviteModels.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What an invitee progress row shows for each of the friend's two steps.
namespace InviteeProgress {

struct Step
{
    bool done = false;          // the done mark
    bool remind = false;        // the remind (or "Not yet") button shows
    bool remindEnabled = false; // ... and acts
    bool receive = false;       // the receive button shows
    bool receiveEnabled = false;
    bool subtitle = false;
    QString amount;            // the earned amount, "" for none
    QString remindDisabledKey; // the text of the disabled remind button
};

Step firstDeposit(const InviteeModel &friendRow);
// std::nullopt: a status the row does not know; it then changes neither the mark nor the buttons.
std::optional<Step> kyc(const InviteeModel &friendRow);
// "KYC" and, with a name, the masked name in parentheses (the part to highlight).
QString kycTitleSuffix(const InviteeModel &friendRow);

// The reward descriptions of the server text "inviteReward": the two subtitles, or none when the text is no
// JSON object.
struct Rewards
{
    QString firstDeposit; // "+10% friend's first deposit amount"
    QString kyc;          // "+$5Cashback"
};
std::optional<Rewards> rewards(const QString &inviteRewardText);

// A row action's reply changes the friend whose inviteesId the row showed, wherever that friend now stands;
// nothing when the friend is no longer listed. Returns the row changed.
std::optional<int> changeFriend(QList<InviteeModel> &rows, const QString &inviteesId,
                                const std::function<void(InviteeModel &)> &change);

} // namespace InviteeProgress
