/*
 * Searches the region list and keeps the history of picked calling codes in the defaults. The
 * history holds codes only, so historyRegions looks them up again in the current region list.
 */
#include "CountrySelectModel.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>

namespace CountrySelectModel {

QList<RegionModel> filterRegions(const QList<RegionModel> &regions, const QString &searchText)
{
    const QString query = searchText.trimmed().toUpper();
    QList<RegionModel> out;
    // A blank search gives no matches, not the full list.
    if (query.isEmpty())
        return out;
    for (const RegionModel &region : regions) {
        if (region.desc.toUpper().contains(query) || region.phoneCode.toUpper().contains(query) ||
            region.code.toUpper().contains(query))
            out.append(region);
    }
    return out;
}

QList<RegionModel> historyRegions(const QList<RegionModel> &regions, const QStringList &history)
{
    QList<RegionModel> out;
    for (const QString &code : history) {
        for (const RegionModel &region : regions) {
            if (region.phoneCode == code) {
                out.append(region);
                // Regions can share a calling code, such as 1 for the United States and Canada;
                // stopping here gives one row per code.
                break;
            }
        }
    }
    return out;
}

QStringList loadHistory(const UserDefaults &defaults)
{
    QStringList history;
    const auto array = defaults.array(historyKey);
    if (!array)
        return history;
    for (const QJsonValue &value : *array) {
        // One entry that is not a string discards the whole history.
        if (!value.isString())
            return {};
        history.append(value.toString());
    }
    return history;
}

QStringList rememberPick(UserDefaults &defaults, const QString &phoneCode)
{
    QStringList history = loadHistory(defaults);
    // Removing before prepending keeps codes unique: picking 44 from 86, 1, 44 gives 44, 86, 1.
    history.removeAll(phoneCode);
    history.prepend(phoneCode);
    defaults.setArray(historyKey, QJsonArray::fromStringList(history));
    defaults.sync();
    return history;
}

} // namespace CountrySelectModel
