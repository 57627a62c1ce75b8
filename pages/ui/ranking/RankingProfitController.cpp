/*
 * Fetches the days of the profit ranking and then the ranking of the chosen day. The constructor
 * asks for the days; the reply fills the day list and selects its first day. selectProfitDate()
 * stores the day and starts a refresh, for which requestData() sends the day's daysAgo. Each
 * ranking request takes a new serial number, and just the reply with the latest one changes the
 * state.
 */
#include "RankingProfitController.h"

#include "pages/http/HttpUtil.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

RankingProfitController::RankingProfitController(HttpUtil *http, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
{
    getRankingProfitDate();
}

void RankingProfitController::getRankingProfitDate()
{
    // The reply can arrive after the controller is gone. The guarded pointer is null by then,
    // which the callback tests before anything else.
    QPointer<RankingProfitController> self(this);
    m_http->request(QStringLiteral("/follow/master/profitRankingDate"), QStringLiteral("get"),
                    {.expects = ResultData::Shape::list}, [self](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code != ResultData::success) {
                            Q_EMIT self->toastRequested(result.msg);
                            // No day to show: the list leaves its loading state for the no-data view.
                            self->showError();
                            self->update();
                            return;
                        }
                        self->m_dateList.clear();
                        for (const QJsonValue &item : result.data.toArray())
                            self->m_dateList.append(RankingProfitDateModel::fromJson(item.toObject()));
                        if (self->m_dateList.isEmpty()) {
                            // With no day there is no ranking to request, so the load ends here
                            // with a count of zero.
                            self->showSuccess(0);
                            self->update();
                            return;
                        }
                        self->selectProfitDate(self->m_dateList.first());
                    });
}

void RankingProfitController::selectProfitDate(const RankingProfitDateModel &date)
{
    // The day is stored before the refresh starts, because requestData() reads m_selectedDaysAgo.
    m_selectedDate = date.time.value_or(QString());
    m_selectedDaysAgo = date.daysAgo;
    refreshPage();
    update();
}

QStringList RankingProfitController::getPopupMenuList() const
{
    QStringList entries;
    // A day without a time still adds an empty entry. The menu uses an entry's position to find
    // its day in m_dateList, so none may be left out.
    for (const RankingProfitDateModel &date : m_dateList)
        entries.append(date.time.value_or(QString()));
    return entries;
}

void RankingProfitController::requestData(Refresh refresh)
{
    // Until a day with a daysAgo is chosen, a refresh is ended at once and no request is sent.
    if (!m_selectedDaysAgo) {
        loadSucceeded(refresh, false);
        return;
    }
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("daysAgo"), *m_selectedDaysAgo}};
    options.isShowLoading = false;
    // A reply for a day chosen before the current one is dropped.
    const int serial = ++m_serial;
    QPointer<RankingProfitController> self(this);
    options.expects = ResultData::Shape::object;
    m_http->request(QStringLiteral("/follow/master/profitRankingList"), QStringLiteral("get"), options,
                    [self, serial, refresh](const ResultData &result) {
                        // If a second request goes out while the first is pending, m_serial is 2
                        // and the reply holding 1 is ignored, for the same day as well. The null
                        // test comes first because m_serial is read through the pointer.
                        if (!self || serial != self->m_serial)
                            return;
                        if (result.code == ResultData::success) {
                            RankingProfitInfoModel info = RankingProfitInfoModel::fromJson(result.data.toObject());
                            // A reply without a list counts as an empty one, which the padding
                            // then brings to three entries.
                            QList<RankingProfitModel> list =
                                info.profitRankingList.value_or(QList<RankingProfitModel>{});
                            RankingRules::fillProfitPodium(list);
                            // The padded list goes back into the info so that the view shows the
                            // same entries as are counted below. That count is therefore at least
                            // three.
                            info.profitRankingList = list;
                            self->m_rankingInfo = info;
                            self->loadSucceeded(refresh, true);
                            self->showSuccess(list.size());
                            self->update();
                        } else {
                            // The last ranking stays as it was shown; the pull ends as completed all the same.
                            self->loadSucceeded(refresh, true);
                            Q_EMIT self->toastRequested(result.msg);
                        }
                    });
}

} // namespace lumen
