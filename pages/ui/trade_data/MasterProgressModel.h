#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumen {

// The user's way to master status in one period: what was reached and what is still needed.
struct RankingMasterProgressModel
{
    std::optional<qint64> closeCount;
    std::optional<qint64> endTime;
    std::optional<qint64> finalRanking;
    std::optional<QString> profitLoss;
    std::optional<QString> profitRate;
    std::optional<qint64> startTime;
    std::optional<qint64> surplusCloseCount;
    std::optional<QString> surplusProfitLoss;
    std::optional<QString> surplusProfitRate;
    std::optional<QString> surplusVolume;
    std::optional<QString> volume;

    static RankingMasterProgressModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// A past period of the record page has the same fields.
using MasterTradeRecordModel = RankingMasterProgressModel;

// The rows of a progress box: a label, what was reached, and what is left or "Done".
namespace ProgressRules {
struct Row
{
    QString label;
    QString achieved;
    QString remaining;
    bool done = false;
    bool operator==(const Row &) const = default;
};
using Translate = std::function<QString(const QString &key, const QStringList &values)>;
// Closed positions, lots, (with withProfit) the profit amount, and the rate.
QList<Row> rows(const RankingMasterProgressModel &model, bool isMonth, bool withProfit, const Translate &tr);
// Whether a decimal text (absent counts as "0") is above zero.
bool aboveZero(const std::optional<QString> &value);
} // namespace ProgressRules

} // namespace lumen
