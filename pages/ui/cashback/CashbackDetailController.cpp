/*
 * Fetches the cashback figures and tasks and keeps the last successful answer of each. A reply
 * first checks that the controller still lives, then either sends the server's message to the
 * toast callback or stores the data and calls update(), on which the page draws itself again.
 * exchange() and showTradeDialog() depend on the figures and do nothing until they have arrived.
 */
#include "CashbackDetailController.h"

#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

// The toast callback is called without a check, so it must not be empty.
CashbackDetailController::CashbackDetailController(ModuleContext *context, std::function<void(const QString &)> toast,
                                                   QObject *parent)
    : BaseGetController(parent)
    , m_context(context)
    , m_toast(std::move(toast))
{
    getCashbackStatInfo();
    getCashbackRecommendTasks();
}

void CashbackDetailController::getCashbackStatInfo()
{
    // The reply may come after the controller is gone; QPointer then reads as null, and the
    // callback returns before it touches a member.
    QPointer<CashbackDetailController> self(this);
    m_context->http()->request(QStringLiteral("/activity/bonus/bonusInfo"), QStringLiteral("get"),
                               {.expects = ResultData::Shape::object}, [self](const ResultData &result) {
                                   if (!self)
                                       return;
                                   if (result.code != ResultData::success)
                                       return self->m_toast(result.msg);
                                   self->m_stat = CashbackStatModel::fromJson(result.data.toObject());
                                   self->update();
                               });
}

void CashbackDetailController::getCashbackRecommendTasks()
{
    HttpUtil::Options options;
    // This request asks for no loading box, so the list fills in quietly beside the figures.
    options.isShowLoading = false;
    QPointer<CashbackDetailController> self(this);
    options.expects = ResultData::Shape::list;
    m_context->http()->request(QStringLiteral("/activity/bonus/recommendTask"), QStringLiteral("get"), options,
                               [self](const ResultData &result) {
                                   if (!self)
                                       return;
                                   if (result.code != ResultData::success)
                                       return self->m_toast(result.msg);
                                   // Cleared after the success check, so a failed reload keeps the
                                   // earlier tasks, while an empty list from the server does empty
                                   // them.
                                   self->m_tasks.clear();
                                   for (const QJsonValue &item : result.data.toArray())
                                       self->m_tasks.append(CashbackRecommendTaskModel::fromJson(item.toObject()));
                                   self->update();
                               });
}

void CashbackDetailController::exchange()
{
    // The page disables its button by the same canExchange() test; it is repeated here so that a
    // call from elsewhere posts nothing either.
    if (!m_stat || !canExchange(m_stat->convertibleBonus))
        return;
    QPointer<CashbackDetailController> self(this);
    m_context->http()->request(QStringLiteral("/activity/bonus/bonusExchange"), QStringLiteral("post"), {},
                               [self](const ResultData &result) {
                                   if (!self)
                                       return;
                                   if (result.code != ResultData::success)
                                       return self->m_toast(result.msg);
                                   // The new figures are taken from the server and not worked out
                                   // here, so the old ones stay on show until that reply.
                                   self->getCashbackStatInfo();
                               });
}

void CashbackDetailController::showTradeDialog(std::function<void(const QString &, const QString &)> show)
{
    if (!m_stat)
        return;
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("bonusRule")}};
    QPointer<CashbackDetailController> self(this);
    options.expects = ResultData::Shape::object;
    // show is copied into the callback because it is needed after this method has returned. self
    // guards the controller alone; a caller whose show touches a widget has to guard that itself,
    // as CashbackDetailPage does.
    m_context->http()->request(QStringLiteral("/front/common/text"), QStringLiteral("get"), options,
                               [self, show](const ResultData &result) {
                                   if (!self)
                                       return;
                                   if (result.code != ResultData::success)
                                       return self->m_toast(result.msg);
                                   const auto items = BonusRule::items(result);
                                   // Without readable items, or without both texts in them,
                                   // nothing opens and no message appears.
                                   if (const auto texts = items ? BonusRule::sheetTexts(*items) : std::nullopt)
                                       show(texts->first, texts->second);
                               });
}

} // namespace lumen
