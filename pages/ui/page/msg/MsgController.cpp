/*
 * Loads the message types and turns them into tabs. A successful answer replaces the type list
 * with a locally made announcement entry followed by the server's types, registers a list
 * controller for each type code, and then announces the change. The registry is held by reference
 * and must outlive this controller.
 */
#include "MsgController.h"

#include "pages/http/HttpUtil.h"
#include "pages/ui/page/msg/MsgListController.h"

#include <QJsonArray>
#include <QPointer>

namespace lumen {

MsgController::MsgController(HttpUtil *http, ControllerRegistry &registry, std::function<QString(const QString &)> tr,
                             QObject *parent)
    : BaseGetController(parent)
    , m_http(http)
    , m_registry(registry)
    , m_tr(std::move(tr))
{}

QStringList MsgController::getTabs() const
{
    QStringList tabs;
    for (const MsgTypeModel &type : m_types)
        tabs.append(type.typeDesc.value_or(QString()));
    return tabs;
}

void MsgController::getMsgTypeList()
{
    // The answer can arrive after the controller is gone.
    QPointer<MsgController> self(this);
    m_http->request(QStringLiteral("/front/message/type"), QStringLiteral("get"), {}, [self](const ResultData &result) {
        if (!self)
            return;
        if (result.code != ResultData::success) {
            Q_EMIT self->toast(result.msg);
            return;
        }
        // Cleared only after a successful answer, so a failed request leaves the earlier tabs as
        // they were.
        self->m_types.clear();
        MsgTypeModel notice;
        notice.typeCode = MsgListController::noticeType;
        notice.typeDesc = self->m_tr(QStringLiteral("Message_Type_Announcement"));
        self->m_types.append(notice);
        // A data that is no list is read as no server types: the announcement tab still shows.
        for (const QJsonValue &item : result.data.toArray())
            self->m_types.append(MsgTypeModel::fromJson(item.toObject()));
        HttpUtil *http = self->m_http;
        for (const MsgTypeModel &type : std::as_const(self->m_types)) {
            const QString code = type.typeCode.value_or(QString());
            // The code is both the registry key and the list's argument. The factory runs later,
            // on lookup, so it captures copies of the pointer and the code rather than the loop
            // variable.
            self->m_registry.lazyPut<MsgListController>(
                [http, code] { return std::make_unique<MsgListController>(http, code); }, code);
        }
        // Comes after the registrations, so a listener building its tabs can already look up each
        // tab's controller.
        self->update();
    });
}

} // namespace lumen
