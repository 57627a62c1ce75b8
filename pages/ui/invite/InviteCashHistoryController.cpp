/*
 * Keeps the months of the invitation history, the total earned, and which months are open. Rows
 * and paging come from the base class, while the total is a separate request made by the
 * constructor. Each row holds its payments as an optional that is unset until they are fetched, so
 * onFlowAction either switches the row at once or fetches first and opens it when the answer is
 * in.
 */
#include "InviteCashHistoryController.h"

#include "pages/tools/StringUtils.h"

#include <QPointer>

namespace lumen {

InviteCashHistoryController::InviteCashHistoryController(ModuleContext *context,
                                                         std::function<void(const QString &)> toast, QObject *parent)
    : PagedRecords<InviteHistoryStatModel>(
          context,
          Source{QStringLiteral("/activity/invite/historyStatistics"), QStringLiteral("get"), QStringLiteral("pageNo")},
          parent)
    , m_context(context)
    , m_toast(std::move(toast))
{
    getMonthInviterInfo();
}

// Keeps only totalCash, already formatted for display. A failure is silent and leaves the earlier
// text, which is empty at first.
void InviteCashHistoryController::getMonthInviterInfo()
{
    QPointer<InviteCashHistoryController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/monthInviterInfo"), QStringLiteral("get"),
                               {.expects = ResultData::Shape::object}, [self](const ResultData &r) {
                                   if (!self || r.code != ResultData::success)
                                       return;
                                   self->m_total = StringUtils::amountHandle(
                                       InviterMonthModel::fromJson(r.data.toObject()).totalCash);
                                   self->update();
                               });
}

void InviteCashHistoryController::onFlowAction(int index)
{
    // The view's buttons keep the index they were built with, so it is checked against the current
    // rows.
    if (index < 0 || index >= rows().size())
        return;
    InviteHistoryStatModel &month = rows()[index];
    // Closing leaves the flows on the row, so the next opening needs no request.
    if (month.expanded) {
        month.expanded = false;
        return update();
    }
    if (month.flows) {
        month.expanded = true;
        return update();
    }
    const QString yearMonth = month.monthText();
    // Copied out because the row that month refers to can be replaced before the answer comes; the
    // callback gets only this date. A missing date counts as 0.
    const qint64 date = month.statisticsDate.value_or(0);
    HttpUtil::Options options;
    // Asks for the first page of the month's payments only.
    options.params = QJsonObject{{QStringLiteral("pageNo"), 1},
                                 {QStringLiteral("pageSize"), pageSize},
                                 {QStringLiteral("yearMonth"), yearMonth}};
    QPointer<InviteCashHistoryController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/rewardFlow"), QStringLiteral("get"), options,
                               [self, date](const ResultData &r) {
                                   if (!self)
                                       return;
                                   QList<InviteCashFlowModel> flows;
                                   if (r.code != ResultData::success) {
                                       self->m_toast(r.msg);
                                   } else if (const auto page = ResultPageData::fromJson(r.data)) {
                                       for (const QJsonValue &item : page->list)
                                           flows.append(InviteCashFlowModel::fromJson(item.toObject()));
                                   }
                                   // The month may have moved with a reload meanwhile: find it again by its date.
                                   for (InviteHistoryStatModel &m : self->rows()) {
                                       // After two quick taps two requests are under way. The
                                       // first answer fills the month; the second finds flows set
                                       // and passes it by, so it cannot reopen a month closed in
                                       // between.
                                       if (m.statisticsDate.value_or(0) == date && !m.flows) {
                                           m.flows = flows;
                                           m.expanded = true;
                                           break;
                                       }
                                   }
                                   self->update();
                               });
}

} // namespace lumen
