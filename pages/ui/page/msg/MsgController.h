#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/ui/page/msg/MsgModels.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace lumen {

class HttpUtil;

// The message centre: the announcement tab first, then the server's types in their order, each with the list
// controller registered under its type code.
class MsgController : public BaseGetController
{
    Q_OBJECT
public:
    MsgController(HttpUtil *http, ControllerRegistry &registry, std::function<QString(const QString &)> tr,
                  QObject *parent = nullptr);
    const QList<MsgTypeModel> &types() const { return m_types; }
    // One title per type, in order; empty for a type without a description.
    QStringList getTabs() const;
    // Asks for the types once; the tabs follow when they arrive.
    void getMsgTypeList();

Q_SIGNALS:
    void toast(const QString &text);

private:
    HttpUtil *m_http;
    ControllerRegistry &m_registry;
    std::function<QString(const QString &)> m_tr;
    QList<MsgTypeModel> m_types;
};

} // namespace lumen
