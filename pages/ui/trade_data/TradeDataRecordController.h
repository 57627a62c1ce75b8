#pragma once

#include "MasterProgressModel.h"

#include "pages/base/get/BaseGetPageController.h"

namespace lumen {

class HttpUtil;

// The user's past master periods of one kind ("WEEK" or "MONTH"), page by page.
class TradeDataRecordController : public BaseGetPageController
{
    Q_OBJECT
public:
    TradeDataRecordController(HttpUtil *http, const QString &masterType, QObject *parent = nullptr);
    void requestData(Refresh refresh) override;
    QString masterType() const { return m_masterType; }
    const QList<MasterTradeRecordModel> &recordList() const { return m_recordList; }

private:
    HttpUtil *m_http;
    QString m_masterType;
    QList<MasterTradeRecordModel> m_recordList;
};

} // namespace lumen
