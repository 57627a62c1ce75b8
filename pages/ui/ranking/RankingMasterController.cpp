/*
 * Loads the master ranking of one period and hands it out in two parts, podium entries by index
 * and the rows after them. The period is fixed at construction and sent with the request, so week
 * and month each need their own controller. Both parts are read from the one stored reply, which a
 * later success replaces whole and a failure leaves alone.
 */
#include "RankingMasterController.h"

#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

RankingMasterController::RankingMasterController(HttpUtil *http, const QString &rankingType, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
    , m_rankingType(rankingType)
{}

void RankingMasterController::requestData(Refresh refresh)
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("rankingRequest"), m_rankingType}};
    options.isShowLoading = false;
    QPointer<RankingMasterController> self(this);
    options.expects = ResultData::Shape::object;
    m_http->request(QStringLiteral("/follow/master/masterRankingList"), QStringLiteral("get"), options,
                    [self, refresh](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code == ResultData::success) {
                            RankingMasterInfoModel info = RankingMasterInfoModel::fromJson(result.data.toObject());
                            QList<RankingMasterModel> list = info.rankingList.value_or(QList<RankingMasterModel>{});
                            // Works on the local list before it is stored and counted, so the
                            // stored ranking and the size given to showSuccess both reflect it.
                            RankingRules::fillMasterPodium(list);
                            info.rankingList = list;
                            self->m_rankingInfo = info;
                            // The request carries no page number and the reply is the whole
                            // ranking, so the list is marked as ended at once.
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

// Before the first good reply the lookup is given nullopt in place of a list, which lets the
// podium be drawn while nothing is loaded.
RankingMasterModel RankingMasterController::getRankingModel(int index) const
{
    return RankingRules::podiumEntry(m_rankingInfo ? m_rankingInfo->rankingList : std::nullopt, index);
}

// Gives an empty list both before the first reply and when the stored ranking has none.
QList<RankingMasterModel> RankingMasterController::rowsBelowPodium() const
{
    return m_rankingInfo && m_rankingInfo->rankingList ? RankingRules::rowsBelowPodium(*m_rankingInfo->rankingList)
                                                       : QList<RankingMasterModel>{};
}

void RankingMasterController::goMasterDetail(const RankingMasterModel &master)
{
    // The check has to come first: dereferencing an empty userId would be undefined behaviour.
    if (RankingRules::canOpenMaster(master))
        Q_EMIT masterChosen(*master.userId, m_rankingType);
}

} // namespace lumen
