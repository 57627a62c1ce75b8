/*
 * Loads a month's invitation records and the summary that decides whether cash can be collected.
 * The list's parameters come from a lambda that reads the current sort and month when called, so a
 * change of either needs only a reload. The summary is a request of its own, made by the
 * constructor and again after cash was collected. The callbacks hold a QPointer, so an answer that
 * comes after the controller is gone is dropped.
 */
#include "InviteCashController.h"

#include "pages/tools/DateUtil.h"
#include "pages/tools/StringUtils.h"

#include <QPointer>

namespace lumen {

InviteCashController::InviteCashController(ModuleContext *context, std::function<void(const QString &)> toast,
                                           QObject *parent)
    : PagedRecords<InviterMonthModel>(
          context,
          Source{QStringLiteral("/activity/invite/monthInviteesList"), QStringLiteral("get"), QStringLiteral("pageNo"),
                 [this] {
                     // m_sort and m_monthText are initialised after the base class, so this lambda
                     // may run only once the initialiser list is done.
                     QJsonObject params{{QStringLiteral("sortType"), SortCycle::wireValue(m_sort)}};
                     // With an empty month the yearMonth parameter is left out.
                     if (!m_monthText.isEmpty())
                         params.insert(QStringLiteral("yearMonth"), m_monthText);
                     return params;
                 }},
          parent)
    , m_context(context)
    , m_toast(std::move(toast))
    , m_monthText(DateUtil::formatYearMonth(QDateTime::currentDateTime()))
{
    getMonthInviterInfo();
}

// False until a summary has arrived, then decided by its monthCanReceiveCash.
bool InviteCashController::canReceive() const
{
    return m_summary && !StringUtils::isNullOrZero(m_summary->monthCanReceiveCash);
}

// A failure is dropped without a message and leaves the earlier summary in place. The request
// carries no month or sort, so a change of either does not repeat it.
void InviteCashController::getMonthInviterInfo()
{
    QPointer<InviteCashController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/monthInviterInfo"), QStringLiteral("get"),
                               {.expects = ResultData::Shape::object}, [self](const ResultData &result) {
                                   if (!self || result.code != ResultData::success)
                                       return;
                                   self->m_summary = InviterMonthModel::fromJson(result.data.toObject());
                                   self->update();
                               });
}

void InviteCashController::receiveCash()
{
    // Checked here as well, so a call with nothing to collect sends no request.
    if (!canReceive())
        return;
    QPointer<InviteCashController> self(this);
    m_context->http()->request(QStringLiteral("/activity/invite/receiveCash"), QStringLiteral("post"), {},
                               [self](const ResultData &result) {
                                   if (!self)
                                       return;
                                   if (result.code != ResultData::success)
                                       return self->m_toast(result.msg);
                                   // Collecting changes what the server reports, so the summary
                                   // behind canReceive and the list are both fetched anew.
                                   self->getMonthInviterInfo();
                                   self->reload();
                               });
}

void InviteCashController::switchSortType()
{
    m_sort = SortCycle::next(m_sort);
    reload();
}

// The text goes to the server as it is, so it has to be in the yyyy-MM form.
void InviteCashController::confirmMonth(const QString &month)
{
    m_monthText = month;
    reload();
}

void InviteCashController::reload()
{
    refreshPage();
    // Called right away and not from an answer, since the sort or month has already changed.
    update();
}

void InviteCashController::showRulePage(std::function<void(const QStringList &)> open)
{
    requestRuleTexts(m_context, {QStringLiteral("inviteSuccessText"), QStringLiteral("inviteSuccessRewardRule")}, this,
                     m_toast, std::move(open));
}

// guard is the object the callbacks depend on: once it is deleted, neither toast nor done is
// called. The keys travel as one parameter, joined by commas.
void requestRuleTexts(ModuleContext *context, const QStringList &keys, QObject *guard,
                      std::function<void(const QString &)> toast, std::function<void(const QStringList &)> done)
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), keys.join(u',')}};
    QPointer<QObject> alive(guard);
    options.expects = ResultData::Shape::object;
    context->http()->request(QStringLiteral("/front/common/text"), QStringLiteral("get"), options,
                             [alive, keys, toast, done](const ResultData &result) {
                                 if (!alive)
                                     return;
                                 if (result.code != ResultData::success)
                                     return toast(result.msg);
                                 const ConfigText texts = ConfigText::fromJson(result.data.toObject());
                                 QStringList html;
                                 // Walking the keys and not the answer keeps order and count: for
                                 // keys A and B with only B answered, done gets an empty string
                                 // and then B's text.
                                 for (const QString &key : keys)
                                     html.append(texts.valueOf(key).value_or(QString()));
                                 done(html);
                             });
}

} // namespace lumen
