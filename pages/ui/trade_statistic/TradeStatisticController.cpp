/*
 * Gathers the data of the statistics page through requests that start together when the controller
 * is created. The summary takes two steps: the account list gives an account id, and the statistic
 * request then goes out with it. Replies may come in any order, so each stores its own part and
 * the page must cope with parts still absent. Every callback here holds a guarded pointer, because
 * a reply can outlive the controller.
 */
#include "TradeStatisticController.h"

#include "pages/bean/JsonFields.h"
#include "pages/http/HttpUtil.h"
#include "pages/tools/DateUtil.h"
#include "pages/tools/PlatformChannel.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

TradeStatisticModel TradeStatisticModel::fromJson(const QJsonObject &o)
{
    using namespace JsonFields;
    // Fields are optional, so a reader can tell an absent value from a real zero and choose its
    // own fallback.
    TradeStatisticModel m;
    m.closeProfitLoss = text(o, QStringLiteral("closeProfitLoss"));
    m.firstProfitTime = integer(o, QStringLiteral("firstProfitTime"));
    m.leverage = integer(o, QStringLiteral("leverage"));
    m.openVolume = text(o, QStringLiteral("openVolume"));
    m.profitTradeCount = integer(o, QStringLiteral("profitTradeCount"));
    m.registerDay = text(o, QStringLiteral("registerDay"));
    m.registerTime = integer(o, QStringLiteral("registerTime"));
    m.tradeCount = integer(o, QStringLiteral("tradeCount"));
    m.tradeCycle = text(o, QStringLiteral("tradeCycle"));
    return m;
}

QJsonObject TradeStatisticModel::toJson() const
{
    using JsonFields::put;
    // The keys match those in fromJson; change both together or a saved model will not read back.
    QJsonObject o;
    put(o, QStringLiteral("closeProfitLoss"), closeProfitLoss);
    put(o, QStringLiteral("firstProfitTime"), firstProfitTime);
    put(o, QStringLiteral("leverage"), leverage);
    put(o, QStringLiteral("openVolume"), openVolume);
    put(o, QStringLiteral("profitTradeCount"), profitTradeCount);
    put(o, QStringLiteral("registerDay"), registerDay);
    put(o, QStringLiteral("registerTime"), registerTime);
    put(o, QStringLiteral("tradeCount"), tradeCount);
    put(o, QStringLiteral("tradeCycle"), tradeCycle);
    return o;
}

QString tradeCycleText(const std::optional<QString> &tradeCycle)
{
    // The whole number of seconds of the decimal text.
    const QString text = tradeCycle.value_or(QStringLiteral("0")).trimmed();
    // The fraction is cut off, not rounded: "3725.9" gives 3725. Text that is no number gives 0,
    // the same as an absent cycle.
    const qint64 seconds = text.section(u'.', 0, 0).toLongLong();
    return DateUtil::getTradeCycle(seconds);
}

TradeStatisticController::TradeStatisticController(HttpUtil *http, PlatformChannel *channel, QObject *parent)
    : ProgressController(http, parent)
    , m_channel(channel)
{
    requestInfo();
    getProfitInfo();
    getMasterProgressList();
    QPointer<TradeStatisticController> self(this);
    m_channel->getAppName([self](const PlatformChannel::Reply &reply) {
        // A failed reply leaves the name empty.
        if (self)
            self->m_appName = reply.ok ? reply.value : QString();
    });
}

void TradeStatisticController::requestInfo()
{
    // The summary belongs to the user's trading account: its id, not the user's, goes as "accountId".
    QPointer<TradeStatisticController> self(this);
    HttpUtil::Options options;
    // The request runs quietly, without the loading display.
    options.isShowLoading = false;
    options.expects = ResultData::Shape::list;
    http()->request(QStringLiteral("/trade/account/list"), QStringLiteral("get"), options,
                    [self](const ResultData &result) {
                        if (!self)
                            return;
                        std::optional<QString> accountId;
                        if (result.code == ResultData::success) {
                            // The first account with a non-empty id wins and the rest are ignored:
                            // with ids "", "A2", "A3" the summary is asked for "A2".
                            for (const QJsonValue &account : result.data.toArray()) {
                                const auto id = JsonFields::text(account.toObject(), QStringLiteral("accountId"));
                                if (id && !id->isEmpty()) {
                                    accountId = id;
                                    break;
                                }
                            }
                        }
                        // This runs even when the list failed or held no usable id, so the page
                        // still gets a summary or an error message from the second request.
                        self->requestStatistic(accountId);
                    });
}

void TradeStatisticController::requestStatistic(const std::optional<QString> &accountId)
{
    HttpUtil::Options options;
    options.isShowLoading = false;
    // Without an id the parameter is left out altogether, not sent empty.
    if (accountId)
        options.params.insert(QStringLiteral("accountId"), *accountId);
    QPointer<TradeStatisticController> self(this);
    options.expects = ResultData::Shape::object;
    http()->request(QStringLiteral("/trade/query/statistic"), QStringLiteral("get"), options,
                    [self](const ResultData &result) {
                        if (!self)
                            return;
                        // A failed request keeps the summary already held and passes the message
                        // on. Listeners are told to redraw in both cases.
                        if (result.code == ResultData::success)
                            self->m_statistic = TradeStatisticModel::fromJson(result.data.toObject());
                        else
                            Q_EMIT self->toastRequested(result.msg);
                        self->update();
                    });
}

} // namespace lumen
