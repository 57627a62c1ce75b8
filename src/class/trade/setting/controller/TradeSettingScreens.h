#pragma once

#include <functional>

class ViewController;

// The trade settings as the composition root installs them.
namespace TradeSettingScreens {
struct Hooks
{
    // Brings up the Trade tab (where positions are closed).
    std::function<void()> openTradeTab;
    // Pushes the trade guide over the settings.
    std::function<void(ViewController *from)> openTradeGuide;
};
void install(Hooks hooks);
const Hooks &hooks();

// The trade settings screen (the user centre's "trade preference" row opens it).
ViewController *makeTradeSetting();
// Whether quick close is on: what the close popup reads before it asks.
bool isQuickCloseOn();
} // namespace TradeSettingScreens
