#pragma once

#include "class/follow/model/FollowListModel.h"
#include "network/model/CommonTypes.h"

#include <QString>

#include <functional>
#include <optional>

class ViewController;

// The ways between the copy-trading screens and out of them. What lies outside the feature (the symbol's page,
// the embedded ranking, the points mall, the closed-market notice) comes through hooks the app installs.
namespace FollowNavigation {

struct Hooks
{
    std::function<void(double nextOpenTime)> marketClosed;
    std::function<void(const QString &symbolCode)> openSymbol;
    // The route to the ranking page, with an optional query.
    std::function<void(const QString &query)> openRanking;
    std::function<void()> openPointsMall;
};
void install(Hooks hooks);
const Hooks &hooks();

// Pushes a screen on the top-most screen's navigation stack; without one the screen is dropped.
void push(ViewController *screen);
// The master's profile, reached from a ranking of that period or from an order (no period).
void openMaster(const QString &geniusId, std::optional<CommonRankingType> period = std::nullopt);

// A Copy tap: the login screen without a user, the closed-market notice, the copy notice until the user declines
// it, then the follow popup. The order is the caller's copy.
void startCopyOrder(const FollowListModel &order);

} // namespace FollowNavigation
