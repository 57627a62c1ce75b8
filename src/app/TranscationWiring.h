#pragma once

#include "network/model/CommonTypes.h"

#include <QString>
#include <QStringList>

// Order entry: the quick order popup, the position and pending-order popups, and the market-closed alert that
// the trade bars of the other areas show. Keeps nothing of a user: the popups read the account manager.
namespace TranscationWiring {

void installScreens();
void uninstall();
QStringList missingHooks();

// The alert that tells when a closed market opens (nothing when nextOpenTime is 0).
void marketClosed(double nextOpenTime);
// The stack of the screen in front back to its root, without animation ("view record" after an order).
void popFrontToRoot();
// The order popup for a symbol, shown through the popup queue (trade bar, web pages).
void showQuickTranscationPopup(const QString &symbolCode, CommonTranscationType type);

} // namespace TranscationWiring
