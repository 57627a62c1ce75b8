/*
 * Keeps the single set of hooks for the settings screen and creates that screen.
 */
#include "TradeSettingScreens.h"

#include "TradeSettingViewController.h"
#include "class/trade/setting/model/TradeSettingStore.h"

namespace TradeSettingScreens {
namespace {
Hooks &installed()
{
    // Built on first use; until install runs both hooks are empty, so callers test them before
    // calling.
    static Hooks h;
    return h;
}
} // namespace

void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

ViewController *makeTradeSetting()
{
    return new TradeSettingViewController;
}

bool isQuickCloseOn()
{
    return TradeSettingStore().quickClose();
}
} // namespace TradeSettingScreens
