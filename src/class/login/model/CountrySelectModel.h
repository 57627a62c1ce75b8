#pragma once

#include "network/model/RegionModel.h"

#include <QList>
#include <QStringList>

class UserDefaults;

// What the calling-code picker decides: the regions matching a search, the recently picked codes and the regions
// shown for them. The history is global to the device, most recent first, each code once, with no length limit.
namespace CountrySelectModel {

inline const QString historyKey = QStringLiteral("CountrySelectHistoryKey");
constexpr int shownHistoryRows = 3;

// A region matches when its name, else its calling code, else its code contains the trimmed query (any case).
QList<RegionModel> filterRegions(const QList<RegionModel> &regions, const QString &searchText);
// For each history code in order, the first listed region with that calling code; unknown codes are skipped.
QList<RegionModel> historyRegions(const QList<RegionModel> &regions, const QStringList &history);
QStringList loadHistory(const UserDefaults &defaults);
// Moves (or puts) the code to the front and writes the history at once.
QStringList rememberPick(UserDefaults &defaults, const QString &phoneCode);

} // namespace CountrySelectModel
