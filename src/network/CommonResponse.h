#pragma once

#include "network/JsonModel.h"

#include <QJsonValue>
#include <QString>

// The reply envelope {"code", "msg", "data"}. A missing key keeps its default, so an object without "code"
// reads as 200; the request completion still checks the HTTP status for such replies.
struct CommonResponse
{
    qint64 code = 200;
    QString msg;
    QJsonValue data = QJsonValue(QJsonValue::Undefined); // absent unless the reply holds "data"

    static constexpr qint64 SuccessCode = 200;
    static constexpr qint64 SessionInvalidCode = 402;

    bool hasData() const { return !data.isUndefined(); }

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("code", &CommonResponse::code),
                               JsonModel::field("msg", &CommonResponse::msg),
                               JsonModel::field("data", &CommonResponse::data));
    }
};
