/*
 * Loads the user's profit-rank entry and master progress and keeps them for the pages to read. The
 * two requests are independent: each stores its own part and calls update(), or on failure passes
 * the message on and keeps the former values. The constructor sends nothing; TradeDataController's
 * constructor starts both.
 */
#include "ProgressController.h"

#include "pages/http/HttpUtil.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

ProgressController::ProgressController(HttpUtil *http, QObject *parent)
    : BaseGetController(parent)
    , m_http(http)
{}

void ProgressController::getProfitInfo()
{
    QPointer<ProgressController> self(this);
    m_http->request(QStringLiteral("/follow/master/mineProfitRankingInfo"), QStringLiteral("get"),
                    {.expects = ResultData::Shape::object}, [self](const ResultData &result) {
                        // The controller may be deleted before the answer comes; the QPointer is
                        // then null.
                        if (!self)
                            return;
                        if (result.code != ResultData::success) {
                            Q_EMIT self->toastRequested(result.msg);
                            return;
                        }
                        // Stored before update(), so that whoever is told of the change reads the
                        // new entry.
                        self->m_profitInfo = RankingProfitModel::fromJson(result.data.toObject());
                        self->update();
                    });
}

void ProgressController::getMasterProgressList()
{
    QPointer<ProgressController> self(this);
    m_http->request(QStringLiteral("/follow/master/masterAlternativeProgress"), QStringLiteral("get"),
                    {.expects = ResultData::Shape::list}, [self](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code != ResultData::success) {
                            Q_EMIT self->toastRequested(result.msg);
                            return;
                        }
                        const QJsonArray list = result.data.toArray();
                        // Position decides the period: entry 0 is the week, entry 1 the month. A
                        // list of one renews the week and leaves the month as it was; an empty
                        // list changes neither, yet update() still runs.
                        if (!list.isEmpty())
                            self->m_weekProgress = RankingMasterProgressModel::fromJson(list.at(0).toObject());
                        if (list.size() > 1)
                            self->m_monthProgress = RankingMasterProgressModel::fromJson(list.at(1).toObject());
                        self->update();
                    });
}

} // namespace lumen
