#pragma once

#include "tool/session/UserSession.h"
#include "tool/shell/ShellApi.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

// The decisions in front of the deposit and withdrawal screens, without the screens.
class EntryCheck
{
public:
    // E-mail first: a user with neither is sent to bind the e-mail address.
    enum class Binding { noUser, bindEmail, bindMobile, bound };
    static Binding binding(const std::optional<SessionUser> &user);

    enum class Identity { approved, reviewPopup, kycForm, bindEmail, bindMobile, noUser };
    // status: the KYC status text, none without KYC info (handled like the empty text).
    static Identity identity(const std::optional<QString> &status, const std::optional<SessionUser> &user);

    // After an approved identity: open the channels when the first deposit is finished, else ask for a deposit.
    enum class Withdrawal { openChannels, depositFirstPopup };
    static Withdrawal withdrawal(const std::optional<bool> &finishFirstDeposit);

    // The deposit-activity reply: the activity page with its model (and the "first_deposit" event when the model
    // says firstDeposit), or the plain deposit page for any other outcome.
    struct Deposit
    {
        bool activityPage = false;
        bool firstDepositEvent = false;
        QJsonObject model;
    };
    static Deposit deposit(const ShellReply &reply);

    // The withdrawal-channel reply: the "EPAY" and "ZOTA" channels in server order; the first of several is marked
    // selected (u_selectFlag). No list, or none kept: nothing opens.
    struct Channels
    {
        enum Kind { nothing, single, list } kind = nothing;
        QJsonArray kept;
    };
    static Channels channels(const ShellReply &reply);
};
