#pragma once

#include "RankingModels.h"

#include "pages/base/get/BaseGetPageController.h"

namespace lumen {

class HttpUtil;

// The daily profit ranking: the days of the menu, the chosen day and its ranking. Its creation asks for the days.
class RankingProfitController : public BaseGetPageController
{
    Q_OBJECT
public:
    explicit RankingProfitController(HttpUtil *http, QObject *parent = nullptr);

    void getRankingProfitDate();
    void requestData(Refresh refresh) override;
    void selectProfitDate(const RankingProfitDateModel &date);
    // The menu's entries: one per day, in list order.
    QStringList getPopupMenuList() const;

    const std::optional<RankingProfitInfoModel> &rankingInfo() const { return m_rankingInfo; }
    const QList<RankingProfitDateModel> &dateList() const { return m_dateList; }
    QString selectedDate() const { return m_selectedDate; }
    std::optional<qint64> selectedDaysAgo() const { return m_selectedDaysAgo; }

private:
    HttpUtil *m_http;
    std::optional<RankingProfitInfoModel> m_rankingInfo;
    QList<RankingProfitDateModel> m_dateList;
    QString m_selectedDate;
    std::optional<qint64> m_selectedDaysAgo;
    int m_serial = 0;
};

} // namespace lumen
