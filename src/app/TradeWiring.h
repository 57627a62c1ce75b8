#pragma once

#include <QStringList>

class RouteScreens;

// The Trade tab: positions and pending orders, the closed-trade history with its share card, the trade guide and
// the trade settings.
// At logout the tab and its pages start over for the next session themselves; the quick open and quick close
// settings are the device's and stay.
namespace TradeWiring {

void installScreens(RouteScreens &screens);
void uninstall();
QStringList missingHooks();

} // namespace TradeWiring
