#pragma once

#include "TradeSettingStore.h"
#include "base/model/BaseSectionModel.h"
#include "class/login/model/MyGeniusModel.h"

#include <functional>
#include <optional>
#include <vector>

// What the rows of the trade settings do besides storing the quick switches.
struct TradeSettingActions
{
    // The copy-trading switch on the server.
    std::function<void(bool on)> setAutoFollow;
    std::function<void()> openTradeGuide;
};

// The sections of the trade settings: the quick switches and the leverage row; the copy-trading switch for a
// signed-in master trader (genius is the signed-in user's copy-trading information, if any); the trade guide.
std::vector<BaseSectionModel> tradeSettingSections(TradeSettingStore store, const std::optional<MyGeniusModel> &genius,
                                                   TradeSettingActions actions);

inline const QString kTradeSettingLeverageCellId = QStringLiteral("TradeSettingLeverageCell");
// The copy-trading row carries this key in its settings.
inline const QString kTradeSettingKey = QStringLiteral("key");
inline const QString kTradeSettingAutoFollow = QStringLiteral("autoFollow");
