/*
 * Loads one page of messages per request and collects the rows that messages() hands to the view.
 * Each request takes a ticket, and its reply counts only while that ticket is the latest. A reload
 * replaces the rows, while a load of the next page adds to them.
 */
#include "MsgListController.h"

#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

MsgListController::MsgListController(HttpUtil *http, const QString &type, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
    , m_type(type)
{}

QString MsgListController::pathOf(const QString &type)
{
    return type == noticeType ? QStringLiteral("/front/message/notice/list") : QStringLiteral("/front/message/list");
}

void MsgListController::requestData(Refresh refresh)
{
    HttpUtil::Options options;
    options.params = QJsonObject{
        {QStringLiteral("pageNo"), pageNo()}, {QStringLiteral("pageSize"), pageSize}, {QStringLiteral("type"), m_type}};
    options.isShowLoading = false;
    const int ticket = nextTicket();
    // The reply can arrive after the controller is deleted; the guarded pointer is null then.
    QPointer<MsgListController> self(this);
    m_http->request(pathOf(m_type), QStringLiteral("get"), options, [self, refresh, ticket](const ResultData &result) {
        // A reply to a load that a newer one replaced is dropped.
        if (!self || !self->isLatest(ticket))
            return;
        // A code other than success and data that does not parse both end as an empty page, so
        // they share the failure path.
        const auto page = result.code == ResultData::success ? ResultPageData::fromJson(result.data) : std::nullopt;
        if (!page) {
            self->loadFailed(refresh);
            // Rows already on screen stay; only a list with nothing to show turns to the no-data view.
            if (self->m_messages.isEmpty())
                self->update();
            return;
        }
        self->loadSucceeded(refresh, !page->haveNext);
        // Old rows are cleared only once their replacement is here, so they stay visible during a
        // reload.
        if (refresh != Refresh::down)
            self->m_messages.clear();
        for (const QJsonValue &item : page->list)
            self->m_messages.append(MsgModel::fromJson(item.toObject()));
        // The count covers all rows held, so an empty next page after 20 rows still reports 20.
        self->showSuccess(self->m_messages.size());
        self->update();
    });
}

} // namespace lumen
