#pragma once

#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "class/trade/model/TradeRequests.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class BasePagingChildViewController;
class QWidget;
class ViewController;

// The Trade tab and its screens as the composition root installs them. What they need of other features comes
// through Hooks; a hook left empty is reported by missingHooks() and logged where a user meets it.
namespace TradeScreens {

struct Hooks
{
    // The closed-trade history page of the tab (absent: an empty page).
    std::function<BasePagingChildViewController *(QWidget *parent)> makeHistoryPage;
    // Order entry: close a position (cash or voucher, quick close or its popup).
    std::function<void(const PositionModel &)> closePosition;
    // Order entry: the stop-loss and take-profit popup of an open position.
    std::function<void(const PositionModel &)> editPositionStops;
    // Order entry: the pending price, stop-loss and take-profit popup of a pending order.
    std::function<void(const PendingModel &)> editPending;
    // The market-closed alert with the next opening time (nothing when it is 0).
    std::function<void(double nextOpenTime)> marketClosed;
    // Opens an app link (login, registration, deposit, another tab).
    std::function<void(const QString &url)> openURL;
};
void install(Hooks hooks);
const Hooks &hooks();
// Names of the hooks nobody installed.
QStringList missingHooks();
// Logs "hook missing: TradeScreens.<name>"; true when the hook is there.
bool checkHook(bool present, const char *name);

// The server operations the screens use (the network by default; tests hand their own).
void setRequests(TradeRequests requests);
const TradeRequests &requests();

// The trade novice guide, which the trade settings open.
ViewController *makeGuide();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// The route screens: the Trade tab root ("TradeViewController") and the trade guide.
QList<QPair<QString, Factory>> routeScreens();

} // namespace TradeScreens
