#pragma once

#include "RankingModels.h"

#include "pages/base/get/BaseGetPageController.h"

namespace lumen {

class HttpUtil;

// The master ranking of one period ("WEEK" or "MONTH"): a podium of three and the places after it.
class RankingMasterController : public BaseGetPageController
{
    Q_OBJECT
public:
    RankingMasterController(HttpUtil *http, const QString &rankingType, QObject *parent = nullptr);

    void requestData(Refresh refresh) override;
    RankingMasterModel getRankingModel(int index) const;
    QList<RankingMasterModel> rowsBelowPodium() const;
    QString rankingType() const { return m_rankingType; }
    const std::optional<RankingMasterInfoModel> &rankingInfo() const { return m_rankingInfo; }

Q_SIGNALS:
    // A master with an id was chosen: the app opens the master's page for this period.
    void masterChosen(qint64 userId, const QString &rankingType);

public:
    void goMasterDetail(const RankingMasterModel &master);

private:
    HttpUtil *m_http;
    QString m_rankingType;
    std::optional<RankingMasterInfoModel> m_rankingInfo;
};

} // namespace lumen
