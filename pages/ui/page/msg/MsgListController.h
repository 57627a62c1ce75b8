#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/ui/page/msg/MsgModels.h"

#include <QList>

namespace lumen {

class HttpUtil;

// The paged list of one message type: announcements ("NOTICE") from their own path, every other type from the
// message list; 20 a page under "pageNo".
class MsgListController : public BaseGetPageController
{
    Q_OBJECT
public:
    static inline const QString noticeType = QStringLiteral("NOTICE");

    MsgListController(HttpUtil *http, const QString &type, QObject *parent = nullptr);
    QString type() const { return m_type; }
    const QList<MsgModel> &messages() const { return m_messages; }
    static QString pathOf(const QString &type);

    void requestData(Refresh refresh) override;

private:
    HttpUtil *m_http;
    QString m_type;
    QList<MsgModel> m_messages;
};

} // namespace lumen
