/*
 * Loads one kind of past master periods page by page and gathers them into one list for the tab
 * that shows them.
 */
#include "TradeDataRecordController.h"

#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

TradeDataRecordController::TradeDataRecordController(HttpUtil *http, const QString &masterType, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
    , m_masterType(masterType)
{}

void TradeDataRecordController::requestData(Refresh refresh)
{
    requestPage(
        m_http,
        {QStringLiteral("/follow/master/beMasterHistory"), QJsonObject{{QStringLiteral("masterType"), m_masterType}}},
        refresh, [this](const ResultPageData &page, bool replace) {
            // The old rows go only once a replacing page has arrived; other pages are added behind
            // them.
            if (replace)
                m_recordList.clear();
            for (const QJsonValue &item : page.list)
                m_recordList.append(MasterTradeRecordModel::fromJson(item.toObject()));
            showSuccess(m_recordList.size());
        });
}

} // namespace lumen
