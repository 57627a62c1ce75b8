#pragma once

#include "FollowListModel.h"

#include <QString>

#include <optional>

// The road from a "Copy" button to the follow popup, as decisions without a screen.
namespace CopyFlow {

// The device's choice not to see the copy notice again (user defaults, kept across users and logouts).
inline const QString kGeniusFollowAlertKey = QStringLiteral("kGeniusFollowAlertKey");

// What a Copy tap shows, in the order the checks run: the login screen without a user, the closed-market notice
// when the order's market is shut, the copy notice until the user declined it, else the follow popup. A fully
// closed order goes the same way.
enum class Step { login, marketClosed, notice, popup };
Step firstStep(const FollowListModel &order, bool loggedIn, bool noticeDeclined);

// Whether a row offers Copy: not on an order the user already copied, not on the user's own order.
bool offersCopy(const FollowListModel &order, bool isInFollowed, const QString &userId);

// What the follow popup starts from: the master order's symbol, side and lots, and its stop loss and take profit as
// switched-on rows holding the master's levels.
struct Seed
{
    QString symbolCode;
    bool isBuy = false;
    QString followOrderId;
    std::optional<QString> lots;
    std::optional<QString> stopLoss;
    std::optional<QString> takeProfit;
    bool stopLossOn = false;
    bool takeProfitOn = false;
};
Seed seed(const FollowListModel &order);

} // namespace CopyFlow
