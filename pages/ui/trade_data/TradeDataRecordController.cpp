#include "TradeDataRecordController.h"

#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

TradeDataRecordController::TradeDataRecordController(HttpUtil *http, const QString &masterType, QObject *parent)
    : PagedListController(parent)
    , m_http(http)
    , m_masterType(masterType)
{}

void TradeDataRecordController::requestData(Refresh refresh)
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("pageNum"), requestedPage()},
                                 {QStringLiteral("pageSize"), pageSize},
                                 {QStringLiteral("masterType"), m_masterType}};
    options.isShowLoading = false;
    QPointer<TradeDataRecordController> self(this);
    m_http->request(QStringLiteral("/follow/master/beMasterHistory"), QStringLiteral("get"), options,
                    [self, refresh](const ResultData &result) {
                        if (!self)
                            return;
                        const auto page = pageOf(result);
                        if (!page) {
                            self->showError();
                            self->endError(refresh);
                            self->update();
                            return;
                        }
                        self->endSuccess(refresh, !page->haveNext);
                        if (refresh != Refresh::down)
                            self->m_recordList.clear();
                        for (const QJsonValue &item : page->list)
                            self->m_recordList.append(MasterTradeRecordModel::fromJson(item.toObject()));
                        self->showSuccess(self->m_recordList.size());
                        self->update();
                    });
}

} // namespace lumen
