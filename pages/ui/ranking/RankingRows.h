#pragma once

#include "RankingModels.h"

#include <QRgb>

#include <optional>

class QNetworkAccessManager;
class QWidget;

namespace lumen {

class ModuleContext;
class TapArea;

// The rows and podium places of the two rankings.
namespace RankingRows {
// Column stretch of the profit ranking's header and rows: name, profit, reward.
inline constexpr int nameStretch = 42, profitStretch = 9, rewardStretch = 11;

QWidget *profitRow(const RankingProfitModel &model, std::optional<QRgb> medal, QNetworkAccessManager *network);
TapArea *masterRow(const RankingMasterModel &model, ModuleContext *context, QNetworkAccessManager *network);
// One podium place (1, 2 or 3) for the entry.
TapArea *podiumPlace(const RankingMasterModel &model, int place, ModuleContext *context,
                     QNetworkAccessManager *network);
} // namespace RankingRows

} // namespace lumen
