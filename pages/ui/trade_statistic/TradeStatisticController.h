#pragma once

#include "pages/ui/trade_data/ProgressController.h"

namespace lumen {

class PlatformChannel;

// The user's trading summary.
struct TradeStatisticModel
{
    std::optional<QString> closeProfitLoss;
    std::optional<qint64> firstProfitTime;
    std::optional<qint64> leverage;
    std::optional<QString> openVolume;
    std::optional<qint64> profitTradeCount;
    std::optional<QString> registerDay;
    std::optional<qint64> registerTime;
    std::optional<qint64> tradeCount;
    std::optional<QString> tradeCycle;
    static TradeStatisticModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// The statistics page's data: the summary of the user's trading account, the app's name, the profit-rank entry
// and the progress in both periods; all asked for at creation, nothing reloads.
class TradeStatisticController : public ProgressController
{
    Q_OBJECT
public:
    TradeStatisticController(HttpUtil *http, PlatformChannel *channel, QObject *parent = nullptr);

    void requestInfo();
    const TradeStatisticModel &statistic() const { return m_statistic; }
    QString appName() const { return m_appName; }

private:
    void requestStatistic(const std::optional<QString> &accountId);

    PlatformChannel *m_channel;
    TradeStatisticModel m_statistic;
    QString m_appName;
};

// The holding-time text of the average trade cycle in seconds (absent counts as "0", which shows "--").
QString tradeCycleText(const std::optional<QString> &tradeCycle);

} // namespace lumen
