#pragma once

#include "MasterProgressModel.h"

#include "pages/base/get/BaseGetPageController.h"
#include "pages/ui/ranking/RankingModels.h"

namespace lumen {

class HttpUtil;

// What the trade data and statistics pages both show: the user's own profit-rank entry and the way to master
// status in the week and the month.
class ProgressController : public BaseGetController
{
    Q_OBJECT
public:
    explicit ProgressController(HttpUtil *http, QObject *parent = nullptr);

    void getProfitInfo();
    void getMasterProgressList();

    const std::optional<RankingProfitModel> &profitInfo() const { return m_profitInfo; }
    const std::optional<RankingMasterProgressModel> &weekProgress() const { return m_weekProgress; }
    const std::optional<RankingMasterProgressModel> &monthProgress() const { return m_monthProgress; }

protected:
    HttpUtil *http() const { return m_http; }

private:
    HttpUtil *m_http;
    std::optional<RankingProfitModel> m_profitInfo;
    std::optional<RankingMasterProgressModel> m_weekProgress;
    std::optional<RankingMasterProgressModel> m_monthProgress;
};

} // namespace lumen
